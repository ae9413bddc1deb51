/*
 * Checks the settings store and the program-settings helpers against a temporary ini file held by
 * TempSettings. SettingsStore keeps strings and integers under the SOFTWARE/Kolvar group, and the
 * tests close a store in an inner scope before opening another, so values are read back from the
 * file. ReadLanguageIndex, StoreLanguageIndex and ReadOrWriteStartupSettings all work through a
 * store. An unparseable file or unusable stored values leave the defaults in place, and the file
 * is not rewritten.
 */
#include "../mainwindow/support/StartupFixture.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(SettingsStore, KeepsStringsAndIntegersUnderTheProgramsKey)
{
    TempSettings settings;
    {
        // The store lives only in this scope, so it is closed before the file is checked and read
        // again below.
        SettingsStore store;
        ASSERT_TRUE(store.IsOpen());
        EXPECT_FALSE(store.ValueExists(QStringLiteral("B_Dir")));
        // An absent key reads as nullopt rather than 0, so a missing integer can be told from a
        // stored one.
        EXPECT_EQ(store.ReadInteger(QStringLiteral("R_Sp")), std::nullopt);
        store.WriteString(QStringLiteral("B_Dir"), QStringLiteral("/data/a,b"));
        store.WriteString(QStringLiteral("eA_0"), QStringLiteral("@1"));
        store.WriteInteger(QStringLiteral("cb_Mb"), 0xFE9770);
        store.WriteInteger(QStringLiteral("R_Sp"), -1);
    }
    ASSERT_TRUE(settings.Exists());
    // Another run reads the file afresh.
    QSettings raw(settings.IniFile(), QSettings::IniFormat);
    // Opening the raw file shows the group path the store puts before every key.
    EXPECT_TRUE(raw.contains(QStringLiteral("SOFTWARE/Kolvar/R_Sp")));

    SettingsStore store;
    EXPECT_EQ(store.ReadString(QStringLiteral("B_Dir")), QStringLiteral("/data/a,b"));
    EXPECT_EQ(store.ReadString(QStringLiteral("eA_0")), QStringLiteral("@1"));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("cb_Mb")), 0xFE9770);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("R_Sp")), -1);
    // A text is no integer.
    EXPECT_EQ(store.ReadInteger(QStringLiteral("B_Dir")), std::nullopt);
}

TEST(SettingsStore, AFileThatDoesNotParseIsNeitherReadNorWritten)
{
    TempSettings settings;
    QDir().mkpath(QFileInfo(settings.IniFile()).path());
    QFile file(settings.IniFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The last section header is never closed, so the file cannot be parsed; its bytes are
    // compared once the store is gone.
    const QByteArray broken = "[SOFTWARE]\nKolvar\\R_Sp=2\n[unclosed\n";
    file.write(broken);
    file.close();
    {
        SettingsStore store;
        EXPECT_FALSE(store.IsOpen());
        EXPECT_EQ(ReadLanguageIndex(store), -1);
        StartupSettings startup;
        startup.WorkDir = QStringLiteral("/keep");
        ReadOrWriteStartupSettings(store, startup);
        // A closed store reads nothing into the settings, so the field set beforehand survives.
        EXPECT_EQ(startup.WorkDir, QStringLiteral("/keep"));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Nothing was written back, not even defaults.
    EXPECT_EQ(file.readAll(), broken);
}

TEST(ProgramSettings, LanguageIndexIsWrittenWhenMissingAndReadWhenThere)
{
    TempSettings settings;
    struct Case
    {
        const char *stored; // nullptr: missing
        int expected;
    };
    // Only text that parses as an integer counts: 7 is returned as it stands, while abc and the
    // empty text give -1, like a missing key.
    const Case cases[] = {{nullptr, -1}, {"2", 2}, {"3", 3}, {"7", 7}, {"abc", -1}, {"", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        {
            QSettings raw(settings.IniFile(), QSettings::IniFormat);
            // Each case clears the key first, since the previous case may have left a value
            // behind.
            raw.remove(QStringLiteral("SOFTWARE/Kolvar/R_Sp"));
            if (c.stored) raw.setValue(QStringLiteral("SOFTWARE/Kolvar/R_Sp"), c.stored);
        }
        SettingsStore store;
        EXPECT_EQ(ReadLanguageIndex(store), c.expected);
        // Even the missing case ends with the key present, so ReadLanguageIndex writes it when it
        // is absent.
        EXPECT_TRUE(store.ValueExists(QStringLiteral("R_Sp")));
    }
}

TEST(ProgramSettings, LanguageIndexIsOnlyReplacedWhenItExists)
{
    TempSettings settings;
    {
        SettingsStore store;
        StoreLanguageIndex(store, 2);
        // With no stored key, StoreLanguageIndex writes nothing; once -1 exists, it is replaced by
        // 3.
        EXPECT_FALSE(store.ValueExists(QStringLiteral("R_Sp")));
        store.WriteInteger(QStringLiteral("R_Sp"), -1);
        StoreLanguageIndex(store, 3);
    }
    SettingsStore store;
    EXPECT_EQ(store.ReadInteger(QStringLiteral("R_Sp")), 3);
}

TEST(ProgramSettings, BadStoredValuesKeepTheirDefaults)
{
    TempSettings settings;
    {
        SettingsStore store;
        store.WriteString(QStringLiteral("eA_0"), QStringLiteral("2,5"));
        store.WriteString(QStringLiteral("eA_3"), QStringLiteral("abc"));
        store.WriteString(QStringLiteral("eA_4"), QStringLiteral("200"));
        store.WriteString(QStringLiteral("eA_5"), QStringLiteral("1.5"));
        store.WriteString(QStringLiteral("eA_6"), QString());
        store.WriteString(QStringLiteral("cb_Vb"), QStringLiteral("red"));
        store.WriteString(QStringLiteral("t_L"), QStringLiteral("2x"));
    }
    StartupSettings startup;
    // Defaults are set first, because reading only overwrites fields whose stored text is usable.
    for (int i = 0; i < ViewDefaultCount; ++i)
        startup.ViewDefaults[i] = QLatin1String(ViewDefaultValues[i]);
    {
        SettingsStore store;
        ReadOrWriteStartupSettings(store, startup);
    }
    // eA_0 takes 2,5 and eA_4 takes 200, but abc, 1.5 and the empty text leave 100, 100 and 90.
    EXPECT_EQ(startup.ViewDefaults[0], QStringLiteral("2,5"));
    EXPECT_EQ(startup.ViewDefaults[3], QStringLiteral("100"));
    EXPECT_EQ(startup.ViewDefaults[4], QStringLiteral("200"));
    EXPECT_EQ(startup.ViewDefaults[5], QStringLiteral("100"));
    EXPECT_EQ(startup.ViewDefaults[6], QStringLiteral("90"));
    EXPECT_EQ(startup.ResultColours[1], DefaultResultColours[1]);
    EXPECT_EQ(startup.DiagramPenWidth, 1);
    // The store is left as the user wrote it.
    SettingsStore store;
    // Rejected values stay in the file as written; they are not replaced by the defaults.
    EXPECT_EQ(store.ReadString(QStringLiteral("eA_3")), QStringLiteral("abc"));
    EXPECT_EQ(store.ReadString(QStringLiteral("cb_Vb")), QStringLiteral("red"));
}

} // namespace
