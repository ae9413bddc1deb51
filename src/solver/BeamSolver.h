// Harmonic response of one member by a dynamic compliance sweep, and the joint
// system that couples the members of a frame.
#pragma once

#include "ComplianceSweep.h"
#include "ElementRecord.h"
#include "JointBlocks.h"
#include "JointFill.h"
#include "MemoryBudget.h"
#include "SolverTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Rows: displacements k, n, b and rotations about k, n, b at the current point.
// Columns 0-5: unit forces k, n, b and moments k, n, b; 6: loads; then ring and
// joint columns.
using ComplianceRows = ComplianceSweep<TComplex>::Rows;
using LoadVector = ComplianceSweep<TComplex>::Loads;

// Where the assembly of the joint system puts its entries: Size equations;
// column Size is the right-hand side.
struct JointSink
{
    int Size = 0;
    std::function<void(int row, int column, const TComplex &value)> Put;
};

// The complex sweep's steps are the base's; a member whose values are all
// real is swept by a real one.
class BeamSolver : public ComplianceSweep<TComplex>
{
public:
    // Fills NodeForces, NodeMoments, NodeDisplacements and NodeRotations of records
    // 0 .. LastElement. MemberNumber >= 1 also fills the joint rows of
    // JointFlexibilityMatrices[MemberNumber - 1], which the caller sizes beforehand.
    // Throws SolverError when the records or the matrix do not fit.
    void ComputeBeamResponse(ElementRecords &records, int LastElement, int MemberNumber, bool Ring,
                             double Omega);

    // What the free-end springs carry after the last solve: per end the six
    // forces and moments of the springs (their node's displacement over the
    // free-end compliance, where the node started free, otherwise 0), in
    // that node's axes. Of a solve with MemberNumber >= 1 they are those of
    // the member's own loads alone.
    EndValues FreeEndForces{};

    // Appends one entry per joint node of records (the whole array); returns Number.
    int CollectJointUnknowns(const ElementRecords &records, int Number, int Tag);

    // Solves the joint system of 6 * SideCount actions into JointSolution: by
    // blocks, with the real parts alone when every flexibility is real; densely
    // in JointSystemMatrix when a value that is not finite takes part. Throws
    // SolverError before storing a number when the blocks (or the dense
    // system) with the flexibility matrices would exceed JointSystemBudget.
    void SolveGlobalSystem(int SideCount);
    // The right-hand side of the joint system with these own-load columns
    // (per flexibility matrix, its rows' motions under the model's own
    // loads), and the joint system's solutions for several such right-hand
    // sides by the elimination SolveGlobalSystem kept: one substitution
    // that reads the elimination once for all of them.
    std::vector<TComplex> JointRightHandSide(const std::vector<std::vector<TComplex>> &own) const;
    std::vector<std::vector<TComplex>>
    SolveJointSystemAgain(const std::vector<std::vector<TComplex>> &rhs);
    // Frees the kept elimination.
    void DropJointElimination();

    // The sides of the joint system (the entries without the Duplicate mark,
    // after PairJointSides) in the solver's order, each with the earlier sides
    // it shares a model with.
    JointGraph JointSideGraph() const;
    // What the flexibility matrices take.
    std::uint64_t FlexibilityBytes() const;

    std::uint64_t JointSystemBudget = CalculationMemoryBudget;
    // The blocks the last solve by blocks stored.
    std::uint64_t LastJointBlockCount = 0;
    // What the joint system cost since the solver was made: its
    // eliminations, and the further right-hand sides solved with one kept.
    struct JointSolveCounts
    {
        int Eliminations = 0;
        int RightHandSides = 0;
    } JointSolves;

    // Joint system pieces (inside SolveGlobalSystem). AssembleGlobalSystem
    // pairs and numbers the sides and fills the dense JointSystemMatrix, which
    // the caller sized; SolveComplexSystem solves it densely.
    void AssembleGlobalSystem();
    void PairJointSides();
    void FillJointSystem(const JointSink &sink);
    void SetJointDiagonalBlock(const JointSink &sink, int E, int Last);
    void SetJointCouplingBlock(const JointSink &sink, int A, int B, int Sign);
    void SolveComplexSystem(int M);

    // Whether every imaginary part the sweep of these records makes is zero:
    // no imaginary load, and no damping where the frequency is not zero.
    static bool IsRealMember(const ElementRecords &records, int LastElement, double Omega);

    // Per member and joint sub-model: 6J rows, 6J + 1 columns; sized by the caller.
    std::vector<vPO> JointFlexibilityMatrices;
    std::vector<wU> JointUnknowns;
    vPO JointSystemMatrix;
    std::vector<TComplex> JointSolution;

private:
    bool ResultsFinite(const ElementRecords &records, int LastElement, int matrixIndex) const;
    void MeasureFreeEndForces(const ElementRecords &records, int LastElement);
    void EliminateJointSystem(int M);
    int CheckJointMatrixForMember(const ElementRecords &records, int LastElement,
                                  int matrixIndex) const;
    const vPO &JointMatrixAt(int index, const char *role) const;
    const wU &EntryAt(int index) const;
    int CheckJointMatrixShape(const vPO &matrix, int index) const;
    void CheckJointBlock(const vPO &matrix, int index, int row, int column) const;
    void CheckSystemBlock(const JointSink &sink, int rowFirst, int columnFirst) const;
    bool FlexibilitiesReal() const;
    template <typename T>
    bool SolveByBlocks(int size, const JointFillPattern &pattern,
                       std::unique_ptr<JointBlocks<T>> &kept);
    // The unmarked entries' list indices, in side order.
    std::vector<int> SideEntries() const;

    ComplianceSweep<TReal> realSweep_;
    // The joint system's elimination, kept for more right-hand sides; a
    // copy of the solver keeps none.
    struct KeptElimination
    {
        std::unique_ptr<JointBlocks<TReal>> Real;
        std::unique_ptr<JointBlocks<TComplex>> Complex;
        bool Dense = false;
        KeptElimination() = default;
        KeptElimination(const KeptElimination &) {}
        KeptElimination(KeptElimination &&) = default;
        KeptElimination &operator=(const KeptElimination &other)
        {
            if (this != &other) *this = KeptElimination{};
            return *this;
        }
        KeptElimination &operator=(KeptElimination &&) = default;
    };
    KeptElimination elimination_;
};
