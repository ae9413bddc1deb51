/*
 * Builds and runs the joint dialog: a framed grid of six rows (name, E-column edit, U-column edit,
 * unit) above OK, Cancel and a candidate list. Prepare copies the candidates and fills the list
 * through JointChoices. Depending on how many candidates were clicked, it either shows one
 * candidate's values or waits for a choice from the list. CGSelect passes a choice to Choose,
 * which compares the candidate's Active flag with the create/edit mode and sets chosen_. OK works
 * only while chosen_ names a candidate; it checks all twelve fields and closes with 1, after which
 * the caller reads ChosenCandidate and the two columns.
 */
#include "TGelenk.h"
#include "NamedLabel.h"

#include "LanguageTexts.h"

#include "EventGuard.h"
#include "FloatFormat.h"
#include "LanguageTexts.h"
#include "NumberHelpers.h"
#include "TDEingabe.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 350;
constexpr int RowTop = 34;
constexpr int RowStep = 25;
constexpr int NameLeft = 8;
constexpr int EditLeft = 52;
constexpr int EditWidth = 100;
constexpr int ColumnStep = 106;
// 52 + 2·106 = 264, just right of the U column, which spans x 158 to 258.
constexpr int UnitLeft = EditLeft + 2 * ColumnStep;
constexpr int ButtonTop = 192;
// The list at y 238 lies below ShortHeight (226), so the short dialog hides it and the tall one
// (282) shows it.
constexpr int ListTop = 238;

// The row names, also used to name the fields in OK's messages.
const std::array<const char *, 6> RowNames{"Ek", "En", "Eb", "Uk", "Un", "Ub"};

TDEingabe *NewValueEdit(const QString &name, const QString &text, const EntrySeparators &separators,
                        QWidget *parent)
{
    auto *edit = new TDEingabe(e_Real, separators, parent);
    edit->setObjectName(name);
    edit->setText(text);
    return edit;
}

QString Numbered(const char *prefix, int number)
{
    return QLatin1String(prefix) + QString::number(number);
}

} // namespace

TGelenk::TGelenk(DialogContext &context, QWidget *parent) : QDialog(parent), links_(context, *this)
{
    const EntrySeparators &separators = context.Separators;
    setObjectName(QStringLiteral("TGelenk"));
    setWindowTitle(QStringLiteral("Edit GL"));
    setFixedSize(DialogWidth, TallHeight);

    PG = new QFrame(this);
    PG->setObjectName(QStringLiteral("PG"));
    PG->setFrameShape(QFrame::StyledPanel);
    // The frame spans y 4 to 186, ending just above the buttons at 192.
    PG->setGeometry(4, 4, DialogWidth - 8, ButtonTop - 10);

    a_1 = NamedLabel(QStringLiteral("a_1"), QString(), PG);
    a_1->setGeometry(4, 4, PG->width() - 8, 20);
    a_1->setAlignment(Qt::AlignCenter);

    std::array<QLabel *, 6> units{};
    for (int row = 0; row < 6; ++row) {
        // top = 30 + row·25; for example, row 5 starts at y 155.
        const int top = RowTop - 4 + row * RowStep;
        // Row names get the odd numbers and units the even ones: row 2 gives a_05 and a_06.
        Names[row] = NamedLabel(QStringLiteral("a_%1").arg(2 * row + 1, 2, 10, QChar(u'0')),
                                QLatin1String(RowNames[static_cast<size_t>(row)]), PG);
        units[row] = NamedLabel(QStringLiteral("a_%1").arg(2 * row + 2, 2, 10, QChar(u'0')),
                                row < 3 ? QStringLiteral("m / N") : QStringLiteral("rad / Nm"), PG);
        ColumnE[row] = NewValueEdit(Numbered("e", row + 1), QStringLiteral("0"), separators, PG);
        ColumnU[row] = NewValueEdit(Numbered("u", row + 1), QStringLiteral("0"), separators, PG);
        Names[row]->setGeometry(NameLeft, top + 2, EditLeft - NameLeft - 4, 18);
        ColumnE[row]->setGeometry(EditLeft, top, EditWidth, 22);
        ColumnU[row]->setGeometry(EditLeft + ColumnStep, top, EditWidth, 22);
        units[row]->setGeometry(UnitLeft, top + 2, PG->width() - UnitLeft - 4, 18);
    }
    // The named members mirror the arrays; the rest of the file goes through the arrays, apart
    // from e1 taking focus in Choose.
    a_01 = Names[0], a_03 = Names[1], a_05 = Names[2];
    a_07 = Names[3], a_09 = Names[4], a_11 = Names[5];
    a_02 = units[0], a_04 = units[1], a_06 = units[2];
    a_08 = units[3], a_10 = units[4], a_12 = units[5];
    e1 = ColumnE[0], e2 = ColumnE[1], e3 = ColumnE[2];
    e4 = ColumnE[3], e5 = ColumnE[4], e6 = ColumnE[5];
    u1 = ColumnU[0], u2 = ColumnU[1], u3 = ColumnU[2];
    u4 = ColumnU[3], u5 = ColumnU[4], u6 = ColumnU[5];

    b1 = new QPushButton(QStringLiteral("OK"), this);
    b1->setObjectName(QStringLiteral("b1"));
    b1->setDefault(true);
    // OK sits at x 261 and Cancel at 177, to its left.
    b1->setGeometry(DialogWidth - 89, ButtonTop, 80, 26);
    b2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    b2->setObjectName(QStringLiteral("b2"));
    b2->setAutoDefault(false);
    b2->setGeometry(DialogWidth - 173, ButtonTop, 80, 26);

    L1 = NamedLabel(QStringLiteral("L1"), QStringLiteral("Auswehlen"), this);
    L1->setGeometry(NameLeft, ListTop + 3, 70, 18);
    CG = new QComboBox(this);
    CG->setObjectName(QStringLiteral("CG"));
    CG->setEditable(false);
    CG->setGeometry(NameLeft + 74, ListTop, DialogWidth - NameLeft - 82, 24);

    // Kept for the position of a chosen entry; never shown.
    pE = new QFrame(this);
    pE->setObjectName(QStringLiteral("pE"));
    L2 = NamedLabel(QStringLiteral("L2"), QStringLiteral("Berichtigen"), pE);
    // In create mode, Choose writes the candidate's position here.
    e_1 = NewValueEdit(QStringLiteral("e_1"), QStringLiteral("0.00"), separators, pE);
    pE->setEnabled(false);
    pE->hide();

    // activated fires only on the user's choice, not on Prepare's setCurrentIndex calls, so
    // preselecting an entry does not run CGSelect.
    connect(CG, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { CGSelect(index); }); });
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, [this] { done(2); });
}

void TGelenk::Prepare(int mode, const std::vector<TQij> &candidates,
                      const std::vector<int> &clicked)
{
    JointDialogMode = mode;
    candidates_ = candidates;
    chosen_ = -1;
    CG->clear();
    for (const JointChoice &choice : JointChoices(mode, candidates, clicked, links_.Locale()))
        CG->addItem(choice.Text, choice.Candidate);
    CG->setCurrentIndex(CG->count() > 0 ? 0 : -1);
    // With nothing clicked the method stops here; caption, fields, height and button states keep
    // whatever they were before.
    if (clicked.empty()) return;

    // With several clicked candidates, the tall dialog shows the list, the grid is disabled and OK
    // stays off until a choice goes through Choose.
    if (clicked.size() > 1) {
        a_1->setText(QStringLiteral("Wehlen GL"));
        ShowJointValues(false);
        setFixedHeight(TallHeight);
        b1->setEnabled(false);
        CG->setEnabled(true);
        PG->setEnabled(false);
        return;
    }

    const int index = clicked.front();
    // An index out of range stops here, with the list filled and chosen_ still -1.
    if (index < 0 || static_cast<size_t>(index) >= candidates_.size()) return;
    const TQij &candidate = candidates_[static_cast<size_t>(index)];
    a_1->setText(candidate.Label);
    ShowJointValues(true, &candidate);
    chosen_ = index;
    // The list shows the clicked candidate's entry.
    const int entry = CG->findData(index);
    if (entry >= 0) CG->setCurrentIndex(entry);
    // With a single entry the list is hidden (226 high) and disabled; two or more keep the dialog
    // tall. This path does not compare the candidate's Active flag with the mode.
    const bool choice = CG->count() >= 2;
    setFixedHeight(choice ? TallHeight : ShortHeight);
    CG->setEnabled(choice);
    b1->setEnabled(true);
    PG->setEnabled(true);
}

void TGelenk::ShowJointValues(bool Filled, const TQij *Candidate)
{
    for (size_t row = 0; row < 6; ++row) {
        // Filled without a candidate still gives zeros.
        if (Filled && Candidate) {
            // Formatting with the same locale that Column parses with lets the texts read back as
            // the same numbers.
            ColumnE[row]->setText(FormatGeneral(Candidate->CompliancesE[row], links_.Locale()));
            ColumnU[row]->setText(FormatGeneral(Candidate->CompliancesU[row], links_.Locale()));
        } else {
            ColumnE[row]->setText(QStringLiteral("0"));
            ColumnU[row]->setText(QStringLiteral("0"));
        }
    }
}

void TGelenk::CGSelect(int index)
{
    // An entry without valid data gives -1, which the range check below rejects.
    const int candidate = CG->itemData(index).isValid() ? CG->itemData(index).toInt() : -1;
    if (candidate < 0 || static_cast<size_t>(candidate) >= candidates_.size()) return;
    Choose(candidate);
}

void TGelenk::Choose(int index)
{
    // The index must be in range; CGSelect checks it before calling.
    const TQij &candidate = candidates_[static_cast<size_t>(index)];
    // Create needs a candidate without a joint, edit one with a joint.
    const bool creating = JointDialogMode == CreateJointMode;
    // creating == Active means a mismatch: creating at an active candidate, or editing at an
    // inactive one. Only the create case gets a caption; both cases clear chosen_ and turn OK off.
    if (creating == candidate.Active) {
        if (creating) a_1->setText(QStringLiteral("GL ist schon Existiert"));
        chosen_ = -1;
        b1->setEnabled(false);
        return;
    }
    a_1->setText(candidate.Label);
    if (creating)
        e_1->setText(
            FormatFloat(QStringLiteral("0.000"), candidate.PointA.Position, links_.Locale()));
    chosen_ = index;
    ShowJointValues(true, &candidate);
    b1->setEnabled(true);
    PG->setEnabled(true);
    e1->setFocus();
}

mR TGelenk::Column(const std::array<TDEingabe *, 6> &edits) const
{
    mR values{};
    for (size_t row = 0; row < 6; ++row)
        values[row] = ParseNumber(edits[row]->text(), links_.Locale());
    return values;
}

mR TGelenk::CompliancesE() const
{
    return Column(ColumnE);
}

mR TGelenk::CompliancesU() const
{
    return Column(ColumnU);
}

void TGelenk::b1Click()
{
    // OK does nothing until a candidate has been chosen.
    if (chosen_ < 0) return;
    std::vector<DialogLinks::NamedField> fields;
    for (size_t row = 0; row < 6; ++row)
        fields.push_back({ColumnE[row], FieldName(Names[row]->text()) + QStringLiteral(" (1)")});
    for (size_t row = 0; row < 6; ++row)
        fields.push_back({ColumnU[row], FieldName(Names[row]->text()) + QStringLiteral(" (2)")});
    if (!links_.CheckNumbers(fields, windowTitle())) return;
    done(1);
}

void TGelenk::showEvent(QShowEvent *event)
{
    const int language = links_.Language();
    // With a language not accepted, Cancel keeps its current text.
    if (IsUiLanguage(language)) b2->setText(LanguageText(language, TextId::Cancel));
    QDialog::showEvent(event);
}

void TGelenk::keyPressEvent(QKeyEvent *event)
{
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void TGelenk::ApplyLanguage(int lang)
{
    b2->setText(LanguageText(lang, TextId::Cancel));
    setWindowTitle(LanguageText(lang, TextId::Joint));
}
