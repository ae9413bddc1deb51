// A new project empties the model and starts unsaved.
#include "Model.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs once with frame false and once with it true. Each run uses a fresh model that has read and
// calculated an example frame, so the stores, built scheme and results checked below have
// something to clear.
TEST(NewProject, EmptiesTheModelAndStartsUnsaved)
{
    for (const bool frame : {false, true}) {
        Model model;
        const ProjectLoadResult read =
            model.Files.OpenProject(QDir(ExamplesFolder()).filePath("TwoStoreyFrame.kztr"));
        ASSERT_TRUE(read.Read);
        model.View = read.View;
        ASSERT_TRUE(model.Beam.Recalculate());
        ASSERT_GT(model.Beam.Built().LastElement, 0);

        // From here the model must hold no members, views or built scheme. It must also read as an
        // unnamed, uncalculated and modified new project in the asked mode.
        model.NewProject(frame);
        EXPECT_EQ(model.Store.MemberCount(), 0);
        EXPECT_EQ(model.Store.MasterMemberCount(), 0);
        EXPECT_TRUE(model.Store.FrameViewRecord.isEmpty());
        EXPECT_EQ(model.Store.FrameMode, frame);
        EXPECT_EQ(model.Store.CurrentMember, 0);
        EXPECT_TRUE(model.State.CurrentFileName.isEmpty());
        EXPECT_FALSE(model.State.Calculated);
        EXPECT_TRUE(model.State.Modified);
        EXPECT_TRUE(model.State.NewProject);
        EXPECT_EQ(model.Beam.Built().LastElement, 0);
        EXPECT_TRUE(model.Beam.Built().Records.empty());
        EXPECT_TRUE(model.Results.MemberResultSnapshots.empty());
    }
}

} // namespace
