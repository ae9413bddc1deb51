#include "FreeEndShare.h"

#include <algorithm>
#include <cmath>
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

long double Product(const FreeEndSet &a, const FreeEndSet &b, long double forceWeight,
                    long double momentWeight)
{
    long double sum = 0.0L;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (std::size_t end = 0; end < 2; ++end)
            for (std::size_t r = 0; r < 6; ++r) {
                const TComplex &x = a[i][end][r];
                const TComplex &y = b[i][end][r];
                sum += (r < 3 ? forceWeight : momentWeight) * (x.Re * y.Re + x.Im * y.Im);
            }
    return sum;
}

// next = loads + net - g (dLoads + dNet), with g making the net of the next
// pass, as far as the last two passes tell, as small as it gets.
FreeEndSet Extrapolated(const FreeEndSet &loads, const FreeEndSet &net,
                        const FreeEndSet &previousLoads, const FreeEndSet &previousNet,
                        long double forceWeight, long double momentWeight)
{
    const FreeEndSet plain = CombinedEndValues(loads, 1.0L, net);
    const FreeEndSet dNet = CombinedEndValues(net, -1.0L, previousNet);
    const long double norm = Product(dNet, dNet, forceWeight, momentWeight);
    if (!(norm > 0) || !std::isfinite(norm)) return plain;
    const long double g = Product(dNet, net, forceWeight, momentWeight) / norm;
    if (!std::isfinite(g)) return plain;
    const FreeEndSet dLoads = CombinedEndValues(loads, -1.0L, previousLoads);
    return CombinedEndValues(CombinedEndValues(plain, -g, dLoads), -g, dNet);
}

} // namespace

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

FreeEndOutcome TakeOutFreeEndShare(const FreeEndSet &loads, FreeEndPass first, double forceScale,
                                   double momentScale, int mostPasses,
                                   const std::function<FreeEndPass(const FreeEndSet &)> &solve)
{
    const long double forceWeight = Weight(forceScale);
    const long double momentWeight = Weight(momentScale);
    FreeEndSet current = loads;
    FreeEndPass pass = std::move(first);
    FreeEndOutcome best{current, pass.Share, true};
    FreeEndSet bestNet = pass.Net;
    std::optional<std::pair<FreeEndSet, FreeEndSet>> previous;
    for (int count = 1; count < mostPasses && !(best.Share < FreeEndShareGoal); ++count) {
        const bool extrapolated = previous.has_value();
        FreeEndSet next = extrapolated ? Extrapolated(current, pass.Net, previous->first,
                                                      previous->second, forceWeight, momentWeight)
                                       : CombinedEndValues(current, 1.0L, pass.Net);
        previous.emplace(std::move(current), std::move(pass.Net));
        current = std::move(next);
        pass = solve(current);
        best.LastWasBest = false;
        if (pass.Share < (1.0 - NoFall) * best.Share) {
            best = {current, pass.Share, true};
            bestNet = pass.Net;
            continue;
        }
        if (!extrapolated) break;
        // An extrapolation that did not help: on from the best pass, with
        // the springs' forces themselves.
        current = best.Loads;
        pass = {bestNet, best.Share};
        previous.reset();
    }
    return best;
}
