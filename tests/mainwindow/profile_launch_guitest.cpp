// The main window opens the profile editor through the launcher and comes
// back where it was.
#include "Model.h"
#include "ProfileEditorLauncher.h"
#include "TF_1.h"
#include "support/MemberListFixture.h"
#include "support/StartupFixture.h"
#include "support/WindowDialogs.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// RecordedLauncher takes the profile editor's place: each launch records its mode, its file and
// whether the main window was visible at that moment, then returns ProfileEditorClosed at once, as
// if the user had closed the editor.
class RecordedLauncher : public ProfileEditorLauncher
{
public:
    explicit RecordedLauncher(TF_1 &window) : window_(window) {}

    int LaunchProfileEditor(ProfileCaller mode, const QString &fileToOpen) override
    {
        Modes.push_back(mode);
        Files.append(fileToOpen);
        // Visibility is read during the call, so the test can check that the window was hidden
        // while the editor ran.
        WindowVisible.push_back(window_.isVisible());
        return ProfileEditorClosed;
    }

    std::vector<ProfileCaller> Modes;
    QStringList Files;
    std::vector<bool> WindowVisible;

private:
    TF_1 &window_;
};

TEST(ProfileLaunch, TheProfileButtonOpensAnEmptyEditorAndTheWindowReturnsWhereItWas)
{
    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    ProfileExchange profiles;
    model.State.LanguageIndex = LanguageEnglish;
    TF_1 window(model, folder.Options(), profiles);
    RecordingDesktop desktop;
    WindowDialogs dialogs(window, model, profiles, desktop, folder.Options());
    RecordedLauncher launcher(window);
    FormRegistry forms = dialogs.Dialogs.Registry();
    // Only the profile editor entry is swapped, so the other forms stay as WindowDialogs
    // registered them.
    forms.ProfileEditor = &launcher;
    window.SetForms(forms);
    window.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A known position, settled by processing events, gives a frame geometry to compare with after
    // the editor returns.
    window.move(40, 60);
    QCoreApplication::processEvents();
    const QRect before = window.frameGeometry();

    window.sb_P->click();
    ASSERT_EQ(launcher.Modes.size(), 1u);
    EXPECT_EQ(launcher.Modes[0], ProfileCaller::MainWindow);
    EXPECT_EQ(launcher.Files, QStringList{QString()});
    EXPECT_EQ(launcher.WindowVisible, std::vector<bool>{false}) << "hidden meanwhile";
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry(), before) << "not with its top at its own height";
    EXPECT_EQ(profiles.ProfileCallerMode, ProfileCaller::SectionDialog) << "at rest again";

    // A profile file named to the open command goes to the editor.
    window.RunProfileEditor(folder.Path() + "/x.kztp");
    EXPECT_EQ(launcher.Files.back(), folder.Path() + "/x.kztp");
    EXPECT_TRUE(profiles.ProfileFileToOpen.isEmpty());

    // So does one chosen in the open dialog; the project stays as it was.
    ScriptedFileDialogs files;
    window.SetFileDialogs(&files);
    // The project's lines are taken before the open dialog, to show that choosing a profile there
    // leaves the project untouched.
    const QStringList projectBefore = model.Files.ProjectLines(-1, false);
    files.OpenNames.push_back(folder.Path() + "/y.KZTP");
    window.sb_O->click();
    // Three launches so far: the profile button, RunProfileEditor and the open dialog, whose
    // upper-case .KZTP still counts as a profile.
    ASSERT_EQ(launcher.Modes.size(), 3u);
    EXPECT_EQ(launcher.Modes.back(), ProfileCaller::MainWindow);
    EXPECT_EQ(launcher.Files.back(), folder.Path() + "/y.KZTP");
    EXPECT_EQ(model.Files.ProjectLines(-1, false), projectBefore);
    EXPECT_TRUE(model.State.CurrentFileName.isEmpty());
    window.SetFileDialogs(nullptr);
}

} // namespace
