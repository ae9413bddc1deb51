// The joint dialog: the user picks one of the joint candidates at a clicked
// point of the scheme and enters the joint's two columns of six compliances.
// The main window fills it from the candidates and reads the chosen
// candidate and the columns back after OK.
#pragma once

#include "DialogLinks.h"
#include "JointEditing.h"
#include "TQij.h"

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TDEingabe;

class TGelenk : public QDialog
{
    Q_OBJECT

public:
    explicit TGelenk(DialogContext &context, QWidget *parent = nullptr);

    // Heights with the list of candidates out of sight and in sight.
    static constexpr int ShortHeight = 226;
    static constexpr int TallHeight = 282;

    // CreateJointMode or EditJointMode; set before the dialog is shown.
    int JointDialogMode = CreateJointMode;

    // Fills the dialog for the candidates at the clicked point (indices into
    // candidates): their list, and with one clicked candidate its label and
    // columns, ready for OK; with several "Wehlen GL", zeros and OK off
    // until one is chosen. With no clicked candidate it stays empty.
    void Prepare(int mode, const std::vector<TQij> &candidates, const std::vector<int> &clicked);

    // The twelve value fields: all "0", or the candidate's two columns.
    void ShowJointValues(bool Filled, const TQij *Candidate = nullptr);

    // The candidate the joint is made from or edited at (index into the
    // candidates handed to Prepare); -1 while none is chosen.
    int ChosenCandidate() const { return chosen_; }
    // The two columns as typed; OK has checked that they are numbers.
    mR CompliancesE() const;
    mR CompliancesU() const;

    // A list entry was chosen.
    void CGSelect(int index);
    // OK: every compliance field must hold a number; the dialog then closes with 1.
    void b1Click();

    QFrame *PG;
    QLabel *a_1;
    QLabel *a_01, *a_02, *a_03, *a_04, *a_05, *a_06;
    QLabel *a_07, *a_08, *a_09, *a_10, *a_11, *a_12;
    TDEingabe *e1, *e2, *e3, *e4, *e5, *e6;
    TDEingabe *u1, *u2, *u3, *u4, *u5, *u6;
    QLabel *L1;
    QComboBox *CG;
    QPushButton *b1, *b2;

    // The texts the main window switches with the language; the create and
    // edit commands set the caption again.
    void ApplyLanguage(int lang);
    QFrame *pE;
    QLabel *L2;
    TDEingabe *e_1;

    // e1 .. e6 and u1 .. u6 by row, and the rows' names.
    std::array<TDEingabe *, 6> ColumnE{};
    std::array<TDEingabe *, 6> ColumnU{};
    std::array<QLabel *, 6> Names{};

protected:
    // Cancel in the language.
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Choose(int candidate);
    mR Column(const std::array<TDEingabe *, 6> &edits) const;
    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    DialogLinks links_;
    std::vector<TQij> candidates_;
    int chosen_ = -1;
};
