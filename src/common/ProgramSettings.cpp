/*
 * Reads settings from a SettingsStore at start-up. Each missing value is written with the caller's
 * current value, so the defaults fill the store on the first start. When the settings dialog
 * confirms, only values that already exist are written back. Stored view defaults from
 * FirstIntegerViewDefault on are checked with TextToInteger before they are taken.
 * ReadOrWriteStartupSettings and StoreExistingSettings return at once on a closed store; the
 * single-value functions do not check.
 */
#include "ProgramSettings.h"

#include "NumberFormatError.h"
#include "NumberParse.h"

namespace {

// Validity is whether TextToInteger throws; the parsed value is discarded, and blanks around the
// digits are allowed.
bool IsInteger(const QString &text)
{
    try {
        TextToInteger(text);
        return true;
    } catch (const NumberFormatError &) {
        return false;
    }
}

// The caller's value is both default and result: a stored value overwrites it, and a missing one
// is written from it.
void ReadOrWriteString(SettingsStore &store, const QString &name, QString &value)
{
    if (store.ValueExists(name))
        value = store.ReadString(name);
    else
        store.WriteString(name, value);
}

void ReadOrWriteInteger(SettingsStore &store, const QString &name, int32_t &value)
{
    if (!store.ValueExists(name)) {
        store.WriteInteger(name, value);
        return;
    }
    // When ReadInteger gives no value, the caller's value stays as it was and the store is left
    // unchanged.
    if (const auto stored = store.ReadInteger(name)) value = *stored;
}

void WriteExistingString(SettingsStore &store, const char *name, const QString &value)
{
    // Only replaces: a name absent from the store is not created.
    if (store.ValueExists(QLatin1String(name))) store.WriteString(QLatin1String(name), value);
}

void WriteExistingInteger(SettingsStore &store, const char *name, int32_t value)
{
    if (store.ValueExists(QLatin1String(name))) store.WriteInteger(QLatin1String(name), value);
}

} // namespace

ViewDefaultTexts DefaultViewTexts()
{
    ViewDefaultTexts texts;
    for (int i = 0; i < ViewDefaultCount; ++i)
        texts[static_cast<size_t>(i)] = QLatin1String(ViewDefaultValues[static_cast<size_t>(i)]);
    return texts;
}

int32_t ReadLanguageIndex(SettingsStore &store)
{
    const QString name = QLatin1String(LanguageValueName);
    if (!store.ValueExists(name)) {
        // The first read writes -1, so that StoreLanguageIndex, which only replaces, later finds a
        // value to replace.
        store.WriteInteger(name, -1);
        return -1;
    }
    return store.ReadInteger(name).value_or(-1);
}

void StoreLanguageIndex(SettingsStore &store, int32_t uiLanguage)
{
    const QString name = QLatin1String(LanguageValueName);
    if (store.ValueExists(name)) store.WriteInteger(name, uiLanguage);
}

void ReadOrWriteStartupSettings(SettingsStore &store, StartupSettings &settings)
{
    if (!store.IsOpen()) return;
    ReadOrWriteString(store, QLatin1String(WorkDirValueName), settings.WorkDir);
    for (int i = 0; i < ViewDefaultCount; ++i) {
        const QString name = QLatin1String(ViewDefaultNames[i]);
        // Read into a copy, so a stored text that fails the integer check leaves the default in
        // place while the store keeps that text.
        QString value = settings.ViewDefaults[i];
        ReadOrWriteString(store, name, value);
        // Ox, Oy, m and q are converted to integers; a bad stored text would
        // stop the start.
        if (i >= FirstIntegerViewDefault && !IsInteger(value)) continue;
        settings.ViewDefaults[i] = value;
    }
    for (int i = 0; i < ResultQuantityCount; ++i) {
        int32_t colour = static_cast<int32_t>(settings.ResultColours[i]);
        ReadOrWriteInteger(store, QLatin1String(ResultColourNames[i]), colour);
        // Colours pass through int32_t for the store, and the mask keeps the low 24 bits, so a
        // stored -1 reads as 0xFFFFFF.
        settings.ResultColours[i] = static_cast<uint32_t>(colour) & 0xFFFFFFu;
    }
    // The pen width is taken as stored, with no check against 1 or 2.
    ReadOrWriteInteger(store, QLatin1String(PenWidthValueName), settings.DiagramPenWidth);
}

void StoreWorkDir(SettingsStore &store, const QString &workDir)
{
    store.WriteString(QLatin1String(WorkDirValueName), workDir);
}

void StoreExistingSettings(SettingsStore &store, const StartupSettings &settings,
                           int32_t uiLanguage)
{
    if (!store.IsOpen()) return;
    WriteExistingString(store, WorkDirValueName, settings.WorkDir);
    for (int i = 0; i < ViewDefaultCount; ++i)
        WriteExistingString(store, ViewDefaultNames[i], settings.ViewDefaults[i]);
    // Written only where the value exists, as ReadLanguageIndex leaves it after the first start.
    WriteExistingInteger(store, LanguageValueName, uiLanguage);
    for (int i = 0; i < ResultQuantityCount; ++i)
        WriteExistingInteger(store, ResultColourNames[i],
                             static_cast<int32_t>(settings.ResultColours[i]));
    WriteExistingInteger(store, PenWidthValueName, settings.DiagramPenWidth);
}
