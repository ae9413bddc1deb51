// Which results the main window shows: only those of the model and the
// frequency it shows. A frame's results remember the frequency they were
// calculated at, and the calculate button calculates again when eW reads
// another; results that the model no longer stands behind (a refused run, an
// edit, a new project) leave the scheme, the captions, the results list and
// the player once the handler that dropped them has ended.
#include "TF_1.h"

#include "BeamRun.h"
#include "EventGuard.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "ScopedValue.h"
#include "TDEingabe.h"
#include "TSSS.h"
#include "WindowKeys.h"

#include <QCheckBox>
#include <algorithm>
#include <utility>

namespace {

// The frequency a text gives a run; none when the run would refuse it.
std::optional<double> FrequencyOf(const QString &text, const NumberLocale &locale)
{
    if (!BeamRun::IsValidNumberText(text, locale)) return std::nullopt;
    try {
        return ParseNumber(text, locale);
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
}

bool HasEntries(const std::vector<std::vector<TXYF>> &rows, int member)
{
    return member >= 0 && member < static_cast<int>(rows.size()) &&
           !rows[static_cast<size_t>(member)].empty();
}

} // namespace

void TF_1::NoteFrameFrequency()
{
    model_.State.NoteFrameFrequency(FrequencyOf(model_.View.eW, model_.Locale));
}

bool TF_1::FrameResultsAtShownFrequency() const
{
    const ModelState &state = model_.State;
    // Saving goes back to the master copy and drops them: they are calculated anew.
    if (!state.FrameResultsValid || !state.FrameResultsFrequency || !HoldsResults()) return false;
    const std::optional<double> shown = FrequencyOf(eW->text(), model_.Locale);
    return shown && *shown == *state.FrameResultsFrequency;
}

void TF_1::CalculateClick()
{
    const ModelStore &store = model_.Store;
    if (store.FrameMode && store.MemberCount() > 0 && !model_.State.MemberEditMode &&
        !FrameResultsAtShownFrequency()) {
        eWKeyDown(WindowKey::Enter);
        return;
    }
    sb_BClick();
}

bool TF_1::HoldsResults() const
{
    const ModelStore &store = model_.Store;
    const std::vector<std::vector<TXYF>> &rows = model_.Results.MemberResultSnapshots;
    if (!store.FrameMode || model_.State.MemberEditMode)
        return HasEntries(rows, store.CurrentMember);
    return std::any_of(rows.begin(), rows.end(),
                       [](const std::vector<TXYF> &row) { return !row.empty(); });
}

bool TF_1::ResultsBelongToModel() const
{
    const ModelState &state = model_.State;
    return model_.Store.FrameMode ? state.FrameResultsValid : state.Calculated;
}

bool TF_1::RunHandler(const std::function<void()> &work)
{
    bool ran = false;
    {
        const ScopedValue depth(handlerDepth_, handlerDepth_ + 1);
        ran = RunGuarded(host_, work);
    }
    // Events let through while a handler works (a frame calculation does)
    // leave the screen to that handler.
    if (handlerDepth_ == 0)
        RunGuarded(host_, [this] {
            DropStaleResults();
            RefillOpenResultsList();
        });
    return ran;
}

void TF_1::DropStaleResults()
{
    // A disabled window is calculating: its results are still to come.
    if (!isEnabled() || ResultsBelongToModel()) return;
    ResultSnapshots &results = model_.Results;
    results.Clear();
    results.StaticForceRotationResults.clear();
    results.StaticMomentDisplacementResults.clear();
    ShowNoResults();
}

void TF_1::ShowNoResults()
{
    ShowHintCaptions();
    ClearPhaseImage();
    forms_.SSS->ClearResultList();
    ResetOscillationPhase();
    if (!diagramsOnScheme_) return;
    if (model_.Store.FrameMode && !model_.State.MemberEditMode) {
        RedrawAllMembers();
    } else {
        FillViewState();
        DrawBeamScheme(1.0);
    }
    // A member the scheme does not show keeps no diagrams either.
    if (diagramsOnScheme_) ClearScheme(true);
}

void TF_1::RefillOpenResultsList()
{
    const bool due = std::exchange(resultsListDue_, false);
    TSSS *list = forms_.SSS;
    if (!list->isVisible()) return;
    if (model_.Store.FrameMode && !model_.State.MemberEditMode) {
        list->ClearResultList();
        return;
    }
    if (!due) return;
    FillViewState();
    list->RefillResultList(HoldsResults() ? model_.Beam.Built().LastElement : -1, false);
}

void TF_1::ShowHintCaptions()
{
    for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
        ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
}
