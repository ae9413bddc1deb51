#include "ComplianceSweep.h"
#include "RecordChecks.h"
#include "SolverError.h"

#include <string>

namespace {

// A sprung mass whose spring and mass cancel keeps a tiny real part instead of
// dividing by zero.
constexpr double CancelledSprungMass = 1e-64;

// Quotient by a sum that was replaced after cancelling. The divisor floor would
// undo the replacement (1e-64 / 1e-64) and let the item vanish exactly at its
// resonance instead of holding the node; |d| >= 1e-64 keeps this finite.
TComplex DivideByCancelledSum(TComplex a, TComplex d)
{
    const long double m = d.Re * d.Re + d.Im * d.Im;
    return TComplex{(d.Re * a.Re + d.Im * a.Im) / m, (d.Re * a.Im - d.Im * a.Re) / m};
}

// The same with zero imaginary parts.
TReal DivideByCancelledSum(TReal a, TReal d)
{
    const long double m = d.Re * d.Re;
    return TReal{(d.Re * a.Re) / m};
}

template <typename Rows> bool AnyStiffness(const Rows &rows)
{
    for (int a = 0; a < 3; ++a)
        if (rows[a][0] != 0.0) return true;
    return false;
}

} // namespace

template <typename T> double ComplianceSweep<T>::GetSignFactor(double x)
{
    return x < 0 ? -1.0 : 1.0;
}

template <typename T>
void ComplianceSweep<T>::AttachNodeStiffness(int Kind, const ElementRecords &records, int E,
                                             double Omega)
{
    const TLR &record = RecordAt(records, E);
    CheckRecordArrays(record, E);
    double oa = 0.0;
    double ob = 0.0;
    double e1 = 0.0;
    double e2 = 0.0;
    if (record.ShearCentre.Present) {
        e1 = record.ShearCentre.Values[0];
        e2 = record.ShearCentre.Values[1];
    }
    std::array<T, 6> K;
    K.fill(MakeValue<T>(0.0, 0.0));
    const double minusOmega2 = -Omega * Omega;
    auto damped = [Omega](double value, double factor) {
        return ScaleComplex(value, MakeValue<T>(1.0, Omega * factor));
    };
    auto inertial = [Omega, minusOmega2](double mass, double damping) {
        return MakeValue<T>(minusOmega2 * mass, Omega * damping);
    };
    // Offsets of the item from the centroid; the n and b springs twist about the
    // shear centre.
    auto itemLevers = [&](const auto &X) {
        oa = X[0][2];
        ob = X[0][3];
        e2 = X[1][3] - e2;
        e1 = X[2][2] - e1;
    };

    switch (Kind) {
    case 0: {
        const TD_C &s = record.Support;
        if (!s.Present || !(AnyStiffness(s.Axes) || AnyStiffness(s.Turns))) return;
        for (int a = 0; a < 3; ++a) {
            K[a] = damped(s.Axes[a][0], s.Axes[a][4]);
            K[3 + a] = damped(s.Turns[a][0], s.Turns[a][1]);
        }
        itemLevers(s.Axes);
        break;
    }
    case 1: {
        const TD_M &m = record.AddedMass;
        if (Omega == 0.0 || !m.Present) return;
        for (int a = 0; a < 3; ++a) {
            K[a] = inertial(m.Axes[a][0], m.Axes[a][4]);
            K[3 + a] = inertial(m.Turns[a][0], m.Turns[a][1]);
        }
        itemLevers(m.Axes);
        break;
    }
    case 2: {
        const TD_A &m = record.SprungMass;
        if (Omega == 0.0 || !m.Present) return;
        for (int a = 0; a < 3; ++a) {
            const T spring = damped(m.Axes[a][1], m.Axes[a][5]);
            const T mass = inertial(m.Axes[a][0], m.Axes[a][4]);
            T D = AddComplex(spring, mass);
            if (GetComplexModulus(D) < CancelledSprungMass) {
                D.Re = GetSignFactor(static_cast<double>(D.Re)) * CancelledSprungMass;
                K[a] = DivideByCancelledSum(MultiplyComplex(mass, spring), D);
            } else {
                K[a] = DivideComplex(MultiplyComplex(mass, spring), D);
            }
        }
        itemLevers(m.Axes);
        break;
    }
    case 3: {
        const TD_U &f = record.Foundation;
        const TD_U &rf = record.RotFoundation;
        if (!f.Present && !rf.Present) return;
        if (f.Present && AnyStiffness(f.Axes))
            for (int a = 0; a < 3; ++a)
                K[a] = damped(f.Axes[a][0], f.Axes[a][1]);
        // The rotational part rides on the flag of the translational one.
        if (f.Present && rf.Axes.size() >= 3 && AnyStiffness(rf.Axes))
            for (int a = 0; a < 3; ++a)
                K[3 + a] = damped(rf.Axes[a][0], rf.Axes[a][1]);
        break;
    }
    case 4: {
        if (Omega == 0.0) return;
        for (int a = 0; a < 3; ++a) {
            K[a] = inertial(record.LumpedMass, MemberDampingValue(record, a));
            K[3 + a] = inertial(record.RotaryInertia[a], MemberDampingValue(record, 3 + a));
        }
        // The member's own mass sits at the centroid.
        e1 = -e1;
        e2 = -e2;
        break;
    }
    default:
        throw SolverError("attachment kind " + std::to_string(Kind) + " does not exist");
    }
    ApplyAttachment(K, oa, ob, e1, e2);
}

// C := (I + C*K)^-1 * C for the item's stiffness K seen through its offsets.
template <typename T>
void ComplianceSweep<T>::ApplyAttachment(const std::array<T, 6> &K, double oa, double ob, double e1,
                                         double e2)
{
    Rows &C = WorkCompliance;
    std::array<std::array<T, 6>, 6> M;
    const T one = MakeValue<T>(1.0, 0.0);
    for (int r = 0; r < 6; ++r) {
        const std::vector<T> &c = C[r];
        const T u0 =
            AddComplex(SubtractComplex(c[0], ScaleComplex(ob, c[4])), ScaleComplex(oa, c[5]));
        const T u1 = AddComplex(c[1], ScaleComplex(e2, c[3]));
        const T u2 = SubtractComplex(c[2], ScaleComplex(e1, c[3]));
        M[r][0] = MultiplyComplex(u0, K[0]);
        M[r][1] = MultiplyComplex(u1, K[1]);
        M[r][2] = MultiplyComplex(u2, K[2]);
        M[r][3] = SubtractComplex(
            AddComplex(MultiplyComplex(c[3], K[3]), MultiplyComplex(ScaleComplex(e2, K[1]), u1)),
            MultiplyComplex(ScaleComplex(e1, K[2]), u2));
        M[r][4] = SubtractComplex(MultiplyComplex(c[4], K[4]),
                                  MultiplyComplex(ScaleComplex(ob, K[0]), u0));
        M[r][5] =
            AddComplex(MultiplyComplex(c[5], K[5]), MultiplyComplex(ScaleComplex(oa, K[0]), u0));
        M[r][r] = AddComplex(M[r][r], one);
    }
    // A straight member's in-plane and out-of-plane parts do not couple: half
    // of the multipliers and of the compliances are exact zeros. An update by
    // a zero changes nothing but the sign of a zero as long as the other
    // factor is finite, so it is left out; a value that is not finite takes
    // every update.
    // The columns not live are zeros, and stay zeros.
    std::vector<int> &nonZero = NonZeroColumns;
    nonZero.resize(static_cast<std::size_t>(LastStateColumn) + 1);
    // The columns of row k to update with: its nonzero ones, or all of them
    // when one is not finite (then -1).
    const auto usedColumns = [&](int k) {
        int count = 0;
        bool finite = true;
        ForEachLive([&](int c) {
            finite = finite && IsFiniteValue(C[k][c]);
            if (!IsZeroValue(C[k][c])) nonZero[static_cast<std::size_t>(count++)] = c;
        });
        return finite ? count : -1;
    };
    const auto update = [&](int p, const T &f, int k, int count) {
        if (count < 0 || !IsFiniteValue(f)) {
            ForEachLive(
                [&](int c) { C[p][c] = SubtractComplex(C[p][c], MultiplyComplex(f, C[k][c])); });
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int c = nonZero[static_cast<std::size_t>(i)];
            C[p][c] = SubtractComplex(C[p][c], MultiplyComplex(f, C[k][c]));
        }
    };
    for (int k = 0; k < 5; ++k) {
        bool finite = true;
        for (int j = k; j < 6 && finite; ++j)
            finite = IsFiniteValue(M[k][j]);
        const int count = usedColumns(k);
        finite = finite && count >= 0;
        for (int p = k + 1; p < 6; ++p) {
            if (finite && IsZeroValue(M[p][k])) continue;
            const T f = DivideComplex(M[p][k], M[k][k]);
            for (int j = k; j < 6; ++j)
                M[p][j] = SubtractComplex(M[p][j], MultiplyComplex(f, M[k][j]));
            update(p, f, k, count);
        }
    }
    for (int k = 5; k >= 0; --k) {
        // 0 divided by a finite pivot is a zero.
        const bool finitePivot = IsFiniteValue(M[k][k]);
        ForEachLive([&](int c) {
            if (!finitePivot || !IsZeroValue(C[k][c])) C[k][c] = DivideComplex(C[k][c], M[k][k]);
        });
        const int count = usedColumns(k);
        for (int p = k - 1; p >= 0; --p) {
            if (count >= 0 && IsZeroValue(M[p][k])) continue;
            update(p, M[p][k], k, count);
        }
    }
}

// The complex sweep and the real one.
template double ComplianceSweep<TComplex>::GetSignFactor(double);
template void ComplianceSweep<TComplex>::AttachNodeStiffness(int, const ElementRecords &, int,
                                                             double);
template void ComplianceSweep<TComplex>::ApplyAttachment(const std::array<TComplex, 6> &, double,
                                                         double, double, double);
template double ComplianceSweep<TReal>::GetSignFactor(double);
template void ComplianceSweep<TReal>::AttachNodeStiffness(int, const ElementRecords &, int, double);
template void ComplianceSweep<TReal>::ApplyAttachment(const std::array<TReal, 6> &, double, double,
                                                      double, double);
