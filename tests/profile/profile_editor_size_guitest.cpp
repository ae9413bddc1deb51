// Profiles of many points in the editor: one too large for the memory a
// calculation may take is refused from its text, however it is opened,
// before a row is built; one that fits has its point table built once.
#include "CellGrid.h"
#include "TDEingabe.h"
#include "support/EditorBench.h"

#include <QChildEvent>
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString TooLarge = QStringLiteral(
    "The profile (points: 21400, fragments: 1) is too large for the memory the profile editor "
    "may take to show it: its table would need at least 1025 MB, and 1024 MB are allowed");

TEST(ProfileEditorSize, AProfileTooLargeIsRefusedBeforeARowIsBuilt)
{
    const QStringList large = StraightProfile(21399);
    {
        SCOPED_TRACE("alone, as the command line starts it");
        EditorBench bench;
        const QString file = bench.File("Large.kztp");
        WriteLines(file, large);
        const QByteArray bytes = FileBytes(file);
        bench.Show(ProfileCaller::Alone, file);
        ASSERT_EQ(bench.host.Messages.size(), 1u);
        EXPECT_EQ(bench.host.Messages[0].first, file + QStringLiteral(": ") + TooLarge);
        EXPECT_EQ(bench.Profile().FragmentCount(), 0);
        EXPECT_EQ(bench.editor.sb_S->RowCount(), 0);
        EXPECT_EQ(bench.editor.windowTitle(), "Profil");
        EXPECT_EQ(FileBytes(file), bytes);
    }
    {
        SCOPED_TRACE("the open command, over a profile shown");
        EditorBench bench;
        const QString shown = bench.File("Rectangle.kztp");
        WriteLines(shown, RectangleText());
        bench.Show(ProfileCaller::MainWindow, shown);
        const QString file = bench.File("Large.kztp");
        WriteLines(file, large);
        bench.host.OpenNames.push_back(file);
        bench.editor.sb_OpenClick();
        ASSERT_EQ(bench.host.Messages.size(), 1u);
        EXPECT_EQ(bench.host.Messages[0].first, file + QStringLiteral(": ") + TooLarge);
        EXPECT_EQ(bench.editor.windowTitle(), "Profil - " + shown);
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        EXPECT_EQ(bench.Profile().PointTables[0].size(), 5u);
        EXPECT_EQ(bench.editor.sb_S->RowCount(), 5);
        EXPECT_EQ(bench.editor.Document().ProfileFileName, shown);
    }
    {
        SCOPED_TRACE("a section's profile text");
        EditorBench bench;
        bench.exchange.ProfileText = QStringList{"~0.00;0.000;0.000;0;1"} + large;
        bench.Show(ProfileCaller::SectionDialog);
        ASSERT_EQ(bench.host.Messages.size(), 1u);
        EXPECT_EQ(bench.host.Messages[0].first, QStringLiteral("ProfileText: ") + TooLarge);
        // A new profile in its place, as for any text that does not read.
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        EXPECT_EQ(bench.Profile().PointTables[0].size(), 1u);
    }
}

// Counts the rows a grid takes in; a row is not yet a whole QFrame when its
// grid is told.
class RowCounter : public QObject
{
public:
    int Rows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded &&
            static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++Rows;
        return false;
    }
};

TEST(ProfileEditorSize, OpeningBuildsThePointTableOnce)
{
    EditorBench bench;
    const QString file = bench.File("Points300.kztp");
    WriteLines(file, StraightProfile(299));
    RowCounter counter;
    bench.editor.sb_S->widget()->installEventFilter(&counter);
    bench.Show(ProfileCaller::Alone, file);
    ASSERT_TRUE(bench.host.Messages.empty());
    EXPECT_EQ(bench.editor.sb_S->RowCount(), 300);
    // Not a first copy beside it until the event loop takes that away.
    EXPECT_EQ(counter.Rows, 300);
    ASSERT_TRUE(bench.Find<TDEingabe>("eS_2991"));
    EXPECT_EQ(bench.Find<TDEingabe>("eS_2991")->text(), "49");
    EXPECT_EQ(bench.Find<TDEingabe>("eS_2992")->text(), "5");
    ASSERT_TRUE(bench.Find<QLabel>("pe_s299"));
    EXPECT_EQ(bench.Find<QLabel>("pe_s299")->text(), "299");
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_2991")->isVisible());
}

} // namespace
