// The program's settings: one key of named string and integer values in an
// INI file under the user's configuration folder (it follows
// XDG_CONFIG_HOME). A store is opened, used and closed within one handler.
#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>

// The key every value lives in.
inline constexpr char SettingsKey[] = "SOFTWARE/Kolvar";

class SettingsStore
{
public:
    // Opens the key, creating it when missing.
    SettingsStore();
    // Writes what changed.
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // False when the file cannot be read or written: then nothing should be
    // read from or written to it, and every value keeps its default.
    bool IsOpen() const { return open_; }
    QString FileName() const { return settings_.fileName(); }

    bool ValueExists(const QString &name) const;
    // Empty when missing.
    QString ReadString(const QString &name) const;
    // Nothing when missing or when the stored text is not a whole 32-bit integer.
    std::optional<int32_t> ReadInteger(const QString &name) const;
    void WriteString(const QString &name, const QString &value);
    void WriteInteger(const QString &name, int32_t value);

private:
    QSettings settings_;
    bool open_ = false;
};
