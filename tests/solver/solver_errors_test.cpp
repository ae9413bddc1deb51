// Data that would make the solver read or write outside its arrays stops the
// solve with a SolverError that names what is out of range.
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

// A cantilever of three elements with a joint node at its tip (joint index 0).
ElementRecords MemberWithJoint(int jointIndex)
{
    // The joint node pushed after the elements is the last record, which SolveMember passes as the
    // last element, so the solve reaches it.
    ElementRecords records = MakeStraightMember(3, 0.2);
    records[0].Support = ClampedSupport(1e12);
    records.push_back(MakeJointNode(jointIndex, 2, 1));
    return records;
}

// Gives the solver exactly one joint flexibility matrix of matrixRows x matrixColumns and solves
// up to the last record. A memberNumber of 2 makes the solver ask for matrix 1, which the "missing
// matrix" case expects to be reported.
void SolveMember(ElementRecords records, int matrixRows, int matrixColumns, int memberNumber = 1)
{
    BeamSolver solver;
    solver.JointFlexibilityMatrices.assign(1,
                                           vPO(matrixRows, std::vector<TComplex>(matrixColumns)));
    solver.ComputeBeamResponse(records, static_cast<int>(records.size()) - 1, memberNumber, false,
                               0.0);
}

// run must throw a SolverError whose what() contains message; name labels the failure output.
struct ErrorCase
{
    const char *name;
    std::function<void()> run;
    const char *message;
};

TEST(SolverErrors, OutOfRangeDataIsReported)
{
    const std::vector<ErrorCase> cases = {
        {"array shorter than LastElement + 1",
         [] {
             // Two elements give three records, so LastElement 5 reaches past the end of the
             // array.
             ElementRecords records = MakeStraightMember(2, 0.5);
             BeamSolver().ComputeBeamResponse(records, 5, 0, false, 0.0);
         },
         "holds 3 records"},
        {"joint index beyond the matrix", [] { SolveMember(MemberWithJoint(1), 6, 7); },
         "joint index 1"},
        {"negative joint index", [] { SolveMember(MemberWithJoint(-2), 6, 7); }, "joint index -2"},
        {"missing matrix", [] { SolveMember(MemberWithJoint(0), 6, 7, 2); }, "matrix 1"},
        {"empty matrix", [] { SolveMember(MemberWithJoint(0), 0, 0); }, "6J rows"},
        {"matrix too narrow", [] { SolveMember(MemberWithJoint(0), 6, 6); }, "6J rows"},
        {"matrix rows short of columns", [] { SolveMember(MemberWithJoint(0), 12, 7); }, "6J rows"},
        {"ring in the frame pass",
         [] {
             // A 6 x 7 matrix fits one joint, so with the fourth argument true the only thing left
             // to report is the ring.
             ElementRecords records = MakeStraightMember(3, 0.2);
             BeamSolver solver;
             solver.JointFlexibilityMatrices.assign(1, vPO(6, std::vector<TComplex>(7)));
             solver.ComputeBeamResponse(records, 3, 1, true, 0.0);
         },
         "ring"},
        {"support with two rows",
         [] {
             ElementRecords records = MakeStraightMember(2, 0.5);
             records[1].Support = MakeSupport({1, 1, 1, 1, 1, 1});
             // Dropping the last Axes row leaves two rows, which must be reported for record 1.
             records[1].Support.Axes.pop_back();
             BeamSolver().ComputeBeamResponse(records, 2, 0, false, 0.0);
         },
         "record 1: Support.Axes"},
        {"node loads of five values",
         [] {
             ElementRecords records = MakeStraightMember(2, 0.5);
             records[2].NodeLoads = MakeLoads({1, 2, 3, 4, 5, 6});
             // Five load values instead of six must be reported for record 2.
             records[2].NodeLoads.Values.pop_back();
             BeamSolver().ComputeBeamResponse(records, 2, 0, false, 0.0);
         },
         "record 2: NodeLoads"},
        {"joint compliances missing",
         [] {
             ElementRecords records = WorkedJointSubModel();
             // Clearing record 2's NodeLoads removes the values the solver needs as the joint
             // compliances of the worked sub-model.
             records[2].NodeLoads.Values.clear();
             BeamSolver().ComputeBeamResponse(records, 3, 0, false, 0.0);
         },
         "joint compliances"},
        {"joint columns of a direct load step",
         [] {
             ElementRecords records{MakeJointNode(2, 1, 1)};
             BeamSolver solver;
             solver.JointInfluenceMode = true;
             solver.FirstJointColumn = 7;
             // AddNodeLoads is called on its own, without a solve, so only its check of joint 2's
             // columns against the prepared size of 18 is exercised.
             solver.PrepareWorkCompliance(18);
             solver.AddNodeLoads(records, 0, 0);
         },
         "joint index 2"},
        {"joint system larger than the joints collected",
         [] {
             BeamSolver solver;
             SolveWorkedFrameModels(solver);
             // The worked frame models collect two connection sides, so a system sized for three
             // must be refused.
             solver.SolveGlobalSystem(3);
         },
         "sized for 3 connection sides, the joints collected give 2"},
        {"negative side count",
         [] {
             BeamSolver solver;
             solver.SolveGlobalSystem(-1);
         },
         "-1 connection sides"},
        {"side without partner",
         [] {
             BeamSolver solver;
             SolveWorkedFrameModels(solver);
             // Erasing entry 3 leaves model 2 joint 1 with no partner.
             solver.JointUnknowns.erase(solver.JointUnknowns.begin() + 3);
             solver.SolveGlobalSystem(2);
         },
         "model 2 joint 1 has no partner"},
        {"entry pointing at no matrix",
         [] {
             BeamSolver solver;
             SolveWorkedFrameModels(solver);
             // Removing the last matrix leaves index 2 unset while model 1 joint 1 still refers to
             // it.
             solver.JointFlexibilityMatrices.pop_back();
             solver.SolveGlobalSystem(2);
         },
         "flexibility matrix 2 (partner matrix of model 1 joint 1) does not exist"},
        {"joint number beyond its matrix",
         [] {
             BeamSolver solver;
             SolveWorkedFrameModels(solver);
             // Matrix 0 holds one joint, so joint number 2 lies outside it.
             solver.JointUnknowns[0].Side.Second = 2;
             solver.SolveGlobalSystem(2);
         },
         "outside flexibility matrix 0, which holds 1 joints"},
        {"wrongly sized partner matrix",
         [] {
             BeamSolver solver;
             SolveWorkedFrameModels(solver);
             // A 12 x 13 matrix for two joints loses a row and becomes 11 x 13, which no longer
             // has 6J rows.
             solver.JointFlexibilityMatrices[2].pop_back();
             solver.SolveGlobalSystem(2);
         },
         "flexibility matrix 2 is 11 x 13"},
        {"tag beyond the joint list",
         [] {
             ElementRecords records{MakeJointNode(0, 1, 1)};
             BeamSolver().CollectJointUnknowns(records, 1, 40000);
         },
         "model tag 40000"},
    };
    // A case that throws nothing is a failure. A thrown exception of any other type is not caught
    // here and fails the whole test.
    for (const ErrorCase &c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const SolverError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

} // namespace
