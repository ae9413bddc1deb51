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

// A hundred clamped columns of 100,000 elements each.
QByteArray HundredLongColumns()
{
    QByteArray text = "R;100;450;20;90;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n";
    for (int m = 0; m < 100; ++m)
        text += "#\nE1;" + QByteArray::number(2 * m) +
                ";0;90;100;450;20;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                "0;0;3;90;0;0;0;100000;7850;2.1e11;8.1e10;0;0;\n"
                "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
                "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
                "0;q;3;0;5000;0;\n";
    return text + "#0\n";
}

TEST(OversizedProject, TheWindowSaysWhyAndTakesNothingOver)
{
    TempSettings settings;
    TempProgramFolder folder;
    QDir().mkpath(folder.Path() + QStringLiteral("/data"));
    const QString project = folder.Path() + QStringLiteral("/data/Columns.kztr");
    const QByteArray content = HundredLongColumns();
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
