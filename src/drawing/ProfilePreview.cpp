/*
 * Fits a stored profile text into a preview image and draws it. DrawProfile reads the text and
 * gathers the extents of every live fragment's contours at scale 1 into an Extents that starts at
 * the origin. It then picks a scale that leaves 20 pixels on each side, shrinks that scale while
 * the placement's mark would stray, and centres the extents with OriginFor. A thin-walled profile
 * is then drawn and computed from its first fragment; a massive one is drawn in full and gets the
 * placement cross from MarkPlacement.
 */
#include "ProfilePreview.h"

#include "Canvas.h"
#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "ProfileTextFormat.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"
#include "SectionResultDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr uint32_t PlacementColour = 0x00FF00;

// The angle, x and y of a "~" line, in that field order; all zero when no line reads.
struct Placement
{
    double Angle = 0.0; // degrees
    double X = 0.0;
    double Y = 0.0;
};

// Each "~" line in turn; one that does not read changes nothing.
Placement ReadPlacement(const QStringList &text, const NumberLocale &locale)
{
    Placement placement;
    for (const QString &line : text) {
        if (!line.startsWith(u'~')) continue;
        const QStringList fields = line.mid(1).split(u';');
        if (fields.size() < 3) continue;
        try {
            // All three numbers are parsed before the assignment, so a line with one bad field
            // keeps the placement read from an earlier line; the last line that reads wins.
            placement = {ParseNumber(fields[0], locale), ParseNumber(fields[1], locale),
                         ParseNumber(fields[2], locale)};
        } catch (const NumberFormatError &) {
        }
    }
    return placement;
}

struct Extents
{
    // The origin always lies inside.
    double MinX = 0.0, MinY = 0.0, MaxX = 0.0, MaxY = 0.0;

    void Take(QPointF p)
    {
        MinX = std::min(MinX, p.x());
        MinY = std::min(MinY, p.y());
        MaxX = std::max(MaxX, p.x());
        MaxY = std::max(MaxY, p.y());
    }
};

// Puts the centre of the extents at the image's centre: extents 0..10 by 0..4, scale 20 and a 400
// x 200 image give cx 5, cy 2 and an origin pixel of (100, 140), so the point (5, 2) lands on
// (200, 100).
ProfileOrigin OriginFor(const Extents &e, double scale, int width, int height)
{
    const double cx = (e.MinX + e.MaxX) / 2.0;
    const double cy = (e.MinY + e.MaxY) / 2.0;
    return OriginAtPixel(Rnd(width / 2.0 - scale * cx), Rnd(scale * cy + height / 2.0), scale);
}

void MarkPlacement(Canvas &canvas, const Placement &placement, const ProfileOrigin &origin,
                   double scale)
{
    const double a = placement.Angle * std::numbers::pi / 180.0;
    // origin.X is the origin pixel divided by scale, so this is about the origin pixel plus the
    // placement times scale, with y flipped.
    const QPoint p(Rnd((origin.X + placement.X) * scale), Rnd((origin.Y - placement.Y) * scale));
    const int c20 = Rnd(20 * std::cos(a));
    const int s20 = Rnd(20 * std::sin(a));
    const int c10 = Rnd(10 * std::cos(a));
    const int s10 = Rnd(10 * std::sin(a));
    SetPen(canvas, PlacementColour, 1);
    // A 40-pixel stroke along the angle, turned from +x towards +y upwards, and a 20-pixel stroke
    // across it.
    Line(canvas, {p.x() - c20, p.y() + s20}, {p.x() + c20, p.y() - s20});
    Line(canvas, {p.x() + s10, p.y() + c10}, {p.x() - s10, p.y() - c10});
}

} // namespace

ProfilePreview DrawProfile(Canvas &canvas, const QStringList &text, ProfileImage target,
                           const NumberLocale &locale)
{
    ProfilePreview preview;
    if (target == ProfileImage::Editor || text.size() < 3) return preview;
    ProfileReading reading;
    // A text that does not read is not drawn; why is not said here.
    if (ReadProfileText(text, locale, reading, LanguageEnglish)) return preview;
    const ProfileContent &profile = reading.Content;
    preview.ThinWalled = reading.ThinWalled;
    preview.UnitIndex = profile.UnitIndex;

    Extents extents;
    const std::vector<int> fragments = FragmentsToDraw(profile, true, 0);
    try {
        for (const int i : fragments) {
            const QString code =
                EntryField(profile.FragmentTable[static_cast<size_t>(i)], FragmentCodeField);
            for (const auto &contour : FragmentContours(profile.PointTables[static_cast<size_t>(i)],
                                                        FragmentSymmetry(code), 1.0, locale))
                for (const QPointF &p : contour)
                    extents.Take(p);
        }
    } catch (const NumberFormatError &) {
        return preview;
    }
    const double w = extents.MaxX - extents.MinX;
    const double h = extents.MaxY - extents.MinY;
    // The negated comparisons also turn away a NaN span.
    if (!(w > 0.0) || !(h > 0.0) || !std::isfinite(w) || !std::isfinite(h)) return preview;

    const int width = canvas.width();
    const int height = canvas.height();
    // A 20-pixel margin on each side: a 440 x 240 image and a 10 x 4 profile give min(40, 50) =
    // 40.
    double scale = std::min((width - 40) / w, (height - 40) / h);
    if (!(scale > 0.0)) return preview;
    // The placement's mark stays well inside the image.
    const Placement placement = ReadPlacement(text, locale);
    // With width 440, a placement x of 15 and scale 40, the mark would lie 600 pixels out, past
    // the limit of 320; three shrinks give scale 16.875 and 253 pixels. The profile shrinks with
    // the scale and stays centred.
    for (int i = 0; i < 64 && (std::fabs(placement.X * scale) > width * 0.75 - 10 ||
                               std::fabs(placement.Y * scale) > height * 0.75 - 10);
         ++i)
        scale *= 0.75;
    const ProfileOrigin origin = OriginFor(extents, scale, width, height);
    preview.Scale = scale;
    preview.Origin = origin;

    // Only the first fragment's points describe the thin-walled profile.
    if (preview.ThinWalled && !fragments.empty()) {
        const ProfileCalculation calculation = DrawThinWalledProfile(
            canvas, profile.PointTables[static_cast<size_t>(fragments.front())], origin, scale,
            ProfileImage::Other, locale);
        preview.Fault = calculation.Section.Fault;
        if (calculation.Section.Result.Valid) preview.Section = calculation.Section.Result;
    } else {
        DrawExtents drawn;
        // The extents drawn here are not kept, and no extreme marks are drawn.
        DrawMassive(canvas, profile, true, 0, ProfilePlacing{scale, origin, QPointF()}, false,
                    locale, drawn);
        MarkPlacement(canvas, placement, origin, scale);
    }
    preview.Drawn = true;
    return preview;
}
