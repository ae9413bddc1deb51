#include "LanguageTexts.h"

#include <array>

namespace {

using TextTriple = std::array<QString, 3>;

// German, English, Russian; the letters that stand in for umlauts are part
// of the program's texts and stay as they are. Entries 41, 46 and 68 are
// not used.
const std::array<TextTriple, LanguageTextCount> &Table()
{
    static const std::array<TextTriple, LanguageTextCount> table{{
        {QStringLiteral("Anfangsposition"), QStringLiteral("Start position"),
         QStringLiteral("Начальная позиция")},                                       // 0
        {QStringLiteral("Rahmen"), QStringLiteral("Frame"), QStringLiteral("Рама")}, // 1
        {QStringLiteral("B_Teil"), QStringLiteral("Beam"), QStringLiteral("Балка")}, // 2
        {QStringLiteral("Alle"), QStringLiteral("All"), QStringLiteral("Все")},      // 3
        {QStringLiteral("Kommentar"), QStringLiteral("Comment"),
         QStringLiteral("Комментарий")},                                                    // 4
        {QStringLiteral("Bearbeiten"), QStringLiteral("Edit"), QStringLiteral("Изменить")}, // 5
        {QStringLiteral("Zurьck"), QStringLiteral("Back"), QStringLiteral("Назад")},        // 6
        {QStringLiteral("Berechnen"), QStringLiteral("Calculate"),
         QStringLiteral("Рассчитать")},                                                     // 7
        {QStringLiteral("Neu"), QStringLiteral("New"), QStringLiteral("Новый")},            // 8
        {QStringLiteral("Цffnen"), QStringLiteral("Open"), QStringLiteral("Открыть")},      // 9
        {QStringLiteral("Speichern"), QStringLiteral("Save"), QStringLiteral("Запомнить")}, // 10
        {QStringLiteral("Ergebnisse"), QStringLiteral("Results"),
         QStringLiteral("Результаты")},                                                       // 11
        {QStringLiteral("Belastung"), QStringLiteral("Load"), QStringLiteral("Нагрузка")},    // 12
        {QStringLiteral("A und S"), QStringLiteral("A and S"), QStringLiteral(" А и S")},     // 13
        {QStringLiteral("nur S"), QStringLiteral("only S"), QStringLiteral("только S")},      // 14
        {QStringLiteral("nur A"), QStringLiteral("only A"), QStringLiteral("только A")},      // 15
        {QStringLiteral("Frequenz"), QStringLiteral("Frequency"), QStringLiteral("Частота")}, // 16
        {QStringLiteral("Kreis"), QStringLiteral("Ring"), QStringLiteral("Кольцо")},          // 17
        {QStringLiteral("Neue erstellen"), QStringLiteral("Create new"),
         QStringLiteral("Создать новую")}, // 18
        {QStringLiteral("Von Datei laden"), QStringLiteral("Load from file"),
         QStringLiteral("Загрузить из файла")},                                             // 19
        {QStringLiteral("Loschen"), QStringLiteral("Delete"), QStringLiteral("Удалить")},   // 20
        {QStringLiteral("Kopieren"), QStringLiteral("Copy"), QStringLiteral("Копировать")}, // 21
        {QStringLiteral("Einfugen"), QStringLiteral("Paste"), QStringLiteral("Внести")},    // 22
        {QStringLiteral("In Datei speichern"), QStringLiteral("Save to file"),
         QStringLiteral("Записать в файл")},                                                // 23
        {QStringLiteral("Abschnitt"), QStringLiteral("Sector"), QStringLiteral("Участок")}, // 24
        {QStringLiteral("Querschnitt"), QStringLiteral("Cross-section"),
         QStringLiteral("Поперечное сечение")},                                           // 25
        {QStringLiteral("Stьtzen"), QStringLiteral("Supports"), QStringLiteral("Опоры")}, // 26
        {QStringLiteral("Konzentrierte Massen"), QStringLiteral("Concentrated weight"),
         QStringLiteral("Сосредоточенные массы")}, // 27
        {QStringLiteral("Dдmpfung"), QStringLiteral("Damping"),
         QStringLiteral("Демпфирование")}, // 28
        {QStringLiteral("Eigenschaften"), QStringLiteral("Properties"),
         QStringLiteral("Свойства")}, // 29
        {QStringLiteral("Profileeditor"), QStringLiteral("Profile editor"),
         QStringLiteral("Редактор профиля")},                                                // 30
        {QStringLiteral("Abbrechen"), QStringLiteral("Cancel"), QStringLiteral("Отменить")}, // 31
        {QStringLiteral("Veranderlich"), QStringLiteral("Variable"),
         QStringLiteral("Переменный")},                                                        // 32
        {QStringLiteral("Lдnge"), QStringLiteral("Length"), QStringLiteral("Длина")},          // 33
        {QStringLiteral("Wende um"), QStringLiteral("To turn"), QStringLiteral("Повернуть")},  // 34
        {QStringLiteral("Elemente"), QStringLiteral("Elements"), QStringLiteral("Элементов")}, // 35
        {QStringLiteral("Radius"), QStringLiteral("Radius"), QStringLiteral("Радиус")},        // 36
        {QStringLiteral("Kreisbogen"), QStringLiteral("Arc"), QStringLiteral("Дуга")},         // 37
        {QStringLiteral("Wichte"), QStringLiteral("Density"), QStringLiteral("Плотность")},    // 38
        {QStringLiteral("Dдmpfung E,D"), QStringLiteral("Decrement E,D"),
         QStringLiteral("Потери E,D")}, // 39
        {QStringLiteral("Material Daten"), QStringLiteral("Material data"),
         QStringLiteral("Материал")}, // 40
        {},                           // 41
        {QStringLiteral("Entfernung von Bestandteilsanfang"),
         QStringLiteral("Distance from start of component"),
         QStringLiteral("Расстояние от начала участка")}, // 42
        {QStringLiteral("Einstellungen"), QStringLiteral("Settings"),
         QStringLiteral("Установки")}, // 43
        {QStringLiteral("Arbeit - Directory"), QStringLiteral("Work - Directory"),
         QStringLiteral("Рабочий латалог")},                                           // 44
        {QStringLiteral("Farben"), QStringLiteral("Colors"), QStringLiteral("Цвета")}, // 45
        {},                                                                            // 46
        {QStringLiteral("Дnderungen in "), QStringLiteral("Save changes in "),
         QStringLiteral("Запомнить изменения в ")},                                   // 47
        {QStringLiteral(" speichern ?"), QStringLiteral(" ?"), QStringLiteral(" ?")}, // 48
        {QStringLiteral("Daten sind geдndert"), QStringLiteral("Data changed"),
         QStringLiteral("Данные изменены")}, // 49
        {QStringLiteral("Der Balken hat ein Bestandteil ohne Elastisitat"),
         QStringLiteral("The bar has a part without elasticity"),
         QStringLiteral("Один из участков не имеет жёсткости")}, // 50
        {QStringLiteral("Der Balken tragt keine Belastung"), QStringLiteral("Beam has no load "),
         QStringLiteral("У балки нет нагрузки")}, // 51
        {QStringLiteral("Der Balken hat nicht genug Stutzen"),
         QStringLiteral("The Beam supports is not enough"),
         QStringLiteral("У балки недостаточно опор")}, // 52
        {QStringLiteral("Bitte prьfen"), QStringLiteral("Please check"),
         QStringLiteral("Проверьте")}, // 53
        {QStringLiteral("Der Balken stimmt der begrif \"Ring\" nicht. Korrekturen vornehmen."),
         QStringLiteral("The bar is not correct, the term \"ring\". To make corrections."),
         QStringLiteral("Балка не соответствует понятию \"кольцо\". Внести исправления.")}, // 54
        {QStringLiteral("Ьberprьfen Sie die ьbereinstimmung der Start- und Endpunkte"),
         QStringLiteral("Check the coincidence of the start and end points"),
         QStringLiteral("Проверьте совпадение начальной и конечной точек")},           // 55
        {QStringLiteral("Gelenk"), QStringLiteral("Joint"), QStringLiteral("Шарнир")}, // 56
        {QStringLiteral("   entfernen"), QStringLiteral("   delete"),
         QStringLiteral("   удалить")}, // 57
        {QStringLiteral("   kopieren"), QStringLiteral("   copy"),
         QStringLiteral("   копировать")}, // 58
        {QStringLiteral("   in eine separate Datei kopieren"),
         QStringLiteral("   to a separate file copy"),
         QStringLiteral("   в отдельный файл копировать")}, // 59
        {QStringLiteral(" Keine kopierten Daten."), QStringLiteral(" No copied data."),
         QStringLiteral(" Нет скопированных данных.")}, // 60
        {QStringLiteral(" Scharnierdaten konnen verloren gehen."),
         QStringLiteral(" Hinge data may be lost."),
         QStringLiteral(" Данные шарниров могут быть утеряны.")}, // 61
        {QStringLiteral(" Kein Taskname und/oder de Berechnung noch nicht durchgefuhrt."),
         QStringLiteral(" No Taskname and/or Calculation not yet performed."),
         QStringLiteral(" Нет имени задачи и/или расчёт ещё не проведён.")}, // 62
        {QStringLiteral("Die Verwendung von negativen Werten fur die Langen von Teilen der "
                        "Konstruktion ist nicht zulassig und kann zu Fehlern fuhren. Eine mogliche "
                        "Korrektur wird durchgefuhrt."),
         QStringLiteral(
             "The use of negative values for the lengths of parts of the construct is not allowed "
             "and may lead to errors. A possible correction will be performed."),
         QStringLiteral(
             "Использование отрицательных величин для длин УЧАСТКОВ конструкции недопустимо и "
             "может привести к ошибкам. Будет проведена ВОЗМОЖНАЯ коррекция задания.")}, // 63
        {QStringLiteral(" Die verwendete Dateiversion (*.kztr) ist zu veraltet. Sie mussen alle GL "
                        "aktualisieren."),
         QStringLiteral(
             " The file version used (*.kztr) is too outdated.  You will have to update all GL."),
         QStringLiteral(" Используемая версия файла (*.kztr) слишком устарела. Вам придётся "
                        "обновить все GL")}, // 64
        {QStringLiteral(" GL erstallen."), QStringLiteral(" Create GL."),
         QStringLiteral(" Создать GL.")}, // 65
        {QStringLiteral("Bearbeiten."), QStringLiteral(" Edit."),
         QStringLiteral(" Редактировать")},                                                    // 66
        {QStringLiteral(" Delete."), QStringLiteral(" Remove."), QStringLiteral(" Удалить.")}, // 67
        {},                                                                                    // 68
        {QStringLiteral(" Korrigieren."), QStringLiteral(" Сorrect ."),
         QStringLiteral(" Поправить.")}, // 69
        {QStringLiteral("Balkenabschnitt"), QStringLiteral("Beam section"),
         QStringLiteral("Участок")}, // 70
    }};
    return table;
}

} // namespace

const QString &LanguageText(int uiLanguage, int entry)
{
    static const QString none;
    if (entry < 0 || entry >= LanguageTextCount) return none;
    const bool known = uiLanguage >= LanguageGerman && uiLanguage <= LanguageRussian;
    const int column = (known ? uiLanguage : LanguageEnglish) - 1;
    return Table()[static_cast<size_t>(entry)][static_cast<size_t>(column)];
}
