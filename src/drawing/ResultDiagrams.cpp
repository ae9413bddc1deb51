/*
 * Draws the result diagrams of the current member onto the scheme canvas and fills in the captions
 * and maxima that the scheme view keeps. A ResultPainter lives for one call of DrawResults. Its
 * Draw method works in a fixed order: it decides which quantities are shown, gathers the maxima of
 * every ticked quantity, picks the display mode, and then, for each drawn quantity, formats the
 * caption, derives a scale and traces the curve. Values come from ResultSources. The member's
 * placement (origin, metre scale and pen width) is read from the scheme view. DrawOutOfPlane and
 * DrawResultDiagram share running points that are reset at the start of each curve.
 */
#include "ResultDiagrams.h"

#include "Canvas.h"
#include "FloatFormat.h"
#include "JointMarks.h"
#include "Model.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ResultQuantities.h"
#include "ResultSources.h"
#include "RigidStaticMotion.h"
#include "SchemeColours.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"
#include "SchemeView.h"
#include "ViewState.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Oblique b direction: 45 degrees towards the bottom left of the screen.
constexpr double Diagonal = 0.7071;
// Hatch lines of an out-of-plane displacement are more than this apart.
constexpr int HatchGap = 8;
constexpr int HatchWidth = 1;
constexpr int OutOfPlaneWidth = 3;
constexpr int CaptionWidth = 37;
constexpr int PhaseNumberWidth = 9;
constexpr int PhaseColumnX[3] = {3, 90, 178};

// Maps quantity numbers 1..12 to slots 0..11 with no range check, so q must already be in range.
size_t Index(int quantity)
{
    return static_cast<size_t>(quantity - 1);
}

// Any doubled minus that the format produces is collapsed to one.
QString MaximumText(double value, const NumberLocale &locale)
{
    return FormatFloat(QStringLiteral("0.00e+0"), value, locale)
        .replace(QStringLiteral("--"), QStringLiteral("-"));
}

// Holds references for one drawing pass. Only mode_ and the out-of-plane running points change
// between its methods.
class ResultPainter
{
public:
    ResultPainter(Canvas &canvas, Canvas *phase, const Model &model, const BuiltBeam &beam,
                  const ViewState &view, SchemeView &scheme, bool animate, double phaseAngle)
        : canvas_(canvas), phase_(phase), model_(model), beam_(beam), view_(view), scheme_(scheme),
          sources_(model, view, animate, phaseAngle)
    {
    }

    void Draw();

private:
    // ResultCheckBoxes is indexed by the quantity number itself. Slot 0 is left for the box that
    // DrawResultDiagram and ResultSources read as the in-plane switch.
    bool Ticked(int q) const { return view_.ResultCheckBoxes[static_cast<size_t>(q)]; }
    // DrawingColour moves a user's colour off the hit-test colours, so a diagram pixel is never
    // read back as a joint.
    uint32_t Colour(int q) const { return DrawingColour(scheme_.QuantityColours[Index(q)]); }
    void DecideShownQuantities();
    void GatherMaxima();
    void FormatResultCaption(int q);
    std::optional<double> ComputeDiagramScale(int Mode, int q, int pixels) const;
    void DrawResultDiagram(int Mode, int q, uint32_t colour, bool Static, double Scale);
    void DrawOutOfPlane(QPoint from, double d, double Scale, int element);

    Canvas &canvas_;
    // Null when no phase image is given; the three maxima are then not written.
    Canvas *phase_;
    const Model &model_;
    const BuiltBeam &beam_;
    const ViewState &view_;
    SchemeView &scheme_;
    ResultSources sources_;
    // Set by Draw before any caption or scale uses it. FormatResultCaption reads it to colour the
    // chosen column.
    int mode_ = ModeHarmonic;

    // Running state of the out-of-plane displacement along one curve.
    QPoint lastHatch_;
    // The last point of the out-of-plane curve, joined to the next one from the second element on.
    QPoint previousOutOfPlane_;
    // True while the grey static Wn curve is drawn, which keeps its pen width for the out-of-plane
    // curve.
    bool staticCurve_ = false;
};

void ResultPainter::Draw()
{
    const ModelState &state = model_.State;
    // The shown set is only recomputed after a calculation with more than one element record;
    // otherwise the previous set stays.
    if (state.Calculated && beam_.Records.size() > 1) {
        scheme_.ShownQuantities.fill(true);
        DecideShownQuantities();
    }
    canvas_.brush() = CanvasBrush{SchemeBackground, BrushStyle::Solid};
    // Every caption starts as its hint. Only drawn quantities get numbers below, so any quantity
    // that is skipped keeps its bare hint.
    scheme_.Captions = scheme_.QuantityHints;
    // Must run before the loop, because each scale reads the maxima of all three quantities of its
    // kind.
    GatherMaxima();

    // The radio index is clamped to 0..2 and shifted to a mode, so 0 gives ModeSum and 5 gives
    // ModeHarmonic. Without static loads the mode is always harmonic.
    mode_ = state.StaticLoadsPresent ? std::clamp(view_.rG_R, 0, 2) + 1 : ModeHarmonic;
    const int pixels = TextToInteger(view_.e_04);
    for (int q = 1; q <= ResultQuantityCount; ++q) {
        if (!Ticked(q) || !scheme_.ShownQuantities[Index(q)]) continue;
        FormatResultCaption(q);
        const std::optional<double> scale = ComputeDiagramScale(mode_, q, pixels);
        if (!scale) continue;
        // In sum mode, Wn first gets its grey static curve. It is drawn before the sum curve, so
        // the sum lies on top.
        if (mode_ == ModeSum && q == QuantityWn)
            DrawResultDiagram(ModeStatic, q, Colour(q), true, *scale);
        DrawResultDiagram(mode_, q, Colour(q), false, *scale);
    }

    // Joint marks and circles are drawn after the diagrams, so their hit-test pixels are not
    // painted over.
    if (model_.Store.FrameMode) {
        DrawMarkers(canvas_, scheme_);
        DrawJointCircles(canvas_, scheme_, state.MemberEditMode);
    }
}

void ResultPainter::DecideShownQuantities()
{
    // A positive eW keeps all twelve quantities shown. Only otherwise may a rigidly moved static
    // member reduce the set.
    if (ParseNumber(view_.eW, model_.Locale) > 0) return;
    scheme_.ShownQuantities = StaticShownQuantities(beam_.Records, beam_.LastElement);
}

void ResultPainter::GatherMaxima()
{
    const ModelStore &store = model_.Store;
    // The frame overview takes every member's maxima. Member editing and single beams take the
    // current member only.
    const bool overview = store.FrameMode && !model_.State.MemberEditMode;
    const int members =
        overview ? static_cast<int>(model_.Results.MemberResultSnapshots.size()) : 0;
    for (int q = 1; q <= ResultQuantityCount; ++q) {
        ResultMaxima &maxima = scheme_.Maxima[Index(q)];
        // Cleared first, so an unticked quantity has zero maxima and never widens the shared scale
        // of its kind.
        maxima = {};
        if (!Ticked(q)) continue;
        if (!overview) {
            maxima = sources_.ComputeQuantityExtremes(q, store.CurrentMember);
            continue;
        }
        // One scale for the whole frame.
        for (int member = 0; member < members; ++member) {
            const ResultMaxima m = sources_.ComputeQuantityExtremes(q, member);
            // A component-wise maximum, so A, B and C may each come from a different member.
            maxima = {std::max(maxima.A, m.A), std::max(maxima.B, m.B), std::max(maxima.C, m.C)};
        }
    }
}

void ResultPainter::FormatResultCaption(int q)
{
    const ResultMaxima &maxima = scheme_.Maxima[Index(q)];
    const QString &hint = scheme_.QuantityHints[Index(q)];
    // Harmonic-only results put the harmonic maximum C into the caption itself.
    if (!model_.State.StaticLoadsPresent) {
        scheme_.Captions[Index(q)] =
            hint + u' ' + MaximumText(maxima.C, model_.Locale) + u' ' + QuantityUnit(q);
        return;
    }
    // With static loads the caption holds only the padded hint and the unit; the numbers go to the
    // phase image.
    scheme_.Captions[Index(q)] = hint.leftJustified(CaptionWidth) + QuantityUnit(q);
    if (!phase_) return;
    // The three maxima beside the box, the chosen one in the quantity's colour.
    const double values[3] = {maxima.A, maxima.B, maxima.C};
    phase_->brush() = CanvasBrush{SchemeBackground, BrushStyle::Solid};
    for (int column = 0; column < 3; ++column) {
        // Column 0 holds A (sum), 1 holds B (static) and 2 holds C (harmonic). Mode 2 therefore
        // colours the middle column.
        phase_->font().color = column == mode_ - 1 ? Colour(q) : SchemeTextColour;
        phase_->textOut(PhaseColumnX[column], scheme_.PhaseRowTops[Index(q)],
                        MaximumText(values[column], model_.Locale).leftJustified(PhaseNumberWidth));
    }
}

std::optional<double> ResultPainter::ComputeDiagramScale(int Mode, int q, int pixels) const
{
    const QuantityKind kind = QuantityOf(q).Kind;
    double largest[3] = {};
    for (int c = 0; c < 3; ++c) {
        const ResultMaxima &m = scheme_.Maxima[Index(QuantityNumber(kind, c))];
        // ModeSum reads A, ModeStatic reads B and any other mode reads C. Taking components k, n
        // and b gives one scale for the whole kind.
        largest[c] = Mode == ModeSum ? m.A : (Mode == ModeStatic ? m.B : m.C);
    }
    const double top = Max3(largest[0], largest[1], largest[2]);
    // An infinite or NaN maximum yields no scale, and Draw then skips the quantity.
    if (!std::isfinite(top)) return std::nullopt;
    // A kind whose values are all 0 lies on the member's axis.
    if (!(top > 0.0)) return 1.0;
    // The largest value of the kind becomes `pixels` pixels long. For example, 50 pixels over
    // 0.0025 gives a scale of 20000.
    return pixels / top;
}

void ResultPainter::DrawOutOfPlane(QPoint from, double d, double Scale, int element)
{
    // For example, d 0.001 at scale 20000 gives Rnd(14.142) = 14, so q lies 14 pixels left of and
    // 14 below `from`.
    const int offset = Rnd(d * Diagonal * Scale);
    const QPoint q(ClampPixel(static_cast<int64_t>(from.x()) - offset),
                   ClampPixel(static_cast<int64_t>(from.y()) + offset));
    const double dx = q.x() - lastHatch_.x(), dy = q.y() - lastHatch_.y();
    // A hatch is drawn only when q lies more than HatchGap pixels from the last hatch end.
    // Otherwise the pen just moves to q.
    if (Rnd(std::sqrt(dx * dx + dy * dy)) > HatchGap) {
        canvas_.pen().width = HatchWidth;
        Line(canvas_, from, q);
        lastHatch_ = q;
    } else {
        canvas_.moveTo(q.x(), q.y());
    }
    // The first element only sets the start point of the out-of-plane curve.
    if (element > 0) {
        // The grey static curve keeps the width its hatch left.
        if (!staticCurve_) canvas_.pen().width = OutOfPlaneWidth;
        Line(canvas_, previousOutOfPlane_, q);
    }
    previousOutOfPlane_ = q;
}

void ResultPainter::DrawResultDiagram(int Mode, int q, uint32_t colour, bool Static, double Scale)
{
    const int member = model_.Store.CurrentMember;
    const std::vector<TXYF> *row = sources_.HarmonicRow(member);
    // Without a snapshot row for the current member there is nothing to draw.
    if (!row || row->empty()) return;
    const bool wnTicked = Ticked(QuantityWn);
    // While Wn is drawn, Wb goes with it.
    if (q == QuantityWb && wnTicked) return;
    const bool withWb = q == QuantityWn && Ticked(QuantityWb);
    // With slot 0 unticked, Wk joins Wn as the in-plane deflection; with it ticked, Wk counts 0.
    const bool inPlane = !view_.ResultCheckBoxes[0];
    // Elements beyond either the snapshot row or the element records are not drawn.
    const int elements =
        std::min(static_cast<int>(row->size()), static_cast<int>(beam_.Records.size()));
    const QPoint origin(scheme_.MemberOriginX, scheme_.MemberOriginY);
    const double m = scheme_.Scale;
    const int width = scheme_.DiagramPenWidth;

    // Both running points start at the member origin, so the first hatch gap is measured from
    // there.
    lastHatch_ = origin;
    previousOutOfPlane_ = origin;
    staticCurve_ = Static;
    QPoint previous = origin;
    // The accumulated element angles give the member's direction at each node.
    double theta = 0.0;
    SetPen(canvas_, colour, width);
    for (int e = 0; e < elements; ++e) {
        const TLR &record = beam_.Records[static_cast<size_t>(e)];
        // A section start repeats the node before it.
        if (record.Node.JointIndex == -1) continue;
        const TXYF &h = (*row)[static_cast<size_t>(e)];
        // A skipped section start adds no angle.
        theta += h.Angles[0];
        // Node coordinates in metres times the scheme scale. The y term is subtracted because
        // screen y grows downwards.
        const QPoint base(ClampPixel(static_cast<int64_t>(origin.x()) + Rnd(m * h.Node[0])),
                          ClampPixel(static_cast<int64_t>(origin.y()) - Rnd(m * h.Node[1])));
        const double value = sources_.EvaluateResultAt(Mode, q, e);

        if (q == QuantityWn) {
            // The deflected shape; a positive Wn lies to the right of the member.
            const double a = value;
            const double c = inPlane ? sources_.EvaluateResultAt(Mode, QuantityWk, e) : 0.0;
            // Rotates the local pair (a, c) by theta. At theta 0 with c 0, a Wn of 0.001 at scale
            // 20000 moves p 20 pixels down from its node.
            const double X = a * std::cos(theta) - c * std::sin(theta);
            const double Y = c * std::cos(theta) + a * std::sin(theta);
            const QPoint p(ClampPixel(static_cast<int64_t>(base.x()) + Rnd(Scale * Y)),
                           ClampPixel(static_cast<int64_t>(base.y()) + Rnd(Scale * X)));
            // Set again each element, because the Wb hatch changes the pen's colour or width.
            SetPen(canvas_, Static ? SchemeGrey : colour, width);
            if (e == 0)
                canvas_.moveTo(p.x(), p.y());
            else
                Line(canvas_, previous, p);
            previous = p;
            if (withWb) {
                const double d = sources_.EvaluateResultAt(Mode, QuantityWb, e);
                if (Static)
                    SetPen(canvas_, SchemeGrey, OutOfPlaneWidth);
                else
                    canvas_.pen().color = Colour(QuantityWb);
                // The hatches hang from the deflected point p, not from the node.
                DrawOutOfPlane(p, d, Scale, e);
            }
            continue;
        }
        if (q == QuantityWb) {
            DrawOutOfPlane(base, value, Scale, e);
            continue;
        }
        // Positive values lie to the left of the member's direction.
        const double v = value * Scale;
        // At theta 0 a positive value moves p straight up by v pixels.
        const QPoint p(ClampPixel(static_cast<int64_t>(base.x()) - Rnd(v * std::sin(theta))),
                       ClampPixel(static_cast<int64_t>(base.y()) - Rnd(v * std::cos(theta))));
        if (e == 0) {
            canvas_.moveTo(p.x(), p.y());
            continue;
        }
        // A zero-length element first returns to its node on the axis, so a jump between two
        // values is drawn through the member's axis.
        if (record.Length <= 0) LineTo(canvas_, base);
        LineTo(canvas_, p);
    }
}

} // namespace

void DrawResults(Canvas &scheme, Canvas *phaseImage, const Model &model, const BuiltBeam &beam,
                 const ViewState &view, SchemeView &schemeView, bool Animate, double Phase)
{
    if (model.State.RunMode > 1) return;
    ResultPainter(scheme, phaseImage, model, beam, view, schemeView, Animate, Phase).Draw();
}
