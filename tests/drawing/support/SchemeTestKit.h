// What the drawing tests share: images and their colours, section records
// written as text, and models of a single beam or a frame to draw.
#pragma once

#include "Canvas.h"
#include "Model.h"
#include "SchemeView.h"
#include "SectionText.h"
#include "ViewState.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

inline constexpr uint32_t Black = 0x000000;
inline constexpr uint32_t White = 0xFFFFFF;

QImage BlackImage(int width, int height);
// The $BBGGRR colour of a pixel.
uint32_t ColourAt(const QImage &image, int x, int y);
uint32_t ColourAt(const QImage &image, QPoint p);
int CountColour(const QImage &image, uint32_t colour);
// Every pixel of the colour.
std::vector<QPoint> PixelsOf(const QImage &image, uint32_t colour);
std::set<uint32_t> ColoursIn(const QImage &image, const QRect &area);

namespace records {

// Numbers and whole records are written as the model tests write them.
using sections::Num;
using sections::Record;
// "0;" + L + ";" + W + ";0;0;0;" + n + ";" + density, E, G, 0, 0.
QString Straight(int section, double length, int elements, double turnDegrees = 0.0,
                 double shear = 8.1e10);
// "J;" + S, Ip, Iu, Iv, angle, n_CK, b_CK, 0, k_Jk.
QString Values(int section, double area, double Iu, double Iv);
// A member view record at start point (X0, Y0), in plane Oxy.
QString MemberView(double X0, double Y0);

} // namespace records

// A canvas over a black image, a model, the controls' values and the scheme
// view, with the view Ox 100, Oy 300, m 100 pixels per metre, q 90 pixels.
struct SchemeBench
{
    SchemeBench(int width = 800, int height = 600);

    // A single beam of one member with these records; English messages.
    void MakeSingleBeam(const QStringList &records);
    // A frame of members with these records and view records; nothing built.
    void MakeFrame(const std::vector<QStringList> &members, const QStringList &viewRecords);

    // Builds the current member (harmonic loads) without drawing it.
    void Build();
    // Calculates the single beam at the frequency as the main window does.
    bool Calculate(double omega);

    void DrawScheme(double factor = 1.0);
    void DrawResultsOver(bool animate = false, double phase = 0.0, Canvas *phaseCanvas = nullptr);
    // Ticks the result boxes of these quantities (1..12).
    void Tick(std::initializer_list<int> quantities);

    QImage image;
    Canvas canvas{image};
    Model model;
    SchemeView scheme;
};

// The screen point of a member point (x, y) in metres drawn from the origin.
QPoint ScreenPoint(const SchemeView &scheme, double x, double y);
