// The calculation of a frame by substructuring: every member with joints is
// solved for its joint flexibility matrix, every joint as its four-record
// sub-model, the joint system gives the six actions at every joint end, and
// every listed member is calculated again as a beam with those actions.
//
// What a caller sees:
// - CalculateFrame returns its outcome: done when the frame's results exist
//   afterwards (calculated now, or still valid from the last calculation,
//   which then only redraws); refused when nothing was calculated: not a
//   frame, member edit mode, calculation not allowed (no message), a refused
//   frequency text or joint (its message, caption TextId::PleaseCheck), or an
//   error (TextId::FrameError / FrameErrorCaption, the error in Detail). The
//   run shows none of it. Either way the calculation stops, the working copy
//   is restored from the master copy and the main window is enabled again.
// - In batch mode and on F11 the result text file is completed at the end
//   of a calculation, also when the last listed member's run was refused and
//   so wrote no block.
// - After a calculation the working copy holds the user's model again (the
//   auxiliary members and ring joints of ring members are gone, the ring flags
//   are back); its joints keep the solved actions that later builds of the
//   members put on their joint nodes.
#pragma once

#include "BeamSolver.h"
#include "BuiltBeam.h"
#include "ElementRecord.h"
#include "FreeEndShare.h"
#include "RunOutcome.h"
#include "StaticHold.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class Model;
class WorkerPool;

// The view record of the auxiliary closing member of a ring: "=" keeps it out
// of the member list, the drawing and the project file.
inline const QString AuxiliaryViewRecord =
    QStringLiteral("=0;0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;");

class FrameRun
{
public:
    explicit FrameRun(Model &model) : m_(model) {}
    FrameRun(const FrameRun &) = delete;
    FrameRun &operator=(const FrameRun &) = delete;

    RunOutcome CalculateFrame();

    // What the free-end springs carried in each pass of the last calculation
    // whose results count, the first pass first (FrameRunFreeEnds.cpp).
    const std::vector<FreeEndShare> &FreeEndShares() const { return freeEndShares_; }

    // The members of the member list: those whose view record does not begin
    // with "=" (deleted and auxiliary members are not listed).
    int ListedMemberCount() const;
    static bool IsListedMember(const QString &viewRecord);

    // A ring member becomes an open member whose two ends are joined through
    // an auxiliary closing member of zero length and two rigid joints.
    void SplitRingMember(int i);
    // Appends the auxiliary closing member to the working copy; returns its index.
    int AddAuxiliaryMember();

    // The node angles of both sides of collected joint j, which the member
    // builds linked after the joint was collected.
    void CopyJointNodeAngles(int j);
    // The element records of collected joint j's sub-model: its two joint
    // nodes and between them its two compliance columns, with the turn from
    // member A's node axes to member B's.
    BuiltBeam BuildJointSubModel(int j);

private:
    // Where a joint node of a member lies in the frame's plane, and the
    // length of the elements beside it.
    struct JointPoint
    {
        int Member = 0;
        int Number = 0; // PointA.Partner of the joint entry
        double X = 0.0;
        double Y = 0.0;
        double ElementLength = 0.0;
    };

    // A built member waiting for its sweep: its own copy of the records.
    struct MemberSweep
    {
        int Member = 0;
        ElementRecords Records;
        int LastElement = 0;
    };
    // Members per thread that make the threads worth their start.
    static constexpr size_t MembersPerThread = 16;

    RunOutcome RunCalculation(int nMembers);
    // Everything of the frame from the members' flexibilities to the last
    // pass: the calculation, and the mechanism check's second pass.
    void SolveFrame(int nAll, double omega);
    // Every member's motions in the solve with loose free ends, and whether
    // its springs were left with nothing measurable of the loads.
    struct LooseFrame
    {
        std::vector<std::vector<std::array<double, 6>>> Motions;
        bool Carried = true;
        // The loads given back to its springs, and those that leave the
        // normal springs nothing where it carried its loads: the same
        // motions, over the normal springs' compliances.
        FreeEndSet Loads;
        std::optional<FreeEndSet> NormalLoads() const;
        // The pass of those motions, its springs' net forces with them: a
        // step against the normal solve, which tells what the normal
        // springs' forces move.
        FreeEndPass Pass;
    };
    // The mechanism check (StaticHold.h) of a run at rest, or at omega > 0
    // of a frame with a section without density: the whole frame once more,
    // quietly, with loose free ends and their springs' forces given back.
    // What holds a frame does not change with the frequency: at omega > 0 it
    // is checked at rest first (HeldAtRest), and at omega only where nothing
    // holds it at rest.
    bool ChecksHold(double omega) const;
    // From `start` where given: loads given back elsewhere, from which only
    // a pass tells what is left (FreeEndPass::Effect firstEffect).
    LooseFrame SolveWithLooseEnds(int nAll, double omega, const FreeEndSet *start = nullptr,
                                  double firstEffect = 0.0);
    // Where the springs' forces had to be given back, the frame once more
    // with loose free ends, their forces given back too, on from `solved`
    // where the check made a loose solve: how much the answer of `normal`
    // changes (Change).
    void CheckAgainstLoose(int nAll, double omega, FreeEndOutcome &outcome,
                           const FreeEndPass &normal, const LooseFrame *solved);
    // Held at rest, `restLoads` gets the loads given back at rest, from
    // which the passes at omega begin once more where their own end above
    // the limit; not held, `free` the mechanism the two solves showed, if
    // they showed one.
    bool HeldAtRest(int nAll, FreeEndSet &restLoads, std::optional<Mechanism> *free = nullptr);
    // A mechanism where the two solves differ; a frame too flexible (its
    // springs keeping what `springs` says) where its records hold it with
    // their springs and members stiff.
    void RefuseMechanism(const std::vector<std::vector<std::array<double, 6>>> &loose, double omega,
                         const FreeEndOutcome &springs);
    // Joints that make no connection: to their own member, with a negative
    // or overflowing compliance, or between points that do not meet.
    void CheckJointValues() const;
    void RecordJointPoints(int member);
    void CheckJointGaps() const;
    void SolveMembersWithJoints(int nAll, double omega);
    // Sweeps the batch for the members' joint flexibility matrices, on the
    // pool if there is one; the first member in order that fails throws.
    void SweepMembers(std::vector<MemberSweep> &batch, double omega, WorkerPool *pool);
    void SolveJointSubModels(int nAll, double omega);
    void CheckJointsPlaced(int member) const;
    void HandOutJointActions(int nAll);
    // Returns how many of them were calculated.
    int CalculateListedMembers();
    void DropRingJointNodes(int member);
    void AddClosingForce(size_t node);
    void RestoreUserModel(size_t userMembers, const std::vector<int8_t> &ringFlags);
    void AbortCalculation();

    // The free-end springs (FrameRunFreeEnds.cpp): their forces given back as
    // loads until they move nothing measurable and carry nothing measurable
    // of the loads, or a refusal.
    void ClearFreeEndLoads();
    // What they move is told by the step from `told`, a solve with loose free
    // ends at omega (the check's `loose` where it made one). A frame held at
    // rest (restLoads, the loads given back at rest) whose springs keep
    // something at omega is at an undamped resonance. Returns what the
    // springs of the pass that counts keep.
    FreeEndOutcome TakeOutFreeEndShare(int nAll, double omega, int resultFileState,
                                       const LooseFrame *loose, const FreeEndSet *restLoads,
                                       const LooseFrame *told);
    // The passes that give the springs' forces back, quietly, from the pass
    // just solved, and once more from `fallback` where they end above the
    // limits; `best` gets every member's motions, and `bestPass` the net and
    // motions, of the pass that left the least to the springs. What the
    // first pass's net moves: firstEffect (FreeEndPass::Effect), and the
    // step from `reference`, a solve of the same loads.
    FreeEndOutcome GiveBackFreeEnds(int nAll, double omega,
                                    std::vector<std::vector<std::array<double, 6>>> &best,
                                    const FreeEndSet *fallback, const FreeEndPass *reference,
                                    double firstEffect, FreeEndPass *bestPass = nullptr);
    // The net forces of the pass just solved, with its members' motions.
    FreeEndPass CurrentPass(const std::vector<std::vector<std::array<double, 6>>> &motions,
                            double effect) const;
    // The passes at omega of a frame held at rest, from the loads its loose
    // solve at omega gives back, where that carried its loads.
    FreeEndOutcome GiveBackFromLooseEnds(int nAll, double omega,
                                         std::vector<std::vector<std::array<double, 6>>> &best,
                                         FreeEndPass &bestPass);
    // The frame's loads and its springs' compliances, as the share of the
    // last pass measured them.
    FreeEndScales SpringScales() const;
    void StartFreeEndShare(int nAll);
    const EndValues &FreeEndLoadsOf(size_t index) const;
    void MeasureMemberEnds(int member, const BeamSolver &solver);
    void MeasureJointEnds(int nAll);
    void MeasureUnlistedMembers(int nAll, double omega);
    void FinishFreeEndShare();
    // What the springs of the last pass carried beyond the loads given back.
    FreeEndSet NetFreeEndForces() const;
    // Every member's motions in the results of the pass last solved.
    std::vector<std::vector<std::array<double, 6>>> Motions(double omega) const;
    void RefuseMechanismOf(const std::vector<std::vector<std::array<double, 6>>> &normal,
                           const std::vector<std::vector<std::array<double, 6>>> &loose,
                           const FreeEndOutcome &springs);
    // Whether the frame's records, every spring, joint and member made stiff
    // (StiffenedSprings.h), hold it at rest: a mechanism that the check
    // finds then is only a frame held too loosely. Not held, `free` gets
    // what the stiff check still finds free.
    bool HeldWithStiffSprings(std::optional<Mechanism> &free);

    Model &m_;
    std::vector<JointPoint> jointPoints_;
    // The free ends' loads and what their springs carried in the last pass:
    // the ends of member k at k, those of collected joint j's sub-model at
    // the member count + j; which directions of the sub-models' ends started
    // free.
    FreeEndSet freeEndLoads_;
    FreeEndSet freeEndForces_;
    std::vector<EndFlags> jointFreeEnds_;
    FreeEndShare passShare_;
    std::vector<FreeEndShare> freeEndShares_;
};
