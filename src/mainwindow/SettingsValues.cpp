/*
 * Turns the dialog's texts into what OK applies. All four view texts are parsed as integers before
 * anything is built. They are then kept as texts among the view defaults, and the first three also
 * become the integer Ox, Oy and M.
 */
#include "SettingsValues.h"

#include "NumberParse.h"

AppliedSettings SettingsFromDialog(const SettingsDialogValues &values)
{
    std::array<int32_t, 4> view{};
    // q is parsed here only so that a bad entry throws; only its text is used below.
    for (size_t i = 0; i < view.size(); ++i)
        view[i] = TextToInteger(values.View[i]);

    AppliedSettings applied;
    applied.Settings.WorkDir = values.WorkDir;
    ViewDefaultTexts &defaults = applied.Settings.ViewDefaults;
    // Every default before FirstIntegerViewDefault becomes "0"; the dialog's four texts follow
    // from that index on.
    for (int i = 0; i < FirstIntegerViewDefault; ++i)
        defaults[static_cast<size_t>(i)] = QStringLiteral("0");
    for (size_t i = 0; i < values.View.size(); ++i)
        defaults[FirstIntegerViewDefault + i] = values.View[i];
    applied.Settings.ResultColours = values.Colours;
    applied.Settings.DiagramPenWidth = values.WideLines ? 2 : 1;
    applied.Ox = view[0];
    applied.Oy = view[1];
    applied.M = view[2];
    applied.UiLanguage = values.UiLanguage;
    return applied;
}
