/*
 * Supplies the values and maxima behind the diagrams, by display mode, for each element of a
 * member. Every record is read through At, so a missing row or element counts 0 rather than
 * failing. In a frame the static pass and the shifted response read as zero. With animation, a
 * value is its magnitude times the cosine of the phase plus its phase angle; otherwise it is the
 * real part. The extremes bound each mode's values for scaling.
 */
#include "ResultSources.h"

#include "Model.h"
#include "ResultQuantities.h"
#include "ViewState.h"

#include <algorithm>
#include <cmath>

namespace {

// Returns null for a negative or past-the-end index; callers turn null into 0.
template <class Row> const typename Row::value_type *At(const Row &row, int e)
{
    return e >= 0 && e < static_cast<int>(row.size()) ? &row[static_cast<size_t>(e)] : nullptr;
}

ResultMaxima Larger(const ResultMaxima &a, const ResultMaxima &b)
{
    return {std::max(a.A, b.A), std::max(a.B, b.B), std::max(a.C, b.C)};
}

} // namespace

// The in-plane switch is read once here, so ticking the box later does not affect this object.
ResultSources::ResultSources(const Model &model, const ViewState &view, bool Animate, double Phase)
    : model_(model), animate_(Animate), phase_(Phase), inPlaneWn_(!view.ResultCheckBoxes[0])
{
}

const std::vector<TXYF> *ResultSources::HarmonicRow(int member) const
{
    return At(model_.Results.MemberResultSnapshots, member);
}

const TXYF *ResultSources::Harmonic(int member, int e) const
{
    const std::vector<TXYF> *row = HarmonicRow(member);
    return row ? At(*row, e) : nullptr;
}

// A frame keeps no static pass: its static parts are zero.
const TXYF *ResultSources::Shifted(int e) const
{
    if (model_.Store.FrameMode) return nullptr;
    return At(model_.Results.ResultSnapshot, e);
}

double ResultSources::Static(int Q, int e) const
{
    if (model_.Store.FrameMode) return 0.0;
    const TQTR *forceRotation = At(model_.Results.StaticForceRotationResults, e);
    const TQTR *momentDisplacement = At(model_.Results.StaticMomentDisplacementResults, e);
    // Both static records must exist for element e; if either is missing the value counts 0.
    if (!forceRotation || !momentDisplacement) return 0.0;
    return StaticValue(*forceRotation, *momentDisplacement, Q);
}

double ResultSources::Instant(const TXYF *snapshot, int Q) const
{
    if (!snapshot) return 0.0;
    if (!animate_) return SnapshotReal(*snapshot, Q);
    // For example, magnitude 2 with phase angle pi/2 at Phase 0 gives 2 cos(pi/2) = 0.
    return SnapshotMagnitude(*snapshot, Q) * std::cos(phase_ + SnapshotPhase(*snapshot, Q));
}

double ResultSources::EvaluateResultAt(int Mode, int Q, int e) const
{
    const int member = model_.Store.CurrentMember;
    const std::vector<TXYF> *row = HarmonicRow(member);
    // Each mode returns 0 while the current member has no snapshots.
    if (!row || row->empty()) return 0.0;
    // The sum mode adds the response about the static position, not the member's harmonic row.
    if (Mode == ModeSum) return Static(Q, e) + Instant(Shifted(e), Q);
    if (Mode == ModeStatic) return Static(Q, e);
    return Instant(Harmonic(member, e), Q);
}

ResultMaxima ResultSources::ElementQuantityExtremes(int Q, int member, int e) const
{
    const auto magnitude = [](const TXYF *s, int q) { return s ? SnapshotMagnitude(*s, q) : 0.0; };
    const TXYF *H = Harmonic(member, e);
    const TXYF *S = Shifted(e);
    // For in-plane Wn, the n and k parts form one length. For example, static 3 and 4 with zero
    // response give A = B = 5.
    if (Q == QuantityWn && inPlaneWn_) {
        const double tn = Static(QuantityWn, e), tk = Static(QuantityWk, e);
        const double an = std::fabs(tn) + magnitude(S, QuantityWn);
        const double ak = std::fabs(tk) + magnitude(S, QuantityWk);
        return {std::hypot(an, ak), std::hypot(tn, tk),
                std::hypot(magnitude(H, QuantityWn), magnitude(H, QuantityWk))};
    }
    const double t = std::fabs(Static(Q, e));
    // A bounds the sum by adding the static size to the response magnitude.
    return {t + magnitude(S, Q), t, magnitude(H, Q)};
}

ResultMaxima ResultSources::ComputeQuantityExtremes(int Q, int member) const
{
    ResultMaxima largest;
    const std::vector<TXYF> *row = HarmonicRow(member);
    // Fewer than two elements return the default maxima.
    if (!row || row->size() < 2) return largest;
    for (int e = 0; e < static_cast<int>(row->size()); ++e)
        largest = Larger(largest, ElementQuantityExtremes(Q, member, e));
    return largest;
}
