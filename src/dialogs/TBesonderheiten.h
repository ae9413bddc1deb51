// The masses dialog: the added masses ("H") and the sprung, damped masses
// ("A") of one section, one row each with its position and six values, and
// the offsets and dampings of the highlighted mass below. It works on its
// own MassList; the table editor hands in the section's masses and takes the
// list back after OK.
#pragma once

#include "EntryFilter.h"
#include "LinkedDialog.h"
#include "MassList.h"
#include "ModalCall.h"

#include <array>
#include <optional>

class CellGrid;
class QFrame;
class QGroupBox;
class QToolButton;

class TBesonderheiten : public LinkedDialog
{
    Q_OBJECT

public:
    explicit TBesonderheiten(DialogContext &context, QWidget *parent = nullptr);

    // Shows the masses through the modal call; positions are kept within the
    // section when its limits are known. After OK the list holds the edited
    // entries and the result is true; Cancel leaves it as it was.
    bool Edit(MassList &masses, const std::optional<PositionLimits> &limits,
              const ModalCall &modal);

    // The entries being edited; tests fill it before showing the dialog.
    MassList Masses;
    std::optional<PositionLimits> Limits;

    // Rebuilds the rows from Masses; the number of its entries, shown or not.
    int BuildMassRows();
    // The cell k (0 kind, 1 position, 2 .. 7 values) of a shown row.
    QWidget *MassCell(int row, int k) const;
    int RowCount() const;
    // The entry whose details the edits show; -1 for none.
    int CurrentEntry() const { return currentEntry_; }

    // --- handlers ---
    void FormShow() override;
    void bbEnter(int row, int column);
    void bbExit(int row, int column);
    void DetailExit(int index);
    // Up and Down in a row cell; true when the key was taken.
    bool bbEKeyDown(int row, int column, int key);
    // Tag 1 adds an added mass "H", any other a sprung mass "A".
    void sB_1Click(int tag);
    void Del_MClick();
    // OK: the cell being edited is written, every shown value must be a
    // number; the dialog then closes with 1.
    void b1Click();

    int CurrentMassRow = 0;

    QGroupBox *gb_M;
    QFrame *p_M, *p_3;
    QLabel *Label_Ma, *Label_LV;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    CellGrid *sb_M;
    QToolButton *sB_1, *sB_2;
    QPushButton *Del_M;
    QGroupBox *gb_4;
    QLabel *Im_AG;
    QFrame *Panel10, *Panel11, *Panel12;
    TDEingabe *e_Mnk, *e_Mbk, *b_Mak, *b_Uak, *e_Mbn, *b_Man, *b_Uan, *e_Mnb, *b_Mab, *b_Uab;
    QLabel *Label11, *Label12, *Label21, *Label22, *Label31, *Label32;
    QLabel *Label7;
    QPushButton *b1, *b2;

    // The detail edits, Tags 10 .. 19 in order.
    std::array<TDEingabe *, MassDetailCount> MassDetailEdits{};
    // The labels of the value columns and of the detail edits.
    std::array<QLabel *, 6> ColumnLabels{};
    std::array<QLabel *, MassDetailCount> DetailLabels{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowKind(const QString &kind);
    void MarkKindCell(int row, bool highlighted);
    void FocusPositionCell(int row);
    // Writes the edit or cell that has the focus; false when its text was
    // refused.
    bool CommitFocused();
    bool Commit(QWidget &edit, int entry, int field, const QString &name);
    QString FieldName(int entry, int field) const;
    int EntryOfRow(int row) const;

    // The pictures RF_7.bmp and RF_8.bmp on sB_1 and sB_2.
    void ShowButtonPictures();

    int currentEntry_ = -1;
};
