// F11 writes the result file as the batch mode does, and refuses as it does:
// a result path that is a link is named and left alone, a file that cannot
// be written is shown with the system's reason (for a frame too, not only
// the frame calculation's general error), and the old file stays. The open
// command takes a file's kind from its own name, not its folder's.
#include "ProfileEditorLauncher.h"
#include "SmallDisk.h"
#include "support/MemberListFixture.h"
#include "support/WindowBench.h"

#include <QFileInfo>

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

using ResultFileRefusals = WindowBench;

TEST_F(ResultFileRefusals, F11NeverWritesThroughALink)
{
    for (const char *example : {"Cantilever.kzt", "TwoStoreyFrame.kztr"}) {
        SCOPED_TRACE(example);
        const QString name = QLatin1String(example);
        const QString base = name.left(name.lastIndexOf(u'.'));
        const QString project = CopyExample(name);
        const QString victim = folder.Path() + QStringLiteral("/victim-") + base;
        const QString link =
            folder.Path() + QStringLiteral("/data/") + base + QStringLiteral(".txt");
        {
            QFile file(victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("precious\n");
        }
        ASSERT_TRUE(QFile::link(victim, link));
        Open(project);
        {
            MessageBoxAnswerer ok(QMessageBox::Ok);
            Press(Qt::Key_F11);
            ASSERT_EQ(ok.Texts.size(), 1) << ok.Texts.join(" | ").toStdString();
            EXPECT_TRUE(ok.Texts[0].contains(link)) << ok.Texts[0].toStdString();
            EXPECT_TRUE(ok.Texts[0].contains(QStringLiteral("symbolic link")))
                << ok.Texts[0].toStdString();
        }
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), victim);
        EXPECT_EQ(Contents(victim), QByteArray("precious\n"));
        EXPECT_EQ(model.State.RunMode, RunInteractive);
        EXPECT_TRUE(form->isEnabled());
        CloseWindow();
    }
}

TEST_F(ResultFileRefusals, F11OnAFullDiskSaysSoAndKeepsTheOldFile)
{
    for (const char *example : {"Cantilever.kzt", "TwoStoreyFrame.kztr"}) {
        SCOPED_TRACE(example);
        SmallDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
        const QString name = QLatin1String(example);
        const QString base = name.left(name.lastIndexOf(u'.'));
        const QString project = disk.FilePath(name);
        const QString result = disk.FilePath(base + QStringLiteral(".txt"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") + name, project));
        {
            QFile old(result);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old results\n");
        }
        ASSERT_TRUE(disk.Fill());
        Open(project);
        {
            MessageBoxAnswerer ok(QMessageBox::Ok);
            Press(Qt::Key_F11);
            ASSERT_EQ(ok.Texts.size(), 1) << ok.Texts.join(" | ").toStdString();
            EXPECT_EQ(ok.Texts[0], result + QStringLiteral(": the file cannot be written (No "
                                                           "space left on device)"));
        }
        EXPECT_EQ(Contents(result), QByteArray("old results\n"));
        EXPECT_TRUE(form->isEnabled());
        CloseWindow();
    }
}

class RecordedLauncher : public ProfileEditorLauncher
{
public:
    int LaunchProfileEditor(ProfileCaller, const QString &fileToOpen) override
    {
        Files.append(fileToOpen);
        return ProfileEditorClosed;
    }
    QStringList Files;
};

// A project in a folder named like a profile is opened as a project; a
// profile in a folder named like a project goes to the profile editor.
TEST_F(ResultFileRefusals, TheOpenCommandTakesTheKindFromTheFileName)
{
    Open(QString());
    RecordedLauncher launcher;
    FormRegistry forms = dialogs->Dialogs.Registry();
    forms.ProfileEditor = &launcher;
    form->SetForms(forms);
    ScriptedFileDialogs files;
    form->SetFileDialogs(&files);

    const QString inProfileFolder = folder.Path() + QStringLiteral("/old.kztp.d/p.kzt");
    ASSERT_TRUE(QDir().mkpath(folder.Path() + QStringLiteral("/old.kztp.d")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/Cantilever.kzt"),
                            inProfileFolder));
    MessageBoxAnswerer unexpected(QMessageBox::No);
    files.OpenNames.push_back(inProfileFolder);
    form->sb_O->click();
    EXPECT_TRUE(launcher.Files.isEmpty());
    EXPECT_EQ(model.State.CurrentFileName, inProfileFolder);
    EXPECT_EQ(model.Store.MemberCount(), 1);

    // The last ".kzt" of the name decides: a project once named after a
    // profile is a project.
    const QString onceAProfile = folder.Path() + QStringLiteral("/a.KZTP.kzt");
    ASSERT_TRUE(QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/Cantilever.kzt"),
                            onceAProfile));
    files.OpenNames.push_back(onceAProfile);
    form->sb_O->click();
    EXPECT_TRUE(launcher.Files.isEmpty());
    EXPECT_EQ(model.State.CurrentFileName, onceAProfile);

    const QString profile = folder.Path() + QStringLiteral("/x.kzt.d/y.kztp");
    files.OpenNames.push_back(profile);
    form->sb_O->click();
    EXPECT_EQ(launcher.Files, QStringList{profile});
    EXPECT_TRUE(unexpected.Texts.isEmpty()) << unexpected.Texts.join(" | ").toStdString();
    form->SetFileDialogs(nullptr);
}

} // namespace
