// View records: built from the controls for saving, applied to the controls
// when a project or member is shown.
#include "Model.h"
#include "ProjectFile.h"
#include "QtPrinters.h"
#include "ViewRecords.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A member view record with 23 fields. Fields 4 to 8 hold values that differ from the controls set
// below, so each test can tell which source a field came from.
const QString Stored = QStringLiteral("E2;5;-6;90;1;2;3;4;7;1;1;0;0;0;0;0;0;0;0;0;0;0;1;");

class ViewRecordTest : public ::testing::Test
{
protected:
    // Two members, with a stored record and ring flag only for member 1, and controls that differ
    // from that record.
    ViewRecordTest()
    {
        model.Store.AppendMember();
        model.Store.AppendMember();
        model.Store.MemberViewRecords(1) = Stored;
        model.Store.RingFlags(1) = 1;
        ViewState &view = model.View;
        view.e_01 = "100";
        view.e_02 = "340";
        view.e_03 = "50";
        view.e_04 = "80";
        view.eW = "12,5";
        view.e_0x = "1,5";
        view.e_0y = "-2";
        view.e_0z = "45";
        view.ResultCheckBoxes[0] = true;
        view.ResultCheckBoxes[12] = true;
    }

    Model model;
    ProjectFile files{model};
};

TEST_F(ViewRecordTest, MemberRecordTakesTheViewOrTheStartPointFromTheControls)
{
    // Single beam, or a member opened for editing: its own view.
    const QString own =
        QStringLiteral("E2;5;-6;90;100;340;50;80;12,5;1;1;0;0;0;0;0;0;0;0;0;0;0;1;");
    // Fields 4 to 8 come from e_01 to e_04 and eW ("100;340;50;80;12,5"); fields 1 to 3 keep the
    // record's "5;-6;90".
    EXPECT_EQ(files.BuildMemberViewRecord(1), own);
    model.Store.FrameMode = true;
    model.State.MemberEditMode = true;
    EXPECT_EQ(files.BuildMemberViewRecord(1), own);
    // Frame overview: only the start point is the member's own.
    model.State.MemberEditMode = false;
    // In the frame overview the reverse holds: fields 1 to 3 come from e_0x, e_0y and e_0z
    // ("1,5;-2;45"), and fields 4 to 8 stay "1;2;3;4;7".
    EXPECT_EQ(files.BuildMemberViewRecord(1),
              QStringLiteral("E2;1,5;-2;45;1;2;3;4;7;1;1;0;0;0;0;0;0;0;0;0;0;0;1;"));
    EXPECT_TRUE(model.State.Modified);
    EXPECT_TRUE(model.Store.ViewRecordStored);
    // A member without a record gets the default first.
    EXPECT_EQ(files.BuildMemberViewRecord(0),
              QStringLiteral("E1;1,5;-2;45;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"));
    // Building a record for member 0, which had none, stores DefaultMemberViewRecord as its
    // record.
    EXPECT_EQ(model.Store.MemberViewRecords(0), DefaultMemberViewRecord);
}

TEST_F(ViewRecordTest, StoreCurrentViewRecordStoresTheSelectedItem)
{
    model.Store.FrameMode = true;
    model.View.BT_ListIndex = 0;
    // List index 0 is the frame and index 2 is member 1. After "12,5", the frame record holds the
    // 13 result boxes: 1, eleven 0s and 1, matching boxes 0 and 12.
    EXPECT_TRUE(files.StoreCurrentViewRecord(true));
    EXPECT_EQ(model.Store.FrameViewRecord,
              QStringLiteral("R;100;340;50;80;12,5;1;0;0;0;0;0;0;0;0;0;0;0;1;"));
    model.View.BT_ListIndex = 2;
    EXPECT_TRUE(files.StoreCurrentViewRecord(true));
    EXPECT_EQ(model.Store.MemberViewRecords(1),
              QStringLiteral("E2;1,5;-2;45;1;2;3;4;7;1;1;0;0;0;0;0;0;0;0;0;0;0;1;"));
}

TEST_F(ViewRecordTest, ApplyingAMemberRecordSetsEveryControl)
{
    model.View.cbR = false;
    // Returns a new ViewState and leaves model.View alone. Fields 1 to 8 fill the start point, the
    // four view values and the frequency, and the stored ring flag sets cbR even though the
    // model's cbR is false.
    const std::optional<ViewState> applied = files.ViewFromRecord(1, false);
    ASSERT_TRUE(applied);
    const ViewState &view = *applied;
    EXPECT_EQ(view.rg_P, 1);
    EXPECT_EQ(QStringList({view.e_0x, view.e_0y, view.e_0z, view.e_01, view.e_02, view.e_03,
                           view.e_04, view.eW}),
              QStringList({"5", "-6", "90", "1", "2", "3", "4", "12,5"}));
    EXPECT_TRUE(view.cbR);
    std::array<bool, 13> boxes{};
    boxes[0] = boxes[12] = true;
    EXPECT_EQ(view.ResultCheckBoxes, boxes);
    // With the second argument true, eW comes from record field 8 ("7"); with false it keeps the
    // controls' "12,5".
    const std::optional<ViewState> withFrequency = files.ViewFromRecord(1, true);
    ASSERT_TRUE(withFrequency);
    EXPECT_EQ(withFrequency->eW, QStringLiteral("7"));
    // The model's own view stays as the window filled it.
    EXPECT_EQ(model.View.eW, QStringLiteral("12,5"));
    EXPECT_FALSE(model.View.cbR);
}

TEST_F(ViewRecordTest, ApplyingTheFrameRecordPrefersTheSavedOne)
{
    model.Store.FrameMode = true;
    model.View.cbR = true;
    // No frame record: nothing changes.
    const std::optional<ViewState> unchanged = files.ViewFromRecord(-1, true);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->e_01, QStringLiteral("100"));

    model.Store.FrameViewRecord = QStringLiteral("R;1;2;3;4;5;0;1;0;0;0;0;0;0;0;0;0;0;0;");
    model.Store.SavedFrameViewRecord = QStringLiteral("R;6;7;8;9;10;0;0;1;0;0;0;0;0;0;0;0;0;0;");
    // SavedFrameViewRecord wins over FrameViewRecord: e_01 to e_04 read "6" to "9", eW keeps
    // "12,5", and the boxes from field 6 on ("0;0;1;...") set only box 2.
    const std::optional<ViewState> view = files.ViewFromRecord(-1, false);
    ASSERT_TRUE(view);
    EXPECT_EQ(QStringList({view->e_01, view->e_02, view->e_03, view->e_04, view->eW}),
              QStringList({"6", "7", "8", "9", "12,5"}));
    EXPECT_FALSE(view->cbR);
    std::array<bool, 13> boxes{};
    boxes[2] = true;
    EXPECT_EQ(view->ResultCheckBoxes, boxes);
}

TEST_F(ViewRecordTest, ARecordThatCannotBeAppliedChangesNothing)
{
    model.Store.MemberViewRecords(1) =
        QStringLiteral("E1;0;0;0;x;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
    // The "x" in field 4 makes the record unusable, so the result is empty and no control is
    // touched.
    EXPECT_FALSE(files.ViewFromRecord(1, true));
    EXPECT_EQ(model.View.e_01, QStringLiteral("100"));
}

} // namespace
