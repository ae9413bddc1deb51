// The joints of a frame file as the model holds them after reading: each
// joint in the list of its lower member, its mirror "#" in the list of the
// other, both copies of the model alike.
#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectFile.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ExpectedJoint
{
    const char *name;
    int memberA;
    double positionA;
    int memberB;
    double positionB;
};

void ExpectJoints(const std::vector<TGL> &joints, const std::vector<ExpectedJoint> &expected)
{
    ASSERT_EQ(joints.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(joints[i].Active);
        EXPECT_EQ(joints[i].Name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(joints[i].PointA.Member, expected[i].memberA);
        EXPECT_EQ(joints[i].PointA.Position, expected[i].positionA);
        EXPECT_EQ(joints[i].PointB.Member, expected[i].memberB);
        EXPECT_EQ(joints[i].PointB.Position, expected[i].positionB);
        // Welded: 1e-10 m/N and 1e-9 rad/(N*m) in both columns.
        EXPECT_EQ(joints[i].CompliancesE, (mR{1e-10, 1e-10, 1e-10, 1e-9, 1e-9, 1e-9}));
        EXPECT_EQ(joints[i].CompliancesU, joints[i].CompliancesE);
    }
}

TEST(FrameJoints, TwoStoreyFrameReadsIntoJointsAndMirrors)
{
    Model model;
    ProjectFile files(model);
    ASSERT_TRUE(
        ShowRead(model, files.OpenProject(QDir(ExamplesFolder()).filePath("TwoStoreyFrame.kztr")))
            .Read);
    const ModelStore &store = model.Store;
    ASSERT_EQ(store.MemberCount(), 4);

    // Columns 0 and 1 (6 m), floor beam 2 at 3 m, roof beam 3 at 6 m (5 m each).
    ExpectJoints(store.MemberJoints(0), {{"L0 = 3.000 m     L2 = 0.000 m", 0, 3.0, 2, 0.0},
                                         {"L0 = 6.000 m     L3 = 0.000 m", 0, 6.0, 3, 0.0}});
    ExpectJoints(store.MemberJoints(1), {{"L1 = 3.000 m     L2 = 5.000 m", 1, 3.0, 2, 5.0},
                                         {"L1 = 6.000 m     L3 = 5.000 m", 1, 6.0, 3, 5.0}});
    ExpectJoints(store.MemberJoints(2), {{"#", 2, 0.0, 0, 3.0}, {"#", 2, 5.0, 1, 3.0}});
    ExpectJoints(store.MemberJoints(3), {{"#", 3, 0.0, 0, 6.0}, {"#", 3, 5.0, 1, 6.0}});

    ASSERT_EQ(store.MasterMemberCount(), 4);
    for (int m = 0; m < 4; ++m) {
        ASSERT_EQ(store.MasterMemberJoints(m).size(), store.MemberJoints(m).size());
        for (size_t i = 0; i < store.MemberJoints(m).size(); ++i)
            EXPECT_EQ(store.MasterMemberJoints(m)[i].Name, store.MemberJoints(m)[i].Name);
    }
    EXPECT_TRUE(model.State.JointsCollected);
    EXPECT_EQ(store.SavedFrameViewRecord, store.FrameViewRecord);
}

TEST(FrameJoints, InactiveJointsAreDroppedAndAMirrorInTheFileIsReplaced)
{
    QTemporaryDir folder;
    const QString compliances =
        QStringLiteral("1.000e-08;1.000e-08;1.000e-08;1.000e-09;1.000e-09;1.000e-09;"
                       "2.000e-08;2.000e-08;2.000e-08;2.000e-09;2.000e-09;2.000e-09;");
    const QString geometry = QStringLiteral("0;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;");
    const QString path = folder.filePath("frame.kztr");
    WriteFileBytes(
        path,
        Lines({"R;50;340;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", "#",
               "E1;0;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", geometry,
               "*1;L0 = 1.000 m     L1 = 2.000 m;0;L= 1.000e+00;F= 0.000e+00;1;"
               "L= 2.000e+00;F= 0.000e+00;" +
                   compliances,
               "*0;L0 = 2.000 m     L1 = 0.000 m;0;L= 2.000e+00;F= 0.000e+00;1;"
               "L= 0.000e+00;F= 0.000e+00;" +
                   compliances,
               "#", "E1;1;-1;90;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", geometry,
               // a joint of member 1 back to member 0 matching the first joint
               "*1;stale;1;L= 2.000e+00;F= 0.000e+00;0;L= 1.000e+00;F= 0.000e+00;" + compliances,
               "#0"}));
    Model model;
    ProjectFile files(model);
    const ProjectLoadResult read = ShowRead(model, files.OpenProject(path));
    ASSERT_TRUE(read.Read) << read.Error->Message(LanguageEnglish).toStdString();
    ASSERT_EQ(model.Store.MemberJoints(0).size(), 1u);
    EXPECT_EQ(model.Store.MemberJoints(0)[0].PointA.Position, 1.0);
    // The matching entry of member 1 becomes the mirror of member 0's joint.
    ASSERT_EQ(model.Store.MemberJoints(1).size(), 1u);
    EXPECT_EQ(model.Store.MemberJoints(1)[0].Name, QStringLiteral("#"));
    EXPECT_EQ(model.Store.MemberJoints(1)[0].CompliancesU[0], 2e-8);
}

} // namespace
