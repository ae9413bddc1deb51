/*
 * Keeps the editor's seven messages in a static table of German, English and Russian texts, one
 * row per ProfileMessage value in enum order. ProfileMessageText picks the row by the enum's
 * integer value and the column by the language index, so the table rows and the enum must keep the
 * same order and count.
 */
#include "ProfileMessages.h"

#include "LanguageTexts.h"

#include <array>

namespace {

struct Texts
{
    QString German, English, Russian;
};

const std::array<Texts, 7> &Table()
{
    // Built once on the first call and kept for the program's life, so the references handed out
    // stay valid.
    static const std::array<Texts, 7> table{{
        {QStringLiteral("Querschnittsberechnung."), QStringLiteral("Cross-section calculation."),
         QStringLiteral("Рассяёт сечения.")},
        {QStringLiteral("Profil nicht berechnet."), QStringLiteral("Profile not calculated."),
         QStringLiteral("Профиль не посчитвн.")},
        {QStringLiteral("Tabelle korrigieren."), QStringLiteral("Correcting the table."),
         QStringLiteral("Откорректируйте таблицу.")},
        {QStringLiteral("Der Rückgabepunkt kann nicht entfernt werden."),
         QStringLiteral("The return point cannot be removed."),
         QStringLiteral("Точка возврата не удаляется.")},
        {QStringLiteral("Datentabelle geändert. Die Änderungen übernehmen?"),
         QStringLiteral("Data table changed. remember the changes?"),
         QStringLiteral("Изменена таблица данных профиля. Сохранить?")},
        {QStringLiteral("Typ wird nicht empfohlen."),
         QStringLiteral("This type is not recommended."), QStringLiteral("Тип не рекомендуется.")},
        {QStringLiteral("Das Vorhandensein geschlossener Bereiche deaktiviert"
                        " die Bestimmung des Torsionszentrums."),
         QStringLiteral("The presence of closed areas turns off the definition"
                        " of the Torsion Center"),
         QStringLiteral("Наличие замкнутых областей выключает определение ЦИ.")},
    }};
    return table;
}

} // namespace

const QString &ProfileMessageText(int uiLanguage, ProfileMessage message)
{
    // at() throws std::out_of_range for a value outside 0 to 6 rather than reading past the table.
    const Texts &texts = Table().at(static_cast<size_t>(message));
    switch (uiLanguage) {
    case LanguageGerman:
        return texts.German;
    case LanguageRussian:
        return texts.Russian;
    default:
        return texts.English;
    }
}
