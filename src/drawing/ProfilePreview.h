// A stored profile text drawn on another form's image: the section preview
// of the cross-section dialog and of the model table editor. The profile is
// fitted into the image with its extents centred; a massive profile gets the
// mark of the section's placement, a thin-walled one is computed as well.
#pragma once

#include "NumberLocale.h"
#include "ProfileDrawing.h"
#include "TJI.h"

#include <QStringList>

class Canvas;

// The editor's own image is never a preview.
enum class PreviewTarget { EditorImage, OtherImage };

struct ProfilePreview
{
    // Something was drawn; nothing is for fewer than three lines, a text
    // that does not read, or a profile spanning no width or no height.
    bool Drawn = false;
    // The thin-walled values of the profile; Valid false for a massive one,
    // whose values come from a raster count.
    TJI Section;
    bool ThinWalled = false;
    int UnitIndex = UnitMillimetre;
    double Scale = 0.0;
    ProfileOrigin Origin;
};

ProfilePreview DrawProfile(Canvas &canvas, const QStringList &text, PreviewTarget target,
                           const NumberLocale &locale);
