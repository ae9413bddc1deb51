// A frame too large for a calculation, opened from the command line in the
// window: the window says why and takes nothing of it over, so nothing is
// built, drawn or searched for joint candidates, and no project stays open
// whose save could write over the file.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"

#include <QGroupBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

TEST(OversizedProject, TheWindowSaysWhyAndTakesNothingOver)
{
    TempSettings settings;
    TempProgramFolder folder;
    QDir().mkpath(folder.Path() + QStringLiteral("/data"));
    const QString project = folder.Path() + QStringLiteral("/data/Columns.kztr");
    // A hundred clamped columns of 100,000 elements each.
    QFile fixture(QStringLiteral(STREVIK_TEST_DATA "/refused/Members100x100000.kztr"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray content = fixture.readAll();
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    Model &model = forms.TheModel();
    TF_1 &form = forms.F_1;
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    form.FormShow();

    ASSERT_EQ(answerer.Texts.size(), 1) << answerer.Texts.join(u'\n').toStdString();
    EXPECT_TRUE(answerer.Texts[0].startsWith(
        QStringLiteral("The frame of 100 members and 0 joints is too large for the memory a "
                       "calculation may take: it would need at least ")))
        << answerer.Texts[0].toStdString();
    EXPECT_EQ(answerer.Captions[0], project);

    EXPECT_EQ(model.Store.MemberCount(), 0);
    EXPECT_TRUE(model.Builder.NodeRecords.empty()) << "no member was built";
    EXPECT_TRUE(model.Store.JointCandidates.empty());
    EXPECT_TRUE(model.State.CurrentFileName.isEmpty()) << "a save would write over the file";
    EXPECT_FALSE(model.State.Modified);
    EXPECT_EQ(form.BT_List->count(), 0);
    EXPECT_FALSE(form.gB_1->isVisible());

    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
}

} // namespace
