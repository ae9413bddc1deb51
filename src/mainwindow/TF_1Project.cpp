// Opening a whole project and calculating it, as the command line does: the
// window takes over what was read (member list, view, comments, panels),
// the project is calculated, and the outcome tells a batch run how to end.
#include "TF_1.h"

#include "ControlCharacters.h"
#include "Model.h"
#include "NumberParse.h"
#include "RefusalTexts.h"
#include "ResourceBudget.h"
#include "TDEingabe.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <exception>
#include <optional>

ProjectRunResult TF_1::OpenAndCalculateProject(const QString &fileName)
{
    model_.Store.CurrentMember = 0;
    FillViewState();
    model_.Store.ResetModel(true);
    listCheckStates_.clear();
    const ProjectLoadResult read =
        model_.Files.LoadProject(fileName, LoadScope::WholeProject, FileFrequency::Apply);
    if (!read.Read) {
        // The message's caption names the file.
        const QString why =
            read.Error ? read.Error->Detail() : QStringLiteral("the file cannot be read");
        return {false, why, false};
    }

    if (RefuseOversizedProject()) return {false, sizeRefusal_, model_.State.RunMode != RunBatch};

    bool calculated = false;
    QString failure;
    try {
        ShowReadProject(read.View);
        calculated = CalculateOpenedProject();
    } catch (const std::exception &error) {
        failure = EscapeControlCharacters(QString::fromUtf8(error.what()));
    }
    return RunOutcome(calculated, failure);
}

bool TF_1::RefuseOversizedProject()
{
    ModelStore &store = model_.Store;
    ModelState &state = model_.State;
    if (!store.FrameMode) return false;
    const std::optional<QString> problem =
        FrameBudgetProblem(store, model_.Locale, state.LanguageIndex);
    if (!problem) return false;
    sizeRefusal_ = *problem;
    // The batch run says it once, as it ends.
    if (state.RunMode != RunBatch) Ask(sizeRefusal_, state.CurrentFileName, PromptButtons::Ok);
    // No project stays open whose save could write over the file.
    store.ResetModel(true);
    store.FrameMode = false;
    store.CurrentMember = 0;
    state.CurrentFileName.clear();
    state.Modified = false;
    FillMemberList();
    gB_1->hide();
    Kom->clear();
    ClearScheme(true);
    setWindowTitle(QStringLiteral("Strevik"));
    return true;
}

void TF_1::ShowReadProject(const ViewState &view, bool wholeProject)
{
    ModelStore &store = model_.Store;
    projectReadOnce_ = true;
    ClearPhaseImage();
    eW->setEnabled(false);
    // No maxima until the project is calculated.
    if (wholeProject)
        for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
            ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
    model_.State.GeometryChangeCode = 0;
    model_.State.GeometryChangeMember = 0;
    FillMemberList();
    // The controls as the read left them, and the model reads them back.
    ApplyViewState(view);
    FillViewState();
    // A frame shows its own comments; a member click shows a member's.
    if (store.FrameMode)
        ShowComments(store.ProjectComments);
    else if (store.MemberCount() > 0)
        ShowComments(store.MemberComments(0));

    gB_1->setEnabled(store.FrameMode);
    gB_1->setVisible(store.FrameMode);
    Realign();
    currentOx_ = TextToInteger(e_01->text());
    currentOy_ = TextToInteger(e_02->text());
    currentM_ = TextToInteger(e_03->text());
    repaint();

    if (store.FrameMode) {
        p_XYZ->show();
        p_Edit->setEnabled(false);
        LayoutResultsBox();
        return;
    }
    p_XYZ->hide();
    p_Edit->setEnabled(true);
    FillViewState();
    model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
}

bool TF_1::CalculateOpenedProject()
{
    // Only what the calculation asks counts as its reason for giving up.
    lastAskedText_.clear();
    FillViewState();
    if (model_.Store.FrameMode) return RefreshFrameView(true, 0);
    return model_.Beam.Recalculate();
}

ProjectRunResult TF_1::RunOutcome(bool calculated, const QString &failure) const
{
    const ModelState &state = model_.State;
    ProjectRunResult result;
    if (state.RunMode == RunBatch) {
        // The file beside this project, complete: nothing less counts.
        const ResultTextFile &file = model_.ResultFile;
        result.Ok = file.Written() &&
                    file.WrittenFileName() == ResultTextFile::ResultFileName(state.CurrentFileName);
    } else {
        result.Ok = calculated && failure.isEmpty();
    }
    if (result.Ok) return result;

    const QString &frameError = model_.Frame.LastError();
    if (model_.Store.FrameMode && !frameError.isEmpty()) {
        result.Message = frameError;
        result.Shown = frameError == lastAskedText_;
    } else if (!failure.isEmpty()) {
        result.Message = failure;
    } else if (!lastAskedText_.isEmpty()) {
        result.Message = lastAskedText_;
        result.Shown = true;
    } else if (!calculated && !model_.Store.FrameMode && model_.Beam.Built().LastElement <= 0) {
        // The one run that ends without a word: a beam without elements.
        result.Message = NoElementText(model_.State.LanguageIndex, model_.Store.CurrentMember);
    } else {
        result.Message = calculated ? QStringLiteral("no result file written")
                                    : QStringLiteral("the project could not be calculated");
    }
    return result;
}

void TF_1::ShowComments(const QStringList &lines)
{
    Kom->clear();
    // Stored lines carry a blank in front of the text.
    for (const QString &line : lines)
        if (!line.isEmpty()) Kom->appendPlainText(line.mid(1));
}

void TF_1::FillMemberList()
{
    BT_List->clear();
    const ModelStore &store = model_.Store;
    if (store.MemberCount() == 0) return;
    const auto addItem = [this](const QString &text) {
        auto *item = new QListWidgetItem(text, BT_List);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    };
    addItem(BT_List->toolTip());
    for (int k = 0; k < store.MemberCount(); ++k)
        if (FrameRun::IsListedMember(store.MemberViewRecords(k)))
            addItem(gB_1->toolTip() + u' ' + QString::number(k));
}
