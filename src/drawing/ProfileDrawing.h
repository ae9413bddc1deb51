// A profile on an image: the black background with its axes, every fragment
// filled with the mirror images its symmetry asks for, and the marks of the
// drawing's extremes. The editor's image, its hidden raster image and the
// section dialogs' previews all draw through here.
#pragma once

#include "NumberLocale.h"
#include "ProfileContent.h"

#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <vector>

class Canvas;

inline constexpr uint32_t ProfileAxisColour = 0xAAAAAA;
inline constexpr uint32_t MassiveFillColour = 0x797979;
inline constexpr uint32_t CutoutFillColour = 0x400040;
inline constexpr uint32_t ContourColour = 0xFEFEFE;
inline constexpr uint32_t LowExtremeColour = 0x00FF00;
inline constexpr uint32_t HighExtremeColour = 0x00FFFF;

// Where the axes cross on an image: the pixel, and the same point divided
// by the drawing scale.
struct ProfileOrigin
{
    int Px = 0;
    int Py = 0;
    double X = 0.0;
    double Y = 0.0;
};

ProfileOrigin OriginAtPixel(int px, int py, double scale);

// How profile points become pixels: (x, y) in the profile's unit lies at
// (Px + rnd(Scale (x - Offset.x)), Py - rnd(Scale (y - Offset.y))); y grows
// upwards in the profile and downwards on the image.
struct ProfilePlacing
{
    double Scale = 1.0;
    ProfileOrigin Origin;
    QPointF Offset;

    QPoint Pixel(QPointF point) const;
};

// The smallest and largest pixels drawn, and the same in profile units.
struct DrawExtents
{
    int MinPx = 0;
    int MinPy = 0;
    double MinX = 0.0;
    double MinY = 0.0;
    int MaxPx = 0;
    int MaxPy = 0;
    double MaxX = 0.0;
    double MaxY = 0.0;

    // Nothing drawn yet: every pixel that follows is an extreme.
    void Reset(int width, int height);
    void Take(QPoint pixel, const ProfilePlacing &placing);
    bool Empty() const { return MaxPx < MinPx || MaxPy < MinPy; }
};

enum class FillKind { Massive = 1, Cutout = 2 };

// A cutout ("u") or any other kind, which counts as material.
FillKind FragmentFillKind(const QString &code);
// The symmetry digit of a fragment code, 0 when there is none.
int FragmentSymmetry(const QString &code);

// The axes through the origin, grey: with arrows and their letters on the
// editor's image, bare and to the edges on any other.
void DrawAxes(Canvas &canvas, bool withArrows, const ProfileOrigin &origin);
// Black, with the axes.
void ClearImage(Canvas &canvas, bool withArrows, const ProfileOrigin &origin);

// The outline of a fragment in profile units: its points joined by straight
// edges and arcs cut into short chords, then its mirror images about the
// profile's axes (symmetry 1 across the vertical axis, 2 across the
// horizontal one, 3 through the origin, 4 all three). Deleted points are
// left out. `scale` keeps the chords of an arc short on the image too.
// Throws NumberFormatError for a field that is not a number.
std::vector<std::vector<QPointF>> FragmentContours(const f_VS &points, int symmetry, double scale,
                                                   const NumberLocale &locale);

// Draws one fragment: each contour filled ($797979 massive, $400040 cutout)
// and outlined in $FEFEFE. With extents, every pixel drawn is taken in.
void DrawFragment(Canvas &canvas, const f_VS &points, const QString &code, FillKind fill,
                  const ProfilePlacing &placing, const NumberLocale &locale, DrawExtents *extents);

// The fragments that make up the massive profile: all live ones, or only
// `current`. Cutouts come last, so that they lie over the material.
std::vector<int> FragmentsToDraw(const ProfileContent &profile, bool all, int current);

// The massive profile on a cleared image; on the editor's image (withArrows)
// with the marks of the extremes, which `extents` keeps.
void DrawMassive(Canvas &canvas, const ProfileContent &profile, bool all, int current,
                 const ProfilePlacing &placing, bool editorImage, const NumberLocale &locale,
                 DrawExtents &extents);
