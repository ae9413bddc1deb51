// Frames at rest and oscillating, against an exact solution of the same
// continuum: members of distributed mass with axial stiffness, bending
// stiffness and rotary inertia (Rayleigh beams), joined rigidly, solved by
// their dynamic stiffness matrices. The lumped sweep must converge to it as
// 1/n^2 in the element count, below the first resonance and above it.
#include "OutcomeChecks.h"
#include "support/DenseSolve.h"
#include "support/FrameModels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Slender steel members: shear deformation is made negligible with a huge G,
// so that the continuum is the one written below.
constexpr double Density = 7850.0;
constexpr double Young = 2.1e11;
constexpr double Area = 1e-2;
constexpr double Inertia = 1e-5; // in-plane bending (loads along n: Iv)
constexpr double RigidShear = 1e6 * Young;
const sections::Material Material{Density, Young, RigidShear};

using Matrix = std::vector<std::vector<double>>;

// Determinant by elimination with partial pivoting.
double Determinant(Matrix A)
{
    const size_t n = A.size();
    double det = 1.0;
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[pivot][k])) pivot = i;
        if (pivot != k) {
            std::swap(A[k], A[pivot]);
            det = -det;
        }
        det *= A[k][k];
        for (size_t i = k + 1; i < n; ++i) {
            const double f = A[i][k] / A[k][k];
            for (size_t j = k; j < n; ++j)
                A[i][j] -= f * A[k][j];
        }
    }
    return det;
}

// Dynamic stiffness of a member of length L in its own axes, end dofs
// (u0, w0, theta0, uL, wL, thetaL): u along the member, w across it.
Matrix MemberStiffness(double L, double omega)
{
    Matrix K(6, std::vector<double>(6, 0.0));
    const double EA = Young * Area, EI = Young * Inertia;
    const double rhoA = Density * Area, rhoI = Density * Inertia;
    // Axial rod: EA u'' + rhoA w^2 u = 0.
    if (omega == 0.0) {
        K[0][0] = K[3][3] = EA / L;
        K[0][3] = K[3][0] = -EA / L;
    } else {
        const double k = omega * std::sqrt(rhoA / EA);
        const double f = EA * k / std::sin(k * L);
        K[0][0] = K[3][3] = f * std::cos(k * L);
        K[0][3] = K[3][0] = -f;
    }
    const int bend[4] = {1, 2, 4, 5};
    if (omega == 0.0) {
        const double s[4][4] = {{12, 6 * L, -12, 6 * L},
                                {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                                {-12, -6 * L, 12, -6 * L},
                                {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                K[bend[i]][bend[j]] = EI / (L * L * L) * s[i][j];
        return K;
    }
    // Rayleigh beam: EI w'''' + rhoI w^2 w'' - rhoA w^2 w = 0, solutions
    // cosh(a x), sinh(a x), cos(b x), sin(b x). With the end forces of its
    // virtual work, M = EI w'' and V = EI w''' + rhoI w^2 w', the end
    // actions on the member are (V(0), -M(0), -V(L), M(L)); K = F D^-1.
    const double p = rhoI * omega * omega;
    const double root = std::sqrt(p * p + 4 * EI * rhoA * omega * omega);
    const double a = std::sqrt((-p + root) / (2 * EI));
    const double b = std::sqrt((p + root) / (2 * EI));
    // Derivatives 0..3 of the four solutions at x.
    const auto basis = [&](double x, int d) {
        const double ch = std::cosh(a * x), sh = std::sinh(a * x);
        const double c = std::cos(b * x), s = std::sin(b * x);
        const double ad = std::pow(a, d), bd = std::pow(b, d);
        switch (d) {
        case 0:
            return std::array<double, 4>{ch, sh, c, s};
        case 1:
            return std::array<double, 4>{a * sh, a * ch, -b * s, b * c};
        case 2:
            return std::array<double, 4>{ad * ch, ad * sh, -bd * c, -bd * s};
        default:
            return std::array<double, 4>{ad * sh, ad * ch, bd * s, -bd * c};
        }
    };
    Matrix D(4, std::vector<double>(4)), F(4, std::vector<double>(4));
    for (int j = 0; j < 4; ++j) {
        D[0][j] = basis(0, 0)[j];
        D[1][j] = basis(0, 1)[j];
        D[2][j] = basis(L, 0)[j];
        D[3][j] = basis(L, 1)[j];
        F[0][j] = EI * basis(0, 3)[j] + p * basis(0, 1)[j];
        F[1][j] = -EI * basis(0, 2)[j];
        F[2][j] = -(EI * basis(L, 3)[j] + p * basis(L, 1)[j]);
        F[3][j] = EI * basis(L, 2)[j];
    }
    // K = F D^-1: row r of K solves D^T k = F^T row r.
    Matrix Dt(4, std::vector<double>(4));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            Dt[i][j] = D[j][i];
    for (int r = 0; r < 4; ++r) {
        const std::vector<double> row = SolveDense(Dt, F[r]);
        for (int c = 0; c < 4; ++c)
            K[bend[r]][bend[c]] = row[c];
    }
    return K;
}

struct ExactMember
{
    int From;
    int To;
};

// A plane frame of rigidly joined members; nodes with (x, y, theta).
struct ExactFrame
{
    std::vector<std::array<double, 2>> Nodes;
    std::vector<bool> Clamped;
    std::vector<ExactMember> Members;

    // Free dof index of node n, component c; -1 for a clamped node.
    int Dof(int n, int c) const
    {
        int index = 0;
        for (int k = 0; k < n; ++k)
            index += Clamped[size_t(k)] ? 0 : 3;
        return Clamped[size_t(n)] ? -1 : index + c;
    }
    int DofCount() const { return Dof(int(Nodes.size()) - 1, 0) + 3; }

    Matrix Stiffness(double omega) const
    {
        const int n = DofCount();
        Matrix K(size_t(n), std::vector<double>(size_t(n), 0.0));
        for (const ExactMember &m : Members) {
            const auto &a = Nodes[size_t(m.From)];
            const auto &b = Nodes[size_t(m.To)];
            const double L = std::hypot(b[0] - a[0], b[1] - a[1]);
            const double c = (b[0] - a[0]) / L, s = (b[1] - a[1]) / L;
            const Matrix k = MemberStiffness(L, omega);
            // Local (u, w, theta) from global (x, y, theta) at each end.
            const double T[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
            int dofs[6];
            for (int e = 0; e < 3; ++e) {
                dofs[e] = Dof(m.From, e);
                dofs[3 + e] = Dof(m.To, e);
            }
            for (int i = 0; i < 6; ++i) {
                if (dofs[i] < 0) continue;
                for (int j = 0; j < 6; ++j) {
                    if (dofs[j] < 0) continue;
                    double v = 0;
                    for (int p = 0; p < 3; ++p)
                        for (int q = 0; q < 3; ++q)
                            v += T[p][i % 3] * k[size_t(3 * (i / 3) + p)][size_t(3 * (j / 3) + q)] *
                                 T[q][j % 3];
                    K[size_t(dofs[i])][size_t(dofs[j])] += v;
                }
            }
        }
        return K;
    }

    // The first natural frequency: the first change of sign of det K. It
    // lies below every member's first clamped-clamped frequency (no pole of
    // K on the way), which the caller checks.
    double FirstFrequency(double upTo) const
    {
        double low = 1e-3;
        const double start = Determinant(Stiffness(low));
        double high = low;
        for (double w = low; w < upTo; w *= 1.01) {
            if (Determinant(Stiffness(w)) * start < 0) {
                high = w;
                break;
            }
            low = w;
        }
        EXPECT_GT(high, low) << "no resonance below " << upTo;
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (low + high);
            (Determinant(Stiffness(mid)) * start < 0 ? high : low) = mid;
        }
        return 0.5 * (low + high);
    }

    // Displacements under a force (fx, fy) at node `loaded`.
    std::vector<double> Response(double omega, int loaded, double fx, double fy) const
    {
        std::vector<double> f(size_t(DofCount()), 0.0);
        f[size_t(Dof(loaded, 0))] = fx;
        f[size_t(Dof(loaded, 1))] = fy;
        return SolveDense(Stiffness(omega), f);
    }
};

// A frame of `bays` bays of width `span` and `storeys` storeys of height
// `storey`, clamped at the ground, with a horizontal force at the top of the
// left column; built both as the program's project and as the exact model.
struct FrameCase
{
    const char *Name;
    int Bays;
    int Storeys;
    double Span;
    double Storey;
};

class FrameAgainstDynamicStiffness : public ::testing::TestWithParam<FrameCase>
{
protected:
    int Column(int s, int i) const { return s * (GetParam().Bays + 1) + i; }
    int Beam(int s, int i) const
    {
        const FrameCase &c = GetParam();
        return c.Storeys * (c.Bays + 1) + s * c.Bays + i;
    }
    int Node(int level, int i) const { return level * (GetParam().Bays + 1) + i; }

    ExactFrame Exact() const
    {
        const FrameCase &c = GetParam();
        ExactFrame frame;
        for (int level = 0; level <= c.Storeys; ++level) {
            for (int i = 0; i <= c.Bays; ++i) {
                frame.Nodes.push_back({i * c.Span, level * c.Storey});
                frame.Clamped.push_back(level == 0);
            }
        }
        for (int s = 0; s < c.Storeys; ++s)
            for (int i = 0; i <= c.Bays; ++i)
                frame.Members.push_back({Node(s, i), Node(s + 1, i)});
        for (int s = 0; s < c.Storeys; ++s)
            for (int i = 0; i < c.Bays; ++i)
                frame.Members.push_back({Node(s + 1, i), Node(s + 1, i + 1)});
        return frame;
    }

    // The program's sway at the top of the left column (along its n, which
    // is horizontal) under H along n there, at omega, with n elements per member.
    double ProgramSway(double omega, int n)
    {
        const FrameCase &c = GetParam();
        FrameHost host;
        Model model;
        frames::StartFrame(model, host);
        model.View.eW = QString::number(omega, 'g', 17);
        const auto member = [&](double length, double turn) {
            return QStringList{sections::Straight(0, length, n, turn, Material),
                               sections::Values(0, Area, 0, Inertia, Inertia)};
        };
        // The drawing's y points down: a column turned by 90 degrees rises
        // from Y0 to Y0 - storey.
        for (int s = 0; s < c.Storeys; ++s) {
            for (int i = 0; i <= c.Bays; ++i) {
                QStringList column = member(c.Storey, 90);
                if (s == 0) column.append(frames::Clamp(0, 0.0, 1e99));
                if (s == c.Storeys - 1 && i == 0)
                    column.append(frames::PointLoad(0, c.Storey, 0, H, 0));
                frames::AddMember(model, {column}, i * c.Span, -s * c.Storey);
            }
        }
        for (int s = 0; s < c.Storeys; ++s)
            for (int i = 0; i < c.Bays; ++i)
                frames::AddMember(model, {member(c.Span, 0)}, i * c.Span, -(s + 1) * c.Storey);
        // Every joint stands with the column, the lower member.
        const mR rigid{};
        for (int s = 0; s < c.Storeys; ++s) {
            for (int i = 0; i <= c.Bays; ++i) {
                std::vector<TGL> &joints = model.Store.MemberJoints(Column(s, i));
                const G_Punkt top{Column(s, i), c.Storey, 0, 0};
                if (s + 1 < c.Storeys)
                    joints.push_back(
                        frames::Joint(top, {Column(s + 1, i), 0.0, 0, 0}, rigid, rigid));
                if (i < c.Bays)
                    joints.push_back(frames::Joint(top, {Beam(s, i), 0.0, 0, 0}, rigid, rigid));
                if (i > 0)
                    joints.push_back(
                        frames::Joint(top, {Beam(s, i - 1), c.Span, 0, 0}, rigid, rigid));
            }
        }
        frames::Commit(model, false);
        EXPECT_TRUE(Done(model.Frame.CalculateFrame()));
        return frames::SnapshotAt(model, Column(c.Storeys - 1, 0), c.Storey).Displacements[1];
    }

    static constexpr double H = 1000.0;
};

TEST_P(FrameAgainstDynamicStiffness, ConvergesAsOneOverNSquared)
{
    const FrameCase &c = GetParam();
    const ExactFrame exact = Exact();
    // The first resonance of the frame, below the first clamped-clamped
    // frequency 22.37 sqrt(EI / rhoA) / L^2 of its longest member.
    const double clamped = 22.37 * std::sqrt(Young * Inertia / (Density * Area)) /
                           std::pow(std::max(c.Span, c.Storey), 2);
    const double first = exact.FirstFrequency(clamped);
    ASSERT_LT(1.5 * first, clamped);

    for (const double factor : {0.0, 0.5, 1.5}) {
        const double omega = factor * first;
        // The program's n points along -x for a column (its k along +y).
        const std::vector<double> d = exact.Response(omega, Node(c.Storeys, 0), -H, 0.0);
        const double sway = -d[size_t(exact.Dof(Node(c.Storeys, 0), 0))];
        const double coarse = std::fabs(ProgramSway(omega, 20) / sway - 1);
        const double fine = std::fabs(ProgramSway(omega, 40) / sway - 1);
        SCOPED_TRACE(testing::Message()
                     << c.Name << " at " << factor << " x " << first << " rad/s: sway " << sway
                     << ", error " << coarse << " at 20 and " << fine << " at 40 elements");
        EXPECT_LT(fine, 1e-3);
        // Halving the elements quarters the error (1/n^2), within what the
        // next order of the error and the rounding of the sweep leave.
        EXPECT_GT(coarse / fine, 3.0);
        EXPECT_LT(coarse / fine, 5.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameAgainstDynamicStiffness,
                         ::testing::Values(FrameCase{"Portal", 1, 1, 6.0, 4.0},
                                           FrameCase{"ThreeStoreysTwoBays", 2, 3, 6.0, 4.0}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
