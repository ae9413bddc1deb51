// Element records and small matrix helpers shared by the solver tests.
#pragma once

#include "Balken_KZT.h"

#include <array>
#include <complex>
#include <vector>

namespace fixtures {

// Steel section of the worked examples: A, E, G, Ik, Iu, Iv.
constexpr double Area = 1e-3;
constexpr double Young = 2.1e11;
constexpr double Shear = 1.6e11;
constexpr double TorsionConstant = 1e-7;
constexpr double InertiaU = 2e-6; // bending about n (loads along b)
constexpr double InertiaV = 3e-6; // bending about b (loads along n)

// A record of the example section; Length 0 makes it a bare node.
TLR MakeElement(double length);

// Member of record 0 (bare node) and `elements` elements of `length` each.
ElementRecords MakeStraightMember(int elements, double length);

// Point support with the given stiffnesses along k, n, b and about k, n, b.
TD_C MakeSupport(const std::array<double, 6> &stiffness);
TD_C ClampedSupport(double stiffness);

Td_Q MakeLoads(const std::array<double, 6> &values);
Td_R MakeValues(const std::vector<double> &values);

TLR MakeJointNode(int jointIndex, int partnerMember, int partnerJoint);

// The worked frame: member 1 clamped, member 2 loaded at its free end, joined by
// a joint of compliance 1e-9 (first column) and 0 (second). Sizes the matrices,
// collects the joint nodes and solves the three models; the joint system is left
// to the caller.
void SolveWorkedFrameModels(BeamSolver &solver);
ElementRecords WorkedFrameMember(int member);
ElementRecords WorkedJointSubModel();

// Result component r (0-5: k, n, b of the first triple, 3-5 of the second).
long double Displacement(const TLR &record, int r);
long double Force(const TLR &record, int r);

using CMatrix = std::vector<std::vector<std::complex<long double>>>;

CMatrix ForceBlock(const ComplianceRows &C);
void SetForceBlock(ComplianceRows &C, const CMatrix &M);
CMatrix Add(const CMatrix &a, const CMatrix &b);
CMatrix Multiply(const CMatrix &a, const CMatrix &b);
CMatrix Transpose(const CMatrix &a);
CMatrix Invert(CMatrix a);
CMatrix Identity(int size);
long double MaxAbs(const CMatrix &a);
long double MaxAbsDifference(const CMatrix &a, const CMatrix &b);

// A full, symmetric and well-conditioned complex 6x6 compliance.
CMatrix SampleCompliance();

} // namespace fixtures
