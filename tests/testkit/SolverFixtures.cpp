/*
 * Builds element records, supports, loads and joint nodes for the solver tests, along with small
 * long-double complex matrix helpers that check solver results independently.
 * SolveWorkedFrameModels sizes one joint flexibility matrix per model. It then, for each of three
 * models in turn, collects the joint unknowns and computes the beam response. Solving the joint
 * system is left to the caller.
 */
#include "SolverFixtures.h"

#include <algorithm>
#include <cmath>

namespace fixtures {

TLR MakeElement(double length)
{
    TLR record;
    record.Length = length;
    record.Section = {Area, 0.0, 0.0};
    record.SectionInertia = {TorsionConstant, InertiaU, InertiaV};
    record.YoungsModulus = Young;
    record.ShearModulus = Shear;
    return record;
}

ElementRecords MakeStraightMember(int elements, double length)
{
    ElementRecords records;
    // Record 0, of length 0, is the bare start node. Elements are numbered 1 to `elements`, and
    // Station is the distance from the start, so 5 elements of 0.2 give stations 0.2, 0.4 and so
    // on up to 1.0.
    records.push_back(MakeElement(0.0));
    for (int e = 1; e <= elements; ++e) {
        records.push_back(MakeElement(length));
        records.back().ElementIndex = e;
        records.back().Station = e * length;
    }
    return records;
}

TD_C MakeSupport(const std::array<double, 6> &stiffness)
{
    TD_C support;
    support.Present = true;
    support.Axes.resize(3);
    support.Turns.resize(3);
    for (int a = 0; a < 3; ++a) {
        // Axes take the first three stiffnesses (along k, n, b) and Turns the last three (about k,
        // n, b). All other entries stay zero.
        support.Axes[a] = {stiffness[a], 0.0, 0.0, 0.0, 0.0};
        support.Turns[a] = {stiffness[3 + a], 0.0};
    }
    return support;
}

TD_C ClampedSupport(double stiffness)
{
    return MakeSupport({stiffness, stiffness, stiffness, stiffness, stiffness, stiffness});
}

Td_Q MakeLoads(const std::array<double, 6> &values)
{
    Td_Q loads;
    loads.Present = true;
    for (double v : values)
        loads.Values.push_back(MakeComplex(v, 0.0));
    return loads;
}

Td_R MakeValues(const std::vector<double> &values)
{
    Td_R result;
    result.Present = true;
    result.Values = values;
    return result;
}

TLR MakeJointNode(int jointIndex, int partnerMember, int partnerJoint)
{
    TLR record;
    record.Length = -1.0;
    record.Node.IsJoint = true;
    record.Node.JointIndex = static_cast<int16_t>(jointIndex);
    record.Node.PartnerMember = static_cast<uint16_t>(partnerMember);
    record.Node.PartnerJoint = static_cast<uint16_t>(partnerJoint);
    // Six zero complex node loads, one for each of components 0 to 5.
    record.NodeLoads.Values.assign(6, MakeComplex(0.0, 0.0));
    return record;
}

ElementRecords WorkedFrameMember(int member)
{
    ElementRecords records;
    if (member == 1) {
        records = MakeStraightMember(5, 0.2);
        // Member 1 is clamped at its start node with 1e12 on all six stiffnesses. Its joint node
        // is appended after the five elements, at index 6, and pairs joint 0 with member 3, joint
        // 1.
        records[0].Support = ClampedSupport(1e12);
        records.push_back(MakeJointNode(0, 3, 1));
    } else {
        records.push_back(MakeElement(0.0));
        records.push_back(MakeJointNode(0, 3, 2));
        for (int e = 0; e < 5; ++e)
            records.push_back(MakeElement(0.2));
        // In member 2 the joint node sits at index 1, so index 6 is the last of the five elements,
        // its free end. That end is loaded with 1000 in component 1 (n).
        records[6].NodeLoads = MakeLoads({0, 1000, 0, 0, 0, 0});
    }
    return records;
}

ElementRecords WorkedJointSubModel()
{
    ElementRecords records{MakeJointNode(0, 1, 1), MakeElement(-1.0), MakeElement(-1.0),
                           MakeJointNode(1, 2, 1)};
    for (int i : {1, 2}) {
        records[i].NodeLoads.Present = false;
        // Record 1 carries 1e-9 in its first component and record 2 carries zeros: the two
        // compliance columns of the joint. Present is false on both.
        records[i].NodeLoads.Values.assign(6, MakeComplex(i == 1 ? 1e-9 : 0.0, 0.0));
    }
    records[2].Rotation = {true, {0.0, 0.0, 0.0}};
    return records;
}

void SolveWorkedFrameModels(BeamSolver &solver)
{
    solver.JointUnknowns.clear();
    // Models 1 and 2 get 6 rows and the joint sub-model, with its two joint nodes, gets 12. Each
    // row has one column more than the matrix has rows.
    solver.JointFlexibilityMatrices.assign(3, vPO{});
    for (int model = 1; model <= 3; ++model) {
        const int size = model == 3 ? 12 : 6;
        solver.JointFlexibilityMatrices[model - 1].assign(size, std::vector<TComplex>(size + 1));
        ElementRecords records = model == 3 ? WorkedJointSubModel() : WorkedFrameMember(model);
        const int number = solver.CollectJointUnknowns(records, model, model);
        // The index of the last record is passed, e.g. 6 for member 1's seven records.
        solver.ComputeBeamResponse(records, static_cast<int>(records.size()) - 1, number, false,
                                   0.0);
    }
}

long double Displacement(const TLR &record, int r)
{
    // r from 0 to 2 reads displacements and r from 3 to 5 reads rotations at r - 3. Only the real
    // part is returned.
    return r < 3 ? record.NodeDisplacements[r].Re : record.NodeRotations[r - 3].Re;
}

long double Force(const TLR &record, int r)
{
    return r < 3 ? record.NodeForces[r].Re : record.NodeMoments[r - 3].Re;
}

CMatrix ForceBlock(const ComplianceRows &C)
{
    // Copies the upper-left 6x6 block, converting each TComplex to std::complex<long double>.
    CMatrix M(6, std::vector<std::complex<long double>>(6));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            M[r][c] = {C[r][c].Re, C[r][c].Im};
    return M;
}

void SetForceBlock(ComplianceRows &C, const CMatrix &M)
{
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            C[r][c] = TComplex{M[r][c].real(), M[r][c].imag()};
}

CMatrix Add(const CMatrix &a, const CMatrix &b)
{
    CMatrix m = a;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].size(); ++j)
            m[i][j] += b[i][j];
    return m;
}

CMatrix Multiply(const CMatrix &a, const CMatrix &b)
{
    // The result has a's rows and b[0]'s columns. The inner sum runs over b's rows, so a needs as
    // many columns as b has rows, and b must not be empty.
    CMatrix m(a.size(), std::vector<std::complex<long double>>(b[0].size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b[0].size(); ++j)
            for (std::size_t k = 0; k < b.size(); ++k)
                m[i][j] += a[i][k] * b[k][j];
    return m;
}

CMatrix Transpose(const CMatrix &a)
{
    CMatrix m(a[0].size(), std::vector<std::complex<long double>>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[0].size(); ++j)
            m[j][i] = a[i][j];
    return m;
}

CMatrix Identity(int size)
{
    CMatrix m(size, std::vector<std::complex<long double>>(size));
    for (int i = 0; i < size; ++i)
        m[i][i] = 1.0L;
    return m;
}

// Gauss-Jordan with partial pivoting: an independent check of the solver's
// unpivoted eliminations.
CMatrix Invert(CMatrix a)
{
    const std::size_t n = a.size();
    CMatrix inv = Identity(static_cast<int>(n));
    for (std::size_t k = 0; k < n; ++k) {
        // Takes the row with the largest modulus in column k and swaps it into place. The same
        // swap is made in inv so that both stay paired.
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::abs(a[i][k]) > std::abs(a[pivot][k])) pivot = i;
        std::swap(a[k], a[pivot]);
        std::swap(inv[k], inv[pivot]);
        const std::complex<long double> p = a[k][k];
        // Scales the pivot row to a leading 1, then clears column k from every other row. After n
        // steps a is the identity and inv holds the inverse.
        for (std::size_t j = 0; j < n; ++j) {
            a[k][j] /= p;
            inv[k][j] /= p;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (i == k) continue;
            const std::complex<long double> f = a[i][k];
            for (std::size_t j = 0; j < n; ++j) {
                a[i][j] -= f * a[k][j];
                inv[i][j] -= f * inv[k][j];
            }
        }
    }
    return inv;
}

long double MaxAbs(const CMatrix &a)
{
    // The largest modulus of any entry, or 0 for an empty matrix.
    long double m = 0.0L;
    for (const auto &row : a)
        for (const auto &v : row)
            m = std::max(m, std::abs(v));
    return m;
}

long double MaxAbsDifference(const CMatrix &a, const CMatrix &b)
{
    long double m = 0.0L;
    // Walks a's shape, so b must be at least as large.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].size(); ++j)
            m = std::max(m, std::abs(a[i][j] - b[i][j]));
    return m;
}

CMatrix SampleCompliance()
{
    CMatrix m(6, std::vector<std::complex<long double>>(6));
    for (int r = 0; r < 6; ++r) {
        for (int c = r; c < 6; ++c) {
            // Only the upper triangle is computed and then mirrored, which keeps the matrix
            // symmetric even though the imaginary part depends on r - c.
            const std::complex<long double> v{0.1L / (1 + r + c), 0.01L * (r - c + 1)};
            m[r][c] = v;
            m[c][r] = v;
        }
        // Adds 1 + 0.2r to each diagonal entry to make it dominant, e.g. m[0][0] = 0.1 + 0.01i + 1
        // = 1.1 + 0.01i.
        m[r][r] += 1.0L + 0.2L * r;
    }
    return m;
}

} // namespace fixtures
