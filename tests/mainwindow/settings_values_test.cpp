// The settings dialog's OK as values: what the main window takes over and
// what the settings store keeps.
#include "NumberFormatError.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "SettingsValues.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

SettingsDialogValues DialogValues()
{
    // This is a full and valid set of values, so each test changes only the field it checks.
    SettingsDialogValues values;
    values.WorkDir = QStringLiteral("/data/projects/");
    values.View = {QStringLiteral("60"), QStringLiteral("400"), QStringLiteral("250"),
                   QStringLiteral("70")};
    // Every colour gets the same value, so any index can be checked.
    values.Colours.fill(0x123456);
    values.WideLines = true;
    values.UiLanguage = 3;
    return values;
}

TEST(SettingsFromDialog, TheStartPointGoesBackToZeroAndTheViewTakesTheDialogsValues)
{
    const AppliedSettings applied = SettingsFromDialog(DialogValues());
    // The first three texts are reset to "0", followed by the dialog's four view texts; Ox, Oy and
    // M take 60, 400 and 250, while "70" appears only as text.
    const ViewDefaultTexts expected{"0", "0", "0", "60", "400", "250", "70"};
    EXPECT_EQ(applied.Settings.ViewDefaults, expected);
    EXPECT_EQ(applied.Ox, 60);
    EXPECT_EQ(applied.Oy, 400);
    EXPECT_EQ(applied.M, 250);
    EXPECT_EQ(applied.Settings.WorkDir, QStringLiteral("/data/projects/"));
    EXPECT_EQ(applied.Settings.ResultColours[11], 0x123456u);
    // WideLines true gives a pen width of 2, and false gives 1.
    EXPECT_EQ(applied.Settings.DiagramPenWidth, 2);
    EXPECT_EQ(applied.UiLanguage, 3);

    SettingsDialogValues thin = DialogValues();
    thin.WideLines = false;
    EXPECT_EQ(SettingsFromDialog(thin).Settings.DiagramPenWidth, 1);
}

TEST(SettingsFromDialog, AViewValueThatIsNoIntegerIsRefused)
{
    // Four view fields times four non-integer texts makes 16 cases, each with every other field
    // valid.
    for (int i = 0; i < 4; ++i) {
        for (const char *text : {"", "-", "2.5", "x"}) {
            SettingsDialogValues values = DialogValues();
            values.View[static_cast<size_t>(i)] = QLatin1String(text);
            EXPECT_THROW(SettingsFromDialog(values), NumberFormatError) << i << " " << text;
        }
    }
}

// Only values the store holds already are replaced; nothing is added.
TEST(StoreExistingSettings, WritesOnlyTheValuesThatExist)
{
    TempSettings settings;
    {
        SettingsStore store;
        ASSERT_TRUE(store.IsOpen());
        store.WriteString(QStringLiteral("B_Dir"), QStringLiteral("/old/"));
        store.WriteString(QStringLiteral("eA_5"), QStringLiteral("100"));
        store.WriteInteger(QStringLiteral("R_Sp"), 1);
        store.WriteInteger(QStringLiteral("cb_Mk"), 0);
        store.WriteInteger(QStringLiteral("t_L"), 1);
    }
    const AppliedSettings applied = SettingsFromDialog(DialogValues());
    {
        SettingsStore store;
        StoreExistingSettings(store, applied.Settings, applied.UiLanguage);
    }
    SettingsStore store;
    EXPECT_EQ(store.ReadString(QStringLiteral("B_Dir")), QStringLiteral("/data/projects/"));
    // "250" is ViewDefaults entry 5 in the order "0","0","0","60","400","250","70".
    EXPECT_EQ(store.ReadString(QStringLiteral("eA_5")), QStringLiteral("250"));
    // R_Sp goes from 1 to the dialog's UiLanguage, 3.
    EXPECT_EQ(store.ReadInteger(QStringLiteral("R_Sp")), 3);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("cb_Mk")), 0x123456);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("t_L")), 2);
    // Names that were never written stay absent after the store call.
    for (const char *name : {"eA_0", "eA_3", "eA_6", "cb_Wn"})
        EXPECT_FALSE(store.ValueExists(QLatin1String(name))) << name;
}

} // namespace
