/*
 * Holds every interface text of the program in German, English and Russian in one table, which is
 * built on first use. LanguageText finds an entry by binary search on the numeric value of its id
 * and picks the column for the language. An unknown language falls back to English, and an id
 * missing from the table gives a shared empty string. AllTextIds lists the ids in table order for
 * code that must walk all of them. Texts with %1, %2 and so on hold numbered placeholders that
 * this code leaves untouched.
 */
#include "LanguageTexts.h"

#include <algorithm>
#include <array>

namespace {

// One row of the table: an id and its text in each of the three languages.
struct Entry
{
    TextId Id;
    // The column order must match LanguageText, which reads column language index minus one.
    std::array<QString, 3> Texts; // German, English, Russian
};

// In the order of their numbers. German and English are written in Latin
// letters with the German umlauts; some English texts keep the program's own
// wording.
const std::vector<Entry> &Table()
{
    // A function-local static, so the table is built once on the first call, even when several
    // threads race to it, and it lives to the end of the program. References into it therefore
    // stay valid. The binary search in LanguageText needs these rows in strictly ascending numeric
    // order of Id. A row placed out of order may not be found, and its texts then read as the
    // empty string.
    static const std::vector<Entry> table{
        {TextId::StartPosition,
         {QStringLiteral("Anfangsposition"), QStringLiteral("Start position"),
          QStringLiteral("Начальная позиция")}},
        {TextId::MemberListTitle,
         {QStringLiteral("Rahmen"), QStringLiteral("Frame"), QStringLiteral("Рама")}},
        {TextId::MemberPrefix,
         {QStringLiteral("B_Teil"), QStringLiteral("Beam"), QStringLiteral("Балка")}},
        {TextId::AllMembers,
         {QStringLiteral("Alle"), QStringLiteral("All"), QStringLiteral("Все")}},
        {TextId::Comment,
         {QStringLiteral("Kommentar"), QStringLiteral("Comment"), QStringLiteral("Комментарий")}},
        {TextId::EditSections,
         {QStringLiteral("Bearbeiten"), QStringLiteral("Edit"), QStringLiteral("Изменить")}},
        {TextId::Back, {QStringLiteral("Zurück"), QStringLiteral("Back"), QStringLiteral("Назад")}},
        {TextId::Calculate,
         {QStringLiteral("Berechnen"), QStringLiteral("Calculate"), QStringLiteral("Рассчитать")}},
        {TextId::NewProject,
         {QStringLiteral("Neu"), QStringLiteral("New"), QStringLiteral("Новый")}},
        {TextId::Open,
         {QStringLiteral("Öffnen"), QStringLiteral("Open"), QStringLiteral("Открыть")}},
        {TextId::Save,
         {QStringLiteral("Speichern"), QStringLiteral("Save"), QStringLiteral("Запомнить")}},
        {TextId::Results,
         {QStringLiteral("Ergebnisse"), QStringLiteral("Results"), QStringLiteral("Результаты")}},
        {TextId::Load,
         {QStringLiteral("Belastung"), QStringLiteral("Load"), QStringLiteral("Нагрузка")}},
        {TextId::StaticAndHarmonic,
         {QStringLiteral("A und S"), QStringLiteral("A and S"), QStringLiteral(" А и S")}},
        {TextId::StaticOnly,
         {QStringLiteral("nur S"), QStringLiteral("only S"), QStringLiteral("только S")}},
        {TextId::HarmonicOnly,
         {QStringLiteral("nur A"), QStringLiteral("only A"), QStringLiteral("только A")}},
        {TextId::Frequency,
         {QStringLiteral("Frequenz"), QStringLiteral("Frequency"), QStringLiteral("Частота")}},
        {TextId::Ring, {QStringLiteral("Kreis"), QStringLiteral("Ring"), QStringLiteral("Кольцо")}},
        {TextId::CreateMember,
         {QStringLiteral("Neue erstellen"), QStringLiteral("Create new"),
          QStringLiteral("Создать новую")}},
        {TextId::LoadMembersFromFile,
         {QStringLiteral("Von Datei laden"), QStringLiteral("Load from file"),
          QStringLiteral("Загрузить из файла")}},
        {TextId::Delete,
         {QStringLiteral("Löschen"), QStringLiteral("Delete"), QStringLiteral("Удалить")}},
        {TextId::Copy,
         {QStringLiteral("Kopieren"), QStringLiteral("Copy"), QStringLiteral("Копировать")}},
        {TextId::Paste,
         {QStringLiteral("Einfügen"), QStringLiteral("Paste"), QStringLiteral("Внести")}},
        {TextId::SaveToFile,
         {QStringLiteral("In Datei speichern"), QStringLiteral("Save to file"),
          QStringLiteral("Записать в файл")}},
        {TextId::Sector,
         {QStringLiteral("Abschnitt"), QStringLiteral("Sector"), QStringLiteral("Участок")}},
        {TextId::CrossSection,
         {QStringLiteral("Querschnitt"), QStringLiteral("Cross-section"),
          QStringLiteral("Поперечное сечение")}},
        {TextId::Supports,
         {QStringLiteral("Stützen"), QStringLiteral("Supports"), QStringLiteral("Опоры")}},
        {TextId::ConcentratedMasses,
         {QStringLiteral("Konzentrierte Massen"), QStringLiteral("Concentrated weight"),
          QStringLiteral("Сосредоточенные массы")}},
        {TextId::Damping,
         {QStringLiteral("Dämpfung"), QStringLiteral("Damping"), QStringLiteral("Демпфирование")}},
        {TextId::Properties,
         {QStringLiteral("Eigenschaften"), QStringLiteral("Properties"),
          QStringLiteral("Свойства")}},
        {TextId::ProfileEditor,
         {QStringLiteral("Profileeditor"), QStringLiteral("Profile editor"),
          QStringLiteral("Редактор профиля")}},
        {TextId::Cancel,
         {QStringLiteral("Abbrechen"), QStringLiteral("Cancel"), QStringLiteral("Отменить")}},
        {TextId::Variable,
         {QStringLiteral("Veränderlich"), QStringLiteral("Variable"),
          QStringLiteral("Переменный")}},
        {TextId::Length,
         {QStringLiteral("Länge"), QStringLiteral("Length"), QStringLiteral("Длина")}},
        {TextId::Turn,
         {QStringLiteral("Wende um"), QStringLiteral("To turn"), QStringLiteral("Повернуть")}},
        {TextId::Elements,
         {QStringLiteral("Elemente"), QStringLiteral("Elements"), QStringLiteral("Элементов")}},
        {TextId::Radius,
         {QStringLiteral("Radius"), QStringLiteral("Radius"), QStringLiteral("Радиус")}},
        {TextId::Arc,
         {QStringLiteral("Kreisbogen"), QStringLiteral("Arc"), QStringLiteral("Дуга")}},
        {TextId::Density,
         {QStringLiteral("Wichte"), QStringLiteral("Density"), QStringLiteral("Плотность")}},
        {TextId::DampingDecrement,
         {QStringLiteral("Dämpfung E,D"), QStringLiteral("Decrement E,D"),
          QStringLiteral("Потери E,D")}},
        {TextId::MaterialData,
         {QStringLiteral("Material Daten"), QStringLiteral("Material data"),
          QStringLiteral("Материал")}},
        {TextId::DistanceFromSectionStart,
         {QStringLiteral("Entfernung von Bestandteilsanfang"),
          QStringLiteral("Distance from start of component"),
          QStringLiteral("Расстояние от начала участка")}},
        {TextId::Settings,
         {QStringLiteral("Einstellungen"), QStringLiteral("Settings"),
          QStringLiteral("Установки")}},
        {TextId::WorkDirectory,
         {QStringLiteral("Arbeit - Directory"), QStringLiteral("Work - Directory"),
          QStringLiteral("Рабочий латалог")}},
        {TextId::Colours,
         {QStringLiteral("Farben"), QStringLiteral("Colors"), QStringLiteral("Цвета")}},
        {TextId::SaveChangesIn,
         {QStringLiteral("Änderungen in "), QStringLiteral("Save changes in "),
          QStringLiteral("Запомнить изменения в ")}},
        {TextId::SaveChangesEnd,
         {QStringLiteral(" speichern ?"), QStringLiteral(" ?"), QStringLiteral(" ?")}},
        {TextId::DataChanged,
         {QStringLiteral("Daten sind geändert"), QStringLiteral("Data changed"),
          QStringLiteral("Данные изменены")}},
        {TextId::SectionWithoutElasticity,
         {QStringLiteral("Der Balken hat ein Bestandteil ohne Elastisität"),
          QStringLiteral("The bar has a part without elasticity"),
          QStringLiteral("Один из участков не имеет жёсткости")}},
        {TextId::MemberWithoutLoad,
         {QStringLiteral("Der Balken trägt keine Belastung"), QStringLiteral("Beam has no load "),
          QStringLiteral("У балки нет нагрузки")}},
        {TextId::NotEnoughSupports,
         {QStringLiteral("Der Balken hat nicht genug Stützen"),
          QStringLiteral("The Beam supports is not enough"),
          QStringLiteral("У балки недостаточно опор")}},
        {TextId::PleaseCheck,
         {QStringLiteral("Bitte prüfen"), QStringLiteral("Please check"),
          QStringLiteral("Проверьте")}},
        {TextId::NotARing,
         {QStringLiteral("Der Balken stimmt der begrif \"Ring\" nicht. Korrekturen vornehmen."),
          QStringLiteral("The bar is not correct, the term \"ring\". To make corrections."),
          QStringLiteral("Балка не соответствует понятию \"кольцо\". Внести исправления.")}},
        {TextId::CheckRingEnds,
         {QStringLiteral("Überprüfen Sie die übereinstimmung der Start- und Endpunkte"),
          QStringLiteral("Check the coincidence of the start and end points"),
          QStringLiteral("Проверьте совпадение начальной и конечной точек")}},
        {TextId::Joint,
         {QStringLiteral("Gelenk"), QStringLiteral("Joint"), QStringLiteral("Шарнир")}},
        {TextId::DeleteMemberCaption,
         {QStringLiteral("   entfernen"), QStringLiteral("   delete"),
          QStringLiteral("   удалить")}},
        {TextId::CopyMemberCaption,
         {QStringLiteral("   kopieren"), QStringLiteral("   copy"),
          QStringLiteral("   копировать")}},
        {TextId::ExportMemberCaption,
         {QStringLiteral("   in eine separate Datei kopieren"),
          QStringLiteral("   to a separate file copy"),
          QStringLiteral("   в отдельный файл копировать")}},
        {TextId::NoCopiedData,
         {QStringLiteral(" Keine kopierten Daten."), QStringLiteral(" No copied data."),
          QStringLiteral(" Нет скопированных данных.")}},
        {TextId::JointDataMayBeLost,
         {QStringLiteral(" Scharnierdaten können verloren gehen."),
          QStringLiteral(" Hinge data may be lost."),
          QStringLiteral(" Данные шарниров могут быть утеряны.")}},
        {TextId::NoTaskOrCalculation,
         {QStringLiteral(" Kein Taskname und/oder de Berechnung noch nicht durchgeführt."),
          QStringLiteral(" No Taskname and/or Calculation not yet performed."),
          QStringLiteral(" Нет имени задачи и/или расчёт ещё не проведён.")}},
        {TextId::NegativeLengthsCorrected,
         {QStringLiteral("Die Verwendung von negativen Werten für die Längen von Teilen der "
                         "Konstruktion ist nicht zulässig und kann zu Fehlern führen. Eine "
                         "mögliche Korrektur wird durchgeführt."),
          QStringLiteral(
              "The use of negative values for the lengths of parts of the construct is not allowed "
              "and may lead to errors. A possible correction will be performed."),
          QStringLiteral(
              "Использование отрицательных величин для длин УЧАСТКОВ конструкции недопустимо и "
              "может привести к ошибкам. Будет проведена ВОЗМОЖНАЯ коррекция задания.")}},
        {TextId::OutdatedJointLines,
         {QStringLiteral(" Die verwendete Dateiversion (*.kztr) ist zu veraltet. Sie müssen alle "
                         "GL aktualisieren."),
          QStringLiteral(
              " The file version used (*.kztr) is too outdated.  You will have to update all GL."),
          QStringLiteral(" Используемая версия файла (*.kztr) слишком устарела. Вам придётся "
                         "обновить все GL")}},
        {TextId::CreateJoint,
         {QStringLiteral(" GL erstallen."), QStringLiteral(" Create GL."),
          QStringLiteral(" Создать GL.")}},
        {TextId::EditJoint,
         {QStringLiteral("Bearbeiten."), QStringLiteral(" Edit."),
          QStringLiteral(" Редактировать")}},
        {TextId::DeleteJoint,
         {QStringLiteral(" Delete."), QStringLiteral(" Remove."), QStringLiteral(" Удалить.")}},
        {TextId::CorrectJoint,
         {QStringLiteral(" Korrigieren."), QStringLiteral(" Correct ."),
          QStringLiteral(" Поправить.")}},
        {TextId::BeamSection,
         {QStringLiteral("Balkenabschnitt"), QStringLiteral("Beam section"),
          QStringLiteral("Участок")}},
        {TextId::InvalidFrequency,
         {QStringLiteral("\"%1\" ist keine gültige Frequenz"),
          QStringLiteral("\"%1\" is not a valid frequency"),
          QStringLiteral("\"%1\" не является допустимой частотой")}},
        {TextId::MissingGeometry,
         {QStringLiteral("Bestandteil %1 des Balkens %2 hat keine Geometrie"),
          QStringLiteral("Section %1 of member %2 has no geometry record"),
          QStringLiteral("Участок %1 балки %2 не имеет геометрии")}},
        {TextId::ElementCount,
         {QStringLiteral(
              "Bestandteil %1 des Balkens %2: die Anzahl der Elemente muss mindestens 1 sein"),
          QStringLiteral("Section %1 of member %2: the number of elements must be at least 1"),
          QStringLiteral("Участок %1 балки %2: число элементов должно быть не меньше 1")}},
        {TextId::NegativeLength,
         {QStringLiteral("Bestandteil %1 des Balkens %2: die Länge darf nicht negativ sein"),
          QStringLiteral("Section %1 of member %2: the length must not be negative"),
          QStringLiteral("Участок %1 балки %2: длина не может быть отрицательной")}},
        {TextId::StandardShape,
         {QStringLiteral("Bestandteil %1 des Balkens %2: die Werte des Standardquerschnitts können "
                         "nicht berechnet werden"),
          QStringLiteral("Section %1 of member %2: the values of its standard cross-section cannot "
                         "be computed"),
          QStringLiteral(
              "Участок %1 балки %2: характеристики стандартного сечения не могут быть вычислены")}},
        {TextId::NegativeMass,
         {QStringLiteral("Die Masse des Balkens ist negativ: bitte die Dichte prüfen"),
          QStringLiteral("The mass of the member is negative: please check the density"),
          QStringLiteral("Масса балки отрицательна: проверьте плотность")}},
        {TextId::JointOffMember,
         {QStringLiteral("Das Gelenk bei %1 m liegt auf keinem Bestandteil des Balkens %2"),
          QStringLiteral("The joint at %1 m lies on no section of member %2"),
          QStringLiteral("Шарнир в точке %1 м не лежит ни на одном участке балки %2")}},
        {TextId::FrameError,
         {QStringLiteral("Ein Fehler getroffen"), QStringLiteral("Ein Fehler getroffen"),
          QStringLiteral("Ein Fehler getroffen")}},
        {TextId::FrameErrorCaption,
         {QStringLiteral("Application - Terminate"), QStringLiteral("Application - Terminate"),
          QStringLiteral("Application - Terminate")}},
        {TextId::FaultRowNotANumber,
         {QStringLiteral("Zeile %2 der Punkttabelle: \"%3\" ist keine Zahl"),
          QStringLiteral("Row %2 of the point table: \"%3\" is not a number"),
          QStringLiteral("Строка %2 таблицы точек: \"%3\" не является числом")}},
        {TextId::FaultArcBeyondFullTurn,
         {QStringLiteral("Zeile %2 der Punkttabelle: der Bogenwinkel %3 ist größer als 360 Grad"),
          QStringLiteral("Row %2 of the point table: the arc angle %3 is more than 360 degrees"),
          QStringLiteral("Строка %2 таблицы точек: угол дуги %3 больше 360 градусов")}},
        {TextId::FaultUnknownShape,
         {QStringLiteral("Querschnittsform %1 gibt es nicht"),
          QStringLiteral("There is no cross-section shape %1"),
          QStringLiteral("Формы сечения %1 не существует")}},
        {TextId::FaultNegativeDimension,
         {QStringLiteral("Querschnittsform %1: das Maß %2 darf nicht negativ sein"),
          QStringLiteral("Cross-section shape %1: the dimension %2 must not be negative"),
          QStringLiteral("Форма сечения %1: размер %2 не может быть отрицательным")}},
        {TextId::FaultZeroDimension,
         {QStringLiteral("Querschnittsform %1: das Maß %2 muss größer als 0 sein"),
          QStringLiteral("Cross-section shape %1: the dimension %2 must be greater than 0"),
          QStringLiteral("Форма сечения %1: размер %2 должен быть больше 0")}},
        {TextId::FaultHoleTooWide,
         {QStringLiteral("Querschnittsform %1: das Loch %2 ist breiter als das Rechteck"),
          QStringLiteral("Cross-section shape %1: the hole %2 is wider than the rectangle"),
          QStringLiteral("Форма сечения %1: отверстие %2 шире прямоугольника")}},
        {TextId::FaultBoreTooWide,
         {QStringLiteral("Querschnittsform %1: der Innendurchmesser %2 muss kleiner als der "
                         "Außendurchmesser sein"),
          QStringLiteral("Cross-section shape %1: the inner diameter %2 must be smaller than the "
                         "outer diameter"),
          QStringLiteral("Форма сечения %1: внутренний диаметр %2 должен быть меньше наружного")}},
        {TextId::FaultSlotTooShort,
         {QStringLiteral(
              "Querschnittsform %1: die Länge %2 darf nicht kleiner als die Breite sein"),
          QStringLiteral(
              "Cross-section shape %1: the length %2 must not be smaller than the width"),
          QStringLiteral("Форма сечения %1: длина %2 не может быть меньше ширины")}},
        {TextId::FaultFlatsTooFarApart,
         {QStringLiteral("Querschnittsform %1: der Abstand %2 der Abflachungen ist größer als der "
                         "Durchmesser"),
          QStringLiteral(
              "Cross-section shape %1: the distance %2 of the flats is larger than the diameter"),
          QStringLiteral("Форма сечения %1: расстояние %2 между лысками больше диаметра")}},
        {TextId::FaultNoArea,
         {QStringLiteral("Querschnittsform %1: diese Maße ergeben keine Fläche"),
          QStringLiteral("Cross-section shape %1: these dimensions give no area"),
          QStringLiteral("Форма сечения %1: эти размеры не дают площади")}},
        {TextId::FaultNoStiffness,
         {QStringLiteral("Querschnittsform %1: diese Maße ergeben kein positives Trägheitsmoment"),
          QStringLiteral(
              "Cross-section shape %1: these dimensions give no positive moment of inertia"),
          QStringLiteral("Форма сечения %1: эти размеры не дают положительного момента инерции")}},
        {TextId::FaultNotFinite,
         {QStringLiteral("Querschnittsform %1: diese Maße ergeben keine endlichen Werte"),
          QStringLiteral("Cross-section shape %1: these dimensions give no finite values"),
          QStringLiteral("Форма сечения %1: эти размеры не дают конечных значений")}},
        {TextId::FaultProfileNotFinite,
         {QStringLiteral("Die Werte des Profils sind nicht endlich"),
          QStringLiteral("The values of the profile are not finite"),
          QStringLiteral("Характеристики профиля не конечны")}},
        {TextId::SectionCalculationCaption,
         {QStringLiteral("Querschnittsberechnung."), QStringLiteral("Cross-section calculation."),
          QStringLiteral("Рассяёт сечения.")}},
        {TextId::ProfileNotCalculatedMessage,
         {QStringLiteral("Profil nicht berechnet."), QStringLiteral("Profile not calculated."),
          QStringLiteral("Профиль не посчитвн.")}},
        {TextId::CorrectTableMessage,
         {QStringLiteral("Tabelle korrigieren."), QStringLiteral("Correcting the table."),
          QStringLiteral("Откорректируйте таблицу.")}},
        {TextId::ReturnPointMessage,
         {QStringLiteral("Der Rückgabepunkt kann nicht entfernt werden."),
          QStringLiteral("The return point cannot be removed."),
          QStringLiteral("Точка возврата не удаляется.")}},
        {TextId::TableChangedMessage,
         {QStringLiteral("Datentabelle geändert. Die Änderungen übernehmen?"),
          QStringLiteral("Data table changed. remember the changes?"),
          QStringLiteral("Изменена таблица данных профиля. Сохранить?")}},
        {TextId::TypeNotRecommendedMessage,
         {QStringLiteral("Typ wird nicht empfohlen."),
          QStringLiteral("This type is not recommended."),
          QStringLiteral("Тип не рекомендуется.")}},
        {TextId::ClosedAreasMessage,
         {QStringLiteral("Das Vorhandensein geschlossener Bereiche deaktiviert die Bestimmung des "
                         "Torsionszentrums."),
          QStringLiteral(
              "The presence of closed areas turns off the definition of the Torsion Center"),
          QStringLiteral("Наличие замкнутых областей выключает определение ЦИ.")}},
        {TextId::SectionHelpIntro,
         {QStringLiteral("Um Querschnittseigenschaften zu spezifizieren, ist Folgendes möglich: "),
          QStringLiteral("Cross-sectional characteristics can be specified using:"),
          QStringLiteral(
              "При задании  характеристик поперечного сечения  участка предусмотрено:")}},
        {TextId::SectionHelpDirect,
         {QStringLiteral(" 1 - Direkte Dateneingabe."), QStringLiteral(" 1 - Direct data entry."),
          QStringLiteral(" 1 - Прямой ввод данных.")}},
        {TextId::SectionHelpPrismatic,
         {QStringLiteral("Abschnitt ist prismatisch"), QStringLiteral("The section is prismatic."),
          QStringLiteral("Участок - призматический.")}},
        {TextId::SectionHelpPalette,
         {QStringLiteral(" 2 - Auswahl aus einer Palette           im Profileditor."),
          QStringLiteral(
              " 2 - The  profile  list  in  the               pofile  editor   (choice)."),
          QStringLiteral(" 2 - Выбор профиля из списка.")}},
        {TextId::SectionHelpNonPrismatic,
         {QStringLiteral("Abschnitt kann unprismatisch sein."),
          QStringLiteral("The section can be  non-prismatic."),
          QStringLiteral("Данные сечений могут меняться по длине участка по правилу трапеции.")}},
        {TextId::SectionHelpEditor,
         {QStringLiteral(" 3 - Direkte Verwendung des                 Profileditor."),
          QStringLiteral(
              " 3 - Designing a profile in the               profile editor   (manually)."),
          QStringLiteral(" 3 - Создание   профиля    с                  помощью    встроенного     "
                         "           редактора.")}},
        {TextId::SectionHelpSwitch,
         {QStringLiteral("Verwenden Sie DblClick, um zwischen Start und Ende zu wechseln"),
          QStringLiteral("Use DblClick to switch between start and end."),
          QStringLiteral("Для переключения  между началом и концом используйте DblClick")}},
        {TextId::SectionHelpSupports,
         {QStringLiteral(
              " Stützen   und   Lasten   werden   in   den   Schwerpunkt   der Querschnittsflächen "
              "   gesetzt.    Eine    mögliche Nichtübereinstimmung   dieser  Linie   mit   der   "
              "Linie  der   Torsionszentren wird automatisch behoben."),
          QStringLiteral(" Supports and loads are set at the center of gravity of the "
                         "cross-sectional areas. Possible misalignment of this linewith the line "
                         "of torsion centers is taken into account automatically."),
          QStringLiteral(" Опоры  и  нагрузка  задаются  по  линии   центров   тяжести  площадей  "
                         "поперечных сечений  участка.  Учёт  возможного  несовпадения с ней "
                         "линиии центров кручения выполняется  внутрипрограммно.")}},
        {TextId::ProfileChoiceButton,
         {QStringLiteral("Profileditor"), QStringLiteral("Profile editor"),
          QStringLiteral("Выбор профиля")}},
        {TextId::PositionDistance,
         {QStringLiteral("Entfernung von Bestandteilsanfang"),
          QStringLiteral("The distance from the start of the section"),
          QStringLiteral("Растояние от начала участка")}},
        {TextId::SupportDialogCaption,
         {QStringLiteral("Stütze"), QStringLiteral("Support"), QStringLiteral("Опора")}},
        {TextId::LoadVariable,
         {QStringLiteral("Veränderlich"), QStringLiteral("Variable"),
          QStringLiteral("Переменная")}},
        {TextId::LoadEndName,
         {QStringLiteral("%1 (Ende)"), QStringLiteral("%1 (end)"), QStringLiteral("%1 (конец)")}},
        {TextId::FieldNotANumber,
         {QStringLiteral("%1: \"%2\" ist keine gültige Zahl."),
          QStringLiteral("%1: \"%2\" is not a valid number."),
          QStringLiteral("%1: \"%2\" не является допустимым числом.")}},
        {TextId::SectionEnds,
         {QStringLiteral("Anfangs- und Schluss Qquerschnitte"),
          QStringLiteral("First and final section"),
          QStringLiteral("Начальное и конечное сечения участка")}},
        {TextId::TurnShape,
         {QStringLiteral("Wende"), QStringLiteral("Turn"), QStringLiteral("Повернуть")}},
        {TextId::FreeHand,
         {QStringLiteral("von Hand"), QStringLiteral("by hand"), QStringLiteral("От руки")}},
        {TextId::VariableDimensionsHint,
         {QStringLiteral("Bei Profilen, die aus der Liste ausgewählt wurden, können sich die "
                         "Abmessungen entlang der Länge des Abschnitts entsprechend der "
                         "Trapezregel ändern."),
          QStringLiteral("For profiles selected from the list, the dimensions can change along "
                         "the length of the section in accordance with the trapezrule."),
          QStringLiteral("Для профилей выбранных из списка  размеры элементов могут изменяться "
                         "по длине участка по правилу трапеции.")}},
        {TextId::SettingNotWholeNumber,
         {QStringLiteral("%1: \"%2\" ist keine ganze Zahl."),
          QStringLiteral("%1: \"%2\" is not a whole number."),
          QStringLiteral("%1: \"%2\" не является целым числом.")}},
        {TextId::SettingNotPositive,
         {QStringLiteral("%1: \"%2\" muss größer als 0 sein."),
          QStringLiteral("%1: \"%2\" must be greater than 0."),
          QStringLiteral("%1: \"%2\" должно быть больше 0.")}},
        {TextId::MassGroupCaption,
         {QStringLiteral("  Zusätzliche Masse   "), QStringLiteral("  Zusätzliche mass   "),
          QStringLiteral("  Дополнительные массы   ")}},
        {TextId::AddedMassCaption,
         {QStringLiteral("   Hinzufügende Masse   "), QStringLiteral("   Adjoint mass   "),
          QStringLiteral("   Присоединённая масса   ")}},
        {TextId::SprungMassCaption,
         {QStringLiteral("   Amortiesirtene Masse   "), QStringLiteral("   Amortized mass   "),
          QStringLiteral("   Амортизированная масса   ")}},
        {TextId::OffsetSupportCaption,
         {QStringLiteral(" Offset stützen"), QStringLiteral("Offset supports"),
          QStringLiteral("Смещённые опоры")}},
        {TextId::OffsetSupportGroup,
         {QStringLiteral("  Stütze   "), QStringLiteral("  Support   "),
          QStringLiteral("  Опора   ")}},
        {TextId::ChooseSupport,
         {QStringLiteral("Stütze wählen"), QStringLiteral("Choose a support"),
          QStringLiteral("Выюрать опору")}},
        {TextId::KinematicCaption,
         {QStringLiteral("Kinematischen Einfluss"), QStringLiteral("Kinematic influence"),
          QStringLiteral("Кинематическое возбуждение")}},
        {TextId::DampingCaption,
         {QStringLiteral("Dämpfierrung"), QStringLiteral("Decrement"),
          QStringLiteral("Демпфирование")}},
        {TextId::OnlyInEditMode,
         {QStringLiteral("Nur im Bearbeitungsmodus"), QStringLiteral("Only in edit mode"),
          QStringLiteral("Только в режиме редактирования")}},
        {TextId::GeometryChanged,
         {QStringLiteral("Balkengeometrie geändert."), QStringLiteral("Beam geometry changed."),
          QStringLiteral("Геометрия конструкции изменена.")}},
        {TextId::ReplaceMemberJoints,
         {QStringLiteral("Empfohlen, alle GL für %1 zu überschreiben."),
          QStringLiteral("Recommended to override all GL for %1."),
          QStringLiteral("Рекомендуется переопределить все GL для конструкции( %1 ).")}},
        {TextId::MemberJointsDeleted,
         {QStringLiteral("GL für %1 werden gelöscht."),
          QStringLiteral("GL for %1 will be deleted."),
          QStringLiteral("GL для конструкции( %1 ) будут удалены.")}},
        {TextId::SingleBeamProject,
         {QStringLiteral("Einzelne Balken"), QStringLiteral("Single beam"),
          QStringLiteral("Одиночная балка")}},
        {TextId::FrameProject,
         {QStringLiteral("Rahmen"), QStringLiteral("Framework"), QStringLiteral("Рама")}},
        {TextId::CreateJointCaption,
         {QStringLiteral("%1 bilden"), QStringLiteral("Create %1"), QStringLiteral("Создать %1")}},
        {TextId::EditJointCaption,
         {QStringLiteral("%1 bearbeiten"), QStringLiteral("Edit %1"),
          QStringLiteral("Редактировать %1")}},
        {TextId::DeleteJointQuestion,
         {QStringLiteral("%1  ( %2 ) löschen"), QStringLiteral("Delete %1  ( %2 )"),
          QStringLiteral("Удалить %1  ( %2 )")}},
        {TextId::ManualJointCorrection,
         {QStringLiteral("Führen Sie eine manuelle Korrektur durch"),
          QStringLiteral("do a manual correction"),
          QStringLiteral("Проведите корректировку вручную")}},
        {TextId::DeleteAllJoints,
         {QStringLiteral("Alle GL löschen"), QStringLiteral("Delete all GL"),
          QStringLiteral("Удалить все GL")}},
        {TextId::DeleteMemberJoints,
         {QStringLiteral("GL für %1 löschen"), QStringLiteral("Delete GL for %1"),
          QStringLiteral("Удалить GL для конструкции( %1 )")}},
        {TextId::RecordRefused,
         {QStringLiteral("Balken %1, Bestandteil %2, Datensatz \"%3\": %4"),
          QStringLiteral("Member %1, section %2, record \"%3\": %4"),
          QStringLiteral("Балка %1, участок %2, запись \"%3\": %4")}},
        {TextId::ValueTooLarge,
         {QStringLiteral("der Wert %1 im Feld %2 ist für eine Berechnung zu groß (die Grenze ist "
                         "1e150)"),
          QStringLiteral("the value %1 in field %2 is too large for a calculation (the limit is "
                         "1e150)"),
          QStringLiteral("значение %1 в поле %2 слишком велико для расчёта (предел 1e150)")}},
        {TextId::ModulusNotPositive,
         {QStringLiteral("der Modul %1 muss größer als 0 sein (er ist %2)"),
          QStringLiteral("the modulus %1 must be greater than 0 (it is %2)"),
          QStringLiteral("модуль %1 должен быть больше 0 (сейчас %2)")}},
        {TextId::DensityNegative,
         {QStringLiteral("die Wichte darf nicht negativ sein (sie ist %1)"),
          QStringLiteral("the density must not be negative (it is %1)"),
          QStringLiteral("плотность не может быть отрицательной (сейчас %1)")}},
        {TextId::SectionValueNegative,
         {QStringLiteral("der Querschnittswert %1 darf nicht negativ sein (er ist %2)"),
          QStringLiteral("the cross-section value %1 must not be negative (it is %2)"),
          QStringLiteral("характеристика сечения %1 не может быть отрицательной (сейчас %2)")}},
        {TextId::StiffnessNegative,
         {QStringLiteral("die Steifigkeit %1 darf nicht negativ sein (sie ist %2)"),
          QStringLiteral("the stiffness %1 must not be negative (it is %2)"),
          QStringLiteral("жёсткость %1 не может быть отрицательной (сейчас %2)")}},
        {TextId::FoundationModulusNegative,
         {QStringLiteral("der Bettungsmodul im Feld %1 darf nicht negativ sein (er ist %2)"),
          QStringLiteral("the foundation modulus in field %1 must not be negative (it is %2)"),
          QStringLiteral("модуль основания в поле %1 не может быть отрицательным (сейчас %2)")}},
        {TextId::ShapeOutOfRange,
         {QStringLiteral("der beschriebene Querschnitt hat eine negative oder zu große Fläche "
                         "oder ein negatives oder zu großes Flächenmoment"),
          QStringLiteral("the cross-section it describes has a negative or too large area or "
                         "second moment"),
          QStringLiteral("описанное сечение имеет отрицательную или слишком большую площадь "
                         "или момент инерции")}},
        {TextId::FrequencyTooLarge,
         {QStringLiteral("Die Frequenz \"%1\" ist für eine Berechnung zu groß"),
          QStringLiteral("The frequency \"%1\" is too large for a calculation"),
          QStringLiteral("Частота \"%1\" слишком велика для расчёта")}},
        {TextId::TooManyElements,
         {QStringLiteral("Balken %1 bräuchte %2 Elemente, zu viele für den Speicher, den eine "
                         "Berechnung belegen darf: höchstens %3 passen"),
          QStringLiteral("Member %1 would need %2 element records, too many for the memory a "
                         "calculation may take: at most %3 fit"),
          QStringLiteral("Балке %1 потребовалось бы %2 элементов, слишком много для памяти, "
                         "доступной расчёту: помещается не более %3")}},
        {TextId::FrameTooLarge,
         {QStringLiteral("Der Rahmen aus %1 Balken und %2 Gelenken ist zu groß für den "
                         "Speicher, den eine Berechnung belegen darf"),
          QStringLiteral("The frame of %1 members and %2 joints is too large for the memory a "
                         "calculation may take"),
          QStringLiteral("Рама из %1 балок и %2 шарниров слишком велика для памяти, доступной "
                         "расчёту")}},
        {TextId::OverwritesProject,
         {QStringLiteral("Die Ergebnisdatei würde die Projektdatei \"%1\" selbst ersetzen; es "
                         "wurde nichts geschrieben. Geben Sie dem Projekt einen Namen, der auf "
                         ".kzt oder .kztr endet"),
          QStringLiteral("The result file would replace the project file \"%1\" itself; "
                         "nothing was written. Give the project a name that ends in .kzt or "
                         ".kztr"),
          QStringLiteral("Файл результатов заменил бы сам файл проекта \"%1\"; ничего не "
                         "записано. Дайте проекту имя, оканчивающееся на .kzt или .kztr")}},
        {TextId::NoElement,
         {QStringLiteral("Balken %1 hat kein Element zu berechnen: seine Bestandteile haben "
                         "keine Länge"),
          QStringLiteral("Member %1 has no element to calculate: its sections have no length"),
          QStringLiteral("У балки %1 нет элементов для расчёта: её участки не имеют длины")}},
        {TextId::UnloadedFrame,
         {QStringLiteral("Kein Balken des Rahmens trägt eine Belastung oder eine vorgegebene "
                         "Bewegung: es gibt nichts zu berechnen"),
          QStringLiteral("No member of the frame carries a load or a prescribed motion: there "
                         "is nothing to calculate"),
          QStringLiteral("Ни одна балка рамы не несёт нагрузки или заданного перемещения: "
                         "рассчитывать нечего")}},
        {TextId::ResultNotFinite,
         {QStringLiteral("Balken %1: das Ergebnis %2 bei %3 m ist keine endliche Zahl; die "
                         "Werte des Modells sind für eine Berechnung zu groß"),
          QStringLiteral("Member %1: the result %2 at %3 m is not a finite number; the values "
                         "of the model are too large for a calculation"),
          QStringLiteral("Балка %1: результат %2 в точке %3 м не является конечным числом; "
                         "значения модели слишком велики для расчёта")}},
        {TextId::Mechanism,
         {QStringLiteral("Balken %1 ist gegen %2 nicht gehalten: das Tragwerk ist kinematisch "
                         "und hat keine statische Lösung. Fügen Sie eine Stütze oder ein Gelenk "
                         "hinzu, die es halten."),
          QStringLiteral("Member %1 is not held against %2: the structure is a mechanism and "
                         "has no static solution. Add a support or a joint that holds it."),
          QStringLiteral("Балка %1 не закреплена против %2: конструкция является механизмом и "
                         "не имеет статического решения. Добавьте опору или шарнир, которые её "
                         "удерживают.")}},
        {TextId::DisplacementAlongK,
         {QStringLiteral("Verschiebung in k"), QStringLiteral("displacement along k"),
          QStringLiteral("перемещения вдоль k")}},
        {TextId::DisplacementAlongN,
         {QStringLiteral("Verschiebung in n"), QStringLiteral("displacement along n"),
          QStringLiteral("перемещения вдоль n")}},
        {TextId::DisplacementAlongB,
         {QStringLiteral("Verschiebung in b"), QStringLiteral("displacement along b"),
          QStringLiteral("перемещения вдоль b")}},
        {TextId::RotationAboutK,
         {QStringLiteral("Verdrehung um k"), QStringLiteral("rotation about k"),
          QStringLiteral("поворота вокруг k")}},
        {TextId::RotationAboutN,
         {QStringLiteral("Verdrehung um n"), QStringLiteral("rotation about n"),
          QStringLiteral("поворота вокруг n")}},
        {TextId::RotationAboutB,
         {QStringLiteral("Verdrehung um b"), QStringLiteral("rotation about b"),
          QStringLiteral("поворота вокруг b")}},
        {TextId::JointToOwnMember,
         {QStringLiteral("Das Gelenk des Balkens %1 bei %2 m verbindet den Balken mit sich "
                         "selbst"),
          QStringLiteral("The joint of member %1 at %2 m connects the member with itself"),
          QStringLiteral("Шарнир балки %1 в точке %2 м соединяет балку саму с собой")}},
        {TextId::JointCompliance,
         {QStringLiteral("Das Gelenk des Balkens %1 bei %2 m hat die Nachgiebigkeit %3 = %4: "
                         "eine Nachgiebigkeit darf weder negativ noch größer als 1e150 sein"),
          QStringLiteral("The joint of member %1 at %2 m has the compliance %3 = %4: a "
                         "compliance must be neither negative nor larger than 1e150"),
          QStringLiteral("Шарнир балки %1 в точке %2 м имеет податливость %3 = %4: податливость "
                         "не может быть отрицательной или больше 1e150")}},
        {TextId::JointGap,
         {QStringLiteral("Das Gelenk zwischen Balken %1 bei %2 m und Balken %3 bei %4 m "
                         "verbindet zwei Punkte im Abstand von %5 m (höchstens %6 m sind "
                         "zulässig): die Balken treffen sich dort nicht"),
          QStringLiteral("The joint of member %1 at %2 m and member %3 at %4 m joins two points "
                         "%5 m apart (at most %6 m are allowed): the members do not meet there"),
          QStringLiteral("Шарнир между балкой %1 в точке %2 м и балкой %3 в точке %4 м "
                         "соединяет две точки на расстоянии %5 м (допустимо не более %6 м): "
                         "балки там не сходятся")}},
        {TextId::DocumentMissing,
         {QStringLiteral("Die Datei \"%1\" ist nicht vorhanden."),
          QStringLiteral("The file \"%1\" is not there."),
          QStringLiteral("Файл \"%1\" не найден.")}},
        {TextId::RecordBeyondSection,
         {QStringLiteral("die Position %1 m liegt hinter dem Ende des Bestandteils (er ist %2 m "
                         "lang)"),
          QStringLiteral("the position %1 m lies beyond the end of the section (it is %2 m "
                         "long)"),
          QStringLiteral("позиция %1 м лежит за концом участка (его длина %2 м)")}},
        {TextId::RecordBeyondArc,
         {QStringLiteral("die Position %1 Grad liegt hinter dem Ende des Bogens (er umfasst %2 "
                         "Grad)"),
          QStringLiteral("the position %1 degrees lies beyond the end of the arc (it spans %2 "
                         "degrees)"),
          QStringLiteral("позиция %1 град. лежит за концом дуги (её угол %2 град.)")}},
        {TextId::RecordBeforeStart,
         {QStringLiteral("die Position %1 m liegt vor dem Anfang des Bestandteils"),
          QStringLiteral("the position %1 m lies before the start of the section"),
          QStringLiteral("позиция %1 м лежит перед началом участка")}},
        {TextId::RecordBeforeArcStart,
         {QStringLiteral("die Position %1 Grad liegt vor dem Anfang des Bogens"),
          QStringLiteral("the position %1 degrees lies before the start of the arc"),
          QStringLiteral("позиция %1 град. лежит перед началом дуги")}},
        {TextId::FrameTooFlexible,
         {QStringLiteral("Das Tragwerk ist zu weich, um von seinen Gelenken und Stützen, wie es "
                         "modelliert ist, gehalten zu werden: wo die schwachen Federn (%1 m/N), "
                         "mit denen die Berechnung an den freien Enden der Balken beginnt, "
                         "angreifen, ist es mindestens %2-mal so nachgiebig wie sie, zu "
                         "nachgiebig, als dass ihre Kräfte genau zurückgegeben werden könnten: "
                         "was von ihnen bleibt, würde seine Antwort um %3 % seiner größten "
                         "Verschiebung oder Verdrehung ändern, und höchstens 0,1 % sind "
                         "zulässig. Fügen Sie eine Stütze hinzu oder machen Sie die Balken oder "
                         "Gelenke steifer."),
          QStringLiteral("The structure is too flexible to be held by its joints and supports as "
                         "modelled: where the weak springs (%1 m/N) with which the calculation "
                         "starts at the free ends of the members act, it is at least %2 times as "
                         "compliant as they are, too compliant for their forces to be given back "
                         "exactly: what is left of them would change its answer by %3 % of its "
                         "largest displacement or rotation, and at most 0.1 % are allowed. Add a "
                         "support, or make the members or joints stiffer."),
          QStringLiteral("Конструкция слишком податлива, чтобы её удерживали шарниры и опоры в том "
                         "виде, как она смоделирована: там, где действуют слабые пружины (%1 м/Н), "
                         "с которых расчёт начинается на свободных концах балок, она по меньшей "
                         "мере в %2 раз податливее их, слишком податлива, чтобы их силы можно было "
                         "вернуть точно: то, что от них остаётся, изменило бы её ответ на %3 % её "
                         "наибольшего перемещения или поворота, а допустимо не более 0,1 %. "
                         "Добавьте опору или сделайте балки или шарниры жёстче.")}},
        {TextId::TooFlexibleNoRatio,
         {QStringLiteral("Das Tragwerk ist zu weich, um von seinen Gelenken und Stützen, wie es "
                         "modelliert ist, gehalten zu werden: die Kräfte der schwachen Federn (%1 "
                         "m/N), mit denen die Berechnung an den freien Enden der Balken beginnt, "
                         "können nicht genau zurückgegeben werden: was von ihnen bleibt, würde "
                         "seine Antwort um %2 % seiner größten Verschiebung oder Verdrehung "
                         "ändern, und höchstens 0,1 % sind zulässig. Fügen Sie eine Stütze hinzu "
                         "oder machen Sie die Balken oder Gelenke steifer."),
          QStringLiteral("The structure is too flexible to be held by its joints and supports as "
                         "modelled: the forces of the weak springs (%1 m/N) with which the "
                         "calculation starts at the free ends of the members cannot be given "
                         "back exactly: what is left of them would change its answer by %2 % of "
                         "its largest displacement or rotation, and at most 0.1 % are allowed. "
                         "Add a support, or make the members or joints stiffer."),
          QStringLiteral("Конструкция слишком податлива, чтобы её удерживали шарниры и опоры в том "
                         "виде, как она смоделирована: силы слабых пружин (%1 м/Н), с которых "
                         "расчёт начинается на свободных концах балок, нельзя вернуть точно: то, "
                         "что от них остаётся, изменило бы её ответ на %2 % её наибольшего "
                         "перемещения или поворота, а допустимо не более 0,1 %. Добавьте опору "
                         "или сделайте балки или шарниры жёстче.")}},
        {TextId::ResultFileLink,
         {QStringLiteral("die Ergebnisdatei ist ein symbolischer Link; durch ihn wird nichts "
                         "geschrieben, der Link und die Datei, auf die er zeigt, bleiben, wie sie "
                         "sind. Entfernen Sie den Link oder geben Sie dem Projekt einen anderen "
                         "Namen"),
          QStringLiteral("the result file is a symbolic link; nothing is written through it, and "
                         "the link and the file it points to stay as they are. Remove the link or "
                         "give the project another name"),
          QStringLiteral("файл результатов является символической ссылкой; через неё ничего не "
                         "записывается, ссылка и файл, на который она указывает, остаются без "
                         "изменений. Удалите ссылку или дайте проекту другое имя")}},
        {TextId::FrameNeedsMemory,
         {QStringLiteral("Der Rahmen aus %1 Balken und %2 Gelenken ist zu groß für den "
                         "Speicher, den eine Berechnung belegen darf: er bräuchte mindestens "
                         "%3 MB, erlaubt sind %4 MB"),
          QStringLiteral("The frame of %1 members and %2 joints is too large for the memory a "
                         "calculation may take: it would need at least %3 MB, and %4 MB are "
                         "allowed"),
          QStringLiteral("Рама из %1 балок и %2 шарниров слишком велика для памяти, доступной "
                         "расчёту: ей потребовалось бы не менее %3 МБ, а допустимо %4 МБ")}},
        {TextId::FrameTooManyToNumber,
         {QStringLiteral("Der Rahmen aus %1 Balken und %2 Gelenken ist zu groß für eine "
                         "Berechnung: sie nummeriert höchstens %3 Balken und Gelenke zusammen "
                         "und höchstens %4 Gelenke"),
          QStringLiteral("The frame of %1 members and %2 joints is too large for a "
                         "calculation: it numbers at most %3 members and joints together and at "
                         "most %4 joints"),
          QStringLiteral("Рама из %1 балок и %2 шарниров слишком велика для расчёта: он "
                         "нумерует не более %3 балок и шарниров вместе и не более %4 шарниров")}},
        {TextId::JointSystemBlocksTooLarge,
         {QStringLiteral("Das Gelenksystem des Rahmens (%1 Gelenke) ist zu groß für den "
                         "Speicher, den eine Berechnung belegen darf: seine Elimination "
                         "speicherte mehr als %2 Blöcke von 6 × 6 Werten, die mit den "
                         "Nachgiebigkeitsmatrizen %3 MB überschreiten"),
          QStringLiteral("The joint system of the frame (%1 joints) is too large for the memory "
                         "a calculation may take: its elimination would store more than %2 "
                         "blocks of 6 × 6 values, which with the flexibility matrices exceed "
                         "%3 MB"),
          QStringLiteral("Система шарниров рамы (%1 шарниров) слишком велика для памяти, "
                         "доступной расчёту: её исключение хранило бы больше %2 блоков по 6 × 6 "
                         "значений, которые вместе с матрицами податливости превышают %3 МБ")}},
        {TextId::JointSystemDenseTooLarge,
         {QStringLiteral("Das Gelenksystem des Rahmens (%1 Gelenke) enthält einen Wert, der "
                         "keine endliche Zahl ist; es als Ganzes zu lösen bräuchte %2 MB, mehr "
                         "als die %3 MB, die eine Berechnung belegen darf: die Werte des Modells "
                         "sind zu groß für eine Berechnung"),
          QStringLiteral("The joint system of the frame (%1 joints) holds a value that is not a "
                         "finite number, and solving it as a whole would need %2 MB, more than "
                         "the %3 MB a calculation may take: the values of the model are too large "
                         "for a calculation"),
          QStringLiteral("Система шарниров рамы (%1 шарниров) содержит значение, не являющееся "
                         "конечным числом, и её решение целиком потребовало бы %2 МБ, больше "
                         "допустимых для расчёта %3 МБ: значения модели слишком велики для "
                         "расчёта")}},
        {TextId::ProfileNeedsMemory,
         {QStringLiteral("Das Profil (Punkte: %1, Fragmente: %2) ist zu groß für den Speicher, den "
                         "der Profileditor zu seiner Anzeige belegen darf: seine Tabelle bräuchte "
                         "mindestens %3 MB, erlaubt sind %4 MB"),
          QStringLiteral("The profile (points: %1, fragments: %2) is too large for the memory the "
                         "profile editor may take to show it: its table would need at least %3 MB, "
                         "and %4 MB are allowed"),
          QStringLiteral("Профиль (точек: %1, фрагментов: %2) слишком велик для памяти, "
                         "доступной редактору профиля для его показа: его таблице потребовалось "
                         "бы не менее %3 МБ, а допустимо %4 МБ")}},
        {TextId::ProfileWalkNeedsMemory,
         {QStringLiteral("Das Profil (Punkte: %1, Fragmente: %2, Knoten, über die seine Wände "
                         "abgeschritten werden: %3) ist zu groß für den Speicher, den der "
                         "Profileditor zu seiner Anzeige belegen darf: seine Tabelle und der Gang "
                         "entlang seiner Wände bräuchten mindestens %4 MB, erlaubt sind %5 MB"),
          QStringLiteral("The profile (points: %1, fragments: %2, nodes its walls are walked "
                         "through: %3) is too large for the memory the profile editor may take to "
                         "show it: its table and the walk along its walls would need at least "
                         "%4 MB, and %5 MB are allowed"),
          QStringLiteral("Профиль (точек: %1, фрагментов: %2, узлов, через которые обходятся его "
                         "стенки: %3) слишком велик для памяти, доступной редактору профиля для "
                         "его показа: его таблице и обходу его стенок потребовалось бы не менее "
                         "%4 МБ, а допустимо %5 МБ")}},
        {TextId::ProjectProfileNeedsMemory,
         {QStringLiteral("Das Profil (Punkte: %1, Fragmente: %2) ist zu groß für den Speicher, den "
                         "eine Berechnung belegen darf: seine gelesenen Zeilen bräuchten "
                         "mindestens %3 MB, erlaubt sind %4 MB"),
          QStringLiteral("The profile (points: %1, fragments: %2) is too large for the memory a "
                         "calculation may take: its lines as read would need at least %3 MB, and "
                         "%4 MB are allowed"),
          QStringLiteral("Профиль (точек: %1, фрагментов: %2) слишком велик для памяти, "
                         "доступной расчёту: его прочитанным строкам потребовалось бы не менее "
                         "%3 МБ, а допустимо %4 МБ")}},
        {TextId::ProjectProfileWalkNeedsMemory,
         {QStringLiteral("Das Profil (Punkte: %1, Fragmente: %2, Knoten, über die seine Wände "
                         "abgeschritten werden: %3) ist zu groß für den Speicher, den eine "
                         "Berechnung belegen darf: seine gelesenen Zeilen und der Gang entlang "
                         "seiner dünnen Wände bräuchten mindestens %4 MB, erlaubt sind %5 MB"),
          QStringLiteral("The profile (points: %1, fragments: %2, nodes its walls are walked "
                         "through: %3) is too large for the memory a calculation may take: its "
                         "lines as read and the walk along its thin walls would need at least "
                         "%4 MB, and %5 MB are allowed"),
          QStringLiteral("Профиль (точек: %1, фрагментов: %2, узлов, через которые обходятся его "
                         "стенки: %3) слишком велик для памяти, доступной расчёту: его "
                         "прочитанным строкам и обходу его тонких стенок потребовалось бы не "
                         "менее %4 МБ, а допустимо %5 МБ")}},
        {TextId::MassesShareNode,
         {QStringLiteral("Balken %1, Bestandteil %2, Datensatz \"%3\" und Bestandteil %4, "
                         "Datensatz \"%5\" liegen auf einem Knoten, bei %6 m entlang des "
                         "Balkens: %7; fassen Sie sie zusammen oder legen Sie sie auf einem "
                         "feineren Netz auseinander"),
          QStringLiteral("Member %1, section %2, record \"%3\" and section %4, record \"%5\" "
                         "fall on one node, at %6 m along the member: %7; merge them, or place "
                         "them apart on a finer mesh"),
          QStringLiteral("Балка %1, участок %2, запись \"%3\" и участок %4, запись \"%5\" "
                         "попадают в один узел, на %6 м вдоль балки: %7; объедините их или "
                         "разнесите их на более мелкой сетке")}},
        {TextId::AddedMassOffsetsDiffer,
         {QStringLiteral("Zusatzmassen mit verschiedenen Abständen (nk, bk, bn, nb) wirken nicht "
                         "als eine"),
          QStringLiteral("added masses at different offsets (nk, bk, bn, nb) do not act as one"),
          QStringLiteral("присоединённые массы с разными смещениями (nk, bk, bn, nb) не "
                         "действуют как одна")}},
        {TextId::SprungMassesShareNode,
         {QStringLiteral("ein Knoten trägt nur eine gefederte Masse"),
          QStringLiteral("a node holds one sprung mass"),
          QStringLiteral("узел несёт только одну массу на пружине")}},
        {TextId::JointLineInHigherMember,
         {QStringLiteral("die Gelenkzeile des Balkens %1 verbindet ihn mit dem Balken %2, dessen "
                         "Nummer niedriger ist: das Gelenk gehört in den Block des Balkens %2 und "
                         "nennt den Balken %2 zuerst"),
          QStringLiteral("the joint line of member %1 joins it to member %2, whose number is "
                         "lower: the joint belongs in the block of member %2 and names member %2 "
                         "first"),
          QStringLiteral("строка шарнира балки %1 соединяет её с балкой %2, номер которой "
                         "меньше: шарнир должен стоять в блоке балки %2 и называть балку %2 "
                         "первой")}},
        {TextId::ProfileGroup,
         {QStringLiteral(" Profil "), QStringLiteral("  Profil  "), QStringLiteral("  Профиль  ")}},
        {TextId::ProfileResultsGroup,
         {QStringLiteral(" Ergebnisse "), QStringLiteral("  Results  "),
          QStringLiteral("  Результаты  ")}},
        {TextId::NewProfileButton,
         {QStringLiteral("Neues Profil"), QStringLiteral("New Profile"),
          QStringLiteral("Новый профиль")}},
        {TextId::OpenProfileButton,
         {QStringLiteral("Öffnen"), QStringLiteral("Open"), QStringLiteral("Открыть")}},
        {TextId::SaveProfileButton,
         {QStringLiteral("Speichern"), QStringLiteral("Save"), QStringLiteral("Запомнить")}},
        {TextId::ProfileOkButton,
         {QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK")}},
        {TextId::CalculateProfileButton,
         {QStringLiteral("Berechnen"), QStringLiteral("Calculate"), QStringLiteral("Расчитать")}},
        {TextId::NewFragmentButton,
         {QStringLiteral("Neus Fr."), QStringLiteral("New Fr."), QStringLiteral("Новый Фр.")}},
        {TextId::DeleteFragmentButton,
         {QStringLiteral("Löschen"), QStringLiteral("Delete"), QStringLiteral("Удалить")}},
        {TextId::DrawFragmentsButton,
         {QStringLiteral("Zeichnen"), QStringLiteral("Draw"), QStringLiteral("Рисовать")}},
        {TextId::AllFragmentsBox,
         {QStringLiteral("Alle"), QStringLiteral("All"), QStringLiteral("Все")}},
        {TextId::FreeDrawingBox,
         {QStringLiteral("Freie Zeichnung  0"), QStringLiteral("Free       0"),
          QStringLiteral("Свободный  0")}},
        {TextId::SymmetryBox,
         {QStringLiteral("Symmetrisch      %1"), QStringLiteral("Symmetric  %1"),
          QStringLiteral("Симметрия  %1")}},
        {TextId::PointsGroup,
         {QStringLiteral(
              "   Punkte  und  Konturlinien  ( X, Y -  Koordinaten;  f° - Winkel;  t - Dicke)    "),
          QStringLiteral("  Points  and  lines of the contour  ( X, Y - coordinates; f° - angle; t "
                         "- depth)  "),
          QStringLiteral(
              "   Точки и линии  контура  ( X,Y -  координаты;  f° - угол;  t - толшина )   ")}},
        {TextId::PointsHeader,
         {QStringLiteral(" Nr. Typ   X mm      Y mm      f°    t mm "),
          QStringLiteral("Nr. Type  X mm      Y mm       f°     t mm"),
          QStringLiteral(" Nr. Тип   X mm      Y mm      f°    t mm")}},
        {TextId::PointKindsLegend,
         {QStringLiteral("   G - Gerade;   D - Bogen;   S - Schlusspunkt;    O - Rückkehr;  "),
          QStringLiteral(
              "        G - Straight;     D-arc;      X - Delete;      O - Return;        "),
          QStringLiteral(
              "   G - Прямая;   D  -Дуга;   X -Удалить точку;   O -Возврат в точку;   ")}},
        {TextId::FragmentsGroup,
         {QStringLiteral(
              "     Fragmente   ( M - Gefüllte;  u - Ausschnitt;  L - Dünnwandig;)   + Sym.   "),
          QStringLiteral(
              "   Fragments ( M - Filled;    u - cutout;    L - Thin-walled;)     + Sym.   "),
          QStringLiteral(
              "   Фрагменты   ( M - Массив;  u - Вырез;  L - Тонкостенный;)  + Симм.  ")}},
        {TextId::AddPointItem,
         {QStringLiteral("Punkt hinzufügen"), QStringLiteral("Add point"),
          QStringLiteral("Добавить точку")}},
        {TextId::DeletePointItem,
         {QStringLiteral("Punkt löschen"), QStringLiteral("Delete point"),
          QStringLiteral("Удалить точку")}},
        {TextId::RestorePointItem,
         {QStringLiteral("Punkt viederherstellen"), QStringLiteral("Restore point"),
          QStringLiteral("Восстановить точку")}},
        {TextId::RestoreFragmentItem,
         {QStringLiteral("Fragment viederherstellen"), QStringLiteral("Restore fragment"),
          QStringLiteral("Восстановить фрагмент")}},
        {TextId::DeleteFragmentItem,
         {QStringLiteral("Fragment löschen"), QStringLiteral("Delete fragment"),
          QStringLiteral("Удалить фрагмент")}},
        {TextId::ReturnToMissingPoint,
         {QStringLiteral("Punkt %1, X: der Rückgabepunkt nennt den Punkt %2, den es vor ihm in "
                         "diesem Fragment nicht gibt (Punkte 0 bis %3, nicht gelöscht)."),
          QStringLiteral("Point %1, X: the return point names point %2, which this fragment "
                         "does not have before it (points 0 to %3, not deleted)."),
          QStringLiteral("Точка %1, X: точка возврата называет точку %2, которой нет перед ней "
                         "в этом фрагменте (точки 0 … %3, не удалённые).")}},
        {TextId::ProblemAtLine,
         {QStringLiteral("Zeile %1: %2"), QStringLiteral("line %1: %2"),
          QStringLiteral("строка %1: %2")}},
        {TextId::FileProblemAtLine,
         {QStringLiteral("%1, Zeile %2: %3"), QStringLiteral("%1, line %2: %3"),
          QStringLiteral("%1, строка %2: %3")}},
        {TextId::FileCannotBeOpened,
         {QStringLiteral("die Datei kann nicht geöffnet werden (%1)"),
          QStringLiteral("the file cannot be opened (%1)"),
          QStringLiteral("файл не открывается (%1)")}},
        {TextId::FileCannotBeRead,
         {QStringLiteral("die Datei kann nicht gelesen werden (%1)"),
          QStringLiteral("the file cannot be read (%1)"), QStringLiteral("файл не читается (%1)")}},
        {TextId::FileIsFolder,
         {QStringLiteral(
              "die Datei kann nicht gelesen werden: sie ist ein Ordner, keine reguläre Datei"),
          QStringLiteral("the file cannot be read: it is a folder, not a regular file"),
          QStringLiteral("файл не читается: это папка, а не обычный файл")}},
        {TextId::FileIsNamedPipe,
         {QStringLiteral("die Datei kann nicht gelesen werden: sie ist eine benannte Pipe, keine "
                         "reguläre Datei"),
          QStringLiteral("the file cannot be read: it is a named pipe, not a regular file"),
          QStringLiteral("файл не читается: это именованный канал, а не обычный файл")}},
        {TextId::FileIsSocket,
         {QStringLiteral(
              "die Datei kann nicht gelesen werden: sie ist ein Socket, keine reguläre Datei"),
          QStringLiteral("the file cannot be read: it is a socket, not a regular file"),
          QStringLiteral("файл не читается: это сокет, а не обычный файл")}},
        {TextId::FileIsDevice,
         {QStringLiteral(
              "die Datei kann nicht gelesen werden: sie ist ein Gerät, keine reguläre Datei"),
          QStringLiteral("the file cannot be read: it is a device, not a regular file"),
          QStringLiteral("файл не читается: это устройство, а не обычный файл")}},
        {TextId::FileIsNotRegular,
         {QStringLiteral("die Datei kann nicht gelesen werden: sie ist keine reguläre Datei"),
          QStringLiteral("the file cannot be read: it is not a regular file"),
          QStringLiteral("файл не читается: это не обычный файл")}},
        {TextId::FileTooLarge,
         {QStringLiteral("die Datei kann nicht gelesen werden: sie enthält mehr als %1 Bytes, mehr "
                         "als das Programm liest"),
          QStringLiteral(
              "the file cannot be read: it holds more than %1 bytes, the most the program reads"),
          QStringLiteral("файл не читается: в нём больше %1 байт, больше, чем читает программа")}},
        {TextId::NotAValidNumber,
         {QStringLiteral("\"%1\" ist keine gültige Zahl"),
          QStringLiteral("\"%1\" is not a valid number"),
          QStringLiteral("\"%1\" не является допустимым числом")}},
        {TextId::NotAValidInteger,
         {QStringLiteral("\"%1\" ist keine gültige ganze Zahl"),
          QStringLiteral("\"%1\" is not a valid integer"),
          QStringLiteral("\"%1\" не является допустимым целым числом")}},
        {TextId::NotAValidRecord,
         {QStringLiteral("\"%1\" ist kein gültiger Datensatz"),
          QStringLiteral("\"%1\" is not a valid record"),
          QStringLiteral("\"%1\" не является допустимой записью")}},
        {TextId::ProjectFileEmpty,
         {QStringLiteral("die Datei ist leer"), QStringLiteral("the file is empty"),
          QStringLiteral("файл пуст")}},
        {TextId::ProjectWithoutMember,
         {QStringLiteral("die Datei enthält keinen Balken"),
          QStringLiteral("the file holds no member"),
          QStringLiteral("в файле нет ни одной балки")}},
        {TextId::GeometryRecordPart,
         {QStringLiteral("Geometriedatensatz"), QStringLiteral("geometry record"),
          QStringLiteral("запись геометрии")}},
        {TextId::ViewOriginOrScalePart,
         {QStringLiteral("Ursprung oder Maßstab der Ansicht"),
          QStringLiteral("origin or scale of the view"),
          QStringLiteral("начало координат или масштаб вида")}},
        {TextId::JointLinePart,
         {QStringLiteral("Gelenkzeile"), QStringLiteral("joint line"),
          QStringLiteral("строка шарнира")}},
        {TextId::OldProfileRecordPart,
         {QStringLiteral("alter Profildatensatz"), QStringLiteral("old profile record"),
          QStringLiteral("старая запись профиля")}},
        {TextId::TorsionFactorPart,
         {QStringLiteral("Torsionsfaktor"), QStringLiteral("torsion factor"),
          QStringLiteral("коэффициент кручения")}},
        {TextId::FrameViewNotApplied,
         {QStringLiteral("der Ansichtsdatensatz des Rahmens kann nicht angewandt werden"),
          QStringLiteral("the frame view record cannot be applied"),
          QStringLiteral("запись вида рамы не применяется")}},
        {TextId::MemberViewNotApplied,
         {QStringLiteral("der Ansichtsdatensatz des Balkens kann nicht angewandt werden"),
          QStringLiteral("the member view record cannot be applied"),
          QStringLiteral("запись вида балки не применяется")}},
        {TextId::ViewScaleZero,
         {QStringLiteral("der Maßstab der Ansicht ist 0"),
          QStringLiteral("the scale of the view is 0"), QStringLiteral("масштаб вида равен 0")}},
        {TextId::ProfileLineBeforeSection,
         {QStringLiteral("eine Profilzeile steht vor dem ersten Bestandteil"),
          QStringLiteral("a profile line comes before the first section"),
          QStringLiteral("строка профиля стоит перед первым участком")}},
        {TextId::MemberBlockWithoutMemberLine,
         {QStringLiteral("der Block des Balkens hat keine Balkenzeile (\"E...\")"),
          QStringLiteral("the member block has no member line (\"E...\")"),
          QStringLiteral("в блоке балки нет строки балки (\"E...\")")}},
        {TextId::NotAMemberLine,
         {QStringLiteral("%1 ist keine Zeile eines Balkens"),
          QStringLiteral("%1 is not a line of a member"),
          QStringLiteral("%1 не является строкой балки")}},
        {TextId::RecordBeforeGeometry,
         {QStringLiteral("der Datensatz steht vor dem Geometriedatensatz des Bestandteils %1"),
          QStringLiteral("the record comes before the geometry record of section %1"),
          QStringLiteral("запись стоит перед записью геометрии участка %1")}},
        {TextId::GeometryRecordCutOff,
         {QStringLiteral("der Geometriedatensatz bricht nach %1 Feldern ab"),
          QStringLiteral("the geometry record is cut off after %1 fields"),
          QStringLiteral("запись геометрии обрывается после %1 полей")}},
        {TextId::SectionValuesCutOff,
         {QStringLiteral("der Datensatz der Querschnittswerte bricht ab"),
          QStringLiteral("the section values record is cut off"),
          QStringLiteral("запись значений сечения оборвана")}},
        {TextId::RecordBeforeFirstSection,
         {QStringLiteral("der Datensatz steht vor dem ersten Bestandteil"),
          QStringLiteral("the record comes before the first section"),
          QStringLiteral("запись стоит перед первым участком")}},
        {TextId::JointLineOnOtherMember,
         {QStringLiteral("die Gelenkzeile des Balkens %1 beginnt auf Balken %2"),
          QStringLiteral("the joint line of member %1 starts on member %2"),
          QStringLiteral("строка шарнира балки %1 начинается на балке %2")}},
        {TextId::JointToItself,
         {QStringLiteral("das Gelenk verbindet Balken %1 mit sich selbst"),
          QStringLiteral("the joint connects member %1 with itself"),
          QStringLiteral("шарнир соединяет балку %1 саму с собой")}},
        {TextId::JointToMissingMember,
         {QStringLiteral("das Gelenk verweist auf Balken %1, den es nicht gibt"),
          QStringLiteral("the joint refers to member %1, which does not exist"),
          QStringLiteral("шарнир ссылается на балку %1, которой нет")}},
        {TextId::JointOutsideMember,
         {QStringLiteral("die Gelenkposition %1 m liegt außerhalb von Balken %2 (Länge %3 m)"),
          QStringLiteral("the joint position %1 m lies outside member %2 (length %3 m)"),
          QStringLiteral("положение шарнира %1 м лежит вне балки %2 (длина %3 м)")}},
        {TextId::JointLineTooShort,
         {QStringLiteral("die Gelenkzeile endet nach %1 Feldern"),
          QStringLiteral("the joint line ends after %1 fields"),
          QStringLiteral("строка шарнира заканчивается после %1 полей")}},
        {TextId::OldProfileRecordTooShort,
         {QStringLiteral("der alte Profildatensatz \"%1\" hat weniger als 16 Felder"),
          QStringLiteral("the old profile record \"%1\" holds fewer than 16 fields"),
          QStringLiteral("в старой записи профиля \"%1\" меньше 16 полей")}},
        {TextId::MemberLineWithoutE,
         {QStringLiteral("eine Balkenzeile muss mit \"E\" beginnen"),
          QStringLiteral("a member line must begin with \"E\""),
          QStringLiteral("строка балки должна начинаться с \"E\"")}},
        {TextId::MemberLineFieldCount,
         {QStringLiteral("die Balkenzeile hat %1 Felder statt %2"),
          QStringLiteral("the member line holds %1 fields instead of %2"),
          QStringLiteral("в строке балки %1 полей вместо %2")}},
        {TextId::DrawingPlaneInvalid,
         {QStringLiteral("die Zeichenebene %1 ist nicht 1, 2 oder 3"),
          QStringLiteral("the drawing plane %1 is not 1, 2 or 3"),
          QStringLiteral("плоскость чертежа %1 не равна 1, 2 или 3")}},
        {TextId::ViewOriginNotWhole,
         {QStringLiteral("Ursprung oder Maßstab der Ansicht %1 ist keine ganze Zahl"),
          QStringLiteral("the view origin or scale %1 is not a whole number"),
          QStringLiteral("начало координат или масштаб вида %1 не является целым числом")}},
        {TextId::ViewFieldNotANumber,
         {QStringLiteral("%1 ist keine Zahl"), QStringLiteral("%1 is not a number"),
          QStringLiteral("%1 не является числом")}},
        {TextId::RingFieldNotWhole,
         {QStringLiteral("das Ringfeld %1 ist keine ganze Zahl"),
          QStringLiteral("the ring field %1 is not a whole number"),
          QStringLiteral("поле кольца %1 не является целым числом")}},
        {TextId::FrameLineFieldCount,
         {QStringLiteral("die Rahmenzeile hat %1 Felder statt %2"),
          QStringLiteral("the frame line holds %1 fields instead of %2"),
          QStringLiteral("в строке рамы %1 полей вместо %2")}},
        {TextId::ProfileHeaderWithoutX,
         {QStringLiteral("die Kopfzeile hat kein \"x\" nach B max"),
          QStringLiteral("the header has no \"x\" after B max"),
          QStringLiteral("в заголовке нет \"x\" после B max")}},
        {TextId::ProfileHeaderWithoutUnit,
         {QStringLiteral("die Kopfzeile hat keinen Einheitenindex"),
          QStringLiteral("the header has no unit index"),
          QStringLiteral("в заголовке нет индекса единицы")}},
        {TextId::ProfileBMaxInvalid,
         {QStringLiteral("B max \"%1\" ist keine ganze Zahl von mindestens 1"),
          QStringLiteral("B max \"%1\" is not a whole number of at least 1"),
          QStringLiteral("B max \"%1\" не является целым числом не меньше 1")}},
        {TextId::ProfileHMaxInvalid,
         {QStringLiteral("H max \"%1\" ist keine ganze Zahl von mindestens 1"),
          QStringLiteral("H max \"%1\" is not a whole number of at least 1"),
          QStringLiteral("H max \"%1\" не является целым числом не меньше 1")}},
        {TextId::ProfileUnitNotWhole,
         {QStringLiteral("der Einheitenindex \"%1\" ist keine ganze Zahl"),
          QStringLiteral("the unit index \"%1\" is not a whole number"),
          QStringLiteral("индекс единицы \"%1\" не является целым числом")}},
        {TextId::ProfileUnitOutOfRange,
         {QStringLiteral("der Einheitenindex %1 ist keiner von 0 bis 3"),
          QStringLiteral("the unit index %1 is not one of 0 to 3"),
          QStringLiteral("индекс единицы %1 не входит в 0 … 3")}},
        {TextId::NotAFragmentHeader,
         {QStringLiteral("\"%1\" ist keine Kopfzeile eines Fragments"),
          QStringLiteral("\"%1\" is not a fragment header"),
          QStringLiteral("\"%1\" не является заголовком фрагмента")}},
        {TextId::FragmentOutOfSequence,
         {QStringLiteral("Fragment \"%1\" steht außer der Reihe: Fragment %2 wurde erwartet"),
          QStringLiteral("fragment \"%1\" is out of sequence: fragment %2 was expected"),
          QStringLiteral("фрагмент \"%1\" нарушает порядок: ожидался фрагмент %2")}},
        {TextId::NotAFragmentCode,
         {QStringLiteral(
              "\"%1\" ist kein Fragmentcode (M, u, L oder - gefolgt von einer Ziffer 0 bis 4)"),
          QStringLiteral("\"%1\" is not a fragment code (M, u, L or - followed by a digit 0 to 4)"),
          QStringLiteral(
              "\"%1\" не является кодом фрагмента (M, u, L или - и за ними цифра от 0 до 4)")}},
        {TextId::FragmentWithoutPoints,
         {QStringLiteral("Fragment %1 hat keine Punkte"),
          QStringLiteral("fragment %1 has no points"),
          QStringLiteral("во фрагменте %1 нет точек")}},
        {TextId::FragmentStartNotS,
         {QStringLiteral("das Fragment beginnt nicht mit einem Punkt vom Typ S"),
          QStringLiteral("the fragment does not start with a point of type S"),
          QStringLiteral("фрагмент не начинается с точки типа S")}},
        {TextId::PointXNotPointNumber,
         {QStringLiteral("Punkt %1 vom Typ %2: X \"%3\" ist keine Punktnummer"),
          QStringLiteral("point %1 of type %2: X \"%3\" is not a point number"),
          QStringLiteral("точка %1 типа %2: X \"%3\" не является номером точки")}},
        {TextId::PointXNotNumber,
         {QStringLiteral("Punkt %1: X \"%2\" ist keine Zahl"),
          QStringLiteral("point %1: X \"%2\" is not a number"),
          QStringLiteral("точка %1: X \"%2\" не является числом")}},
        {TextId::PointFieldNotNumber,
         {QStringLiteral("Punkt %1: %2 \"%3\" ist weder eine Zahl noch \"-\""),
          QStringLiteral("point %1: %2 \"%3\" is neither a number nor \"-\""),
          QStringLiteral("точка %1: %2 \"%3\" не является ни числом, ни \"-\"")}},
    };
    // Returned by reference so that lookups never copy the table or its strings.
    return table;
}

} // namespace

const std::vector<TextId> &AllTextIds()
{
    // Built once from the table, so the list has the table's order, ascending by id, and one
    // element per row.
    static const std::vector<TextId> ids = [] {
        std::vector<TextId> all;
        for (const Entry &entry : Table())
            all.push_back(entry.Id);
        return all;
    }();
    // A reference to a static vector, valid for the whole run; callers should not expect it to
    // change.
    return ids;
}

const QString &LanguageText(int uiLanguage, TextId id)
{
    // Static so that the reference returned for a missing id stays valid after the call.
    static const QString none;
    const std::vector<Entry> &table = Table();
    // lower_bound gives the first row whose id is not less than the wanted one, comparing the ids
    // as ints. It may stop at a larger id or at the end, so equality is checked before use.
    const auto entry =
        std::lower_bound(table.begin(), table.end(), id, [](const Entry &e, TextId wanted) {
            return static_cast<int>(e.Id) < static_cast<int>(wanted);
        });
    if (entry == table.end() || entry->Id != id) return none;
    // Any index outside German..Russian, such as 0 or a negative number, reads the English column
    // instead.
    const bool known = uiLanguage >= LanguageGerman && uiLanguage <= LanguageRussian;
    // Subtracting one turns the language index into a column of Texts. The columns line up only
    // while German, English and Russian are the indices 1, 2 and 3.
    const int column = (known ? uiLanguage : LanguageEnglish) - 1;
    // The text is returned by reference into the static table, so no copy is made per lookup.
    return entry->Texts[static_cast<size_t>(column)];
}
