/*
 * Gives the drawing tests pixel queries on images, read as $BBGGRR colours, and a SchemeBench that
 * fills a model, builds or calculates it, and draws on a canvas over its image. DrawScheme and
 * DrawResultsOver both draw through the bench's canvas and scheme view, using the member that
 * model.Beam last built.
 */
#include "SchemeTestKit.h"

#include "BeamScheme.h"
#include "Colors.h"
#include "ResultDiagrams.h"

#include <cmath>

QImage BlackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

uint32_t ColourAt(const QImage &image, int x, int y)
{
    // A point outside the image gives kNoColour instead of a pixel read, so tests can probe near
    // the edges.
    if (!image.rect().contains(x, y)) return kNoColour;
    return BGRFromRgb(image.pixel(x, y));
}

uint32_t ColourAt(const QImage &image, QPoint p)
{
    return ColourAt(image, p.x(), p.y());
}

int CountColour(const QImage &image, uint32_t colour)
{
    // Counts by collecting every matching pixel, a full scan of the image.
    return static_cast<int>(PixelsOf(image, colour).size());
}

std::vector<QPoint> PixelsOf(const QImage &image, uint32_t colour)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (BGRFromRgb(image.pixel(x, y)) == colour) pixels.emplace_back(x, y);
    return pixels;
}

std::set<uint32_t> ColoursIn(const QImage &image, const QRect &area)
{
    std::set<uint32_t> colours;
    // The area is clipped to the image first, and the loops include bottom() and right(), so a 3x3
    // area at (-1, -1) reads only the 2x2 pixels inside.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(BGRFromRgb(image.pixel(x, y)));
    return colours;
}

namespace records {

QString Straight(int section, double length, int elements, double turnDegrees, double shear)
{
    // Density and E are fixed; only length, turn, element count and shear modulus vary.
    return Record(section, {"0", Num(length), Num(turnDegrees), "0", "0", "0", Num(elements),
                            "7850", "2.1e11", Num(shear), "0", "0"});
}

QString Values(int section, double area, double Iu, double Iv)
{
    return Record(section, {"J", Num(area), "0", Num(Iu), Num(Iv), "0", "0", "0", "0", "1"});
}

QString MemberView(double X0, double Y0)
{
    // After X0 and Y0 the record carries the same 100, 300, 100 and 90 that the constructor puts
    // into model.View.
    return QStringLiteral("E1;%1;%2;0;100;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;")
        .arg(Num(X0), Num(Y0));
}

} // namespace records

SchemeBench::SchemeBench(int width, int height) : image(BlackImage(width, height))
{
    model.View.e_01 = QStringLiteral("100");
    model.View.e_02 = QStringLiteral("300");
    model.View.e_03 = QStringLiteral("100");
    model.View.e_04 = QStringLiteral("90");
    model.State.LanguageIndex = 2;
}

void SchemeBench::MakeSingleBeam(const QStringList &sectionRecords)
{
    // Each call resets the store first, then makes the new member current so Build builds it.
    model.Store.ResetModel(true);
    const int member = model.Store.AppendMember();
    model.Store.SectionRecords(member) = {sectionRecords};
    model.Store.MemberViewRecords(member) = records::MemberView(0, 0);
    model.Store.CurrentMember = member;
}

void SchemeBench::MakeFrame(const std::vector<QStringList> &members, const QStringList &viewRecords)
{
    model.Store.ResetModel(true);
    model.Store.FrameMode = true;
    for (size_t i = 0; i < members.size(); ++i) {
        const int member = model.Store.AppendMember();
        model.Store.SectionRecords(member) = {members[i]};
        // QStringList::value gives an empty record for a member past the end of viewRecords.
        model.Store.MemberViewRecords(member) = viewRecords.value(static_cast<int>(i));
    }
    model.Store.CurrentMember = 0;
}

void SchemeBench::Build()
{
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
}

bool SchemeBench::Calculate(double omega)
{
    // The frequency goes into eW before Build, so the build reads it.
    model.View.eW = records::Num(omega);
    Build();
    // State.Calculated follows the outcome, so it is true only after a calculation that is done.
    const bool calculated = model.Beam.Recalculate().Done;
    model.State.Calculated = calculated;
    return calculated;
}

void SchemeBench::DrawScheme(double factor)
{
    const SchemeJointUpdates updates = DrawBeamScheme(canvas, model, model.Beam.Built(), model.View,
                                                      scheme, factor, model.Store.JointCandidates);
    // The joint changes the drawing returns are applied afterwards to both the candidates and the
    // scheme view.
    ApplyJointUpdates(updates, model.Store.JointCandidates, scheme);
}

void SchemeBench::DrawResultsOver(bool animate, double phase, Canvas *phaseCanvas)
{
    DrawResults(canvas, phaseCanvas, model, model.Beam.Built(), model.View, scheme, animate, phase);
}

void SchemeBench::Tick(std::initializer_list<int> quantities)
{
    // Each quantity is used directly as the index into ResultCheckBoxes.
    for (int q : quantities)
        model.View.ResultCheckBoxes[static_cast<size_t>(q)] = true;
}

QPoint ScreenPoint(const SchemeView &scheme, double x, double y)
{
    // Screen y grows downward, so y is subtracted. With Scale 100 and the origin at (100, 300),
    // the point (1.5, 0.5) maps to (250, 250).
    return {scheme.MemberOriginX + static_cast<int>(std::nearbyint(scheme.Scale * x)),
            scheme.MemberOriginY - static_cast<int>(std::nearbyint(scheme.Scale * y))};
}
