// The fixed colours of the scheme image, $BBGGRR, and the reserved colours of
// its hit-test pixels, which nothing else may draw.
#pragma once

#include <cstdint>

inline constexpr uint32_t SchemeBackground = 0x000000;
inline constexpr uint32_t LegendColour = 0xD6D6AB;
// Axis strokes of supports, frame axes, grey loads and grey static curves.
inline constexpr uint32_t SchemeGrey = 0x808080;
inline constexpr uint32_t SchemeTextColour = 0xC0C0C0;
inline constexpr uint32_t ExcitationColour = 0x00FFFF;
inline constexpr uint32_t FoundationColour = 0xABCAF8;
inline constexpr uint32_t MassOutlineColour = 0xFFFFFF;
inline constexpr uint32_t MassFillColour = 0xB9B973;
inline constexpr uint32_t AxialLoadColour = 0xC0C0C0;
inline constexpr uint32_t NormalLoadColour = 0x0000FF;
inline constexpr uint32_t ObliqueLoadColour = 0x00FFFF;
inline constexpr uint32_t RingLineColour = 0x948CF0;
inline constexpr uint32_t StartStarColour = 0x00FFFF;

// Member drawing colours.
inline constexpr uint32_t HighlightedSupportColour = 0xFFFFFF;
inline constexpr uint32_t HighlightedAccentColour = 0xABCAF8;
inline constexpr uint32_t HighlightedMemberColour = 0xFFFFFF;
inline constexpr uint32_t DimmedColour = 0x808080;
inline constexpr uint32_t DefaultNormalMemberColour = 0xA7A7A7;

// Hit-test pixels of the joint editing.
inline constexpr uint32_t JointCandidateColour = 0x400044;
inline constexpr uint32_t JointMarkColour = 0x400046;
inline constexpr uint32_t JointCircleCentreColour = 0x400077;
inline constexpr uint32_t JointCircleFillColour = 0x400040;
// Outlines of joint circles without and with a joint mark.
inline constexpr uint32_t JointCircleOutline = 0x4000FF;
inline constexpr uint32_t MarkedJointCircleOutline = 0xABCAF8;

constexpr bool IsHitTestColour(uint32_t colour)
{
    colour &= 0xFFFFFFu;
    return colour == JointCandidateColour || colour == JointMarkColour ||
           colour == JointCircleCentreColour || colour == JointCircleFillColour;
}

// A colour the user chose for a quantity may equal a hit-test colour; it is
// drawn one step of red away, so that a click never mistakes a diagram for a
// joint.
constexpr uint32_t DrawingColour(uint32_t colour)
{
    colour &= 0xFFFFFFu;
    return IsHitTestColour(colour) ? colour ^ 0x000001u : colour;
}
