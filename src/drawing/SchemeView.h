// What the main window keeps for its scheme between drawings: the view read
// at the last redraw, the member colours, the result colours and maxima, the
// captions for the result boxes, and the hit-test marks of a frame's joints.
#pragma once

#include "DerivedModelData.h"
#include "ProgramSettings.h"
#include "SchemeColours.h"
#include "SolverTypes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Model;

// A hit-test pixel: candidate or joint mark.
struct TPix
{
    int32_t X = 0;
    int32_t Y = 0;
    uint32_t Colour = 0;
};

// A drawn joint node, where a joint circle goes.
struct TPix_2
{
    int32_t X = 0;
    int32_t Y = 0;
    uint32_t Colour = 0;
    G_Punkt PointA;
    G_Punkt PointB;
};

// Largest magnitudes of one quantity: A static and harmonic parts together,
// B the static part, C the harmonic part.
struct ResultMaxima
{
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
};

using QuantityArray = std::array<QString, ResultQuantityCount>;

class SchemeView : public DerivedModelData
{
public:
    SchemeView();

    // Support, support accent and member colours of the next member drawn.
    void SetMemberColours(bool Highlight);

    // Read from the view edits at every scheme redraw.
    int Ox = 0;
    int Oy = 0;
    double Scale = 0.0; // pixels per metre
    // Screen position of the start of the member drawn last.
    int MemberOriginX = 0;
    int MemberOriginY = 0;

    uint32_t SupportColour = HighlightedSupportColour;
    uint32_t SupportAccentColour = HighlightedAccentColour;
    uint32_t MemberColour = HighlightedMemberColour;
    uint32_t NormalMemberColour = DefaultNormalMemberColour;

    // Set by the main window before results are drawn: the font colours of
    // the result boxes, their hints, the pen width of the diagrams and, for
    // the phase image, the top of each box's row on that image.
    std::array<uint32_t, ResultQuantityCount> QuantityColours = DefaultResultColours;
    QuantityArray QuantityHints;
    int DiagramPenWidth = 1;
    std::array<int, ResultQuantityCount> PhaseRowTops{};

    // Left by the result drawing.
    std::array<bool, ResultQuantityCount> ShownQuantities{};
    std::array<ResultMaxima, ResultQuantityCount> Maxima{};
    QuantityArray Captions;

    // A redraw of all frame members that draws the joint marks of every member.
    bool DrawingFrameMember = false;
    // Members whose results were drawn since the frequency keys were released.
    int DrawnMembers = 0;

    // Hit-test pixels and joint nodes, kept until the project is reset.
    std::vector<TPix> Markers;
    std::vector<TPix_2> JointDisplayPoints;

    void ResetDerivedData(bool all) override;
};

// Attaches a scheme view to the model's store for its own lifetime, so that
// a reset of the project drops the view's joint marks.
class SchemeViewAttachment
{
public:
    SchemeViewAttachment(Model &model, SchemeView &view);
    ~SchemeViewAttachment();
    SchemeViewAttachment(const SchemeViewAttachment &) = delete;
    SchemeViewAttachment &operator=(const SchemeViewAttachment &) = delete;

private:
    Model &model_;
    SchemeView &view_;
};
