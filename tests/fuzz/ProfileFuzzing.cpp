/*
 * Feeds a profile file through the editor's reading, drawing and section calculators.
 * ReadAndDrawProfile opens the document and sends each fragment that is not deleted to the
 * thin-walled or the massive path, chosen by the fragment's code. Unless the document is in
 * thin-walled mode, it then draws and counts all massive fragments together. Last, it draws the
 * preview text when the exchange holds one. Each step runs inside Attempt, so a std::exception
 * ends only that step.
 */
#include "ProfileFuzzing.h"

#include "Canvas.h"
#include "NumberHelpers.h"
#include "NumberLocale.h"
#include "NumberParse.h"
#include "ProfileDocument.h"
#include "ProfileDrawing.h"
#include "ProfilePreview.h"
#include "RasterCount.h"
#include "SectionResultDisplay.h"

#include <QImage>
#include <algorithm>
#include <exception>
#include <functional>

namespace {

// The editor's image, smaller.
constexpr int ImageWidth = 320;
constexpr int ImageHeight = 240;

QImage BlackImage()
{
    // Each call makes a new black image, so no drawing sees the pixels of another.
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Calculations report what they cannot do by throwing; that is their answer.
void Attempt(const std::function<void()> &calculation)
{
    try {
        calculation();
    } catch (const std::exception &) {
    }
}

int BoxSide(const QString &text, int fallback)
{
    // The side is at least 1, so the scale below never divides by zero; text that makes
    // TextToInteger throw gives the fallback instead.
    try {
        return std::max(1, TextToInteger(text));
    } catch (const std::exception &) {
        return fallback;
    }
}

// The editor's scale and origin: B max by H max fills the image.
ProfilePlacing EditorPlacing(const ProfileContent &profile)
{
    // The image keeps 15 pixels of margin per side. With BMax 100 and HMax 200, sx = 290/100 = 2.9
    // and sy = 210/200 = 1.05, so the scale is 1.05 and the height fills the image.
    const double sx = (ImageWidth - 30.0) / BoxSide(profile.BMax, 100);
    const double sy = (ImageHeight - 30.0) / BoxSide(profile.HMax, 200);
    const double scale = std::min(sx, sy);
    return {scale, OriginAtPixel(ImageWidth / 2, ImageHeight / 2, scale), QPointF()};
}

void ThinWalled(const ProfileDocument &document, int fragment)
{
    QImage image = BlackImage();
    Canvas canvas(image);
    const ProfilePlacing placing = EditorPlacing(document.Profile);
    const ProfileCalculation calculation =
        DrawThinWalledProfile(canvas, document.Profile.PointTables[static_cast<size_t>(fragment)],
                              placing.Origin, placing.Scale, ProfileImage::Editor, document.Locale);
    // Labels are formatted only from a result marked valid.
    if (calculation.Section.Result.Valid)
        ThinWalledLabelTexts(calculation.Section.Result,
                             ProfileUnitText(document.Profile.UnitIndex), document.Locale);
}

void Massive(const ProfileDocument &document, bool all, int fragment)
{
    QImage image = BlackImage();
    Canvas canvas(image);
    DrawExtents extents;
    DrawMassive(canvas, document.Profile, all, fragment, EditorPlacing(document.Profile), true,
                document.Locale, extents);
    QImage raster;
    RasterPlacement placement;
    // The raster count stops at LargestFuzzedRasterPixels rather than at the editor's own limit.
    const RasterOutcome outcome =
        ComputeByPixels(raster, placement, document.Profile, all, fragment, document.Locale, {},
                        LargestFuzzedRasterPixels);
    if (outcome.Section.Valid)
        RasterLabelTexts(outcome.Section, outcome.Pixels,
                         ProfileUnitText(document.Profile.UnitIndex), document.Locale);
}

void Preview(const QStringList &text, const NumberLocale &locale)
{
    QImage image = BlackImage();
    Canvas canvas(image);
    DrawProfile(canvas, text, ProfileImage::Other, locale);
}

} // namespace

void ReadAndDrawProfile(const QString &fileName)
{
    ProfileExchange exchange;
    ProfileDocument document(exchange);
    if (!document.OpenProfileFile(fileName)) return;
    const ProfileContent &profile = document.Profile;
    for (int i = 0; i < profile.FragmentCount(); ++i) {
        // Deleted fragment entries are skipped.
        if (IsDeletedEntry(profile.FragmentTable[static_cast<size_t>(i)])) continue;
        const QString code =
            EntryField(profile.FragmentTable[static_cast<size_t>(i)], FragmentCodeField);
        if (IsThinWalledCode(code))
            Attempt([&] { ThinWalled(document, i); });
        else
            Attempt([&] { Massive(document, false, i); });
    }
    // With all set, the fragment index is 0 and every massive fragment is drawn together;
    // thin-walled mode skips this step.
    if (!document.ThinWalledMode) Attempt([&] { Massive(document, true, 0); });
    if (exchange.ProfileText) Attempt([&] { Preview(*exchange.ProfileText, document.Locale); });
}
