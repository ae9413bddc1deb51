#include "FreeEndShare.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <deque>
#include <limits>
#include <optional>

namespace {

// A pass lowers the share when it takes more than this part of it off; what
// rounding takes off a share that a mechanism keeps is no fall.
constexpr double NoFall = 1e-3;

double Ratio(double carried, double applied)
{
    // Without loads the springs have nothing of the structure's to carry.
    if (!(carried > 0) || !(applied > 0)) return 0.0;
    return carried / applied;
}

std::pair<double, double> RealMagnitudes(const std::array<double, 6> &values)
{
    return {std::hypot(values[0], values[1], values[2]),
            std::hypot(values[3], values[4], values[5])};
}

// The loads of one node: its node loads, its span loads and the forces of
// its support motions.
std::pair<double, double> NodeLoadMagnitudes(const TLR &r)
{
    std::pair<double, double> sum{0.0, 0.0};
    const auto add = [&sum](std::pair<double, double> magnitudes) {
        sum.first += magnitudes.first;
        sum.second += magnitudes.second;
    };
    if (r.NodeLoads.Present && r.NodeLoads.Values.size() >= 6) {
        std::array<TComplex, 6> values{};
        std::copy_n(r.NodeLoads.Values.begin(), 6, values.begin());
        add(EndMagnitudes(values));
    }
    if (r.SpanLoads.Present && r.SpanLoads.Values.size() >= 6) {
        std::array<double, 6> values{};
        std::copy_n(r.SpanLoads.Values.begin(), 6, values.begin());
        add(RealMagnitudes(values));
    }
    if (r.SupportMotions.Present && r.Support.Present && r.Support.Axes.size() >= 3 &&
        r.Support.Turns.size() >= 3 && r.SupportMotions.Values.size() >= 6) {
        std::array<double, 6> forces{};
        for (std::size_t i = 0; i < 3; ++i) {
            forces[i] = r.SupportMotions.Values[i] * r.Support.Axes[i][0];
            forces[3 + i] = r.SupportMotions.Values[3 + i] * r.Support.Turns[i][0];
        }
        add(RealMagnitudes(forces));
    }
    return sum;
}

long double Weight(double scale)
{
    return scale > 0 ? 1.0L / (static_cast<long double>(scale) * scale) : 1.0L;
}

// The product of two sets as complex vectors: sum of w conj(x) y.
std::complex<long double> HermitianProduct(const FreeEndSet &a, const FreeEndSet &b,
                                           long double forceWeight, long double momentWeight)
{
    long double re = 0.0L;
    long double im = 0.0L;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (std::size_t end = 0; end < 2; ++end)
            for (std::size_t r = 0; r < 6; ++r) {
                const TComplex &x = a[i][end][r];
                const TComplex &y = b[i][end][r];
                const long double w = r < 3 ? forceWeight : momentWeight;
                re += w * (x.Re * y.Re + x.Im * y.Im);
                im += w * (x.Re * y.Im - x.Im * y.Re);
            }
    return {re, im};
}

// Its real part: the product as real vectors of twice the length.
long double Product(const FreeEndSet &a, const FreeEndSet &b, long double forceWeight,
                    long double momentWeight)
{
    return HermitianProduct(a, b, forceWeight, momentWeight).real();
}

// How far one pass moved from the one before: its loads and the net of
// its springs.
struct PassStep
{
    FreeEndSet Loads;
    FreeEndSet Net;
};

// Steps kept for the extrapolation; a structure of many free ends gives
// slowly in about as many ways.
constexpr std::size_t ExtrapolationDepth = 16;
// A step whose net adds less than this part of its own to those before it
// tells nothing new.
constexpr long double DependentStep = 1e-12L;
// An extrapolation along the last step that leaves more than this part of
// the share is slow.
constexpr double SlowFall = 0.5;
// Deep extrapolated passes in a row that may lower neither the share nor
// the net before the passes start again from the best.
constexpr int Patience = 3;

long double ProductOf(const FreeEndSet &a, const FreeEndSet &b, long double forceWeight,
                      long double momentWeight, long double)
{
    return Product(a, b, forceWeight, momentWeight);
}

std::complex<long double> ProductOf(const FreeEndSet &a, const FreeEndSet &b,
                                    long double forceWeight, long double momentWeight,
                                    std::complex<long double>)
{
    return HermitianProduct(a, b, forceWeight, momentWeight);
}

bool IsFiniteFactor(long double value)
{
    return std::isfinite(value);
}

bool IsFiniteFactor(const std::complex<long double> &value)
{
    return std::isfinite(value.real()) && std::isfinite(value.imag());
}

long double Conjugate(long double value)
{
    return value;
}

std::complex<long double> Conjugate(const std::complex<long double> &value)
{
    return std::conj(value);
}

long double RealPart(long double value)
{
    return value;
}

long double RealPart(const std::complex<long double> &value)
{
    return value.real();
}

bool IsReal(const FreeEndSet &values)
{
    for (const EndValues &ends : values)
        for (const std::array<TComplex, 6> &end : ends)
            for (const TComplex &value : end)
                if (value.Im != 0) return false;
    return true;
}

// The factors gamma that make net - sum gamma_j dNet_j smallest (weighted):
// the normal equations, eliminated in order; a step that depends on those
// before it gets the factor 0. None when they are not finite. Real factors
// for real values; complex ones where the frequency and a damping, or loads
// out of phase, make them complex, which turn a step's phase as well.
template <typename Factor>
std::optional<std::vector<Factor>> StepFactors(const std::deque<PassStep> &steps,
                                               const FreeEndSet &net, long double forceWeight,
                                               long double momentWeight)
{
    const std::size_t n = steps.size();
    const auto product = [&](const FreeEndSet &a, const FreeEndSet &b) {
        return ProductOf(a, b, forceWeight, momentWeight, Factor{});
    };
    std::vector<std::vector<Factor>> g(n, std::vector<Factor>(n + 1, Factor{}));
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k <= j; ++k) {
            g[j][k] = product(steps[j].Net, steps[k].Net);
            g[k][j] = j == k ? g[j][k] : Conjugate(g[j][k]);
        }
        g[j][n] = product(steps[j].Net, net);
    }
    std::vector<bool> used(n, false);
    for (std::size_t k = 0; k < n; ++k) {
        const long double own = Product(steps[k].Net, steps[k].Net, forceWeight, momentWeight);
        const long double pivot = RealPart(g[k][k]);
        used[k] = pivot > DependentStep * own && std::isfinite(pivot);
        if (!used[k]) continue;
        for (std::size_t i = k + 1; i < n; ++i) {
            const Factor f = g[i][k] / g[k][k];
            for (std::size_t c = k; c <= n; ++c)
                g[i][c] -= f * g[k][c];
        }
    }
    std::vector<Factor> gamma(n, Factor{});
    for (std::size_t k = n; k-- > 0;) {
        if (!used[k]) continue;
        Factor sum = g[k][n];
        for (std::size_t c = k + 1; c < n; ++c)
            sum -= g[k][c] * gamma[c];
        gamma[k] = sum / g[k][k];
        if (!IsFiniteFactor(gamma[k])) return std::nullopt;
    }
    return gamma;
}

// sum - s b, componentwise.
FreeEndSet LessScaled(const FreeEndSet &sum, long double s, const FreeEndSet &b)
{
    return CombinedEndValues(sum, -s, b);
}

FreeEndSet LessScaled(const FreeEndSet &sum, const std::complex<long double> &s,
                      const FreeEndSet &b)
{
    FreeEndSet result = sum;
    if (result.size() < b.size()) result.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t end = 0; end < 2; ++end)
            for (std::size_t r = 0; r < 6; ++r) {
                const TComplex &x = b[i][end][r];
                TComplex &value = result[i][end][r];
                value.Re -= s.real() * x.Re - s.imag() * x.Im;
                value.Im -= s.real() * x.Im + s.imag() * x.Re;
            }
    return result;
}

template <typename Factor>
FreeEndSet ExtrapolatedBy(FreeEndSet next, const FreeEndSet &net, const std::deque<PassStep> &steps,
                          long double forceWeight, long double momentWeight)
{
    const auto gamma = StepFactors<Factor>(steps, net, forceWeight, momentWeight);
    if (!gamma) return next;
    for (std::size_t j = 0; j < steps.size(); ++j) {
        if ((*gamma)[j] == Factor{}) continue;
        next = LessScaled(LessScaled(next, (*gamma)[j], steps[j].Loads), (*gamma)[j], steps[j].Net);
    }
    return next;
}

// next = loads + net - sum gamma_j (dLoads_j + dNet_j) over the steps from
// `from` on, with gamma making the net of the next pass, as far as those
// steps tell, as small as it gets (Anderson's method).
FreeEndSet Extrapolated(const FreeEndSet &loads, const FreeEndSet &net,
                        const std::deque<PassStep> &steps, std::size_t from,
                        long double forceWeight, long double momentWeight)
{
    FreeEndSet next = CombinedEndValues(loads, 1.0L, net);
    const std::deque<PassStep> taken(steps.begin() + static_cast<std::ptrdiff_t>(from),
                                     steps.end());
    bool real = IsReal(net);
    for (const PassStep &step : taken)
        real = real && IsReal(step.Net) && IsReal(step.Loads);
    if (real)
        return ExtrapolatedBy<long double>(std::move(next), net, taken, forceWeight, momentWeight);
    return ExtrapolatedBy<std::complex<long double>>(std::move(next), net, taken, forceWeight,
                                                     momentWeight);
}

// Steps kept by one run of the iteration before it begins again from the
// best answer it found; a structure of many free ends gives slowly in about
// as many ways.
constexpr std::size_t MostSteps = 16;
// Steps that change the nets by less than this part of the first pass's
// are their rounding.
constexpr double NoiseShare = 1e-6;
// A new direction whose part outside the earlier ones is below this part of
// it adds nothing: the answer lies in those the iteration has.
constexpr long double Breakdown = 1e-14L;
// Passes GMRES may take where the extrapolation stalled: a run of MostSteps
// directions and a few more.
constexpr int RescuePasses = 24;

} // namespace

double LeastShareChange(long double freeEndCompliance)
{
    if (!(freeEndCompliance > 0)) return FreeEndShareChange;
    return static_cast<double>(FreeEndShareChange *
                               ComplianceSweep<TComplex>::DefaultFreeEndCompliance /
                               freeEndCompliance);
}

MotionScale ScaleOf(const PassMotions &motions)
{
    MotionScale scale;
    for (const auto &node : motions.Nodes)
        for (std::size_t c = 0; c < 6; ++c) {
            double &largest = c < 3 ? scale.Displacement : scale.Rotation;
            largest = std::max(largest, std::fabs(node[c]));
        }
    scale.DisplacementFloor = motions.DisplacementFloor;
    scale.RotationFloor = motions.RotationFloor;
    if (motions.Span > 0) {
        scale.DisplacementFloor =
            std::max(scale.DisplacementFloor, FreeEndRoundingShare * scale.Rotation * motions.Span);
        scale.RotationFloor =
            std::max(scale.RotationFloor, FreeEndRoundingShare * scale.Displacement / motions.Span);
    }
    scale.Displacement = std::max(scale.Displacement, scale.DisplacementFloor);
    scale.Rotation = std::max(scale.Rotation, scale.RotationFloor);
    return scale;
}

namespace {

// Per kind (displacements, rotations) the largest change between two solves
// of as many nodes, 0 where it lies within the rounding of both, and the
// larger of their largest motions.
struct MotionDifference
{
    std::array<double, 2> Change{};
    std::array<double, 2> Scale{};
};

MotionDifference DifferenceOf(const PassMotions &a, const PassMotions &b)
{
    const MotionScale first = ScaleOf(a);
    const MotionScale second = ScaleOf(b);
    MotionDifference difference;
    difference.Scale = {std::max(first.Displacement, second.Displacement),
                        std::max(first.Rotation, second.Rotation)};
    const std::array<double, 2> floor{std::max(first.DisplacementFloor, second.DisplacementFloor),
                                      std::max(first.RotationFloor, second.RotationFloor)};
    std::array<double, 2> &change = difference.Change;
    for (std::size_t i = 0; i < a.Nodes.size() && i < b.Nodes.size(); ++i)
        for (std::size_t c = 0; c < 6; ++c)
            change[c / 3] = std::max(change[c / 3], std::fabs(a.Nodes[i][c] - b.Nodes[i][c]));
    for (std::size_t kind = 0; kind < 2; ++kind)
        if (!(change[kind] > floor[kind])) change[kind] = 0.0;
    return difference;
}

} // namespace

double MotionChange(const PassMotions &a, const PassMotions &b)
{
    if (a.Nodes.size() != b.Nodes.size()) return std::numeric_limits<double>::infinity();
    const MotionDifference difference = DifferenceOf(a, b);
    double largest = 0.0;
    for (std::size_t kind = 0; kind < 2; ++kind) {
        const double change = difference.Change[kind];
        const double scale = difference.Scale[kind];
        if (!(change > 0)) continue;
        largest =
            std::max(largest, scale > 0 ? change / scale : std::numeric_limits<double>::infinity());
    }
    return largest;
}

double LocalComplianceRatio(const std::array<EndCompliance, 2> &compliances, const EndFlags &free,
                            long double compliance, long double turnCompliance)
{
    double ratio = 0.0;
    for (std::size_t end = 0; end < 2; ++end) {
        const EndCompliance &G = compliances[end];
        if (!G.Known) continue;
        for (std::size_t r = 0; r < 6; ++r) {
            if (!free[end][r]) continue;
            const TComplex &g = G.Values[r][r];
            const long double own = r < 3 ? compliance : turnCompliance;
            ratio =
                std::max(ratio, static_cast<double>(std::sqrt(g.Re * g.Re + g.Im * g.Im) / own));
        }
    }
    return ratio;
}

namespace {

// a / b for motions against their scale: nothing moves nothing, something
// against no scale at all is everything.
double Against(double motion, double scale)
{
    if (!(motion > 0)) return 0.0;
    return scale > 0 ? motion / scale : std::numeric_limits<double>::infinity();
}

bool Carries(const std::array<TComplex, 6> &values)
{
    for (const TComplex &value : values)
        if (value.Re != 0 || value.Im != 0) return true;
    return false;
}

} // namespace

double LocalFreeEndEffect(const EndValues &net, const std::array<EndCompliance, 2> &compliances,
                          const MotionScale &scale)
{
    double effect = 0.0;
    for (std::size_t end = 0; end < 2; ++end) {
        if (!Carries(net[end])) continue;
        const EndCompliance &G = compliances[end];
        if (!G.Known) return std::numeric_limits<double>::infinity();
        std::array<long double, 2> squares{};
        for (std::size_t r = 0; r < 6; ++r) {
            long double re = 0.0L;
            long double im = 0.0L;
            for (std::size_t c = 0; c < 6; ++c) {
                const TComplex &g = G.Values[r][c];
                const TComplex &f = net[end][c];
                re += g.Re * f.Re - g.Im * f.Im;
                im += g.Re * f.Im + g.Im * f.Re;
            }
            squares[r / 3] += re * re + im * im;
        }
        effect = std::max({effect,
                           Against(static_cast<double>(std::sqrt(squares[0])), scale.Displacement),
                           Against(static_cast<double>(std::sqrt(squares[1])), scale.Rotation)});
    }
    return effect;
}

SpringCompliance::SpringCompliance(const FreeEndScales &scales) : scales_(scales) {}

void SpringCompliance::Begin(const FreeEndPass &first)
{
    firstNorm_ = Norm(first.Net);
}

double SpringCompliance::Norm(const FreeEndSet &net) const
{
    return static_cast<double>(
        std::sqrt(Product(net, net, Weight(scales_.Force), Weight(scales_.Moment))));
}

void SpringCompliance::AddStep(const FreeEndPass &a, const FreeEndPass &b)
{
    const std::vector<std::array<double, 6>> &first = a.Motions.Nodes;
    const std::vector<std::array<double, 6>> &second = b.Motions.Nodes;
    if (first.empty() || first.size() != second.size()) return;
    ++steps_;
    // What rounding moves is no step.
    const std::array<double, 2> moved = DifferenceOf(a.Motions, b.Motions).Change;
    if (!(moved[0] > 0) && !(moved[1] > 0)) return;
    const FreeEndSet change = CombinedEndValues(b.Net, -1.0L, a.Net);
    const double norm = Norm(change);
    if (norm < NoiseShare * firstNorm_) return;
    const double infinite = std::numeric_limits<double>::infinity();
    // Motions that the nets did not change: nothing the springs carried
    // held them.
    displacementPerNet_ = std::max(displacementPerNet_, norm > 0       ? moved[0] / norm
                                                        : moved[0] > 0 ? infinite
                                                                       : 0.0);
    rotationPerNet_ = std::max(rotationPerNet_, norm > 0       ? moved[1] / norm
                                                : moved[1] > 0 ? infinite
                                                               : 0.0);
    FreeEndShare carried;
    carried.AddCarried(change);
    const long double c = scales_.Compliance;
    const long double turn = scales_.TurnCompliance;
    if (carried.SpringForce > 0)
        AddRatio(static_cast<double>(moved[0] / carried.SpringForce / c));
    else if (moved[0] > 0)
        AddRatio(infinite);
    if (carried.SpringMoment > 0)
        AddRatio(static_cast<double>(moved[1] / carried.SpringMoment / turn));
    else if (moved[1] > 0)
        AddRatio(infinite);
}

void SpringCompliance::AddRatio(double ratio)
{
    if (ratio > ratio_) ratio_ = ratio;
}

double SpringCompliance::EffectOf(const FreeEndPass &pass) const
{
    // A pass that knew nothing of the compliance at its springs is told by
    // the steps, once there is one.
    // Nets at the rounding of the loads move nothing that could be told.
    const bool unknown = std::isinf(pass.Effect);
    const bool told = steps_ > 0 || pass.Share <= FreeEndRoundingShare;
    double effect = unknown && told ? 0.0 : std::max(pass.Effect, 0.0);
    const double norm = Norm(pass.Net);
    if (!(norm > 0)) return effect;
    const MotionScale scale = ScaleOf(pass.Motions);
    if (displacementPerNet_ > 0)
        effect = std::max(effect, Against(displacementPerNet_ * norm, scale.Displacement));
    if (rotationPerNet_ > 0)
        effect = std::max(effect, Against(rotationPerNet_ * norm, scale.Rotation));
    return effect;
}

double FreeEndShare::Share() const
{
    return std::max(Ratio(SpringForce, ForceScale()), Ratio(SpringMoment, MomentScale()));
}

double FreeEndShare::ForceScale() const
{
    // A frame loaded by moments alone still has forces at its supports: the
    // moments over the span they act across.
    return Span > 0 ? AppliedForce + AppliedMoment / Span : AppliedForce;
}

void FreeEndShare::AddApplied(const ElementRecords &records, int last)
{
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &r = records[static_cast<std::size_t>(e)];
        Span = std::max(Span, std::fabs(r.Station));
        if (r.Node.IsJoint) continue;
        const auto [force, moment] = NodeLoadMagnitudes(r);
        AppliedForce += force;
        AppliedMoment += moment;
    }
}

void FreeEndShare::AddCarried(const FreeEndSet &net)
{
    for (const EndValues &values : net)
        for (const std::array<TComplex, 6> &end : values) {
            const auto [force, moment] = EndMagnitudes(end);
            SpringForce += force;
            SpringMoment += moment;
        }
}

std::pair<double, double> EndMagnitudes(const std::array<TComplex, 6> &values)
{
    long double force = 0.0L;
    long double moment = 0.0L;
    for (std::size_t r = 0; r < 6; ++r) {
        const long double square = values[r].Re * values[r].Re + values[r].Im * values[r].Im;
        (r < 3 ? force : moment) += square;
    }
    return {static_cast<double>(std::sqrt(force)), static_cast<double>(std::sqrt(moment))};
}

FreeEndSet CombinedEndValues(const FreeEndSet &a, long double s, const FreeEndSet &b)
{
    FreeEndSet sum = a;
    if (sum.size() < b.size()) sum.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t end = 0; end < 2; ++end)
            for (std::size_t r = 0; r < 6; ++r) {
                TComplex &value = sum[i][end][r];
                value.Re += s * b[i][end][r].Re;
                value.Im += s * b[i][end][r].Im;
            }
    return sum;
}

namespace {

// The outcome of a run of passes with the pass it names.
struct Judged
{
    FreeEndOutcome Outcome;
    FreeEndPass Pass;
    // The springs' forces given back changed nothing: a mechanism's.
    bool Unchanged = false;
};

bool Done(const FreeEndOutcome &best)
{
    return best.Share < FreeEndShareGoal && best.Effect < FreeEndEffectGoal;
}

Judged Passes(const FreeEndSet &loads, FreeEndPass first, const FreeEndScales &scales,
              int mostPasses, const std::function<FreeEndPass(const FreeEndSet &)> &solve,
              double leastChange, SpringCompliance &compliance)
{
    const long double forceWeight = Weight(scales.Force);
    const long double momentWeight = Weight(scales.Moment);
    FreeEndSet current = loads;
    FreeEndPass pass = std::move(first);
    FreeEndOutcome best{current, pass.Share, compliance.EffectOf(pass), 0.0, true, false};
    FreeEndPass bestPass = pass;
    std::deque<PassStep> steps;
    // Whether the extrapolation goes along every step kept rather than the
    // last; the smallest weighted net it has reached, which it lowers pass
    // by pass where the share need not fall; its passes in a row that
    // lowered neither.
    bool deep = false;
    long double lowestNorm = 0.0L;
    int misses = 0;
    bool unchanged = false;
    const auto judge = [&] {
        // What the best pass's net moves as every step so far tells it.
        best.Effect = compliance.EffectOf(bestPass);
    };
    for (int count = 1; count < mostPasses && !Done(best); ++count) {
        const bool extrapolated = !steps.empty();
        FreeEndSet next = extrapolated
                              ? Extrapolated(current, pass.Net, steps, deep ? 0 : steps.size() - 1,
                                             forceWeight, momentWeight)
                              : CombinedEndValues(current, 1.0L, pass.Net);
        const FreeEndSet previousLoads = std::move(current);
        const FreeEndPass previous = std::move(pass);
        current = std::move(next);
        pass = solve(current);
        best.GaveBack = true;
        compliance.AddStep(previous, pass);
        compliance.AddKnown(pass);
        steps.push_back({CombinedEndValues(current, -1.0L, previousLoads),
                         CombinedEndValues(pass.Net, -1.0L, previous.Net)});
        if (steps.size() > ExtrapolationDepth) steps.pop_front();
        const long double norm = Product(pass.Net, pass.Net, forceWeight, momentWeight);
        const bool lowered = norm < (1.0L - NoFall) * lowestNorm;
        if (deep) lowestNorm = std::min(lowestNorm, norm);
        best.LastWasBest = false;
        if (pass.Share < (1.0 - NoFall) * best.Share) {
            // Along the last step alone the share falls slowly where the
            // structure gives in many ways at once: from here the
            // extrapolation goes along every step kept.
            if (extrapolated && !deep && pass.Share > SlowFall * best.Share) {
                deep = true;
                lowestNorm = norm;
            }
            best.Loads = current;
            best.Share = pass.Share;
            best.LastWasBest = true;
            bestPass = pass;
            judge();
            misses = 0;
            continue;
        }
        judge();
        if (!extrapolated) {
            // The springs' forces given back from the best pass did not
            // lower the share. Where they changed the springs' forces at
            // all, the structure carries part of its loads itself, however
            // loosely, or gives against its inertia above a resonance (where
            // the springs keep more of what is given back than they had):
            // the extrapolation along every step since goes on. A
            // mechanism's springs keep what they had. The share alone may
            // stay where one spring's force does while the others' change.
            const long double change =
                Product(steps.back().Net, steps.back().Net, forceWeight, momentWeight);
            const long double before =
                Product(bestPass.Net, bestPass.Net, forceWeight, momentWeight);
            const bool changed =
                std::fabs(pass.Share - best.Share) > leastChange * best.Share ||
                change > static_cast<long double>(leastChange) * leastChange * before;
            if (!changed) {
                unchanged = true;
                break;
            }
            if (deep) break;
            deep = true;
            lowestNorm = norm;
            continue;
        }
        // An extrapolation that did not help: on from the best pass with the
        // springs' forces themselves, at once along the last step alone, and
        // along every step after a few passes that lowered not even the net.
        if (deep && lowered) {
            misses = 0;
            continue;
        }
        if (deep && ++misses < Patience) continue;
        misses = 0;
        current = best.Loads;
        pass = bestPass;
        steps.clear();
    }
    judge();
    return {std::move(best), std::move(bestPass), unchanged};
}

// The loads given back enter the springs' nets linearly: the nets at the
// loads base + d are those at base plus A d, with A the same in every pass.
// Where the extrapolation stalls among many slow directions, GMRES on A
// looks for the loads whose nets vanish: each pass probes A along one more
// direction of the Krylov space of the nets, and
// the least-squares combination of the directions tells the loads that
// leave the least, where one more pass solves the structure; from there
// the next run begins. The first probe gives the springs' forces back
// themselves, which on a structure far stiffer than the springs is the
// answer already. Products are weighted by the share's scales, and complex
// where the frequency and a damping, or loads out of phase, make the nets
// complex.
class Iteration
{
public:
    Iteration(const FreeEndScales &scales, int mostPasses,
              const std::function<FreeEndPass(const FreeEndSet &)> &solve, double leastChange,
              SpringCompliance &compliance)
        : forceWeight_(Weight(scales.Force)), momentWeight_(Weight(scales.Moment)),
          passesLeft_(mostPasses - 1), solve_(solve), leastChange_(leastChange),
          compliance_(compliance)
    {
    }

    Judged Run(const FreeEndSet &loads, FreeEndPass first)
    {
        best_.Outcome = {loads, first.Share, compliance_.EffectOf(first), 0.0, true, false};
        best_.Pass = first;
        FreeEndSet base = loads;
        FreeEndPass basePass = std::move(first);
        while (passesLeft_ > 0 && !Done(best_.Outcome)) {
            std::optional<FreeEndSet> next = Directions(base, basePass);
            if (!next || passesLeft_ <= 0) break;
            FreeEndPass pass = Solve(*next, basePass);
            // A run that lowers the nets no further ends the passes: what is
            // left is the mechanism's, or the rounding's.
            if (!(Norm(pass.Net) < (1.0L - NoFall) * Norm(basePass.Net))) break;
            base = std::move(*next);
            basePass = std::move(pass);
        }
        best_.Outcome.Effect = compliance_.EffectOf(best_.Pass);
        return std::move(best_);
    }

private:
    using Complex = std::complex<long double>;

    long double Norm(const FreeEndSet &net) const
    {
        return std::sqrt(
            std::max(0.0L, HermitianProduct(net, net, forceWeight_, momentWeight_).real()));
    }
    Complex Dot(const FreeEndSet &a, const FreeEndSet &b) const
    {
        return HermitianProduct(a, b, forceWeight_, momentWeight_);
    }

    FreeEndPass Solve(const FreeEndSet &loads, const FreeEndPass &from)
    {
        FreeEndPass pass = solve_(loads);
        --passesLeft_;
        best_.Outcome.GaveBack = true;
        best_.Outcome.LastWasBest = false;
        compliance_.AddStep(from, pass);
        compliance_.AddKnown(pass);
        if (pass.Share < (1.0 - NoFall) * best_.Outcome.Share) {
            best_.Outcome.Loads = loads;
            best_.Outcome.Share = pass.Share;
            best_.Outcome.LastWasBest = true;
            best_.Pass = pass;
        }
        best_.Outcome.Effect = compliance_.EffectOf(best_.Pass);
        return pass;
    }

    // The weighted norm of the nets below which the passes have reached
    // both goals, as the steps so far tell what the nets move.
    long double Target(const FreeEndPass &pass) const
    {
        const long double norm = Norm(pass.Net);
        const double share = pass.Share;
        long double target = share > 0 ? norm * (FreeEndShareGoal / share) : norm;
        const double effect = compliance_.EffectOf(pass);
        if (effect > 0) target = std::min(target, norm * (FreeEndEffectGoal / effect));
        return target;
    }

    // One run of GMRES from the pass at `base`: probes along the Krylov
    // directions until the least-squares residual is below the target, or
    // stops falling, or MostSteps; the loads of that combination. None when
    // the springs' forces given back change nothing (a mechanism) or no
    // pass is left.
    std::optional<FreeEndSet> Directions(const FreeEndSet &base, const FreeEndPass &basePass)
    {
        const long double beta = Norm(basePass.Net);
        if (!(beta > 0) || !std::isfinite(beta)) return std::nullopt;
        const long double target = Target(basePass);
        std::vector<FreeEndSet> v{ScaledEndValues(basePass.Net, 1.0L / beta, 1.0L / beta)};
        std::vector<std::vector<Complex>> h; // columns of the Hessenberg matrix, rotated
        std::vector<long double> cosines;
        std::vector<Complex> sines;
        std::vector<Complex> g{Complex(-beta)};
        long double residual = beta;
        for (std::size_t j = 0; j < MostSteps && passesLeft_ > 0; ++j) {
            // A v_j from the pass at base + beta v_j: its probe is of the size
            // of the nets, and the first gives them back.
            const FreeEndSet probe = ScaledEndValues(v[j], beta, beta);
            const FreeEndPass pass = Solve(CombinedEndValues(base, 1.0L, probe), basePass);
            FreeEndSet w = ScaledEndValues(CombinedEndValues(pass.Net, -1.0L, basePass.Net),
                                           1.0L / beta, 1.0L / beta);
            // The springs' forces given back change nothing: nothing but the
            // springs holds what they carry.
            if (j == 0 && !(Norm(w) > leastChange_)) return std::nullopt;
            std::vector<Complex> column(j + 2);
            for (std::size_t i = 0; i <= j; ++i) {
                column[i] = Dot(v[i], w);
                w = LessScaled(w, column[i], v[i]);
            }
            const long double outside = Norm(w);
            column[j + 1] = outside;
            for (std::size_t i = 0; i < j; ++i) {
                const Complex upper = cosines[i] * column[i] + sines[i] * column[i + 1];
                column[i + 1] = -std::conj(sines[i]) * column[i] + cosines[i] * column[i + 1];
                column[i] = upper;
            }
            const long double a = std::abs(column[j]);
            const long double length = std::hypot(a, std::abs(column[j + 1]));
            if (!(length > 0) || !std::isfinite(length)) break;
            const Complex phase = a > 0 ? column[j] / a : Complex(1.0L);
            cosines.push_back(a / length);
            sines.push_back(phase * std::conj(column[j + 1]) / length);
            column[j] = phase * length;
            column[j + 1] = 0.0L;
            g.push_back(-std::conj(sines[j]) * g[j]);
            g[j] = cosines[j] * g[j];
            h.push_back(std::move(column));
            const long double before = residual;
            residual = std::abs(g[j + 1]);
            if (residual <= target || outside <= Breakdown * length) break;
            // Along the new direction the residual does not fall: the rest is
            // a mechanism's, or the rounding's.
            if (j > 0 && !(residual < (1.0L - NoFall) * before)) break;
            v.push_back(ScaledEndValues(w, 1.0L / outside, 1.0L / outside));
        }
        if (h.empty()) return std::nullopt;
        // The combination y of the directions: H y = g, upper triangular.
        const std::size_t k = h.size();
        std::vector<Complex> y(k);
        for (std::size_t i = k; i-- > 0;) {
            Complex sum = g[i];
            for (std::size_t c = i + 1; c < k; ++c)
                sum -= h[c][i] * y[c];
            y[i] = sum / h[i][i];
            if (!std::isfinite(y[i].real()) || !std::isfinite(y[i].imag())) return std::nullopt;
        }
        FreeEndSet next = base;
        for (std::size_t i = 0; i < k; ++i)
            next = LessScaled(next, -y[i], v[i]);
        return next;
    }

    long double forceWeight_;
    long double momentWeight_;
    int passesLeft_;
    const std::function<FreeEndPass(const FreeEndSet &)> &solve_;
    double leastChange_;
    SpringCompliance &compliance_;
    Judged best_;
};

// The worse of the share and the effect, each against its limit.
double Badness(const FreeEndOutcome &outcome)
{
    return std::max(outcome.Share / FreeEndShareLimit, outcome.Effect / FreeEndEffectLimit);
}

} // namespace

FreeEndOutcome TakeOutFreeEndShare(const FreeEndSet &loads, FreeEndPass first,
                                   const FreeEndScales &scales, int mostPasses,
                                   const std::function<FreeEndPass(const FreeEndSet &)> &solve,
                                   double leastChange, const FreeEndSet *fallback,
                                   const FreeEndPass *reference)
{
    SpringCompliance compliance(scales);
    compliance.Begin(first);
    if (reference) compliance.AddStep(*reference, first);
    compliance.AddKnown(first);
    FreeEndOutcome outcome{loads, first.Share, compliance.EffectOf(first), 0.0, true, false};
    outcome.Compliance = compliance.Ratio();
    if (outcome.Share <= FreeEndShareLimit && outcome.Effect <= FreeEndEffectLimit) return outcome;
    // What the first pass's nets moved, as every step of the passes tells it.
    const FreeEndPass measured = first;
    Judged best =
        Passes(loads, std::move(first), scales, mostPasses, solve, leastChange, compliance);
    if (!best.Outcome.Carried() && fallback) {
        FreeEndPass again = solve(*fallback);
        compliance.AddStep(best.Pass, again);
        Judged other =
            Passes(*fallback, std::move(again), scales, mostPasses, solve, leastChange, compliance);
        best.Outcome.Effect = compliance.EffectOf(best.Pass);
        best.Outcome.LastWasBest = false;
        if (Badness(other.Outcome) < Badness(best.Outcome)) best = std::move(other);
    }
    if (!best.Outcome.Carried() && !best.Unchanged) {
        // Where the extrapolation stalls among many slow directions, GMRES
        // from the best pass solves for the loads that leave the nets the
        // least.
        Judged rescued =
            Iteration(scales, std::min(RescuePasses, mostPasses), solve, leastChange, compliance)
                .Run(best.Outcome.Loads, best.Pass);
        best.Outcome.Effect = compliance.EffectOf(best.Pass);
        if (rescued.Outcome.GaveBack) {
            best.Outcome.LastWasBest = false;
            if (Badness(rescued.Outcome) < Badness(best.Outcome)) best = std::move(rescued);
        }
    }
    best.Outcome.GaveBack = true;
    best.Outcome.Compliance = compliance.Ratio();
    best.Outcome.Needed = !(measured.Share <= FreeEndShareLimit &&
                            compliance.EffectOf(measured) <= FreeEndEffectLimit);
    return std::move(best.Outcome);
}

FreeEndSet ScaledEndValues(const FreeEndSet &values, long double forceFactor,
                           long double momentFactor)
{
    FreeEndSet scaled = values;
    for (EndValues &ends : scaled)
        for (std::array<TComplex, 6> &end : ends)
            for (std::size_t r = 0; r < 6; ++r) {
                const long double factor = r < 3 ? forceFactor : momentFactor;
                end[r] = TComplex{end[r].Re * factor, end[r].Im * factor};
            }
    return scaled;
}
