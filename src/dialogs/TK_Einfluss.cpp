/*
 * Builds the kinematic-excitation dialog and runs it through Edit. It holds a list of support
 * positions, six rows for three displacements (m) and three rotations (rad), and OK and Cancel.
 * Each call to Edit resets the list and the values and shows the dialog through the given modal
 * call. It returns the chosen position with the six raw texts only when the result is 1 and a
 * position was chosen. OK checks that all six texts are numbers before closing with 1.
 */
#include "TK_Einfluss.h"
#include "NamedLabel.h"

#include "LanguageTexts.h"
#include "TDEingabe.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int DialogWidth = 300;
constexpr int DialogHeight = 300;
constexpr int RowTop = 74;
constexpr int RowStep = 28;

constexpr std::array<const char *, 6> Captions{"Wk", "Wn", "Wb", "Vk", "Vn", "Vb"};

} // namespace

TK_Einfluss::TK_Einfluss(DialogContext &context, QWidget *parent) : LinkedDialog(context, parent)
{
    setObjectName(QStringLiteral("TK_Einfluss"));
    setWindowTitle(QStringLiteral("Kinematischen Einfluss"));
    setFixedSize(DialogWidth, DialogHeight);

    sG = new QToolButton(this);
    sG->setObjectName(QStringLiteral("sG"));
    sG->setText(QStringLiteral("w, v"));
    sG->setGeometry(10, 10, 40, 40);
    // Disabled; it only shows "w, v".
    sG->setEnabled(false);
    a_1 = NamedLabel(QStringLiteral("a_1"), QStringLiteral("Stütze wählen"), this);
    a_1->setGeometry(64, 8, DialogWidth - 74, 18);
    // Only a position offered can be chosen; index -1 is no choice, its
    // placeholder the same in every language.
    cb_K = new QComboBox(this);
    cb_K->setObjectName(QStringLiteral("cb_K"));
    cb_K->setEditable(false);
    cb_K->setPlaceholderText(QStringLiteral("Stütze wählen"));
    cb_K->setGeometry(64, 28, 150, 24);

    for (size_t i = 0; i < MotionEdits.size(); ++i) {
        const int top = RowTop + static_cast<int>(i) * RowStep;
        const QString caption = QString::fromLatin1(Captions[i]);
        // i + 1 is at most 6, so the fixed "0" gives a_01 .. a_06, eL_01 .. eL_06 and u_01 ..
        // u_06.
        Names[i] = NamedLabel(QStringLiteral("a_0%1").arg(i + 1), caption, this);
        Names[i]->setGeometry(30, top + 2, 30, 18);
        MotionEdits[i] = ValueEdit(QStringLiteral("eL_0%1").arg(i + 1), this);
        MotionEdits[i]->setGeometry(64, top, 150, 22);
        QLabel *unit = NamedLabel(QStringLiteral("u_0%1").arg(i + 1),
                                  i < 3 ? QStringLiteral("m") : QStringLiteral("rad"), this);
        unit->setGeometry(222, top + 2, 40, 18);
    }
    eL_01 = MotionEdits[0], eL_02 = MotionEdits[1], eL_03 = MotionEdits[2];
    eL_04 = MotionEdits[3], eL_05 = MotionEdits[4], eL_06 = MotionEdits[5];

    b1 = Button(QStringLiteral("b1"), QStringLiteral("OK"), this);
    b1->setDefault(true);
    sb = Button(QStringLiteral("sb"), QStringLiteral("Abbrechen"), this);
    sb->setFlat(true);
    b1->setGeometry(DialogWidth - 96, DialogHeight - 40, 86, 28);
    sb->setGeometry(DialogWidth - 188, DialogHeight - 40, 86, 28);
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(sb, &QPushButton::clicked, this, [this] { sbClick(); });
}

std::optional<KinematicInput> TK_Einfluss::Edit(const QStringList &positions,
                                                const ModalCall &modal)
{
    cb_K->clear();
    cb_K->addItems(positions);
    // Index -1 leaves no position chosen, so the placeholder shows.
    cb_K->setCurrentIndex(-1);
    for (TDEingabe *edit : MotionEdits)
        edit->setText(QStringLiteral("0"));
    // OK does not require a position, so an accepted dialog with no choice still returns nullopt.
    if (modal(*this) != 1 || cb_K->currentIndex() < 0) return std::nullopt;
    KinematicInput input;
    input.Position = cb_K->currentText();
    for (size_t i = 0; i < MotionEdits.size(); ++i)
        input.Values[i] = MotionEdits[i]->text();
    return input;
}

void TK_Einfluss::b1Click()
{
    std::vector<DialogLinks::NamedField> fields;
    for (size_t i = 0; i < MotionEdits.size(); ++i)
        fields.push_back({MotionEdits[i], Names[i]->text()});
    if (Links().CheckNumbers(fields, windowTitle())) done(1);
}

void TK_Einfluss::FormShow()
{
    const int language = Links().Language();
    // With a language not accepted, the German texts set in the constructor stay.
    if (!IsUiLanguage(language)) return;
    sb->setText(LanguageText(language, TextId::Cancel));
    a_1->setText(LanguageText(language, TextId::ChooseSupport));
    setWindowTitle(LanguageText(language, TextId::KinematicCaption));
}

void TK_Einfluss::ApplyLanguage(int lang)
{
    setWindowTitle(LanguageText(lang, TextId::Load));
}
