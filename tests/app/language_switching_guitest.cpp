// The main window's language switch on the program's forms: every switched
// caption, hint, item and menu entry by form and component name, in German,
// English and Russian; English, German and English again give the same
// texts but the profile editor's German-only hint; an index that names no language reads English;
// F5 switches at once.
#include "../dialogs/support/DialogTestKit.h"
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "QtPrinters.h"
#include "TDEingabe.h"
#include "TRadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <map>

namespace {

// Selects which text of a row's component is read; Item0 to Item2 are turned into item indexes by
// subtracting Item0, so Item1 reads index 1 and the three must stay consecutive and in this order.
enum class Prop { Text, Title, Caption, Hint, Item0, Item1, Item2 };

// A text from the language table: its entry number with what stands around it.
struct FromTable
{
    // The number is cast to TextId and looked up with the language; before and after are joined
    // around that text unchanged, e.g. entry 11 with "    " and "  (max)   " must give the gb_E
    // title "    Results  (max)   " in English.
    int entry;
    const char *before = "";
    const char *after = "";
};

// A text written in the form for each language (German, English, Russian);
// runs of blanks are the same as one, as the form wraps its help texts.
struct Inline
{
    // With simplified set, only the expected text is simplified (trimmed, each run of whitespace
    // made one blank), so the component must show exactly that form; e.g. " 1 - Direct data
    // entry." is expected as "1 - Direct data entry.".
    const char *german, *english, *russian;
    bool simplified = false;
};

// One check of one shown text; exactly one of table and texts is filled, and Expected reads texts
// whenever table is empty.
struct Row
{
    const char *form;
    // Also unused for Caption rows, which read the form's window title.
    const char *component; // nullptr: the form itself
    Prop prop;
    std::optional<FromTable> table;
    std::optional<Inline> texts;
};

// Builds a row checked against the language table, with before and after empty unless given.
Row T(const char *form, const char *component, Prop prop, int entry, const char *before = "",
      const char *after = "")
{
    return {form, component, prop, FromTable{entry, before, after}, std::nullopt};
}

// Builds a row checked against the three texts written for it.
Row I(const char *form, const char *component, Prop prop, Inline texts)
{
    return {form, component, prop, std::nullopt, texts};
}

// The rows are built once, on first call, in a function-local static and checked in this order.
const std::vector<Row> &Rows()
{
    // Short names for the properties used most; the three item properties are written in full.
    constexpr Prop Text = Prop::Text, Title = Prop::Title, Caption = Prop::Caption,
                   Hint = Prop::Hint;
    // Entry numbers repeat across forms, e.g. 31 for each b2 and 20 for the delete buttons and for
    // GL_L with "GL- " before it, which must read "GL- Delete" in English and "GL- Löschen" in
    // German.
    static const std::vector<Row> rows{
        // The main window.
        T("TF_1", "gB_1", Title, 1, "  ", "  "),
        T("TF_1", "gB_1", Hint, 2),
        T("TF_1", "BT_List", Hint, 3),
        T("TF_1", "cb_K", Text, 4),
        T("TF_1", "sB_3", Text, 5),
        T("TF_1", "sb_Z", Text, 6),
        T("TF_1", "sb_B", Text, 7),
        T("TF_1", "sb_N", Text, 8),
        T("TF_1", "sb_O", Text, 9),
        T("TF_1", "sb_S", Text, 10),
        T("TF_1", "gb_E", Title, 11, "    ", "  (max)   "),
        T("TF_1", "L_Bild", Text, 12, "", ":"),
        T("TF_1", "rG_R", Prop::Item0, 13),
        T("TF_1", "rG_R", Prop::Item1, 14),
        T("TF_1", "rG_R", Prop::Item2, 15),
        T("TF_1", "L2", Text, 16),
        T("TF_1", "cbR", Text, 17),
        T("TF_1", "BT_Neu", Text, 18),
        T("TF_1", "BT_Laden", Text, 19),
        T("TF_1", "BT_Del", Text, 20),
        T("TF_1", "BT_Copy", Text, 21),
        T("TF_1", "BT_Paste", Text, 22),
        T("TF_1", "BT_Exp", Text, 23),
        T("TF_1", "GL_L", Text, 20, "GL- "),
        T("TF_1", "mq1", Text, 65),
        T("TF_1", "mq2", Text, 66),
        T("TF_1", "mq3", Text, 67),
        T("TF_1", "mq4", Text, 69),
        // The model table editor.
        T("TBearbeiten", "gB_1", Title, 24, "  ", "  "),
        T("TBearbeiten", "gB_2", Title, 25, "  ", "  "),
        T("TBearbeiten", "gB_3", Title, 26, "  ", "  "),
        T("TBearbeiten", "gb_4", Title, 12, "  ", "  "),
        T("TBearbeiten", "L_M", Text, 27),
        T("TBearbeiten", "Bes_2", Text, 28),
        T("TBearbeiten", "s_08", Text, 29),
        T("TBearbeiten", "Del_S", Text, 20),
        T("TBearbeiten", "Del_B", Text, 20),
        T("TBearbeiten", "sb_W", Text, 30),
        T("TBearbeiten", "b2", Text, 31),
        T("TBearbeiten", "cb_2", Text, 32),
        // The new-section dialog.
        T("TBestandteil_G", "L_03", Text, 33),
        T("TBestandteil_G", "L_04", Text, 34),
        T("TBestandteil_G", "L_05", Text, 35),
        T("TBestandteil_G", "L_11", Text, 36),
        T("TBestandteil_G", "L_12", Text, 34),
        T("TBestandteil_G", "L_13", Text, 37),
        T("TBestandteil_G", "L_14", Text, 35),
        T("TBestandteil_G", "L15", Text, 38),
        T("TBestandteil_G", "gb_0", Title, 70, "  ", "  "),
        T("TBestandteil_G", "L18", Text, 39),
        T("TBestandteil_G", "gB_M", Title, 40, "  ", "  "),
        T("TBestandteil_G", "gB_S", Title, 25, "  ", "  "),
        T("TBestandteil_G", "gB_2", Title, 26, "  ", "  "),
        T("TBestandteil_G", "gB_3", Title, 12, "  ", "  "),
        T("TBestandteil_G", "b2", Text, 31),
        I("TBestandteil_G", "Lb_0", Text,
          {"Um Querschnittseigenschaften zu spezifizieren, ist Folgendes möglich: ",
           "Cross-sectional characteristics can be specified using:",
           "При задании  характеристик поперечного сечения  участка предусмотрено:", true}),
        I("TBestandteil_G", "Lb_1", Text,
          {" 1 - Direkte Dateneingabe.", " 1 - Direct data entry.", " 1 - Прямой ввод данных.",
           true}),
        I("TBestandteil_G", "Lb_2", Text,
          {"Abschnitt ist prismatisch", "The section is prismatic.", "Участок - призматический.",
           true}),
        I("TBestandteil_G", "Lb_3", Text,
          {" 2 - Auswahl aus einer Palette           im Profileditor.",
           " 2 - The  profile  list  in  the               pofile  editor   (choice).",
           " 2 - Выбор профиля из списка.", true}),
        I("TBestandteil_G", "Lb_4", Text,
          {"Abschnitt kann unprismatisch sein.", "The section can be  non-prismatic.",
           "Данные сечений могут меняться по длине участка по правилу трапеции.", true}),
        I("TBestandteil_G", "Lb_5", Text,
          {" 3 - Direkte Verwendung des                 Profileditor.",
           " 3 - Designing a profile in the               profile editor   (manually).",
           " 3 - Создание   профиля    с                  помощью    встроенного              "
           "  редактора.",
           true}),
        I("TBestandteil_G", "Lb_6", Text,
          {"Abschnitt ist prismatisch", "The section is prismatic.", "Участок - призматический.",
           true}),
        I("TBestandteil_G", "Lb_7", Text,
          {"Verwenden Sie DblClick, um zwischen Start und Ende zu wechseln",
           "Use DblClick to switch between start and end.",
           "Для переключения  между началом и концом используйте DblClick", true}),
        I("TBestandteil_G", "Lb_8", Text,
          {" Stützen   und   Lasten   werden   in   den   Schwerpunkt   der Querschnittsflächen    "
           "gesetzt.    Eine    mögliche Nichtübereinstimmung   dieser  Linie   mit   der   Linie  "
           "der   Torsionszentren wird automatisch behoben.",
           " Supports and loads are set at the center of gravity of the cross-sectional areas. "
           "Possible misalignment of this linewith the line of torsion centers is taken into "
           "account automatically.",
           " Опоры  и  нагрузка  задаются  по  линии   центров   тяжести  площадей  поперечных "
           "сечений  участка.  Учёт  возможного  несовпадения с ней линиии центров кручения "
           "выполняется  внутрипрограммно.",
           true}),
        I("TBestandteil_G", "sb_W", Text, {"Profileditor", "Profile editor", "Выбор профиля"}),
        // The cross-section dialog.
        T("TQuerschnitt", "cb_2", Text, 32),
        T("TQuerschnitt", "b2", Text, 31),
        T("TQuerschnitt", nullptr, Caption, 25),
        I("TQuerschnitt", "Label14", Text,
          {"Anfangs- und Schluss Qquerschnitte", "First and final section",
           "Начальное и конечное сечения участка"}),
        I("TQuerschnitt", "cb_D", Text, {"Wende", "Turn", "Повернуть"}),
        I("TQuerschnitt", "sb_00", Text, {"von Hand", "by hand", "От руки"}),
        I("TQuerschnitt", "Label17", Text,
          {"Bei Profilen, die aus der Liste ausgewählt wurden, können sich die Abmessungen "
           "entlang der Länge des Abschnitts entsprechend der Trapezregel ändern.",
           "For profiles selected from the list, the dimensions can change along the length of "
           "the section in accordance with the trapezrule.",
           "Для профилей выбранных из списка  размеры элементов могут изменяться по длине "
           "участка по правилу трапеции.",
           true}),
        // The offset support dialog (its controls come with it).
        T("TA_Stutze", nullptr, Caption, 26),
        // The load dialog.
        T("TBelastung", nullptr, Caption, 12),
        T("TBelastung", "a_1", Text, 42),
        T("TBelastung", "cb_2", Text, 32),
        T("TBelastung", "b2", Text, 31),
        // The settings.
        T("TEinstellungen", nullptr, Caption, 43),
        T("TEinstellungen", "gB_0", Title, 0),
        T("TEinstellungen", "L_AA", Text, 44),
        T("TEinstellungen", "b2", Text, 31),
        T("TEinstellungen", "cb_F", Title, 45),
        // The joint dialog.
        T("TGelenk", "b2", Text, 31),
        T("TGelenk", nullptr, Caption, 56),
        // The damping dialog (its controls come with it).
        T("TWiderstand", nullptr, Caption, 26),
        // The results list.
        T("TSSS", "sb_S", Text, 10),
        T("TSSS", nullptr, Caption, 11),
        // The kinematic excitation dialog (its controls come with it).
        T("TK_Einfluss", nullptr, Caption, 12),
        // The profile editor.
        I("TProfil", "g_Profil", Title, {" Profil ", "  Profil  ", "  Профиль  "}),
        I("TProfil", "g_R", Title, {" Ergebnisse ", "  Results  ", "  Результаты  "}),
        I("TProfil", "sb_Profil", Text, {"Neues Profil", "New Profile", "Новый профиль"}),
        I("TProfil", "sb_Open", Text, {"Öffnen", "Open", "Открыть"}),
        I("TProfil", "sb_Save", Text, {"Speichern", "Save", "Запомнить"}),
        I("TProfil", "sb_OK", Text, {"OK", "OK", "OK"}),
        I("TProfil", "B_1", Text, {"Berechnen", "Calculate", "Расчитать"}),
        I("TProfil", "sb_N", Text, {"Neus Fr.", "New Fr.", "Новый Фр."}),
        I("TProfil", "sb_D", Text, {"Löschen", "Delete", "Удалить"}),
        I("TProfil", "sb_Z", Text, {"Zeichnen", "Draw", "Рисовать"}),
        I("TProfil", "cb_Z", Text, {"Alle", "All", "Все"}),
        I("TProfil", "w11", Text, {"Freie Zeichnung  0", "Free       0", "Свободный  0"}),
        I("TProfil", "w21", Text, {"Symmetrisch      1", "Symmetric  1", "Симметрия  1"}),
        I("TProfil", "w31", Text, {"Symmetrisch      2", "Symmetric  2", "Симметрия  2"}),
        I("TProfil", "w41", Text, {"Symmetrisch      3", "Symmetric  3", "Симметрия  3"}),
        I("TProfil", "w51", Text, {"Symmetrisch      4", "Symmetric  4", "Симметрия  4"}),
        I("TProfil", "gb_XY", Title,
          {"   Punkte  und  Konturlinien  ( X, Y -  Koordinaten;  f° - Winkel;  t - Dicke)    ",
           "  Points  and  lines of the contour  ( X, Y - coordinates; f° - angle; t - depth)  ",
           "   Точки и линии  контура  ( X,Y -  координаты;  f° - угол;  t - толшина )   "}),
        I("TProfil", "L00", Text,
          {" Nr. Typ   X mm      Y mm      f°    t mm ",
           "Nr. Type  X mm      Y mm       f°     t mm",
           " Nr. Тип   X mm      Y mm      f°    t mm"}),
        I("TProfil", "L_Gr", Text,
          {"   G - Gerade;   D - Bogen;   S - Schlusspunkt;    O - Rückkehr;  ",
           "        G - Straight;     D-arc;      X - Delete;      O - Return;        ",
           "   G - Прямая;   D  -Дуга;   X -Удалить точку;   O -Возврат в точку;   "}),
        I("TProfil", "gb_Fr", Title,
          {"     Fragmente   ( M - Gefüllte;  u - Ausschnitt;  L - Dünnwandig;)   + Sym.   ",
           "   Fragments ( M - Filled;    u - cutout;    L - Thin-walled;)     + Sym.   ",
           "   Фрагменты   ( M - Массив;  u - Вырез;  L - Тонкостенный;)  + Симм.  "}),
        I("TProfil", "ms1", Text, {"Punkt hinzufügen", "Add point", "Добавить точку"}),
        I("TProfil", "ms2", Text, {"Punkt löschen", "Delete point", "Удалить точку"}),
        I("TProfil", "ms3", Text,
          {"Punkt viederherstellen", "Restore point", "Восстановить точку"}),
        I("TProfil", "N1", Text,
          {"Fragment viederherstellen", "Restore fragment", "Восстановить фрагмент"}),
        I("TProfil", "N2", Text, {"Fragment löschen", "Delete fragment", "Удалить фрагмент"}),
    };
    // The static lives to program end, so the reference stays valid for every test.
    return rows;
}

// A table row is before + LanguageText + after; an inline row takes German or Russian for those
// two indexes and English for any other, including -1, which the no-language test relies on.
QString Expected(const Row &row, int language)
{
    // The table is tested first, so a row carrying both kinds would be checked against the table.
    if (row.table)
        return QString::fromUtf8(row.table->before) +
               LanguageText(language, static_cast<TextId>(row.table->entry)) +
               QString::fromUtf8(row.table->after);
    // Precondition: a row without a table entry has texts; dereferencing an empty optional is
    // undefined.
    const Inline &texts = *row.texts;
    const char *text = language == LanguageGerman    ? texts.german
                       : language == LanguageRussian ? texts.russian
                                                     : texts.english;
    const QString expected = QString::fromUtf8(text);
    return texts.simplified ? expected.simplified() : expected;
}

// Each test gets its own temporary settings and program folder and forms built in German, so no
// language switch carries over between tests.
class LanguageSwitching : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Built here rather than as an initialised member so that folder already exists when its
        // options are read.
        forms = std::make_unique<ProgramForms>(LanguageGerman, folder.Options());
    }

    // "TF_1" names the main window itself; any other name is searched among its descendants by
    // object name, giving nullptr when none matches.
    QWidget *Form(const char *name) const
    {
        TF_1 &main = forms->F_1;
        if (QLatin1String(name) == QLatin1String("TF_1")) return &main;
        return main.findChild<QWidget *>(QLatin1String(name));
    }

    // The text a row looks at; a form or component that is not there fails.
    std::optional<QString> Shown(const Row &row) const
    {
        // A missing form or component yields nullopt, which ExpectRowsIn reports as a missing
        // component.
        QWidget *form = Form(row.form);
        if (!form) return std::nullopt;
        // Caption is handled before the component lookup, since those rows have no component name.
        if (row.prop == Prop::Caption) return form->windowTitle();
        // Looked up as QObject so that actions such as menu entries are found as well as widgets.
        QObject *component = form->findChild<QObject *>(QLatin1String(row.component));
        if (!component) return std::nullopt;
        switch (row.prop) {
        // Label, then button, then action; a component of any other type fails the row.
        case Prop::Text:
            if (auto *label = qobject_cast<QLabel *>(component)) return label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(component)) return button->text();
            if (auto *action = qobject_cast<QAction *>(component)) return action->text();
            return std::nullopt;
        case Prop::Title:
            if (auto *box = qobject_cast<QGroupBox *>(component)) return box->title();
            return std::nullopt;
        case Prop::Hint:
            // Any widget can carry a tooltip, so no narrower type is needed.
            if (auto *widget = qobject_cast<QWidget *>(component)) return widget->toolTip();
            return std::nullopt;
        case Prop::Item0:
        case Prop::Item1:
        case Prop::Item2:
            // An index past the last item gives an empty string through QList::value, so a group
            // with too few items fails the comparison instead of reading out of range.
            if (auto *group = qobject_cast<TRadioGroup *>(component))
                return group->Items().value(static_cast<int>(row.prop) -
                                            static_cast<int>(Prop::Item0));
            return std::nullopt;
        // Caption already returned above; the case only completes the switch.
        case Prop::Caption:
            break;
        }
        return std::nullopt;
    }

    // shownLanguage only labels failures; expectedLanguage picks the texts, so -1 can be applied
    // while English is expected.
    void ExpectRowsIn(int shownLanguage, int expectedLanguage)
    {
        for (const Row &row : Rows()) {
            // For example "TQuerschnitt caption 2", the number being the property's position in
            // Prop.
            const std::string where = std::string(row.form) + " " +
                                      (row.component ? row.component : "caption") + " " +
                                      std::to_string(static_cast<int>(row.prop));
            const std::optional<QString> shown = Shown(row);
            // A missing component ends this pass at that row; the calling test still runs its
            // later statements.
            ASSERT_TRUE(shown) << where << ": no such component";
            EXPECT_EQ(*shown, Expected(row, expectedLanguage)) << where << " in " << shownLanguage;
        }
    }

    // Every text of every form the main window owns, by object path.
    std::map<QString, QString> Snapshot() const
    {
        // Keys are the object path plus a running count, so unnamed siblings with the same path
        // still get separate keys; comparing two snapshots therefore assumes findChildren visits
        // the objects in the same order each time.
        std::map<QString, QString> texts;
        TF_1 &main = forms->F_1;
        QList<QObject *> objects{&main};
        objects.append(main.findChildren<QObject *>());
        for (const QObject *object : objects) {
            QString path = object->objectName();
            // Each ancestor's name is put in front with a slash, so a key for the LuM label
            // contains "/LuM#", which the English-German-English test skips.
            for (const QObject *up = object->parent(); up; up = up->parent())
                path = up->objectName() + u'/' + path;
            QStringList parts;
            // Objects that are neither widgets nor actions still get an entry with an empty text,
            // so the two snapshots' sizes count every object.
            if (const auto *widget = qobject_cast<const QWidget *>(object))
                parts << widget->windowTitle() << widget->toolTip();
            if (const auto *label = qobject_cast<const QLabel *>(object)) parts << label->text();
            if (const auto *button = qobject_cast<const QAbstractButton *>(object))
                parts << button->text();
            if (const auto *box = qobject_cast<const QGroupBox *>(object)) parts << box->title();
            if (const auto *action = qobject_cast<const QAction *>(object)) parts << action->text();
            // The count is the map's size before insertion: 0 for the first object, 1 for the
            // next, and so on.
            texts[path + u'#' + QString::number(texts.size())] = parts.join(u'|');
        }
        return texts;
    }

    // Declared before forms, so they are built first and destroyed after it.
    TempSettings settings;
    TempProgramFolder folder;
    std::unique_ptr<ProgramForms> forms;
};

TEST_F(LanguageSwitching, EveryComponentInEachLanguage)
{
    // All three run on the same forms, so each switch must overwrite every text the previous
    // language set.
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        SCOPED_TRACE(language);
        forms->F_1.ApplyLanguage(language);
        ExpectRowsIn(language, language);
    }
}

TEST_F(LanguageSwitching, EnglishGermanEnglishGivesTheSameTexts)
{
    // English first, then German, then English again: texts that only one switch sets, or that a
    // switch fails to restore, show up as differences.
    forms->F_1.ApplyLanguage(LanguageEnglish);
    const std::map<QString, QString> english = Snapshot();
    forms->F_1.ApplyLanguage(LanguageGerman);
    // Proves the German switch changes at least one text, so the equality below is not met by a
    // switch that does nothing.
    EXPECT_NE(Snapshot(), english);
    forms->F_1.ApplyLanguage(LanguageEnglish);
    const std::map<QString, QString> again = Snapshot();
    // Sizes are asserted first because the loop walks both maps in step; std::map orders by key,
    // so equal key sets line up entry by entry.
    ASSERT_EQ(again.size(), english.size());
    for (auto a = again.begin(), e = english.begin(); a != again.end(); ++a, ++e) {
        EXPECT_EQ(a->first, e->first);
        // The fragment hint keeps its German text outside German (tested
        // below).
        if (a->first.contains(QStringLiteral("/LuM#"))) continue;
        EXPECT_EQ(a->second, e->second) << a->first.toStdString();
    }
}

// The joint popup with the Latin C in English, GL_L with its umlaut in German.
TEST_F(LanguageSwitching, JointPopupAndJointDeleteInGermanAndEnglish)
{
    TF_1 &main = forms->F_1;
    // Reads the four joint popup entries in menu order.
    const auto popup = [&main] {
        return QStringList{main.mq1->text(), main.mq2->text(), main.mq3->text(), main.mq4->text()};
    };
    main.ApplyLanguage(LanguageGerman);
    // The third German entry is " Delete.", written in English, as the expected list fixes it.
    EXPECT_EQ(popup(), QStringList({" GL erstallen.", "Bearbeiten.", " Delete.", " Korrigieren."}));
    EXPECT_EQ(main.GL_L->text(), "GL- Löschen");
    main.ApplyLanguage(LanguageEnglish);
    EXPECT_EQ(popup(), QStringList({" Create GL.", " Edit.", " Remove.", " Correct ."}));
    EXPECT_EQ(main.GL_L->text(), "GL- Delete");
    // The three result-choice items, table entries 13 to 15 in English.
    EXPECT_EQ(main.rG_R->Items(), QStringList({"A and S", "only S", "only A"}));
    EXPECT_EQ(main.gb_E->title(), "    Results  (max)   ");
}

TEST_F(LanguageSwitching, TheNewSectionHelpTakesItsPlacesByLanguage)
{
    TBestandteil_G &dialog = forms->Bestandteil_G;
    // Russian first and German after, so the German positions checked below are the ones the
    // switch sets.
    forms->F_1.ApplyLanguage(LanguageRussian);
    // The switch moves and resizes the help labels as well: Lb_4 is 40 high at top 103 in Russian
    // against 22 at 118 in German, and Lb_6 sits at 192 against 179.
    EXPECT_EQ(dialog.Lb_4->geometry().top(), 103);
    EXPECT_EQ(dialog.Lb_4->height(), 40);
    EXPECT_EQ(dialog.Lb_5->geometry().top(), 146);
    EXPECT_EQ(dialog.Lb_6->geometry().top(), 192);
    forms->F_1.ApplyLanguage(LanguageGerman);
    EXPECT_EQ(dialog.Lb_4->geometry().top(), 118);
    EXPECT_EQ(dialog.Lb_4->height(), 22);
    EXPECT_EQ(dialog.Lb_5->geometry().top(), 147);
    EXPECT_EQ(dialog.Lb_6->geometry().top(), 179);
}

// The profile editor's hint on "Alle" exists in German only; the other
// languages keep the text it had.
TEST_F(LanguageSwitching, TheFragmentHintIsGermanOnlyAndKeptOtherwise)
{
    // Read before any switch in this test, so it is the text the form starts with.
    QLabel *hint = forms->Profil.LuM;
    const QString formText = hint->text();
    forms->F_1.ApplyLanguage(LanguageEnglish);
    EXPECT_EQ(hint->text(), formText);
    const QString german = "Um Änderungen vorzunehmen, entfernen Sie die Klappe \"Alle\".";
    forms->F_1.ApplyLanguage(LanguageGerman);
    EXPECT_EQ(hint->text(), german);
    // Switching to Russian after German keeps the German hint: only the German switch sets it, and
    // no other switch resets it.
    forms->F_1.ApplyLanguage(LanguageRussian);
    EXPECT_EQ(hint->text(), german);
}

// The profile editor's document messages follow the language switch as well as its captions.
TEST_F(LanguageSwitching, TheProfileEditorsMessagesFollow)
{
    struct Message
    {
        TextId id;
        const char *german, *english, *russian;
    };
    // Each entry pairs a message id with its German, English and Russian text.
    const Message messages[] = {
        {TextId::SectionCalculationCaption, "Querschnittsberechnung.", "Cross-section calculation.",
         "Рассяёт сечения."},
        {TextId::ProfileNotCalculatedMessage, "Profil nicht berechnet.", "Profile not calculated.",
         "Профиль не посчитвн."},
        {TextId::CorrectTableMessage, "Tabelle korrigieren.", "Correcting the table.",
         "Откорректируйте таблицу."},
        {TextId::ReturnPointMessage, "Der Rückgabepunkt kann nicht entfernt werden.",
         "The return point cannot be removed.", "Точка возврата не удаляется."},
        {TextId::TableChangedMessage, "Datentabelle geändert. Die Änderungen übernehmen?",
         "Data table changed. remember the changes?",
         "Изменена таблица данных профиля. Сохранить?"},
        {TextId::TypeNotRecommendedMessage, "Typ wird nicht empfohlen.",
         "This type is not recommended.", "Тип не рекомендуется."},
        {TextId::ClosedAreasMessage,
         "Das Vorhandensein geschlossener Bereiche deaktiviert die Bestimmung des "
         "Torsionszentrums.",
         "The presence of closed areas turns off the definition of the Torsion Center",
         "Наличие замкнутых областей выключает определение ЦИ."},
    };
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        forms->F_1.ApplyLanguage(language);
        for (const Message &m : messages) {
            // Any language other than German or English picks the Russian text; only the three
            // indexes are run here.
            const char *text = language == LanguageGerman    ? m.german
                               : language == LanguageEnglish ? m.english
                                                             : m.russian;
            EXPECT_EQ(forms->Profil.Document().MessageText(m.id), QString::fromUtf8(text))
                << language << " " << static_cast<int>(m.id);
        }
    }
}

// An index that names no language: English wherever the forms have no rule
// of their own; the new-project dialog shows German and the support dialog
// keeps its texts, as their rules say.
TEST_F(LanguageSwitching, AnIndexThatNamesNoLanguageReadsEnglish)
{
    // Russian is applied first, so every row must change to reach English.
    forms->F_1.ApplyLanguage(LanguageRussian);
    // The model's stored index is set to -1 as well as the argument, so both name no language.
    forms->TheModel().State.LanguageIndex = -1;
    forms->F_1.ApplyLanguage(-1);
    ExpectRowsIn(-1, LanguageEnglish);

    TN_Proekt &newProject = forms->N_Proekt;
    newProject.show();
    // The new-project dialog shows its German items even though the switch read English elsewhere.
    EXPECT_EQ(newProject.gB->Items(), QStringList({"Einzelne Balken", "Rahmen"}));
    newProject.hide();

    TStutze &support = forms->Stutze;
    // Read before showing and compared after, so showing the support dialog leaves its b2 text as
    // it was.
    const QString cancel = support.b2->text();
    support.show();
    EXPECT_EQ(support.b2->text(), cancel);
    support.hide();
}

// F5 with Russian chosen: the switched forms read Russian as soon as the
// settings close.
TEST_F(LanguageSwitching, RussianChosenInTheSettingsSwitchesAtOnce)
{
    TF_1 &main = forms->F_1;
    // Shown and exposed first so that the F5 key event reaches the window.
    main.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.ApplyLanguage(LanguageEnglish);
    ScriptedModal modal;
    // The same script serves the main window and the dialog context, so the settings dialog opened
    // by F5 is answered without a real modal loop.
    main.SetModalCall(modal.Call());
    forms->Context().Modal = modal.Call();
    // Clicks r3 in the settings and accepts; the test then expects the model to hold
    // LanguageRussian.
    modal.ThenOk([](QDialog &shown) { static_cast<TEinstellungen &>(shown).r3->click(); });
    // Sent to the focused widget when there is one, otherwise to the window itself.
    QTest::keyClick(main.focusWidget() ? main.focusWidget() : &main, Qt::Key_F5);
    // Exactly one modal dialog was shown for the key press.
    EXPECT_EQ(modal.Shown, 1);
    EXPECT_EQ(forms->TheModel().State.LanguageIndex, LanguageRussian);
    // No ApplyLanguage call follows the settings, so every row must already read Russian once they
    // close.
    ExpectRowsIn(LanguageRussian, LanguageRussian);
}

} // namespace
