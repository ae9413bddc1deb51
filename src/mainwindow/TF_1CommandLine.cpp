// The command line, taken at the first resize after the show: open and
// calculate a project, or run the batch mode that writes the result text
// file and ends; and the two starts of the profile editor.
#include "TF_1.h"

#include "EventGuard.h"
#include "Model.h"
#include "ProfileEditorLauncher.h"
#include "ScopedValue.h"

void TF_1::TakeCommandLine()
{
    const CommandLine &line = commandLine_;
    if (!line.HasArguments) return;
    ModelState &state = model_.State;
    captionSuffix_.clear();
    state.StartResultFileRun(line.IsBatch() ? RunBatch : RunInteractive, line.FileName);
    if (line.IsBatch()) {
        captionSuffix_ = line.CaptionSuffix;
        // Until the result file is written.
        exitCode_ = 1;
        EnterBatchLayout();
    }

    if (line.FileName.isEmpty()) {
        if (line.IsBatch())
            FinishBatch(false, options_.Arguments.value(0),
                        QStringLiteral("not a project file (*.kzt, *.kztr)"));
        return;
    }
    state.WorkDir = line.WorkDir;
    Open_KZT.InitialDir = line.WorkDir;
    Save_KZT.InitialDir = line.WorkDir;

    RunOutcome result;
    const bool ran = RunGuarded(host_, [&] { result = OpenAndCalculateProject(line.FileName); });
    // The title names what is open: nothing, when the project was refused
    // as it was read.
    const ModelStore &store = model_.Store;
    if (store.MemberCount() > 0 || store.FrameMode)
        setWindowTitle(line.CaptionFolder + QStringLiteral(" - ") + line.FileName + captionSuffix_);

    if (line.IsBatch()) {
        // An error has been written already by the guard.
        FinishBatch(ran && result.Done, line.FileName, ran ? result.Reason() : QString(),
                    ran && result.Told);
        return;
    }
    if (!result.Done && !result.Message.isEmpty() && !result.Told)
        Ask(result.Reason(), line.FileName, PromptButtons::Ok);
}

void TF_1::FinishBatch(bool resultWritten, const QString &subject, const QString &message,
                       bool told)
{
    // A notice that was the run's reason (the last line, held back) is said
    // once, as the reason under the file's name; any other keeps its line.
    if (!resultWritten && told) unattendedPrompt_.DropHeld();
    unattendedPrompt_.Flush();
    if (!resultWritten) {
        const QString why = message.isEmpty() ? QStringLiteral("no result file written") : message;
        unattendedPrompt_.ask(why, subject, PromptButtons::Ok);
        unattendedPrompt_.Flush();
    }
    exitCode_ = resultWritten ? 0 : 1;
    RequestExit();
}

void TF_1::RequestExit()
{
    if (exitRequested_) return;
    exitRequested_ = true;
    // The code is read when the event loop resumes, after the batch run has
    // decided it.
    QMetaObject::invokeMethod(
        this, [this] { exitHandler_(exitCode_); }, Qt::QueuedConnection);
}

void TF_1::FormActivate()
{
    if (profileExchange_.ProfileCallerMode != ProfileCaller::Alone || editorAloneStarted_) return;
    editorAloneStarted_ = true;
    {
        const ScopedValue locked(resizeLock_, true);
        // The main window stays out of sight while the editor runs alone.
        hide();
        forms_.ProfileEditor->LaunchProfileEditor(ProfileCaller::Alone,
                                                  profileExchange_.ProfileFileToOpen);
    }
    // Closing the editor ends the program.
    RequestExit();
}

void TF_1::sb_PClick()
{
    RunProfileEditor(QString());
}

void TF_1::RunProfileEditor(const QString &fileToOpen)
{
    const QPoint position = pos();
    const QSize size = this->size();
    hide();
    forms_.ProfileEditor->LaunchProfileEditor(ProfileCaller::MainWindow, fileToOpen);
    // At rest again, so that the window's own resizes act.
    profileExchange_.ProfileCallerMode = ProfileCaller::SectionDialog;
    profileExchange_.ProfileFileToOpen.clear();
    resize(size);
    move(position);
    show();
    sb_BClick();
}

void TF_1::sb_BClick()
{
    const ModelStore &store = model_.Store;
    if (store.MemberCount() == 0) return;
    if (store.FrameMode) {
        BT_ListClick();
        return;
    }
    ShowRunOutcome(session_.Recalculate(ReadViewState()));
}
