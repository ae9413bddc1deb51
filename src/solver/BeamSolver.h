// Harmonic response of one member by a dynamic compliance sweep, and the joint
// system that couples the members of a frame.
#pragma once

#include "ElementRecord.h"
#include "SolverTypes.h"

#include <array>
#include <functional>
#include <vector>

// Rows: displacements k, n, b and rotations about k, n, b at the current point.
// Columns 0-5: unit forces k, n, b and moments k, n, b; 6: loads; then ring and
// joint columns.
using ComplianceRows = std::array<std::vector<TComplex>, 6>;
using AxisRotation = std::array<std::array<double, 3>, 3>;
using LoadVector = std::array<TComplex, 6>;

// Where the assembly of the joint system puts its entries: Size equations;
// column Size is the right-hand side.
struct JointSink
{
    int Size = 0;
    std::function<void(int row, int column, const TComplex &value)> Put;
};

class BeamSolver
{
public:
    // Fills NodeForces, NodeMoments, NodeDisplacements and NodeRotations of records
    // 0 .. LastElement. MemberNumber >= 1 also fills the joint rows of
    // JointFlexibilityMatrices[MemberNumber - 1], which the caller sizes beforehand.
    // Throws SolverError when the records or the matrix do not fit.
    void ComputeBeamResponse(ElementRecords &records, int LastElement, int MemberNumber, bool Ring,
                             double Omega);

    // Appends one entry per joint node of records (the whole array); returns Number.
    int CollectJointUnknowns(const ElementRecords &records, int Number, int Tag);

    // Solves the joint system of 6 * SideCount actions into JointSolution: by
    // blocks, with the real parts alone when every flexibility is real; densely
    // in JointSystemMatrix when a value that is not finite takes part.
    void SolveGlobalSystem(int SideCount);

    // Running compliance and its moves along the member.
    void PrepareWorkCompliance(int lastStateColumn);
    void InitNodeCompliance(const ElementRecords &records, int E, double Omega);
    void RotateCompliance(const ElementRecords &records, int E, int Direction);
    void AddHalfElementCompliance(const ElementRecords &records, int E, int LastElement,
                                  int Direction, double Omega);
    void ShiftComplianceByLever(double P, double a);
    bool ShiftWithoutPreload(double a);
    static AxisRotation BuildAxisRotation(long double theta, int Sign, int AxisCode);
    void RotateComplianceColumns(const AxisRotation &R);
    void RotateComplianceRows(const AxisRotation &R);

    // Items and loads at a node.
    void AttachNodeStiffness(int Kind, const ElementRecords &records, int E, double Omega);
    static double GetSignFactor(double x);
    void AddNodeLoads(const ElementRecords &records, int E, int Mode);
    void AddLoadDisplacement(const LoadVector &P, int Mode);

    // Joining the forward and backward sweeps.
    void SolveNodeCut(ElementRecords &records, int Mode, int E);
    void ExpressRingNodeState(int Mode, int E);
    void SolveRingClosure(int LastElement, LoadVector &X);

    // Joint system pieces (inside SolveGlobalSystem). AssembleGlobalSystem
    // pairs and numbers the sides and fills the dense JointSystemMatrix, which
    // the caller sized; SolveComplexSystem solves it densely.
    void AssembleGlobalSystem();
    void PairJointSides();
    void FillJointSystem(const JointSink &sink);
    void SetJointDiagonalBlock(const JointSink &sink, int E, int Last);
    void SetJointCouplingBlock(const JointSink &sink, int A, int B, int Sign);
    void SolveComplexSystem(int M);

    // Compliance an end node starts with when nothing of its own holds it (no
    // mass, damping or frequency): a weak spring to the ground. A static
    // result that changes with it is held by nothing else.
    static constexpr long double DefaultFreeEndCompliance = 333.0L;
    long double FreeEndCompliance = DefaultFreeEndCompliance;

    bool RingMode = false;
    bool JointInfluenceMode = false;
    int LastStateColumn = 6;
    int FirstJointColumn = 7;
    int MemberMatrixIndex = -1;
    ComplianceRows WorkCompliance;
    // Forward compliance per node (LastStateColumn + 2 columns); ring node states.
    std::vector<ComplianceRows> NodeCompliances;
    // Per member and joint sub-model: 6J rows, 6J + 1 columns; sized by the caller.
    std::vector<vPO> JointFlexibilityMatrices;
    std::vector<wU> JointUnknowns;
    vPO JointSystemMatrix;
    std::vector<TComplex> JointSolution;

private:
    void ApplyAttachment(const std::array<TComplex, 6> &K, double oa, double ob, double e1,
                         double e2);
    void StoreNodeCompliance(int E);
    void SweepForward(const ElementRecords &records, int LastElement, double Omega);
    void SweepBackward(ElementRecords &records, int LastElement, double Omega);
    void AttachNodeItems(const ElementRecords &records, int E, double Omega, bool reversed);
    void CutAtNode(ElementRecords &records, int Mode, int E);
    void EliminateJointSystem(int M);
    void WriteRingResults(ElementRecords &records, int LastElement, const LoadVector &X);
    int CheckJointMatrixForMember(const ElementRecords &records, int LastElement,
                                  int matrixIndex) const;
    int JointColumnBase(const TLR &record, int E) const;
    const vPO &JointMatrixAt(int index, const char *role) const;
    const wU &EntryAt(int index) const;
    int CheckJointMatrixShape(const vPO &matrix, int index) const;
    void CheckJointBlock(const vPO &matrix, int index, int row, int column) const;
    void CheckSystemBlock(const JointSink &sink, int rowFirst, int columnFirst) const;
    bool FlexibilitiesReal() const;
    template <typename T> bool SolveByBlocks(int size);

    // Work copies kept between steps so that a sweep does not allocate per node.
    ComplianceRows TurnCopy;
    ComplianceRows LeverCopy;
    ComplianceRows CutMatrix;
    ComplianceRows RingState;
};
