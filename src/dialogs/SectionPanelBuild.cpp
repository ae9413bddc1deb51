// The cross-section panel's controls: their names, kinds and first texts,
// placed where the form says.
#include "SectionPanel.h"

#include "DialogLinks.h"
#include "NamedLabel.h"
#include "SectionPanelTexts.h"
#include "TDEingabe.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>

namespace {

// The named members of the arrays' controls, in the arrays' order.
using EditMember = TDEingabe *SectionPanel::*;
using LabelMember = QLabel *SectionPanel::*;

// Pointers to members let BuildDimensionRows set the named edit and the array entry together.
// Index i matches StartDimEdits[i]. Indices 0..4 hold the size edits of rows 0..4, and 5..9 hold
// the wall edits of the same rows.
const std::array<EditMember, DimensionEditCount> StartEditNames{
    &SectionPanel::eA_00, &SectionPanel::eA_01, &SectionPanel::eA_02, &SectionPanel::eA_03,
    &SectionPanel::eA_04, &SectionPanel::eA_05, &SectionPanel::eA_06, &SectionPanel::eA_07,
    &SectionPanel::eA_08, &SectionPanel::eA_09};
// Same layout as StartEditNames, for the end edits in EndDimEdits.
const std::array<EditMember, DimensionEditCount> EndEditNames{
    &SectionPanel::eB_00, &SectionPanel::eB_01, &SectionPanel::eB_02, &SectionPanel::eB_03,
    &SectionPanel::eB_04, &SectionPanel::eB_05, &SectionPanel::eB_06, &SectionPanel::eB_07,
    &SectionPanel::eB_08, &SectionPanel::eB_09};
// Indexed like DimRowLabels: 0..4 are the start rows a_00..a_04, and 5..9 are the end rows
// b_00..b_04.
const std::array<LabelMember, 10> RowNameNames{
    &SectionPanel::a_00, &SectionPanel::a_01, &SectionPanel::a_02, &SectionPanel::a_03,
    &SectionPanel::a_04, &SectionPanel::b_00, &SectionPanel::b_01, &SectionPanel::b_02,
    &SectionPanel::b_03, &SectionPanel::b_04};
// The value order S, Iu, Iv, Ik, a, n_CK, b_CK.
const std::array<LabelMember, 7> StartValueNames{
    &SectionPanel::L_01, &SectionPanel::L_02, &SectionPanel::L_03, &SectionPanel::L_07,
    &SectionPanel::L_04, &SectionPanel::L_05, &SectionPanel::L_06};
// Same order as StartValueNames. Index i is the label named "L_1" followed by ValueNumbers[i], so
// index 3 is L_17 and index 4 is L_14.
const std::array<LabelMember, 7> EndValueNames{
    &SectionPanel::L_11, &SectionPanel::L_12, &SectionPanel::L_13, &SectionPanel::L_17,
    &SectionPanel::L_14, &SectionPanel::L_15, &SectionPanel::L_16};
// Index i is the edit named "eS0" followed by ValueNumbers[i], so the value at DirectPolarMoment
// (3) is eS07.
const std::array<EditMember, 7> DirectValueNames{
    &SectionPanel::eS01, &SectionPanel::eS02, &SectionPanel::eS03, &SectionPanel::eS07,
    &SectionPanel::eS04, &SectionPanel::eS05, &SectionPanel::eS06};

// Keeps the first row's x, width and height and moves it down by row * step. For example, a first
// row at y 10 with step 24 puts row 2 at y 58.
QRect RowPlace(const QRect &first, int step, int row)
{
    return first.translated(0, row * step);
}

} // namespace

// The edit takes the real-number mode and the separators of the current context, and the parent
// owns it. Installing the panel as event filter sends the edit's events through this panel's
// eventFilter before the edit sees them.
TDEingabe *SectionPanel::Edit(const QString &name, const QString &text, QWidget *parent)
{
    auto *edit = new TDEingabe(e_Real, links_.Context().Separators, parent);
    edit->setObjectName(name);
    edit->setText(text);
    edit->installEventFilter(this);
    return edit;
}

// Builds one half, start or end, of the five dimension rows. Each row gets a name label and two
// edits: the size edit at index row in the size column, and the wall edit at row + 5 in the wall
// column. Every widget goes into both its array and its named member. A call fills only its own
// half of DimRowLabels.
void SectionPanel::BuildDimensionRows(QWidget *parent, bool end, int step, const QRect &name,
                                      const QRect &size, const QRect &wall)
{
    const QString label = end ? QStringLiteral("b") : QStringLiteral("a");
    const QString edit = end ? QStringLiteral("eB") : QStringLiteral("eA");
    auto &edits = end ? EndDimEdits : StartDimEdits;
    const auto &names = end ? EndEditNames : StartEditNames;
    for (int row = 0; row < 5; ++row) {
        QLabel *rowName = NamedLabel(QStringLiteral("%1_0%2").arg(label).arg(row), "-", parent);
        rowName->setGeometry(RowPlace(name, step, row));
        // The end rows take the upper half, so end row 2 lands at index 7, which is b_02.
        const size_t at = static_cast<size_t>((end ? 5 : 0) + row);
        DimRowLabels[at] = rowName;
        this->*RowNameNames[at] = rowName;
        for (const int e : {row, row + 5}) {
            const size_t index = static_cast<size_t>(e);
            // The name is the prefix plus "0" and the index, so e = 7 gives "eA_07". Every edit
            // starts at "0".
            edits[index] =
                Edit(QStringLiteral("%1_0%2").arg(edit).arg(e), QStringLiteral("0"), parent);
            edits[index]->setGeometry(RowPlace(e < 5 ? size : wall, step, row));
            this->*names[index] = edits[index];
        }
    }
    // The Tags of the dimension edits: 0 .. 9 at the start, 10 .. 19 at the end.
    for (int e = 0; e < DimensionEditCount; ++e)
        edits[static_cast<size_t>(e)]->setProperty("Tag", (end ? 10 : 0) + e);
}

// The shape's k_Jk caption and edit. The edit starts at "1".
void SectionPanel::BuildTorsionFactor(QWidget *parent, const QRect &caption, const QRect &edit)
{
    NamedLabel(QStringLiteral("L_Jk"), QStringLiteral("k_Jk ="), parent)->setGeometry(caption);
    e_Jk = Edit(QStringLiteral("e_Jk"), QStringLiteral("1"), parent);
    e_Jk->setGeometry(edit);
}

void SectionPanel::BuildVariableBox(QWidget *parent, const QRect &place)
{
    // Qt emits toggled on every change of state, whether by a click or by setChecked, so
    // VariableClicked runs for both.
    cb_2 = new QCheckBox(QStringLiteral("Veränderlich"), parent);
    cb_2->setObjectName(QStringLiteral("cb_2"));
    cb_2->setGeometry(place);
    connect(cb_2, &QCheckBox::toggled, this, &SectionPanel::VariableClicked);
}

// Seven captions stepped down from first. Each one not in row 3 is named after the parent's object
// name plus "_c" and its row, so the names depend on that object name. Row 3, the torsion row,
// takes the caller's name and text, and is kept in torsionCaptions_ and returned. It is also
// stored in ML_2 only when its name is "ML_2".
QLabel *SectionPanel::BuildValueCaptions(QWidget *parent, const QString &torsionName,
                                         const QString &torsionText, int step, const QRect &first)
{
    QLabel *torsion = nullptr;
    for (int i = 0; i < 7; ++i) {
        const bool isTorsion = i == 3;
        QLabel *caption = NamedLabel(
            isTorsion ? torsionName : parent->objectName() + QStringLiteral("_c%1").arg(i),
            isTorsion ? torsionText : QString::fromUtf8(ValueCaptions[static_cast<size_t>(i)]),
            parent);
        caption->setGeometry(RowPlace(first, step, i));
        if (isTorsion) torsion = caption;
    }
    torsionCaptions_.push_back(torsion);
    if (torsionName == QStringLiteral("ML_2")) ML_2 = torsion;
    return torsion;
}

// The units use the same rows and step as the captions. They are named after the parent's object
// name plus "_u" and the row.
void SectionPanel::BuildValueUnits(QWidget *parent, int step, const QRect &first)
{
    for (int i = 0; i < 7; ++i)
        NamedLabel(parent->objectName() + QStringLiteral("_u%1").arg(i),
                   QString::fromUtf8(ValueUnits[static_cast<size_t>(i)]), parent)
            ->setGeometry(RowPlace(first, step, i));
}

// Names are "L_", then 0 for start or 1 for end, then ValueNumbers[i]. For example, end row 4
// gives "L_14", the member at EndValueNames[4]. Every label starts at "0".
void SectionPanel::BuildValueLabels(QWidget *parent, bool end, int step, const QRect &first)
{
    auto &labels = end ? EndValueLabels : StartValueLabels;
    const auto &names = end ? EndValueNames : StartValueNames;
    for (int i = 0; i < 7; ++i) {
        const size_t at = static_cast<size_t>(i);
        labels[at] = NamedLabel(QStringLiteral("L_%1%2").arg(end ? 1 : 0).arg(ValueNumbers[at]),
                                QStringLiteral("0"), parent);
        labels[at]->setGeometry(RowPlace(first, step, i));
        this->*names[at] = labels[at];
    }
}

// Direct edits are named "eS0" plus ValueNumbers[i], so row 3 becomes "eS07". Every edit starts at
// "0".
void SectionPanel::BuildDirectValueEdits(QWidget *parent, int step, const QRect &first)
{
    for (int i = 0; i < 7; ++i) {
        const size_t at = static_cast<size_t>(i);
        DirectValueEdits[at] =
            Edit(QStringLiteral("eS0%1").arg(ValueNumbers[at]), QStringLiteral("0"), parent);
        DirectValueEdits[at]->setGeometry(RowPlace(first, step, i));
        this->*DirectValueNames[at] = DirectValueEdits[at];
    }
}

// The k_Jk caption and edit for directly entered values, kept apart from e_Jk, plus a label
// showing the formula for Ik.
void SectionPanel::BuildDirectTorsionFactor(QWidget *parent, const QRect &caption,
                                            const QRect &edit, const QRect &formula)
{
    NamedLabel(QStringLiteral("L_K"), QStringLiteral("k_Jk ="), parent)->setGeometry(caption);
    eS_K = Edit(QStringLiteral("eS_K"), QStringLiteral("1"), parent);
    eS_K->setGeometry(edit);
    NamedLabel(QStringLiteral("L_Ik"), QStringLiteral("Ik = k_Jk*Ip"), parent)
        ->setGeometry(formula);
}

// Both sketches share one place and overlap, and both start hidden. The system fixed-width font
// keeps the text columns of the sketches aligned.
void SectionPanel::BuildFlangeSketches(QWidget *parent, const QRect &place)
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    LL1 = NamedLabel(QStringLiteral("LL1"), UprightFlangesSketch(), parent);
    LL2 = NamedLabel(QStringLiteral("LL2"), TurnedFlangesSketch(), parent);
    for (QLabel *sketch : {LL1, LL2}) {
        sketch->setFont(fixed);
        sketch->setGeometry(place);
        sketch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sketch->hide();
    }
}

// Only the pointers are stored. Neither label is reparented or owned by the panel.
void SectionPanel::UsePictures(QLabel *start, QLabel *end)
{
    startPicture_ = start;
    endPicture_ = end;
}
