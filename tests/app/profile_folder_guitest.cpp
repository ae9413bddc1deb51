// The profile folder beside the program is made at start; when it cannot be,
// the start says so and goes on.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void UnwriteableFolderAt(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a file where the folder belongs");
}

TEST(ProfileFolder, IsMadeAtStart)
{
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(LanguageGerman, folder.Options());
    EXPECT_TRUE(QFileInfo(folder.Path() + "/T_Profile").isDir());
}

TEST(ProfileFolder, ThatCannotBeMadeIsReportedAndTheProgramGoesOn)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString profiles = folder.Path() + "/T_Profile";
    UnwriteableFolderAt(profiles);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    ProgramForms forms(LanguageEnglish, folder.Options());
    EXPECT_EQ(answerer.Texts,
              QStringList{"Verzeichnis " + profiles + " kann nicht erstellt werden"});
    EXPECT_EQ(answerer.Captions, QStringList{"Strevik"});
    EXPECT_FALSE(QFileInfo(profiles).isDir());

    forms.F_1.FormShow();
    EXPECT_TRUE(forms.F_1.isVisible());
    EXPECT_EQ(answerer.Texts.size(), 1);
}

// Nobody is there to answer in batch mode: no box waits.
TEST(ProfileFolder, ThatCannotBeMadeStopsNoBatchRun)
{
    TempSettings settings;
    TempProgramFolder folder;
    UnwriteableFolderAt(folder.Path() + "/T_Profile");
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    ProgramForms forms(-1, folder.Options({folder.Path() + "/a.kzt", "&"}));
    EXPECT_TRUE(answerer.Texts.isEmpty());
}

} // namespace
