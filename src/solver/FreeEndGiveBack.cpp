#include "FreeEndGiveBack.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using Complex = std::complex<long double>;

long double Weight(double scale)
{
    return scale > 0 ? 1.0L / (static_cast<long double>(scale) * scale) : 1.0L;
}

// The product of two sets as complex vectors, forces and moments weighed
// as shares of their scales: sum of w conj(x) y.
Complex Product(const FreeEndSet &a, const FreeEndSet &b, long double forceWeight,
                long double momentWeight)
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

// sum - s b, componentwise.
FreeEndSet LessScaled(const FreeEndSet &sum, const Complex &s, const FreeEndSet &b)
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

// The length of a set, forces and moments weighed as in Product.
long double WeightedLength(const FreeEndSet &values, long double forceWeight,
                           long double momentWeight)
{
    return std::sqrt(std::max(0.0L, Product(values, values, forceWeight, momentWeight).real()));
}

// The plain 2-norm, forces and moments alike, of the lower bound on the
// compliance: the springs' compliances are given in both units.
long double PlainNorm(const FreeEndSet &values)
{
    return WeightedLength(values, 1.0L, 1.0L);
}

// (a - b) * s, node by node.
NodeMotions Difference(const NodeMotions &a, const NodeMotions &b, double s)
{
    NodeMotions difference(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < difference.size(); ++i)
        for (std::size_t c = 0; c < 6; ++c)
            difference[i][c] = (a[i][c] - b[i][c]) * s;
    return difference;
}

// sum += factor * m, where m holds real parts and, for a harmonic solve,
// the imaginary parts after them: a complex factor mixes the two.
void AddTimes(NodeMotions &sum, const Complex &factor, const NodeMotions &m, bool harmonic)
{
    const double re = static_cast<double>(factor.real());
    const double im = static_cast<double>(factor.imag());
    const std::size_t half = m.size() / 2;
    for (std::size_t n = 0; n < m.size() && n < sum.size(); ++n)
        for (std::size_t c = 0; c < 6; ++c) {
            double value = re * m[n][c];
            if (harmonic && im != 0) value += n < half ? -im * m[n + half][c] : im * m[n - half][c];
            sum[n][c] += value;
        }
}

// Probes that leave the nets falling by less than this part over many show
// what the rounding leaves; a structure of many compliant directions may
// pause for a few before it falls on.
constexpr long double SlowestFall = 1e-2L;
constexpr std::size_t FallWindow = 30;
// The compliance in directions the loads do not reach is told by at most
// this many probes: the most compliant directions come first.
constexpr int MostSpreadProbes = 30;
// A probe whose direction lies this close to those before adds nothing.
constexpr long double NoNewDirection = 1e-14L;
// A probe whose nets change by less than this part of what it gave back
// tells a direction that nothing but the springs holds (or one so compliant,
// beyond ten million million times the springs, that the rounding of the
// solve is all that tells it): no load is given back along it.
constexpr long double HeldByNothing = 1e-13L;
// Along a direction where the structure is this much stiffer than the
// springs, what the rounding of their nets moves lies below the rounding of
// the solve itself: it changes nothing that could be told.
constexpr long double StifferThanTold = 1e-6L;
// The compliance is told once what is left of the operator beyond the
// directions probed is below this part of it: the eigenvalues the probes
// missed lie that close to those they found.
constexpr long double ToldCompliance = 1e-4L;

// The singular values of a small complex matrix (its columns), with the
// right singular vectors and the left ones scaled by the values: one-sided
// Jacobi rotations of the columns, accurate down to the rounding of the
// largest value.
struct SmallSvd
{
    std::vector<long double> Sigma;
    std::vector<std::vector<Complex>> V;       // columns
    std::vector<std::vector<Complex>> Columns; // U times Sigma, columns
};

SmallSvd SingularValues(std::vector<std::vector<Complex>> columns)
{
    const std::size_t n = columns.size();
    SmallSvd svd;
    svd.V.assign(n, std::vector<Complex>(n, Complex(0.0L)));
    for (std::size_t i = 0; i < n; ++i)
        svd.V[i][i] = 1.0L;
    const auto dot = [](const std::vector<Complex> &a, const std::vector<Complex> &b) {
        Complex sum = 0.0L;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            sum += std::conj(a[i]) * b[i];
        return sum;
    };
    constexpr long double tolerance = 1e-18L;
    for (int sweep = 0; sweep < 80; ++sweep) {
        bool rotated = false;
        for (std::size_t p = 0; p + 1 < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                const long double alpha = dot(columns[p], columns[p]).real();
                const long double beta = dot(columns[q], columns[q]).real();
                const Complex gamma = dot(columns[p], columns[q]);
                const long double g = std::abs(gamma);
                if (!(g > tolerance * std::sqrt(alpha * beta))) continue;
                rotated = true;
                // The rotation of columns p and q that makes them orthogonal.
                const Complex phase = gamma / g;
                const long double zeta = (beta - alpha) / (2.0L * g);
                const long double t =
                    (zeta >= 0 ? 1.0L : -1.0L) / (std::fabs(zeta) + std::sqrt(1.0L + zeta * zeta));
                const long double cs = 1.0L / std::sqrt(1.0L + t * t);
                const long double sn = cs * t;
                const auto rotate = [&](std::vector<Complex> &a, std::vector<Complex> &b) {
                    for (std::size_t i = 0; i < a.size(); ++i) {
                        const Complex x = a[i];
                        const Complex y = b[i];
                        a[i] = cs * x - sn * std::conj(phase) * y;
                        b[i] = sn * phase * x + cs * y;
                    }
                };
                rotate(columns[p], columns[q]);
                rotate(svd.V[p], svd.V[q]);
            }
        if (!rotated) break;
    }
    for (const std::vector<Complex> &column : columns)
        svd.Sigma.push_back(std::sqrt(std::max(0.0L, dot(column, column).real())));
    svd.Columns = std::move(columns);
    return svd;
}

// A direction nothing but the springs holds, unless those found already
// span it: the free directions stay orthonormal, one per free motion.
void AddFreeDirection(FreeEndSet v, std::vector<FreeEndSet> &free)
{
    const long double size = PlainNorm(v);
    if (!(size > 0)) return;
    for (const FreeEndSet &known : free)
        v = LessScaled(v, Product(known, v, 1.0L, 1.0L), known);
    const long double outside = PlainNorm(v);
    if (!(outside > 0.5L * size)) return;
    free.push_back(ScaledEndValues(v, 1.0L / outside, 1.0L / outside));
}

// Arnoldi's process on A from one direction: each step probes the structure
// with loads along the newest direction, of the size of the loads applied
// (weighted norm 1), and adds the part of A v outside the directions so far.
class Arnoldi
{
public:
    Arnoldi(const SpringProbe &first, const SpringScales &scales, const SpringProber &probe,
            FreeEndSet start, long double sign)
        : first_(first), forceWeight_(Weight(scales.Force)), momentWeight_(Weight(scales.Moment)),
          probe_(probe), sign_(sign)
    {
        directions_.push_back(std::move(start));
    }

    // The loads of the next step's probe.
    FreeEndSet NextLoads() const
    {
        return ScaledEndValues(directions_[columns_.size()], sign_, sign_);
    }
    // The next step's probe, made together with another's.
    void Prime(SpringProbe probed) { primed_ = std::move(probed); }

    // One probe; false where it adds no direction (the last column holds
    // nothing outside the directions before).
    bool Step(long double &leastCompliance)
    {
        const std::size_t j = columns_.size();
        SpringProbe probed;
        if (primed_) {
            probed = std::move(*primed_);
            primed_.reset();
        } else {
            probed = std::move(probe_({NextLoads()}).at(0));
        }
        ++probes_;
        FreeEndSet w = ScaledEndValues(CombinedEndValues(probed.Net, -1.0L, first_.Net),
                                       1.0L / sign_, 1.0L / sign_);
        moved_.push_back(
            Difference(probed.Motions, first_.Motions, static_cast<double>(1.0L / sign_)));
        // However the loads mix, the structure moved the springs this much
        // more than they moved it: |G| / c is at least |v| / |A v| - 1, with
        // the rounding of A v counted in.
        const long double acted = PlainNorm(w);
        const long double given = PlainNorm(directions_[j]);
        if (given > 0)
            leastCompliance =
                std::max(leastCompliance, given / (acted + HeldByNothing * given) - 1.0L);
        std::vector<Complex> column(j + 2);
        // Gram-Schmidt, twice: the directions stay orthogonal however close
        // the probes come to those before.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i <= j; ++i) {
                const Complex c = Dot(directions_[i], w);
                column[i] += c;
                w = LessScaled(w, c, directions_[i]);
            }
        const long double outside = Norm(w);
        column[j + 1] = outside;
        long double length = 0.0L;
        for (const Complex &value : column)
            length += std::norm(value);
        columns_.push_back(std::move(column));
        if (!(outside > NoNewDirection * std::sqrt(length)) || !std::isfinite(outside))
            return false;
        directions_.push_back(ScaledEndValues(w, 1.0L / outside, 1.0L / outside));
        return true;
    }

    std::size_t Size() const { return columns_.size(); }
    int Probes() const { return probes_; }
    // Whether the directions probed tell the compliance in every direction:
    // what the last probe left outside them is small beside A (so that no
    // direction the start reached lies far from those found), and every
    // compliant direction found is told within a tenth of its singular
    // value, or told held by nothing.
    bool Told() const
    {
        const std::size_t k = columns_.size();
        if (k == 0) return false;
        const std::vector<Complex> &last = columns_[k - 1];
        long double length = 0.0L;
        for (std::size_t i = 0; i < k; ++i)
            length += std::norm(last[i]);
        const long double outside = std::abs(last[k]);
        if (!(outside <= ToldCompliance * std::sqrt(length))) return false;
        const SmallSvd svd = SingularValues(Hessenberg(k, false));
        for (std::size_t i = 0; i < svd.Sigma.size(); ++i) {
            const long double sigma = svd.Sigma[i];
            if (!(sigma < 0.5L)) continue;
            // A V_k v = V_k H_k v + outside v_(k+1) (last component of v).
            const long double residual = outside * std::abs(svd.V[i][k - 1]);
            if (!(residual <= 0.1L * std::max(sigma, HeldByNothing))) return false;
        }
        return true;
    }
    // The directions of the singular vectors that something besides the
    // springs holds, with how much more compliant the structure is along
    // them than the springs, and the force and moment parts of each.
    void AddCompliance(const SmallSvd &svd, GiveBack &result) const
    {
        for (std::size_t i = 0; i < svd.Sigma.size(); ++i) {
            const long double sigma = svd.Sigma[i];
            FreeEndSet v;
            for (std::size_t c = 0; c < svd.V[i].size() && c < directions_.size(); ++c)
                v = LessScaled(v, -svd.V[i][c], directions_[c]);
            if (!(sigma >= HeldByNothing)) {
                AddFreeDirection(v, result.Free);
                continue;
            }
            const long double ratio = 1.0L / sigma - 1.0L;
            if (!(ratio > StifferThanTold)) continue;
            const long double force = WeightedLength(v, forceWeight_, 0.0L);
            const long double moment = WeightedLength(v, 0.0L, momentWeight_);
            result.Compliance.push_back({static_cast<double>(ratio), static_cast<double>(force),
                                         static_cast<double>(moment)});
        }
    }
    // |G| / c is at least |v| / |A v| - 1 along the least singular vector of
    // the directions probed too, with v and A v put together from them.
    long double LeastCompliance(const SmallSvd &svd) const
    {
        if (svd.Sigma.empty()) return 0.0L;
        const std::size_t least = static_cast<std::size_t>(
            std::min_element(svd.Sigma.begin(), svd.Sigma.end()) - svd.Sigma.begin());
        FreeEndSet v;
        FreeEndSet acted;
        for (std::size_t c = 0; c < svd.V[least].size() && c < directions_.size(); ++c)
            v = LessScaled(v, -svd.V[least][c], directions_[c]);
        for (std::size_t r = 0; r < svd.Columns[least].size() && r < directions_.size(); ++r)
            acted = LessScaled(acted, -svd.Columns[least][r], directions_[r]);
        const long double given = PlainNorm(v);
        if (!(given > 0)) return 0.0L;
        return given / (PlainNorm(acted) + HeldByNothing * given) - 1.0L;
    }
    const std::vector<Complex> &Column(std::size_t j) const { return columns_[j]; }
    const FreeEndSet &Direction(std::size_t j) const { return directions_[j]; }
    std::size_t DirectionCount() const { return directions_.size(); }
    const NodeMotions &Moved(std::size_t j) const { return moved_[j]; }
    Complex Dot(const FreeEndSet &a, const FreeEndSet &b) const
    {
        return Product(a, b, forceWeight_, momentWeight_);
    }
    long double Norm(const FreeEndSet &a) const
    {
        return WeightedLength(a, forceWeight_, momentWeight_);
    }
    // The plain Hessenberg matrix of the first k columns: (k + 1) x k with
    // what each probe left outside the directions before it, or k x k, A on
    // the directions probed alone, whose small singular values that part
    // does not blur.
    std::vector<std::vector<Complex>> Hessenberg(std::size_t k, bool outside = true) const
    {
        std::vector<std::vector<Complex>> columns(k);
        for (std::size_t c = 0; c < k; ++c) {
            columns[c] = columns_[c];
            columns[c].resize(outside ? k + 1 : k, Complex(0.0L));
        }
        return columns;
    }

private:
    const SpringProbe &first_;
    long double forceWeight_;
    long double momentWeight_;
    const SpringProber &probe_;
    long double sign_;
    std::optional<SpringProbe> primed_;
    std::vector<FreeEndSet> directions_;
    std::vector<std::vector<Complex>> columns_;
    std::vector<NodeMotions> moved_;
    int probes_ = 0;
};

// A start that reaches every free direction: a fixed sequence of numbers
// in (-1, 1), so that a calculation repeats its figures.
FreeEndSet SpreadStart(const FreeEndFlags &free)
{
    FreeEndSet start(free.size(), EndValues{});
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t end = 0; end < 2; ++end)
            for (std::size_t r = 0; r < 6; ++r) {
                state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                if (!free[i][end][r]) continue;
                const double unit = static_cast<double>(state >> 11) * 0x1.0p-53;
                start[i][end][r] = TComplex{2.0L * unit - 1.0L, 0.0L};
            }
    return start;
}

std::size_t FreeCount(const FreeEndFlags &free)
{
    std::size_t count = 0;
    for (const EndFlags &ends : free)
        for (const auto &end : ends)
            for (const bool f : end)
                count += f ? 1 : 0;
    return count;
}

} // namespace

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

namespace {

std::pair<double, double> RealMagnitudes(const std::array<double, 6> &values)
{
    return {std::hypot(values[0], values[1], values[2]),
            std::hypot(values[3], values[4], values[5])};
}

// The loads of one node: its node loads and its span loads. Support motions
// are no loads of their own: what they move the structure by is carried by
// its inner forces.
std::pair<double, double> NodeLoadMagnitudes(const TLR &r)
{
    std::pair<double, double> sum{0.0, 0.0};
    if (r.NodeLoads.Present && r.NodeLoads.Values.size() >= 6) {
        std::array<TComplex, 6> values{};
        std::copy_n(r.NodeLoads.Values.begin(), 6, values.begin());
        const auto [force, moment] = EndMagnitudes(values);
        sum.first += force;
        sum.second += moment;
    }
    if (r.SpanLoads.Present && r.SpanLoads.Values.size() >= 6) {
        std::array<double, 6> values{};
        std::copy_n(r.SpanLoads.Values.begin(), 6, values.begin());
        const auto [force, moment] = RealMagnitudes(values);
        sum.first += force;
        sum.second += moment;
    }
    return sum;
}

} // namespace

void AppliedLoads::Add(const ElementRecords &records, int last)
{
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &r = records[static_cast<std::size_t>(e)];
        Span = std::max(Span, std::fabs(r.Station));
        if (r.Node.IsJoint) continue;
        const auto [force, moment] = NodeLoadMagnitudes(r);
        Force += force;
        Moment += moment;
    }
}

double AppliedLoads::ForceScale() const
{
    // A frame loaded by moments alone still has forces at its supports: the
    // moments over the span they act across.
    const double applied = Span > 0 ? Force + Moment / Span : Force;
    return std::max(applied, CarriedForce);
}

double AppliedLoads::MomentScale() const
{
    return std::max({Moment + Span * Force, CarriedMoment, Span * CarriedForce});
}

double SpringShare(const FreeEndSet &net, double forceScale, double momentScale)
{
    double force = 0.0;
    double moment = 0.0;
    for (const EndValues &values : net)
        for (const std::array<TComplex, 6> &end : values) {
            const auto [f, m] = EndMagnitudes(end);
            force += f;
            moment += m;
        }
    const auto ratio = [](double carried, double applied) {
        // Without loads the springs have nothing of the structure's to carry.
        if (!(carried > 0) || !(applied > 0)) return 0.0;
        return carried / applied;
    };
    return std::max(ratio(force, forceScale), ratio(moment, momentScale));
}

double WeightedNorm(const FreeEndSet &values, const SpringScales &scales)
{
    return static_cast<double>(WeightedLength(values, Weight(scales.Force), Weight(scales.Moment)));
}

NodeMotions MotionRows(const std::vector<TComplex> &motion, bool imaginary)
{
    NodeMotions rows;
    for (std::size_t row = 0; row + 5 < motion.size(); row += 6) {
        std::array<double, 6> values{};
        for (std::size_t c = 0; c < 6; ++c)
            values[c] = static_cast<double>(imaginary ? motion[row + c].Im : motion[row + c].Re);
        rows.push_back(values);
    }
    return rows;
}

NodeMotions AllMotions(const std::vector<NodeMotions> &models)
{
    NodeMotions all;
    for (const NodeMotions &model : models)
        all.insert(all.end(), model.begin(), model.end());
    return all;
}

MotionScale LargestMotions(const NodeMotions &motions)
{
    MotionScale largest;
    for (const auto &node : motions)
        for (std::size_t c = 0; c < 6; ++c) {
            double &value = c < 3 ? largest.Displacement : largest.Rotation;
            value = std::max(value, std::fabs(node[c]));
        }
    return largest;
}

SpringProber OneAtATime(std::function<SpringProbe(const FreeEndSet &)> probe)
{
    return [probe = std::move(probe)](const std::vector<FreeEndSet> &loads) {
        std::vector<SpringProbe> probed;
        for (const FreeEndSet &given : loads)
            probed.push_back(probe(given));
        return probed;
    };
}

GiveBack GiveBackFreeEnds(const SpringProbe &first, const FreeEndFlags &free,
                          const SpringScales &scales, const SpringProber &probe, int mostProbes)
{
    GiveBack result;
    result.Loads.assign(first.Net.size(), EndValues{});
    result.Kept = first.Net;
    result.MotionChange.assign(first.Motions.size(), {});
    const std::size_t dimensions = FreeCount(free);
    if (dimensions == 0) return result;
    long double leastCompliance = 0.0L;

    // GMRES on A g = -N(0), its first probe the springs' forces given back.
    const long double forceWeight = Weight(scales.Force);
    const long double momentWeight = Weight(scales.Moment);
    const auto norm = [&](const FreeEndSet &a) {
        return WeightedLength(a, forceWeight, momentWeight);
    };
    const long double beta = norm(first.Net);
    result.Initial = static_cast<double>(beta);
    result.Residual = result.Initial;
    // The spectral process's start: spread over every free direction.
    const FreeEndSet spread = SpreadStart(free);
    const long double size = norm(spread);
    std::optional<Arnoldi> spectral;
    if (size > 0)
        spectral.emplace(first, scales, probe, ScaledEndValues(spread, 1.0L / size, 1.0L / size),
                         1.0L);
    if (beta > 0 && std::isfinite(beta)) {
        Arnoldi gmres(first, scales, probe, ScaledEndValues(first.Net, -1.0L / beta, -1.0L / beta),
                      -1.0L);
        // The first probe of each process, in one go.
        if (spectral && mostProbes > 0) {
            std::vector<SpringProbe> probed = probe({gmres.NextLoads(), spectral->NextLoads()});
            gmres.Prime(std::move(probed.at(0)));
            spectral->Prime(std::move(probed.at(1)));
        }
        std::vector<long double> cosines;
        std::vector<Complex> sines;
        std::vector<Complex> g{Complex(beta)};
        std::vector<long double> residuals{beta};
        std::vector<std::vector<Complex>> rotated;
        // The size of the combination so far: back substitution of the
        // rotated triangle; the directions are orthonormal.
        const auto combinationSize = [&] {
            const std::size_t k = rotated.size();
            std::vector<Complex> y(k);
            long double sum = 0.0L;
            for (std::size_t i = k; i-- > 0;) {
                Complex value = g[i];
                for (std::size_t c = i + 1; c < k; ++c)
                    value -= rotated[c][i] * y[c];
                y[i] = value / rotated[i][i];
                sum += std::norm(y[i]);
            }
            return std::sqrt(sum);
        };
        while (static_cast<int>(gmres.Probes()) < mostProbes && gmres.Size() < dimensions) {
            const bool more = gmres.Step(leastCompliance);
            const std::size_t j = gmres.Size() - 1;
            std::vector<Complex> column = gmres.Column(j);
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
            rotated.push_back(std::move(column));
            g.push_back(-std::conj(sines[j]) * g[j]);
            g[j] = cosines[j] * g[j];
            const long double residual = std::abs(g[j + 1]);
            residuals.push_back(residual);
            if (!more) break;
            // Down to the rounding of the nets, which grows with the loads
            // given back.
            const long double loads = combinationSize();
            if (!std::isfinite(loads) || residual <= NetRounding * (1.0L + loads)) break;
            const std::size_t done = residuals.size() - 1;
            if (done >= FallWindow &&
                !(residual < (1.0L - SlowestFall) * residuals[done - FallWindow]))
                break;
        }
        // The combination of the directions that leaves the least, along
        // the directions the probes found held: least squares by the
        // singular values of the Hessenberg matrix above HeldByNothing.
        const std::size_t k = gmres.Size();
        if (k > 0) {
            const SmallSvd svd = SingularValues(gmres.Hessenberg(k));
            gmres.AddCompliance(SingularValues(gmres.Hessenberg(k, false)), result);
            leastCompliance = std::max(leastCompliance, gmres.LeastCompliance(svd));
            std::vector<Complex> y(k, Complex(0.0L));
            std::vector<Complex> fitted(k + 1, Complex(0.0L));
            for (std::size_t i = 0; i < k; ++i) {
                const long double sigma = svd.Sigma[i];
                if (!(sigma >= HeldByNothing)) continue;
                // u_i = Columns[i] / sigma; the component of beta e1 on it.
                const Complex coefficient = std::conj(svd.Columns[i][0]) * beta / (sigma * sigma);
                for (std::size_t c = 0; c < k; ++c)
                    y[c] += svd.V[i][c] * coefficient;
                for (std::size_t r = 0; r <= k; ++r)
                    fitted[r] += svd.Columns[i][r] * coefficient;
            }
            long double left = std::norm(Complex(beta) - fitted[0]);
            for (std::size_t r = 1; r <= k; ++r)
                left += std::norm(fitted[r]);
            // The nets at those loads: N(0) + A x = sum of fitted_r d_r - beta d_0.
            FreeEndSet kept = ScaledEndValues(gmres.Direction(0), -beta, -beta);
            for (std::size_t r = 0; r <= k && r < gmres.DirectionCount(); ++r)
                kept = LessScaled(kept, -fitted[r], gmres.Direction(r));
            result.Kept = std::move(kept);
            FreeEndSet x(first.Net.size(), EndValues{});
            for (std::size_t i = 0; i < k; ++i) {
                x = LessScaled(x, -y[i], gmres.Direction(i));
                AddTimes(result.MotionChange, y[i], gmres.Moved(i), first.Harmonic);
            }
            result.Loads = std::move(x);
            result.LoadsNorm = static_cast<double>(gmres.Norm(result.Loads));
            result.Residual = static_cast<double>(std::sqrt(left));
        }
        result.Probes += gmres.Probes();
    }

    // How compliant the structure is where the springs act, in every
    // direction, not only those the loads reach: Arnoldi's process from a
    // start spread over every free direction, until what it leaves of A is
    // small (a structure far stiffer than the springs: one probe).
    if (spectral) {
        while (spectral->Probes() < std::min(mostProbes, MostSpreadProbes) &&
               spectral->Size() < dimensions) {
            if (!spectral->Step(leastCompliance) || spectral->Told()) break;
        }
        if (spectral->Size() > 0) {
            const std::size_t k = spectral->Size();
            spectral->AddCompliance(SingularValues(spectral->Hessenberg(k, false)), result);
            leastCompliance =
                std::max(leastCompliance,
                         spectral->LeastCompliance(SingularValues(spectral->Hessenberg(k))));
        }
        result.Probes += spectral->Probes();
    }
    result.ComplianceRatio = static_cast<double>(leastCompliance);
    return result;
}

MotionScale FlooredMotions(const MotionScale &largest, double span)
{
    constexpr double Carried = 1e-3;
    MotionScale floored = largest;
    if (span > 0) {
        floored.Displacement = std::max(floored.Displacement, Carried * largest.Rotation * span);
        floored.Rotation = std::max(floored.Rotation, Carried * largest.Displacement / span);
    }
    return floored;
}

namespace {

double Against(long double motion, double scale)
{
    if (!(motion > 0)) return 0.0;
    if (!(scale > 0)) return std::numeric_limits<double>::infinity();
    return static_cast<double>(motion / scale);
}

} // namespace

double GiveBack::LargestRatio() const
{
    double largest = 0.0;
    for (const Compliant &direction : Compliance)
        largest = std::max(largest, direction.Ratio);
    return largest;
}

double RoundingEffect(const GiveBack &giveBack, const SpringScales &scales,
                      const MotionScale &largest, double span, bool freeHeldLoosely)
{
    if (!(giveBack.Initial > 0) && !freeHeldLoosely) return 0.0;
    // The nets' rounding, a share of the loads and of the forces given back,
    // moves the structure along each compliant direction by its compliance
    // there, Ratio times the springs': its force part as displacements, its
    // moment part as rotations and as displacements over the span.
    const long double rounding = NetRounding * (1.0L + giveBack.LoadsNorm);
    const MotionScale scale = FlooredMotions(largest, span);
    std::vector<GiveBack::Compliant> compliance = giveBack.Compliance;
    // Directions that something holds too loosely for a probe to tell are at
    // least as compliant as the most compliant one a probe could tell.
    if (freeHeldLoosely)
        for (const FreeEndSet &free : giveBack.Free)
            compliance.push_back(
                {static_cast<double>(1.0L / HeldByNothing),
                 static_cast<double>(WeightedLength(free, Weight(scales.Force), 0.0L)),
                 static_cast<double>(WeightedLength(free, 0.0L, Weight(scales.Moment)))});
    double effect = 0.0;
    for (const GiveBack::Compliant &direction : compliance) {
        const long double moved = rounding * direction.Ratio;
        const long double shift = moved * scales.Compliance * scales.Force * direction.Force;
        const long double turn = moved * scales.TurnCompliance * scales.Moment * direction.Moment;
        effect =
            std::max({effect, Against(shift, scale.Displacement), Against(turn, scale.Rotation),
                      Against(turn * span, scale.Displacement)});
    }
    return effect;
}

bool IrreducibleNets(double keptNorm, double loadsNorm)
{
    return keptNorm > IrreducibleNet * NetRounding * (1.0 + loadsNorm);
}

double KeptNetEffect(const FreeEndSet &kept, const SpringScales &scales,
                     const std::vector<NodeMotions> &models, double span)
{
    const MotionScale overall = FlooredMotions(LargestMotions(AllMotions(models)), span);
    double effect = 0.0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        long double force = 0.0L;
        long double moment = 0.0L;
        for (const std::array<TComplex, 6> &end : kept[i]) {
            const auto [f, m] = EndMagnitudes(end);
            force += f;
            moment += m;
        }
        if (!(force > 0) && !(moment > 0)) continue;
        const MotionScale scale = i < models.size() && !models[i].empty()
                                      ? FlooredMotions(LargestMotions(models[i]), span)
                                      : overall;
        const long double shift = scales.Compliance * force;
        const long double turn = scales.TurnCompliance * moment;
        effect =
            std::max({effect, Against(shift, scale.Displacement), Against(turn, scale.Rotation),
                      Against(turn * span, scale.Displacement)});
    }
    return effect;
}

double SpringsPlaceFreely(const GiveBack &giveBack, const FreeEndSet &springForces,
                          const SpringScales &scales, const MotionScale &largest, double span)
{
    const MotionScale scale = FlooredMotions(largest, span);
    // The springs' displacements at the answer, and the free directions'
    // shapes, in the metric of springs looser along (and about) the axes.
    const long double shift = scales.Compliance;
    const long double turn = scales.TurnCompliance;
    const long double looseShift = 1.0L / (LooserAlong * shift);
    const long double looseTurn = 1.0L / (LooserAbout * turn);
    double moved = 0.0;
    for (const FreeEndSet &free : giveBack.Free) {
        // alpha = -<z, K' u> / <z, K' c z>, with u = c F at every spring.
        const Complex along = Product(free, springForces, shift * looseShift, turn * looseTurn);
        const Complex shape = Product(free, free, shift * looseShift, turn * looseTurn);
        if (!(std::abs(shape) > 0)) continue;
        const Complex alpha = -along / shape;
        // The motion alpha c z at the springs.
        long double displacement = 0.0L;
        long double rotation = 0.0L;
        for (const EndValues &ends : free)
            for (const std::array<TComplex, 6> &end : ends)
                for (std::size_t r = 0; r < 6; ++r) {
                    const long double size =
                        std::abs(Complex(end[r].Re, end[r].Im) * alpha) * (r < 3 ? shift : turn);
                    (r < 3 ? displacement : rotation) =
                        std::max(r < 3 ? displacement : rotation, size);
                }
        moved = std::max(
            {moved, Against(displacement, scale.Displacement), Against(rotation, scale.Rotation)});
    }
    return moved;
}

FreeEndSet LoadsMovingFreely(const GiveBack &giveBack, const FreeEndSet &loads,
                             const FreeEndSet &kept, const SpringScales &scales,
                             const MotionScale &largest)
{
    // Springs that many times looser would move the structure about as far.
    constexpr long double Looser = 99.0L;
    FreeEndSet moving = CombinedEndValues(loads, Looser, kept);
    // Where the loads drive what only the springs hold, that moves; else
    // the directions the springs place it along.
    if (IrreducibleNets(WeightedNorm(kept, scales), giveBack.LoadsNorm)) return moving;
    const long double reach =
        Looser * std::max(static_cast<long double>(largest.Displacement) / scales.Compliance,
                          static_cast<long double>(largest.Rotation) / scales.TurnCompliance);
    for (const FreeEndSet &free : giveBack.Free)
        moving = CombinedEndValues(moving, reach, free);
    return moving;
}

void FreeEndAnswer::Judge(const std::vector<NodeMotions> &models)
{
    const MotionScale largest = LargestMotions(AllMotions(models));
    Rounding = RoundingEffect(Back, Scales, largest, Span, FreeHeldLoosely);
    Placed = SpringsPlaceFreely(Back, CombinedEndValues(Loads, 1.0L, Net), Scales, largest, Span);
    KeptNorm = WeightedNorm(KeptNets, Scales);
    KeptChange = IrreducibleNets(KeptNorm, Back.LoadsNorm)
                     ? KeptNetEffect(KeptNets, Scales, models, Span)
                     : 0.0;
}

bool FreeEndAnswer::Accepted() const
{
    return Rounding <= FreeEndAnswerTolerance && KeptChange <= FreeEndAnswerTolerance &&
           !(Placed > PlacedFreely);
}

double FreeEndAnswer::Change() const
{
    return std::max(Rounding, KeptChange);
}

bool FreeEndAnswer::KeepsNets() const
{
    return KeptChange > FreeEndAnswerTolerance;
}

bool FreeEndAnswer::HeldByNothing() const
{
    return !FreeHeldLoosely && (KeepsNets() || Placed > PlacedFreely);
}

bool GivingBackMatters(const FreeEndSet &first, const GiveBack &giveBack,
                       const SpringScales &scales, const MotionScale &largest)
{
    const double share = SpringShare(first, scales.Force, scales.Moment);
    const MotionScale moved = LargestMotions(giveBack.MotionChange);
    const double effect = std::max(Against(moved.Displacement, largest.Displacement),
                                   Against(moved.Rotation, largest.Rotation));
    return share > FreeEndGiveBackLimit || effect > FreeEndGiveBackLimit;
}
