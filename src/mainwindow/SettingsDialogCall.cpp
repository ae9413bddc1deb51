/*
 * Fills the settings dialog's controls from SettingsDialogValues, runs it through the given modal
 * call, and copies the controls back into the values only when the call returns 1, the result
 * taken as OK.
 */
#include "SettingsDialogCall.h"

#include "TDEingabe.h"
#include "TEinstellungen.h"

#include <QCheckBox>

bool RunSettingsDialog(TEinstellungen &dialog, const ModalCall &modal, SettingsDialogValues &values)
{
    const std::array<TDEingabe *, 4> edits{dialog.e_01, dialog.e_02, dialog.e_03, dialog.e_04};
    dialog.e_B->setText(values.WorkDir);
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(values.View[i]);
    dialog.cb_L->setChecked(values.WideLines);
    dialog.SetShownValues(values.Colours, values.UiLanguage);
    // Any other result returns before the values are touched.
    if (modal(dialog) != 1) return false;

    values.WorkDir = dialog.e_B->text();
    for (size_t i = 0; i < edits.size(); ++i)
        values.View[i] = edits[i]->text();
    values.Colours = dialog.SampleColours();
    values.WideLines = dialog.cb_L->isChecked();
    values.UiLanguage = dialog.UiLanguage();
    return true;
}
