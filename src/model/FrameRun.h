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
#include "FreeEndGiveBack.h"
#include "FreeEndPlaces.h"
#include "MechanismMotions.h"
#include "RunOutcome.h"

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

    // How the last calculation gave the free-end springs' forces back
    // (FrameRunFreeEnds.cpp).
    const FreeEndAnswer &LastFreeEnds() const { return lastFreeEnds_; }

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
        // The connections of its ends that meet no joint node.
        std::array<int, 2> EndRows{-1, -1};
    };
    // Members per thread that make the threads worth their start.
    static constexpr size_t MembersPerThread = 16;

    RunOutcome RunCalculation(int nMembers);
    // The first solve of the frame: every member built, those with joints
    // or free ends swept for their flexibilities, the joint sub-models, and
    // the joint system, whose elimination the solver keeps.
    void SolveJointSystem(int nAll, double omega);
    // The last pass: the joint system's solution handed to the joints, and
    // every listed member calculated with its actions and the loads given
    // back on its free ends (freeEndLoads_).
    void CalculateMembers(int nAll, const std::vector<TComplex> &solution);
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

    // The free-end springs (FrameRunFreeEnds.cpp): the frame solved, its
    // springs' forces given back, and its members calculated; the answer
    // judged by the motions of the last pass.
    FreeEndAnswer SolveGivingBack(int nAll, double omega);
    // The refusal of an answer that is not accepted: at resonance, a
    // mechanism or too flexible.
    [[noreturn]] void RefuseUnheld(int nAll, double omega, const FreeEndAnswer &answer);
    // SolveGivingBack, and where the probes found directions held by nothing,
    // whether the frame with its springs, joints and members stiff holds some
    // of them: then they are held too loosely to be told.
    FreeEndAnswer SolveAndCheck(int nAll, double omega);
    // What stays free at rest with every spring, joint and member stiff;
    // none where that frame is held.
    std::optional<Mechanism> MechanismWithStiffSprings(int nAll);
    // How many directions nothing but the springs holds at omega with every
    // spring, joint and member stiff, quietly.
    size_t FreeWithStiffSprings(int nAll, double omega);
    // The last pass to be written once more: the result file dropped and held
    // again (where the run writes one).
    void WriteAgain(int resultFileState);
    // Where each model's free ends meet the joint system.
    void PlaceModelEnds(size_t index, const BuiltBeam &built, double omega, int joints);
    // Per model, the joint system's variables that act on its connections.
    struct SideAction
    {
        size_t Variable = 0; // first of the six
        size_t Row = 0;      // first row of the model's connection
        int Sign = 1;        // + on the member's side, - on the partner's
    };
    void PairSideActions(int models);
    // The motions of a model's connections with these loads given back on
    // its free ends and, with `actions`, the joint system's solution acting
    // on its joints; without, its own-load column with the loads given back.
    std::vector<TComplex> ModelMotions(size_t index, const FreeEndSet &loads,
                                       const std::vector<TComplex> &solution, bool actions) const;
    // The springs' nets and the connections' motions with each of these load
    // sets given back, their right-hand sides solved in one substitution;
    // `solutions`, where asked, gets the joint system's solution for each
    // (`first`, the first solve's, where nothing is given back).
    std::vector<SpringProbe> ProbesAt(const std::vector<FreeEndSet> &loads, double omega,
                                      const std::vector<TComplex> &first,
                                      std::vector<std::vector<TComplex>> *solutions = nullptr);
    const EndValues &FreeEndLoadsOf(size_t index) const;

    Model &m_;
    std::vector<JointPoint> jointPoints_;
    // The loads given back on every model's free ends in the last pass
    // (member k at k, collected joint j's sub-model at the member count + j),
    // where they meet the joint system, and the joint system's variables on
    // each model.
    FreeEndSet freeEndLoads_;
    std::vector<FreeEndPlaces> endPlaces_;
    std::vector<std::vector<SideAction>> sideActions_;
    // The loads the members apply, from their builds.
    AppliedLoads appliedLoads_;
    // Where the springs keep what they could not give back: those nets given
    // back many times over, and the joint system's solution for them.
    FreeEndSet freeLoads_;
    std::optional<std::vector<TComplex>> freeSolution_;
    // The nets the springs keep with the give-back's loads.
    FreeEndSet givenNet_;
    FreeEndAnswer lastFreeEnds_;
};
