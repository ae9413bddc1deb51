// A stored profile text drawn on another form's image: the section preview
// of the cross-section dialog and of the model table editor. The profile is
// fitted into the image with its extents centred; a massive profile gets the
// mark of the section's placement, a thin-walled one is computed as well.
#pragma once

#include "NumberLocale.h"
#include "ProfileDrawing.h"
#include "ProfileWalls.h"
#include "SectionFault.h"
#include "TJI.h"

#include <QStringList>

class Canvas;

struct ProfilePreview
{
    // Something was drawn; nothing is for fewer than three lines, a text
    // that does not read, or a profile spanning no width or no height.
    bool Drawn = false;
    // The thin-walled values of the profile; Valid false for a massive one,
    // whose values come from a raster count. The callers keep them, with
    // Section.Valid as the thin-walled torsion constant's validity.
    TJI Section;
    bool ThinWalled = false;
    // Why a thin-walled profile has no values.
    SectionFault Fault;
    int UnitIndex = UnitMillimetre;
    double Scale = 0.0;
    ProfileOrigin Origin;
};

// The editor's own image (target Editor) is never a preview: nothing is drawn.
ProfilePreview DrawProfile(Canvas &canvas, const QStringList &text, ProfileImage target,
                           const NumberLocale &locale);
