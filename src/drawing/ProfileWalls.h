// The walls of a thin-walled profile as its calculator walked them: wall
// outlines, centre lines, arcs in steps. On the profile editor's own image
// the walls are grey with their centre lines in yellow and gaps dotted; on
// any other image (a preview, the cross-section dialog) they are white.
#pragma once

#include <QPoint>
#include <cstdint>

class Canvas;
struct ThinWalledWalk;

enum class ProfileImage {
    Editor, // the profile editor's own image
    Other,
};

// Where the profile lies on the image: a point (x, y) in the profile's unit
// is drawn at (OriginPx + rnd(Scale x), OriginPy - rnd(Scale y)).
struct ProfilePlacement
{
    double Scale = 1.0; // pixels per unit
    int OriginPx = 0;
    int OriginPy = 0;

    QPoint Pixel(double x, double y) const;
};

inline constexpr uint32_t EditorWallColour = 0xB6B6B6;
inline constexpr uint32_t OtherWallColour = 0xFFFFFF;
inline constexpr uint32_t CentreLineColour = 0x00FFFF;
inline constexpr uint32_t GapColour = 0x808080;
inline constexpr uint32_t EditorArcTickColour = 0xA79A27;
inline constexpr uint32_t PrincipalAxisColour = 0x00FF00;
inline constexpr uint32_t ShearCentreColour = 0xFFFF00;

// Leaves the pen solid and 1 pixel wide, also when there is nothing to draw.
void DrawThinWalledWalls(Canvas &canvas, const ThinWalledWalk &walk,
                         const ProfilePlacement &placement, ProfileImage target);
