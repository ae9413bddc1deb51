/*
 * Draws one member of the model as a scheme on a canvas: the member line, distributed loads,
 * foundations, supports, point loads, masses and, in frame mode, the joint marks. DrawBeamScheme
 * checks SchemeIsDrawn and runs a BeamSchemePainter. Its Draw takes origin and scale from the
 * view, then makes one pass over the element records 0 .. n_ for each kind of symbol. Each pass
 * recomputes the node points from node 0, because NodePoint adds each record's rotation to a
 * running angle. Joints met while drawing are collected as SchemeJointUpdates, which
 * ApplyJointUpdates later copies into the joint candidates and the scheme's display points.
 */
#include "BeamScheme.h"

#include "Canvas.h"
#include "ClearScheme.h"
#include "JointMarks.h"
#include "LoadSymbols.h"
#include "MassSymbols.h"
#include "Model.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "SchemeColours.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"
#include "SchemeView.h"
#include "SupportSymbols.h"
#include "TQij.h"
#include "ViewRecords.h"
#include "ViewState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Length of a joint node that marks where a joint of the member lies.
constexpr double JointPositionLength = -3.0;
// Colour code of a drawn joint node in the list of joint circles.
constexpr uint32_t JointNodeCode = 9;
// Closer points are merged: polyline nodes, load strokes, foundation marks.
constexpr int PolylineGap = 2;
// Gaps are in pixels, tested against the rounded distance from the last drawn point: a symbol is
// drawn only when that distance exceeds the gap, or at either end of the member.
constexpr int LoadGap = 10;
constexpr int FoundationGap = 5;
// The "nur S" item of the result choice shows the static view.
constexpr int StaticViewItem = 1;

// An index outside the rows reads one shared zero row, so a node without a load row counts as
// unloaded.
const TQTR &RowOf(const std::vector<TQTR> &rows, int i)
{
    static const TQTR zero{};
    return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : zero;
}

double Value(const TQTR &row, int j)
{
    return static_cast<double>(row[static_cast<size_t>(j)]);
}

bool ShowsDisplayPoint(const std::vector<TPix_2> &points, QPoint p)
{
    return std::any_of(points.begin(), points.end(),
                       [p](const TPix_2 &d) { return d.X == p.x() && d.Y == p.y(); });
}

bool AnyNonZero(const std::array<double, 6> &values)
{
    return std::any_of(values.begin(), values.end(), [](double v) { return v != 0.0; });
}

class BeamSchemePainter
{
public:
    // The painter holds only references; the model, records, view, scheme and candidates must
    // outlive it, as they do inside DrawBeamScheme.
    BeamSchemePainter(Canvas &canvas, const Model &model, const BuiltBeam &beam,
                      const ViewState &view, SchemeView &scheme, double factor,
                      const std::vector<TQij> &candidates)
        : canvas_(canvas), model_(model), view_(view), scheme_(scheme), factor_(factor),
          candidates_(candidates), records_(beam.Records), lastElement_(beam.LastElement)
    {
    }

    void Draw();
    // Moves the collected updates out, so it is taken once, after Draw.
    SchemeJointUpdates TakeUpdates() { return std::move(updates_); }

private:
    double Length(int i) const { return records_[static_cast<size_t>(i)].Length; }
    // Each pass resets theta_ to zero and then calls NodePoint for every node in order, since the
    // angle only sums correctly from node 0.
    void Restart(QPoint last)
    {
        last_ = last;
        theta_ = 0.0;
    }
    QPoint NodePoint(int i);
    QPoint MidPoint(int i) const;
    std::array<double, 2> NodeCoordinates(int i) const;
    QPoint ToScreen(double x, double y) const;
    bool MovedAtLeast(QPoint p, int N) const;
    bool EndOrMoved(int i, QPoint p, int N) const
    {
        return i == 0 || i == n_ || MovedAtLeast(p, N);
    }

    void SetView();
    void DrawPolyline();
    void DrawRingClosingLine();
    void DrawDistributedLoads();
    void DrawFoundations();
    void DrawSupports();
    void DrawPointLoadsAndMasses();
    void DrawStartStar();
    void DrawJointPass();
    void DrawBeamJoints(int member);

    const std::vector<TQTR> &SpanLoadRows() const;
    const std::vector<TQTR> &NodeLoadRows() const;

    Canvas &canvas_;
    const Model &model_;
    const ViewState &view_;
    SchemeView &scheme_;
    double factor_;
    const std::vector<TQij> &candidates_;
    SchemeJointUpdates updates_;
    const ElementRecords &records_;
    int lastElement_ = 0;
    // Set in Draw to the current member's solved node positions; while it is null, nodes are drawn
    // from the records.
    const std::vector<TXYF> *snapshots_ = nullptr;

    int n_ = 0;
    QPoint origin_;
    QPoint last_;
    double theta_ = 0.0;
    double maxIntensity_ = 0.0;
    bool staticView_ = false;
    bool coloured_ = true;
};

// Scales about the member origin and subtracts y, since screen y grows downward: with origin (100,
// 200) and Scale 10, the point (3, 4) lands at (130, 160).
QPoint BeamSchemePainter::ToScreen(double x, double y) const
{
    const double m = scheme_.Scale;
    return {ClampPixel(static_cast<int64_t>(origin_.x()) + Rnd(m * x)),
            ClampPixel(static_cast<int64_t>(origin_.y()) - Rnd(m * y))};
}

std::array<double, 2> BeamSchemePainter::NodeCoordinates(int i) const
{
    // After a calculation the member is drawn where the solve found it.
    if (snapshots_ && i < static_cast<int>(snapshots_->size())) {
        const TXYF &s = (*snapshots_)[static_cast<size_t>(i)];
        return {s.Node[0], s.Node[1]};
    }
    const TLR &r = records_[static_cast<size_t>(i)];
    return {r.Coordinates[0], r.Coordinates[1]};
}

QPoint BeamSchemePainter::NodePoint(int i)
{
    const auto [x, y] = NodeCoordinates(i);
    // Adds the node's rotation to theta_, so the angle after node i is the sum of the rotations 0
    // .. i.
    theta_ += records_[static_cast<size_t>(i)].Rotation.Values[0];
    return ToScreen(x, y);
}

// Goes half of element i's length along theta_ from node i-1, with a negative length taken as
// zero. DrawPolyline calls it before NodePoint(i), so theta_ is still the angle reached at node
// i-1.
QPoint BeamSchemePainter::MidPoint(int i) const
{
    const double h = std::max(0.0, Length(i) / 2.0);
    const auto [x, y] = NodeCoordinates(i - 1);
    return ToScreen(h * std::cos(theta_) + x, h * std::sin(theta_) + y);
}

// True only when the rounded distance exceeds N: from (0, 0) to (6, 8) the distance is 10, which
// does not pass LoadGap 10 but does pass FoundationGap 5.
bool BeamSchemePainter::MovedAtLeast(QPoint p, int N) const
{
    const double dx = p.x() - last_.x();
    const double dy = p.y() - last_.y();
    return Rnd(std::sqrt(dx * dx + dy * dy)) > N;
}

// Only the static view after a beam calculation reads the result rows; every other case reads the
// builder's rows.
const std::vector<TQTR> &BeamSchemePainter::SpanLoadRows() const
{
    if (staticView_ && model_.State.BeamResults) return model_.Results.StaticSpanLoads;
    return model_.Builder.SpanLoadRows;
}

const std::vector<TQTR> &BeamSchemePainter::NodeLoadRows() const
{
    if (staticView_ && model_.State.BeamResults) return model_.Results.StaticNodeLoads;
    return model_.Builder.NodeLoadRows;
}

// e_01, e_02 and e_03 give the origin and the scale. When all members are redrawn, the canvas is
// kept and each member starts at the view origin, shifted by its own origin from its view records.
// Otherwise the canvas is cleared and the member starts at the view origin.
void BeamSchemePainter::SetView()
{
    const ModelStore &store = model_.Store;
    scheme_.Ox = ClampPixel(TextToInteger(view_.e_01));
    scheme_.Oy = ClampPixel(TextToInteger(view_.e_02));
    scheme_.Scale = ParseNumber(view_.e_03, model_.Locale);
    const int member = store.CurrentMember;
    if (model_.State.RedrawingAllMembers) {
        std::array<double, 3> start{};
        if (member >= 0 && member < store.MemberCount())
            start = ParseBeamOrigin(store.MemberViewRecords(member), model_.Locale);
        // The frame's y axis points down the screen.
        origin_ = {ClampPixel(static_cast<int64_t>(scheme_.Ox) + Rnd(scheme_.Scale * start[0])),
                   ClampPixel(static_cast<int64_t>(scheme_.Oy) + Rnd(scheme_.Scale * start[1]))};
    } else {
        ClearScheme(canvas_);
        origin_ = {scheme_.Ox, scheme_.Oy};
    }
    scheme_.MemberOriginX = origin_.x();
    scheme_.MemberOriginY = origin_.y();
    canvas_.font().color = SchemeTextColour;
    SetPen(canvas_, SchemeGrey, 1);
}

void BeamSchemePainter::Draw()
{
    SetView();
    const ModelStore &store = model_.Store;
    if (store.FrameMode && !model_.State.MemberEditMode)
        DrawFrameAxes(canvas_, scheme_.Ox, scheme_.Oy);

    // n_ is the last element, limited by the records: with LastElement 10 and 8 records it is 7.
    // Fewer than two records give n_ 0, and nothing more is drawn.
    n_ = std::min(lastElement_, static_cast<int>(records_.size()) - 1);
    // Without elements, or with every point at the origin, there is no member to see.
    if (n_ <= 0 || scheme_.Scale == 0.0 || !std::isfinite(scheme_.Scale)) return;

    const auto &rows = model_.Results.MemberResultSnapshots;
    const int member = store.CurrentMember;
    // The snapshot is used only while SnapshotGeometry is set and the current member has a row.
    if (model_.State.SnapshotGeometry && member >= 0 && member < static_cast<int>(rows.size()))
        snapshots_ = &rows[static_cast<size_t>(member)];
    staticView_ = view_.rG_R == StaticViewItem;
    coloured_ = !staticView_;

    // DrawPolyline goes first because it sets maxIntensity_, which DrawDistributedLoads then
    // passes to every load symbol.
    DrawPolyline();
    DrawRingClosingLine();
    DrawDistributedLoads();
    DrawFoundations();
    DrawSupports();
    DrawPointLoadsAndMasses();
    DrawStartStar();
    if (store.FrameMode) DrawJointPass();
}

void BeamSchemePainter::DrawPolyline()
{
    SetPen(canvas_, scheme_.MemberColour, 3);
    canvas_.moveTo(origin_.x(), origin_.y());
    Restart(origin_);
    maxIntensity_ = 0.0;
    const std::vector<TQTR> &spans = SpanLoadRows();
    const bool staticRows = staticView_ && model_.State.BeamResults;
    for (int i = 0; i <= n_; ++i) {
        const TLR &r = records_[static_cast<size_t>(i)];
        // End nodes take the length of their neighbouring element: node 0 that of element 1, and
        // node n_ that of element n_ - 1. n_ is at least 1 here, so both exist. A load value of 20
        // over L 4 gives intensity 5.
        const double L = i == 0 ? Length(1) : (i == n_ ? Length(n_ - 1) : Length(i));
        // Rows of the static view count for every node; builder rows count only where the record
        // has node loads.
        if (L > 0 && (staticRows || r.NodeLoads.Present)) {
            for (int j = 0; j < 6; ++j)
                maxIntensity_ = std::max(maxIntensity_, std::fabs(Value(RowOf(spans, i), j) / L));
        }
        if (i > 0) {
            const QPoint mid = MidPoint(i);
            LineTo(canvas_, mid);
        }
        const QPoint p = NodePoint(i);
        // A joint position node is queued once per pixel, checked both against the scheme's
        // display points and against those already queued in this draw.
        if (r.Length == JointPositionLength && !ShowsDisplayPoint(scheme_.JointDisplayPoints, p) &&
            !ShowsDisplayPoint(updates_.DisplayPoints, p))
            updates_.DisplayPoints.push_back(
                {p.x(), p.y(), JointNodeCode, r.Node.Point, G_Punkt{}});
        if (EndOrMoved(i, p, PolylineGap)) {
            LineTo(canvas_, p);
            last_ = p;
        }
    }
}

void BeamSchemePainter::DrawRingClosingLine()
{
    const ModelStore &store = model_.Store;
    const int member = store.CurrentMember;
    // Only a member whose ring flag is 1 is closed, by a dotted line from the last drawn point
    // back to the origin; the pen is then set back to solid.
    if (member < 0 || member >= store.MemberCount() || store.RingFlags(member) != 1) return;
    canvas_.pen() = CanvasPen{RingLineColour, 1, PenStyle::Dot};
    canvas_.moveTo(last_.x(), last_.y());
    LineTo(canvas_, origin_);
    canvas_.pen().color = scheme_.MemberColour;
    canvas_.pen().style = PenStyle::Solid;
}

// Interior elements with non-positive length are skipped, and ends use the absolute length of
// their neighbour. Each of the six values is divided by L to give an intensity. A node with all
// intensities zero, or one too close to the last load drawn, gets no symbol.
void BeamSchemePainter::DrawDistributedLoads()
{
    Restart(origin_);
    const std::vector<TQTR> &spans = SpanLoadRows();
    for (int i = 0; i <= n_; ++i) {
        const QPoint p = NodePoint(i);
        double L = Length(i);
        if (i == 0)
            L = std::fabs(Length(1));
        else if (i == n_)
            L = std::fabs(Length(n_ - 1));
        else if (L <= 0)
            continue;
        if (!records_[static_cast<size_t>(i)].NodeLoads.Present || L == 0.0) continue;
        // The ends show the loads of their neighbouring element.
        const int k = i == 0 ? 1 : (i == n_ ? n_ - 1 : i);
        std::array<double, 6> values{};
        for (int j = 0; j < 6; ++j)
            values[static_cast<size_t>(j)] = Value(RowOf(spans, k), j) / L;
        if (!AnyNonZero(values) || !EndOrMoved(i, p, LoadGap)) continue;
        DrawDistributedLoad(canvas_, p.x(), p.y(), values, coloured_, theta_, maxIntensity_,
                            factor_);
        last_ = p;
    }
}

void BeamSchemePainter::DrawFoundations()
{
    Restart(origin_);
    // A stiffness block counts when any of its axes has a nonzero first column.
    const auto anyStiffness = [](const TD_U &block) {
        return std::any_of(block.Axes.begin(), block.Axes.end(),
                           [](const std::array<double, 2> &row) { return row[0] != 0.0; });
    };
    for (int i = 0; i <= n_; ++i) {
        const QPoint p = NodePoint(i);
        const TLR &r = records_[static_cast<size_t>(i)];
        const auto mark = [&] {
            if (!EndOrMoved(i, p, FoundationGap)) return;
            DrawFoundationMark(canvas_, p.x(), p.y(), theta_);
            last_ = p;
        };
        // The continue also skips the rotational block of that node. An interior node with both
        // blocks gets one mark, since the second call finds last_ already at p.
        if (r.Foundation.Present) {
            // A foundation without translational stiffness shows nothing.
            if (!anyStiffness(r.Foundation)) continue;
            mark();
        }
        if (anyStiffness(r.RotFoundation)) mark();
    }
}

void BeamSchemePainter::DrawSupports()
{
    theta_ = 0.0;
    for (int i = 0; i <= n_; ++i) {
        const QPoint p = NodePoint(i);
        const TD_C &support = records_[static_cast<size_t>(i)].Support;
        if (!support.Present) continue;
        // T and R take the first column of the three axes and of the three turns; rows that are
        // missing stay zero.
        std::array<double, 3> T{}, R{};
        for (size_t k = 0; k < 3; ++k) {
            if (k < support.Axes.size()) T[k] = support.Axes[k][0];
            if (k < support.Turns.size()) R[k] = support.Turns[k][0];
        }
        const auto nonZero = [](double v) { return v != 0.0; };
        if (std::none_of(T.begin(), T.end(), nonZero) && std::none_of(R.begin(), R.end(), nonZero))
            continue;
        // The builder flags every loaded node before a kinematic record as
        // moved, with zero motions; only a support that moves is excited.
        const Td_R &motions = records_[static_cast<size_t>(i)].SupportMotions;
        const bool excited =
            motions.Present && std::any_of(motions.Values.begin(), motions.Values.end(), nonZero);
        const bool noPositiveT = std::all_of(T.begin(), T.end(), [](double v) { return v <= 0; });
        const bool anyR = std::any_of(R.begin(), R.end(), nonZero);
        // Symbol B is for a support with some positive T and every R zero. Otherwise, an end node
        // whose three R are all positive gets symbol A, and any other node gets symbol C. T (1e99,
        // 0, 0) with zero R gives B; all six at 1e99 give A at node 0 or n_ and C in between.
        if (!noPositiveT && !anyR) {
            DrawSupportSymbolB(canvas_, scheme_, p.x(), p.y(), 1, excited, theta_);
            continue;
        }
        const bool clamped = std::all_of(R.begin(), R.end(), [](double v) { return v > 0; });
        if ((i == 0 || i == n_) && clamped) {
            // At the end the hatch faces outward.
            const double angle = i == 0 ? theta_ : theta_ - std::numbers::pi;
            DrawSupportSymbolA(canvas_, scheme_, p.x(), p.y(), 3, excited, angle);
        } else {
            DrawSupportSymbolC(canvas_, scheme_, p.x(), p.y(), 1, excited, theta_);
        }
    }
}

void BeamSchemePainter::DrawPointLoadsAndMasses()
{
    theta_ = 0.0;
    const std::vector<TQTR> &loads = NodeLoadRows();
    for (int i = 0; i <= n_; ++i) {
        const TLR &r = records_[static_cast<size_t>(i)];
        // A joint node's loads are the solved joint actions.
        if (r.Node.IsJoint) continue;
        const QPoint p = NodePoint(i);
        if (r.NodeLoads.Present) {
            const TQTR &row = RowOf(loads, i);
            // Axis k draws force k and moment k + 3 together; an axis where both are zero is
            // skipped.
            for (int axis = 0; axis < 3; ++axis) {
                const double force = Value(row, axis);
                const double moment = Value(row, axis + 3);
                if (force != 0.0 || moment != 0.0)
                    DrawForceArrow(canvas_, scheme_, p.x(), p.y(), axis, coloured_, theta_, force,
                                   moment, factor_);
            }
        }
        if (r.AddedMass.Present) DrawAddedMassSymbol(canvas_, p.x(), p.y(), theta_);
        if (r.SprungMass.Present) DrawSprungMassSymbol(canvas_, p.x(), p.y(), theta_);
    }
}

void BeamSchemePainter::DrawStartStar()
{
    SetPen(canvas_, StartStarColour, 1);
    const int x = origin_.x(), y = origin_.y();
    Line(canvas_, {x + 7, y - 7}, {x - 7, y + 7});
    Line(canvas_, {x, y - 12}, {x, y + 12});
    Line(canvas_, {x - 12, y}, {x + 12, y});
}

void BeamSchemePainter::DrawJointPass()
{
    const ModelStore &store = model_.Store;
    const int count = store.MemberCount();
    const int selected = view_.BT_ListIndex - 1; // -1: the whole frame
    // Joints are drawn only while a frame member is being drawn, or, with the whole frame
    // selected, when the current member is the last one.
    if (scheme_.DrawingFrameMember || (selected < 0 && store.CurrentMember == count - 1)) {
        // The selected member's marks come last.
        for (int j = 0; j < count; ++j)
            if (j != selected) DrawBeamJoints(j);
        if (selected >= 0 && selected < count) DrawBeamJoints(selected);
    }
    DrawMarkers(canvas_, scheme_);
}

void BeamSchemePainter::DrawBeamJoints(int member)
{
    const std::vector<TGL> &joints = model_.Store.MemberJoints(member);
    const auto isSameJoint = [](const TGL &joint, const TQij &candidate) {
        return joint.PointA.Member == candidate.PointA.Member &&
               IsSameMagnitude(joint.PointA.Position, candidate.PointA.Position) &&
               joint.PointB.Member == candidate.PointB.Member &&
               IsSameMagnitude(joint.PointB.Position, candidate.PointB.Position);
    };
    // Every active joint whose name does not start with MirrorJointName is matched against all
    // candidates, either by label or by both end points having equal members and positions of the
    // same magnitude. Each match queues the candidate's index with the joint's compliances and
    // marks the candidate's pixel. A candidate matched twice is updated twice, and the later
    // update wins in ApplyJointUpdates.
    for (size_t index = 0; index < joints.size(); ++index) {
        const TGL &joint = joints[index];
        if (!joint.Active || joint.Name.startsWith(MirrorJointName)) continue;
        for (size_t c = 0; c < candidates_.size(); ++c) {
            const TQij &candidate = candidates_[c];
            if (candidate.Label != joint.Name && !isSameJoint(joint, candidate)) continue;
            updates_.Candidates.push_back(
                {c, joint.Active, joint.CompliancesE, joint.CompliancesU});
            MarkJointPoint(canvas_, scheme_, model_.State.MemberEditMode, joints,
                           static_cast<int>(index), candidate.PixelX, candidate.PixelY);
        }
    }
}

} // namespace

bool SchemeIsDrawn(const Model &model)
{
    // A run mode above 1 draws no scheme; apart from that, a model of one member is always drawn.
    if (model.State.RunMode > 1) return false;
    const ModelStore &store = model.Store;
    const int member = store.CurrentMember;
    // A ring flag above 1 marks a member that a frame does not show.
    return !(store.MemberCount() > 1 && member >= 0 && member < store.MemberCount() &&
             store.RingFlags(member) > 1);
}

void DrawFrameAxes(Canvas &canvas, int Ox, int Oy)
{
    // z runs diagonally 30 pixels each way from the origin, with its arrow head at the lower left.
    // y runs vertically 90 pixels each way, with its head at the bottom. x runs from 30 pixels
    // left of the origin to 15 pixels short of the canvas's right edge.
    const int W = canvas.width();
    Line(canvas, {Ox + 30, Oy - 30}, {Ox - 30, Oy + 30});
    Line(canvas, {Ox - 24, Oy + 22}, {Ox - 30, Oy + 30});
    LineTo(canvas, {Ox - 24, Oy + 26});
    canvas.textOut(Ox - 37, Oy + 15, QStringLiteral("z"));
    Line(canvas, {Ox, Oy - 90}, {Ox, Oy + 90});
    Line(canvas, {Ox - 2, Oy + 81}, {Ox, Oy + 90});
    LineTo(canvas, {Ox + 2, Oy + 81});
    canvas.textOut(Ox - 15, Oy + 78, QStringLiteral("y"));
    Line(canvas, {Ox - 30, Oy}, {W - 15, Oy});
    Line(canvas, {W - 24, Oy - 2}, {W - 15, Oy});
    LineTo(canvas, {W - 24, Oy + 2});
    canvas.textOut(W - 30, Oy - 17, QStringLiteral("x"));
}

SchemeJointUpdates DrawBeamScheme(Canvas &canvas, const Model &model, const BuiltBeam &beam,
                                  const ViewState &view, SchemeView &scheme, double Factor,
                                  const std::vector<TQij> &JointCandidates)
{
    // A member that is not drawn yields no updates.
    if (!SchemeIsDrawn(model)) return {};
    BeamSchemePainter painter(canvas, model, beam, view, scheme, Factor, JointCandidates);
    painter.Draw();
    return painter.TakeUpdates();
}

void ApplyJointUpdates(const SchemeJointUpdates &updates, std::vector<TQij> &JointCandidates,
                       SchemeView &scheme)
{
    for (const JointCandidateUpdate &update : updates.Candidates) {
        // Indices beyond the current candidate list are skipped.
        if (update.Index >= JointCandidates.size()) continue;
        TQij &candidate = JointCandidates[update.Index];
        candidate.Active = update.Active;
        candidate.CompliancesE = update.CompliancesE;
        candidate.CompliancesU = update.CompliancesU;
    }
    // A display point is added only if no point already sits on its pixel.
    for (const TPix_2 &point : updates.DisplayPoints)
        if (!ShowsDisplayPoint(scheme.JointDisplayPoints, {point.X, point.Y}))
            scheme.JointDisplayPoints.push_back(point);
}
