// Opening a whole project and calculating it, as the command line does: the
// window takes over what was read (member list, view, comments, panels),
// the project is calculated, and the outcome tells a batch run how to end.
#include "TF_1.h"

#include "Model.h"
#include "NumberParse.h"
#include "TDEingabe.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <optional>

RunOutcome TF_1::OpenAndCalculateProject(const QString &fileName)
{
    listCheckStates_.clear();
    return session_.OpenAndCalculate(fileName, ReadViewState(), *this);
}

ViewState TF_1::ShowRead(const ViewState &read)
{
    // The session builds and draws the single beam.
    ShowReadProject(read, true, false);
    return ReadViewState();
}

bool TF_1::ShowRun(const RunOutcome &run)
{
    // The batch run says it once, as it ends.
    if (Unattended()) return false;
    return ShowRunOutcome(run);
}

void TF_1::ShowCalculated()
{
    if (model_.Store.FrameMode) ShowCalculatedFrame(0);
}

bool TF_1::ShowRefusedRead(const RunOutcome &run)
{
    // The batch run says it once, as it ends.
    const bool shown = model_.State.RunMode != RunBatch;
    if (shown) Ask(run.Message, run.Caption, PromptButtons::Ok);
    // The session took nothing of it over; nor does the window.
    FillMemberList();
    gB_1->hide();
    Kom->clear();
    ClearScheme(true);
    setWindowTitle(QStringLiteral("Strevik"));
    return shown;
}

bool TF_1::RefuseOversizedProject()
{
    const std::optional<RunOutcome> refused = session_.RefuseOversizedFrame();
    if (!refused) return false;
    ShowRefusedRead(*refused);
    return true;
}

bool TF_1::ShowRunOutcome(const RunOutcome &run)
{
    if (run.Done || run.Told || run.Message.isEmpty() || run.Caption.isEmpty()) return false;
    Ask(run.Message, run.Caption, PromptButtons::Ok);
    return true;
}

void TF_1::ShowReadProject(const ViewState &view, bool wholeProject, bool buildBeam)
{
    ModelStore &store = model_.Store;
    projectReadOnce_ = true;
    ClearPhaseImage();
    eW->setEnabled(false);
    // No maxima until the project is calculated.
    if (wholeProject)
        for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
            ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
    model_.State.ClearGeometryChange();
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
    if (!buildBeam) return;
    FillViewState();
    model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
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
