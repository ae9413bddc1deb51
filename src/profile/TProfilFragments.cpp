// The fragment list: its rows, the selection of a fragment, kinds and
// symmetry, adding, deleting and restoring fragments.
#include "TProfil.h"

#include "CellGrid.h"
#include "TDEingabe.h"
#include "TProfilStyle.h"
#include "WidgetColours.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace profile_style;

// A number of "x" marks a deleted fragment, shown as white on red; any other number is shown as
// maroon on the button-face colour. sb_DClick uses this to mark a fragment deleted, and N1Click
// uses it to show the restored number again.
void ShowNumber(QLabel &label, const QString &number)
{
    label.setText(number);
    const bool deleted = number == u"x";
    SetBackgroundColour(label, deleted ? Red : ButtonFace);
    SetFontColour(label, deleted ? White : Maroon);
}

// Any code that IsThinWalledCode accepts is shown as "L0" in the row's edit. Every other code is
// shown as it stands.
QString ShownCode(const QString &code)
{
    return IsThinWalledCode(code) ? QStringLiteral("L0") : code;
}

} // namespace

// Column -1 of sb_V holds the number label. The result is null when the cell is missing or is not
// a QLabel, so every caller checks it.
QLabel *TProfil::FragmentLabel(int row) const
{
    return qobject_cast<QLabel *>(sb_V->Cell(row, -1));
}

// Column 0 of sb_V holds the code edit; the result is null when there is no such cell.
TDEingabe *TProfil::FragmentEdit(int row) const
{
    return qobject_cast<TDEingabe *>(sb_V->Cell(row, 0));
}

// listsBuilt_ stays false while the rows are rebuilt, so cb_ZClick ignores calls in that time. It
// is set true again only after the last row.
void TProfil::BuildFragmentList()
{
    sb_V->Clear();
    listsBuilt_ = false;
    const ProfileContent &profile = document_.Profile;
    const int rowWidth = sb_V->width() - 17;
    const CellGrid::Filling filling(*sb_V);
    for (int i = 0; i < profile.FragmentCount(); ++i) {
        const std::vector<QString> &fragment = profile.FragmentTable[static_cast<size_t>(i)];
        const QString code = EntryField(fragment, FragmentCodeField);
        QFrame *row = sb_V->AddRow(QStringLiteral("p_v%1").arg(i), rowWidth, RowHeight);
        SetBackgroundColour(*row, 0x000000);
        // The row's Tag is the symmetry digit plus one, the same 1-based numbering as the Tag of
        // the panels w1 to w5. For example, symmetry 0 gives Tag 1.
        row->setProperty("Tag", FragmentSymmetry(code) + 1);

        // Made in their row, the cells never start out as windows of their own.
        auto *label = new QLabel(row);
        label->setObjectName(QStringLiteral("peV_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(RowFont());
        ShowNumber(*label, EntryField(fragment, FragmentNumberField));
        sb_V->AddCell(i, -1, label, QRect(1, 1, 37, 20));

        auto *edit = new TDEingabe(e_String, separators_, row);
        edit->setObjectName(QStringLiteral("eV_%1").arg(i));
        // The code is only shown here and is never typed: the kind buttons and the symmetry boxes
        // change it, and at most two characters fit, such as "M1".
        edit->setReadOnly(true);
        edit->setMaxLength(2);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFrame(false);
        edit->setFont(RowFont());
        edit->setText(ShownCode(code));
        edit->setToolTip(EntryField(fragment, FragmentParameterField));
        SetFontColour(*edit, Red);
        // A deleted fragment keeps its row, with the edit greyed out.
        SetEditColour(*edit, IsDeletedEntry(fragment) ? Grey : WindowColour);
        sb_V->AddCell(i, 0, edit, QRect(39, 1, 40, 19));
    }
    listsBuilt_ = true;
}

// All kind buttons are unchecked and the full layout (81 pixels high, with New, Delete, All and
// the hint) is restored first. Then the branch below fits the controls to the code, so no state is
// left over from the previous fragment.
void TProfil::SelectFragment(const QString &code)
{
    UncheckKindButtons(false);
    document_.ThinWalledMode = false;
    P9->setEnabled(true);
    e_Dr->setEnabled(true);
    u1->setEnabled(true);
    u2->setEnabled(true);
    sb_V->setFixedHeight(81);
    for (QWidget *w : std::initializer_list<QWidget *>{sb_N, sb_D, cb_Z, LuM})
        w->show();

    // A thin-walled fragment has no symmetry: the boxes are cleared with SymmetryArmed off, L is
    // checked, and the list shrinks from 81 to 60 pixels.
    if (IsThinWalledCode(code)) {
        document_.ThinWalledMode = true;
        SymmetryArmed = false;
        SetSymmetryBoxes(0);
        AUL_3->setChecked(true);
        P9->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{sb_N, sb_D, cb_Z, LuM})
            w->hide();
        sb_V->setFixedHeight(60);
    } else {
        AUL_1->setEnabled(true);
        AUL_2->setEnabled(true);
        // The first letter of the code picks the button: 'M' checks AUL_1 and 'u' checks AUL_2;
        // any other letter leaves both unchecked.
        if (code.startsWith(u'M')) AUL_1->setChecked(true);
        if (code.startsWith(u'u')) AUL_2->setChecked(true);
        SetSymmetryBoxes(FragmentSymmetry(code));
        // While "all fragments" is checked, the symmetry panel and the point grid stay disabled.
        if (cb_Z->isChecked()) {
            P9->setEnabled(false);
            sb_S->setEnabled(false);
        }
    }
    // The kind buttons follow the symmetry panel, so both are editable together or not at all.
    p_AUL->setEnabled(P9->isEnabled());
}

// The caption becomes "number,code", for example "2,M1". AddPointRow later sets it as the tooltip
// of each point row.
void TProfil::CommitFragmentEdit(int index)
{
    TDEingabe *edit = FragmentEdit(index);
    QLabel *label = FragmentLabel(index);
    if (!edit || !label) return;
    document_.CommitFragmentEdit(index);
    PointRowCaption = label->text() + u',' + edit->text();
    SelectFragment(
        EntryField(document_.Profile.FragmentTable[static_cast<size_t>(index)], FragmentCodeField));
    ShowSteps();
    // SelectFragment never enables the point grid itself, so a thin-walled fragment turns it on
    // here, even if "all fragments" disabled it before.
    if (document_.ThinWalledMode) sb_S->setEnabled(true);
}

// Every highlighted label except a deleted one goes back to the button-face colour. Then the
// points of the row are shown; a deleted row gets -1, which FragmentPoints turns into an empty
// grid.
void TProfil::pvEnter(int row)
{
    for (int i = 0; i < sb_V->RowCount(); ++i)
        if (QLabel *label = FragmentLabel(i); label && label->text() != u"x")
            SetBackgroundColour(*label, ButtonFace);
    if (row < 0 || row >= document_.Profile.FragmentCount()) return;
    if (IsDeletedEntry(document_.Profile.FragmentTable[static_cast<size_t>(row)]))
        ShowFragmentPoints(-1);
    else
        ShowFragmentPoints(row);
}

// The row becomes current even when it is deleted. In that case the focus moves to the row above,
// and row 0 keeps none.
void TProfil::pVClick(int row)
{
    if (row < 0 || row >= document_.Profile.FragmentCount()) return;
    document_.CurrentFragment = row;
    if (IsDeletedEntry(document_.Profile.FragmentTable[static_cast<size_t>(row)])) {
        ShowFragmentPoints(-1);
        if (row > 0) FocusCell(FragmentEdit(row - 1));
        return;
    }
    FocusCell(FragmentEdit(row));
}

// Restore (N1) is offered only for a deleted fragment and Delete (N2) only for a live one, before
// m_VPopup narrows the choice. A null position selects the row without showing the menu.
void TProfil::pVContextPopup(int row, QPoint globalPosition)
{
    QLabel *label = FragmentLabel(row);
    TDEingabe *edit = FragmentEdit(row);
    if (!label || !edit) return;
    document_.CurrentFragment = row;
    const bool deleted = label->text() == u"x";
    N1->setEnabled(deleted);
    N2->setEnabled(!deleted);
    const QString code =
        EntryField(document_.Profile.FragmentTable[static_cast<size_t>(row)], FragmentCodeField);
    PointRowCaption = label->text() + u',' + code;
    SelectFragment(code);
    FocusCell(edit);
    m_VPopup();
    if (!globalPosition.isNull()) m_V->popup(globalPosition);
}

void TProfil::m_VPopup()
{
    // The first fragment stays; only what can be deleted is offered.
    if (!document_.CanDeleteFragment(document_.CurrentFragment)) N2->setEnabled(false);
}

// In the section dialog, a fragment of a new profile without a kind sends the focus to the hidden
// AAA edit until a kind button is chosen.
void TProfil::bvEnter(int row)
{
    const ProfileContent &profile = document_.Profile;
    if (profile.FragmentCount() == 0 || row < 0 || row >= profile.FragmentCount()) return;
    // A new profile's first fragment gets its kind first.
    if (exchange_.ProfileCallerMode == ProfileCaller::SectionDialog && !AUL_1->isChecked() &&
        !AUL_2->isChecked() && !AUL_3->isChecked()) {
        AAA->setFocus();
        return;
    }
    // The previous row loses its highlight; its edit turns back to grey or window colour only when
    // a different row is entered.
    const int previous = document_.CurrentFragment;
    if (QLabel *label = FragmentLabel(previous); label && label->text() != u"x")
        SetBackgroundColour(*label, ButtonFace);
    if (TDEingabe *edit = FragmentEdit(previous); edit && previous != row)
        SetEditColour(*edit, FragmentLabel(previous)->text() == u"x" ? Grey : WindowColour);
    // A deleted row empties the point grid and leaves CurrentFragment unchanged.
    if (IsDeletedEntry(profile.FragmentTable[static_cast<size_t>(row)])) {
        ShowFragmentPoints(-1);
        return;
    }
    document_.CurrentFragment = row;
    if (TDEingabe *edit = FragmentEdit(row)) SetEditColour(*edit, Yellow);
    if (QLabel *label = FragmentLabel(row)) SetBackgroundColour(*label, White);
    // The first fragment cannot be deleted, so Delete is off on row 0.
    sb_D->setEnabled(row != 0);
    CommitFragmentEdit(row);
    profileLoading_ = false;
    if (RedrawAllowed) sb_ZClick();
    // Symmetry is armed only last, after CommitFragmentEdit has set the boxes to this fragment, so
    // that setting does not count as a user's choice.
    SymmetryArmed = true;
}

// Leaving a changed row marks the profile modified, except while a profile is loading.
void TProfil::bvExit(int row)
{
    TDEingabe *edit = FragmentEdit(row);
    if (!profileLoading_ && edit && edit->isModified()) document_.ProfileModified = true;
}

// The letter comes from the checked button, with L before u before M: with only AUL_2 checked it
// is 'u', and with none it is 'M'.
void TProfil::AUL_1Click()
{
    if (document_.Profile.FragmentCount() == 0) return;
    const QChar letter = AUL_3->isChecked() ? u'L' : AUL_2->isChecked() ? u'u' : u'M';
    document_.ApplyFragmentKind(letter);
    const int current = document_.CurrentFragment;
    const QString code = EntryField(document_.Profile.FragmentTable[static_cast<size_t>(current)],
                                    FragmentCodeField);
    if (TDEingabe *edit = FragmentEdit(current)) edit->setText(ShownCode(code));
    // The document decides: a kind it refused leaves the buttons as the code says.
    if (code.startsWith(u'L') != AUL_3->isChecked()) {
        AUL_3->setChecked(code.startsWith(u'L'));
        AUL_1->setChecked(code.startsWith(u'M'));
        AUL_2->setChecked(code.startsWith(u'u'));
    }
    // Thin-walled mode hides the symmetry controls and the fragment buttons, shrinks the list to
    // 60 pixels, and disables the move panel and the calculate button.
    if (document_.ThinWalledMode) {
        SymmetryArmed = false;
        UncheckSymmetryBoxes();
        for (QWidget *w : std::initializer_list<QWidget *>{sb_N, sb_D, cb_Z, LuM})
            w->hide();
        P9->setEnabled(false);
        sb_S->setEnabled(true);
        sb_V->setFixedHeight(60);
        p_Bw->setEnabled(false);
        B_1->setEnabled(false);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{sb_N, sb_D, cb_Z, P9, LuM})
            w->show();
        // With "all fragments" checked, symmetry and point editing stay disabled.
        P9->setEnabled(!cb_Z->isChecked());
        sb_S->setEnabled(!cb_Z->isChecked());
        sb_V->setFixedHeight(81);
        p_Bw->setEnabled(true);
        B_1->setEnabled(true);
    }
    p_AUL->setEnabled(P9->isEnabled());
}

// SelectFragment passes false, so each button stays disabled until its branch enables the ones
// that apply.
void TProfil::UncheckKindButtons(bool enabled)
{
    for (QRadioButton *button : {AUL_1, AUL_2, AUL_3}) {
        // One of a group can only be unchecked outside the group.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        button->setEnabled(enabled);
    }
}

// Only the box at index digit is checked; -1, or any value outside 0 to 4, clears all five. Any
// w_Click reached meanwhile sees SymmetryArmed off and commits nothing; the earlier value is then
// restored.
void TProfil::SetSymmetryBoxes(int digit)
{
    const bool armed = SymmetryArmed;
    SymmetryArmed = false;
    QCheckBox *boxes[] = {w11, w21, w31, w41, w51};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setChecked(i == digit);
    SymmetryArmed = armed;
}

void TProfil::UncheckSymmetryBoxes()
{
    SetSymmetryBoxes(-1);
}

void TProfil::w5Enter()
{
    UncheckSymmetryBoxes();
}

// Tag 1 to 5 matches the panel Tags, so the digit is tag - 1: tag 3 gives digit 2 and checks w31.
// When symmetry is not armed or the row has no edit, the boxes go back to the fragment's own
// symmetry.
void TProfil::w_Click(int tag)
{
    const int current = document_.CurrentFragment;
    const auto codeOf = [this, current] {
        // A current index out of range gives an empty code.
        if (current < 0 || current >= document_.Profile.FragmentCount()) return QString();
        return EntryField(document_.Profile.FragmentTable[static_cast<size_t>(current)],
                          FragmentCodeField);
    };
    if (!SymmetryArmed || !FragmentEdit(current)) {
        // The boxes keep showing the fragment's symmetry.
        SetSymmetryBoxes(FragmentSymmetry(codeOf()));
        return;
    }
    // Symmetry stays disarmed while the code, the row Tag and the drawing are renewed, and is
    // armed again only at the end.
    SymmetryArmed = false;
    SetSymmetryBoxes(tag - 1);
    document_.SetFragmentSymmetry(tag - 1);
    const QString code = codeOf();
    FragmentEdit(current)->setText(ShownCode(code));
    if (QFrame *row = sb_V->Row(current)) row->setProperty("Tag", FragmentSymmetry(code) + 1);
    FocusCell(FragmentEdit(current));
    ClearImage();
    sb_ZClick();
    SymmetryArmed = true;
}

void TProfil::sb_NClick()
{
    // The whole list is rebuilt around the added fragment. Focusing its edit then runs bvEnter on
    // it.
    const int index = document_.AddFragment();
    BuildFragmentList();
    AUL_3->setEnabled(false);
    document_.ProfileModified = true;
    FocusCell(FragmentEdit(index));
}

void TProfil::sb_DClick()
{
    const int current = document_.CurrentFragment;
    // A fragment that the document refuses to delete keeps its row unchanged. A deleted one stays
    // listed with "x" and grey, and the focus returns to row 0.
    if (!document_.DeleteFragment(current)) return;
    if (QLabel *label = FragmentLabel(current)) ShowNumber(*label, QStringLiteral("x"));
    if (TDEingabe *edit = FragmentEdit(current)) SetEditColour(*edit, Grey);
    sb_D->setEnabled(false);
    FocusCell(FragmentEdit(0));
}

void TProfil::N1Click()
{
    const int current = document_.CurrentFragment;
    // The number comes back from the fragment table, and the points are shown and drawn again.
    if (!document_.RestoreFragment(current)) return;
    if (QLabel *label = FragmentLabel(current))
        ShowNumber(
            *label,
            document_.Profile.FragmentTable[static_cast<size_t>(current)][FragmentNumberField]);
    if (TDEingabe *edit = FragmentEdit(current)) SetEditColour(*edit, WindowColour);
    ShowFragmentPoints(current);
    sb_ZClick();
}

// Focusing the current edit runs bvEnter again, and through SelectFragment that applies the new
// "all fragments" state to the symmetry panel and the point grid.
void TProfil::cb_ZClick()
{
    if (!listsBuilt_) return;
    FocusCell(FragmentEdit(document_.CurrentFragment));
}
