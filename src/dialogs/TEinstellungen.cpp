/*
 * Builds and runs the settings dialog. The constructor lays out four areas at fixed pixel
 * positions: the folder row, the colour samples, the language radio buttons and the start-view
 * edits. It also wires OK and Cancel. The caller hands in colours and a language index through
 * SetShownValues, and showEvent centres the dialog and has FormShow copy them into the samples and
 * radio buttons. A press on a sample, caught by eventFilter, opens a colour dialog made on first
 * use, and the folder button does the same with a directory chooser. OK checks the four start-view
 * fields, takes the language and closes with 1; Cancel closes with 2.
 */
#include "TEinstellungen.h"

#include "Colors.h"
#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberParse.h"
#include "ResultQuantities.h"
#include "TDEingabe.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int FormWidth = 600;
constexpr int FormHeight = 362;
constexpr int ColoursWidth = 370;
constexpr int RightLeft = 386;
// 600 - 386 - 8 = 206 pixels, so the right-hand groups end 8 pixels short of the dialog's right
// edge.
constexpr int RightWidth = FormWidth - RightLeft - 8;
constexpr int SampleRowStep = 28;
constexpr int ViewRowStep = 28;
// Both values read the same in RGB and BGR byte order, so the channel order the colour setters
// expect does not matter for them.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t White = 0xFFFFFF;

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class W> W *Named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// "Wn'= 0,000+00  m": the quantity as its check box names it.
QString SampleText(int quantity)
{
    // The quantity number is 1-based here; BuildColours passes i + 1.
    return DefaultQuantityHint(quantity) + QStringLiteral(" 0,000+00  ") + QuantityUnit(quantity);
}

} // namespace

TEinstellungen::TEinstellungen(DialogContext &context, QWidget *parent)
    : QDialog(parent), links_(context, *this)
{
    setObjectName(QStringLiteral("TEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setFixedSize(FormWidth, FormHeight);

    // ShowFlags must run after BuildLanguages, because it loads pixmaps into the Flag labels
    // created there.
    BuildFolder();
    BuildColours();
    BuildLanguages();
    BuildView();

    b1 = Named(new QPushButton(QStringLiteral("OK"), this), "b1");
    // OK sits at x 404 and Cancel at 502, each 90 wide with an 8-pixel gap between them, 40 pixels
    // above the bottom edge.
    b1->setGeometry(FormWidth - 196, FormHeight - 40, 90, 28);
    b1->setDefault(true);
    b2 = Named(new QPushButton(QStringLiteral("Abbrechen"), this), "b2");
    b2->setGeometry(FormWidth - 98, FormHeight - 40, 90, 28);
    b2->setAutoDefault(false);
    // OK's work goes through Guarded, which passes it to RunGuarded with the message service.
    // Cancel closes directly with 2, the value that tells it apart from OK's 1.
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, [this] { done(2); });
    ShowFlags();
}

void TEinstellungen::BuildFolder()
{
    L_AA = Named(new QLabel(QStringLiteral("Arbeit - Directory"), this), "L_AA");
    L_AA->setGeometry(10, 8, 300, 18);
    e_B = Named(new TDEingabe(e_String, links_.Context().Separators, this), "e_B");
    // The edit spans x 8 to 552 and the "..." button x 556 to 592, leaving 8 pixels at the right
    // edge.
    e_B->setGeometry(8, 28, FormWidth - 56, 24);
    sb_A2 = Named(new QToolButton(this), "sb_A2");
    sb_A2->setText(QStringLiteral("..."));
    sb_A2->setGeometry(FormWidth - 44, 28, 36, 24);
    connect(sb_A2, &QToolButton::clicked, this, [this] { Guarded([this] { sb_A2Click(); }); });
}

void TEinstellungen::BuildColours()
{
    cb_F = Named(new QGroupBox(QStringLiteral("  Farben  "), this), "cb_F");
    // The group ends at y 308, level with the start-view group on the right.
    cb_F->setGeometry(8, 62, ColoursWidth, 246);
    SetBackgroundColour(*cb_F, Black);
    SetFontColour(*cb_F, White);

    QFont sampleFont(QStringLiteral("Courier New"));
    sampleFont.setStyleHint(QFont::Monospace);
    sampleFont.setPixelSize(13);
    sampleFont.setBold(true);
    // Pointers to the e01 .. e12 members, so the loop can store each new label in its named
    // member.
    QLabel **const labels[ResultQuantityCount] = {&e01, &e02, &e03, &e04, &e05, &e06,
                                                  &e07, &e08, &e09, &e10, &e11, &e12};
    // (370 - 24) / 2 = 173 pixels per column.
    const int columnWidth = (ColoursWidth - 24) / 2;
    for (int i = 0; i < ResultQuantityCount; ++i) {
        auto *label = new QLabel(SampleText(i + 1), cb_F);
        // Gives e01 .. e12, the number padded to two digits; for example, i = 8 gives "e09".
        label->setObjectName(QStringLiteral("e%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        label->setFont(sampleFont);
        label->setCursor(Qt::PointingHandCursor);
        // Six samples go in each column: i = 0..5 at x 10, i = 6..11 at x 10 + 177 = 187. For
        // example, i = 7 sits at y 24 + 1·28 = 52.
        label->setGeometry(10 + (i / 6) * (columnWidth + 4), 24 + (i % 6) * SampleRowStep,
                           columnWidth, 22);
        // The dialog filters each sample's events, so a mouse press on it reaches eventFilter and
        // opens the colour dialog.
        label->installEventFilter(this);
        *labels[i] = label;
        // The same label by index, used by SampleColours, FormShow, e01Click and eventFilter.
        ColourSampleLabels[static_cast<size_t>(i)] = label;
    }
    cb_L = Named(new QCheckBox(QStringLiteral("t = 1 / 2"), cb_F), "cb_L");
    // y = 24 + 6·28 + 6 = 198, just below the last sample row.
    cb_L->setGeometry(10, 24 + 6 * SampleRowStep + 6, 150, 22);
}

void TEinstellungen::BuildLanguages()
{
    GroupBox1 = Named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(RightLeft, 62, RightWidth, 104);
    QRadioButton **const radios[3] = {&r1, &r2, &r3};
    QLabel **const flags[3] = {&Flag1, &Flag2, &Flag3};
    const char *radioNames[3] = {"r1", "r2", "r3"};
    const char *flagNames[3] = {"Flag1", "Flag2", "Flag3"};
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 10, 40 and 70 inside the 104-pixel group.
        const int top = 10 + i * 30;
        QRadioButton *radio = Named(new QRadioButton(GroupBox1), radioNames[i]);
        radio->setGeometry(16, top, 24, 24);
        // The Tag is 1..3, the same 1-based numbering FormShow uses when it picks
        // radios[uiLanguage_ - 1].
        radio->setProperty("Tag", i + 1);
        QLabel *flag = Named(new QLabel(GroupBox1), flagNames[i]);
        flag->setGeometry(44, top + 1, 36, 22);
        flag->setBuddy(radio);
        *radios[i] = radio;
        *flags[i] = flag;
    }
    // r1 stays the choice until FormShow gets a language index it accepts.
    r1->setChecked(true);
}

void TEinstellungen::BuildView()
{
    gB_0 = Named(new QGroupBox(QStringLiteral("  Anfangs Position  "), this), "gB_0");
    gB_0->setGeometry(RightLeft, 172, RightWidth, 136);
    TDEingabe **const edits[4] = {&e_01, &e_02, &e_03, &e_04};
    QLabel **const names[4] = {&L_01, &L_02, &L_03, &L_04};
    const char *editNames[4] = {"e_01", "e_02", "e_03", "e_04"};
    const char *labelNames[4] = {"L_01", "L_02", "L_03", "L_04"};
    const char *captions[4] = {"Xo =", "Yo =", "m =", "q ="};
    const char *units[4] = {"Punkten", "Punkten", "Punkten / m", "Punkten / max"};
    // These are the starting texts; nothing in this file writes other values into the four edits.
    const char *texts[4] = {"50", "340", "100", "90"};
    for (int i = 0; i < 4; ++i) {
        // The rows sit at y 22, 50, 78 and 106 inside the 136-pixel group.
        const int top = 22 + i * ViewRowStep;
        QLabel *name = Named(new QLabel(QLatin1String(captions[i]), gB_0), labelNames[i]);
        name->setGeometry(8, top + 2, 36, 18);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TDEingabe *edit =
            Named(new TDEingabe(e_Integer, links_.Context().Separators, gB_0), editNames[i]);
        edit->setGeometry(48, top, 60, 22);
        edit->setText(QLatin1String(texts[i]));
        name->setBuddy(edit);
        // The unit label is neither named nor stored; only its parent owns it.
        auto *unit = new QLabel(QLatin1String(units[i]), gB_0);
        unit->setGeometry(114, top + 2, RightWidth - 118, 18);
        *edits[i] = edit;
        *names[i] = name;
    }
}

void TEinstellungen::ShowFlags()
{
    // IconDir is joined to the file name by plain concatenation, so it must already end with a
    // path separator.
    const QString &iconDir = links_.Context().IconDir;
    const char *files[3] = {"Flag_German.png", "Flag_English.png", "Flag_Russian.png"};
    QLabel *const flags[3] = {Flag1, Flag2, Flag3};
    for (int i = 0; i < 3; ++i)
        flags[i]->setPixmap(QPixmap(iconDir + QLatin1String(files[i])));
}

void TEinstellungen::SetShownValues(const ResultColourSet &colours, int uiLanguage)
{
    // Only stores the values; the controls change at the next FormShow.
    shownColours_ = colours;
    uiLanguage_ = uiLanguage;
}

ResultColourSet TEinstellungen::SampleColours() const
{
    ResultColourSet colours{};
    // The samples' font colours are the dialog's only store of the colours picked; they are read
    // back in ColourSampleLabels order.
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = FontColour(*ColourSampleLabels[i]);
    return colours;
}

void TEinstellungen::FormShow()
{
    // Every show resets the samples from shownColours_. Colours picked before a Cancel are
    // therefore replaced at the next show unless the caller passed them in again.
    for (size_t i = 0; i < ColourSampleLabels.size(); ++i)
        SetFontColour(*ColourSampleLabels[i], shownColours_[i]);
    const std::array<QRadioButton *, 3> radios{r1, r2, r3};
    // An accepted index is taken as 1-based: 1 checks r1 and 3 checks r3. Otherwise the button
    // checked last time stays checked, which is r1 the first time.
    if (IsUiLanguage(uiLanguage_)) radios[static_cast<size_t>(uiLanguage_ - 1)]->setChecked(true);
}

void TEinstellungen::e01Click(int index)
{
    // An index outside 0..11 is ignored without a message.
    if (index < 0 || index >= ResultQuantityCount) return;
    QLabel &sample = *ColourSampleLabels[static_cast<size_t>(index)];
    // Made once and reused by later clicks.
    if (!ColorD) ColorD = Named(new QColorDialog(this), "ColorD");
    // Colours are kept in BGR form and converted to and from QColor only at the colour dialog.
    ColorD->setCurrentColor(ColorFromBGR(FontColour(sample)));
    // Anything but Accepted leaves the sample's colour as it was.
    if (links_.Context().Modal(*ColorD) != QDialog::Accepted) return;
    SetFontColour(sample, BGRFromColor(ColorD->currentColor()));
}

void TEinstellungen::sb_A2Click()
{
    if (!Open_KZT) {
        Open_KZT = Named(new QFileDialog(this), "Open_KZT");
        Open_KZT->setFileMode(QFileDialog::Directory);
        Open_KZT->setNameFilter(QStringLiteral("KZT +  KZTR (*.kzt *.kztr)"));
    }
    // The chooser opens in the folder currently typed in e_B.
    Open_KZT->setDirectory(e_B->text());
    if (links_.Context().Modal(*Open_KZT) != QDialog::Accepted) return;
    const QStringList chosen = Open_KZT->selectedFiles();
    // The first selected path is used; if none came back, the directory the chooser ended in is
    // used.
    const QString folder = chosen.isEmpty() ? Open_KZT->directory().absolutePath() : chosen.first();
    // cleanPath normalises the text; for example, "C:/a/b/../c/" becomes "C:/a/c".
    e_B->setText(QDir::cleanPath(folder));
}

void TEinstellungen::b1Click()
{
    const std::array<TDEingabe *, 4> edits{e_01, e_02, e_03, e_04};
    const std::array<QLabel *, 4> names{L_01, L_02, L_03, L_04};
    for (size_t i = 0; i < edits.size(); ++i) {
        // Starts as the not-a-whole-number message, so a NumberFormatError caught below reports
        // that fault.
        TextId fault = TextId::SettingNotWholeNumber;
        try {
            const int32_t value = TextToInteger(edits[i]->text());
            // The scale divides the stored positions when the view changes.
            if (edits[i] != e_03 || value > 0) continue;
            // Reached only for e_03 with a value of 0 or less, such as m = 0 or -5.
            fault = TextId::SettingNotPositive;
        } catch (const NumberFormatError &) {
        }
        // The field name and the typed text fill the message's two arguments, in the language
        // links_ reports.
        links_.Messages().ask(LanguageText(links_.Language(), fault)
                                  .arg(FieldName(names[i]->text()), edits[i]->text()),
                              windowTitle(), PromptButtons::Ok);
        // Focusing and selecting the faulty field and then returning keeps the dialog open. Only
        // the first bad field, in the order Xo, Yo, m, q, is reported.
        edits[i]->setFocus();
        edits[i]->selectAll();
        return;
    }
    // The language is taken only once all four fields pass; with no radio button checked,
    // uiLanguage_ keeps its value.
    if (r1->isChecked())
        uiLanguage_ = LanguageGerman;
    else if (r2->isChecked())
        uiLanguage_ = LanguageEnglish;
    else if (r3->isChecked())
        uiLanguage_ = LanguageRussian;
    done(1);
}

void TEinstellungen::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    setWindowTitle(text(TextId::Settings));
    gB_0->setTitle(text(TextId::StartPosition));
    L_AA->setText(text(TextId::WorkDirectory));
    b2->setText(text(TextId::Cancel));
    cb_F->setTitle(text(TextId::Colours));
}

void TEinstellungen::keyPressEvent(QKeyEvent *event)
{
    // Keys that AnswerHelpKey does not take go to QDialog's own handling.
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void TEinstellungen::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The controls are filled before the base class shows the dialog.
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

bool TEinstellungen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (size_t i = 0; i < ColourSampleLabels.size(); ++i) {
            // Finds which sample was pressed; a press on any other watched object falls through to
            // the base class.
            if (watched != ColourSampleLabels[i]) continue;
            Guarded([this, i] { e01Click(static_cast<int>(i)); });
            // Returning true consumes the press, so the label does not handle it too.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
