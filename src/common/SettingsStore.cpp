#include "SettingsStore.h"

#include "NumberFormatError.h"
#include "NumberParse.h"

#include <QStringList>
#include <QVariant>

namespace {

// The INI reader takes an unquoted text with commas for a list; the value
// was one text when it was written.
QString VariantText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Strevik"),
                QStringLiteral("Strevik"))
{
    // A file that does not parse would be overwritten by the next write.
    open_ = settings_.status() == QSettings::NoError && settings_.isWritable();
    settings_.beginGroup(QLatin1String(SettingsKey));
}

SettingsStore::~SettingsStore()
{
    settings_.endGroup();
    if (open_) settings_.sync();
}

bool SettingsStore::ValueExists(const QString &name) const
{
    return open_ && settings_.contains(name);
}

QString SettingsStore::ReadString(const QString &name) const
{
    if (!ValueExists(name)) return {};
    return VariantText(settings_.value(name));
}

std::optional<int32_t> SettingsStore::ReadInteger(const QString &name) const
{
    if (!ValueExists(name)) return std::nullopt;
    try {
        return TextToInteger(VariantText(settings_.value(name)));
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
}

void SettingsStore::WriteString(const QString &name, const QString &value)
{
    if (open_) settings_.setValue(name, value);
}

void SettingsStore::WriteInteger(const QString &name, int32_t value)
{
    if (open_) settings_.setValue(name, value);
}
