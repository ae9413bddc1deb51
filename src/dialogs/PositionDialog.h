// What the support and load dialogs share: the position edit with its limit
// at the section's ends, the picture of the button that opened the dialog,
// OK and Cancel, F1 and the captions that follow the language when shown.
#pragma once

#include "DialogLinks.h"
#include "EventGuard.h"
#include "SectionRecordLines.h"

#include <QDialog>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TDEingabe;

class PositionDialog : public QDialog
{
    Q_OBJECT

public:
    // The section the position lies on: its kind, L of a straight piece, R
    // and the arc angle A in degrees of an arc.
    int Kind = StraightSection;
    double L = 0.0;
    double R = 0.0;
    double A = 0.0;
    PositionLimits Limits() const { return {Kind, L, R, A}; }
    // Takes the section's inputs; the unit of the position becomes "m" or
    // "Grad" and the position "0".
    void SetSection(const PositionLimits &limits);
    // A caller's own caption of the position, kept when the dialog is shown
    // until the next SetSection.
    void SetPositionCaption(const QString &caption);

    // Leaving the position edit: a position beyond the section's end or
    // below 0 is corrected and the edit takes the focus again. A text that is
    // not a number is left for OK to refuse.
    void PositionExit();

    // The texts of b2 and a_1 in the language; the dialogs add their own.
    virtual void FormShow();

    QFrame *pZ;
    QToolButton *sG;
    QLabel *a_1, *a_2;
    QPushButton *b1, *b2;

protected:
    PositionDialog(DialogContext &context, QWidget *parent, TDEingabe *&positionEdit,
                   const QString &positionName);

    // A value edit of kind e_Real with the text "0", with the locale's
    // separators.
    TDEingabe *ValueEdit(const QString &name, QWidget *parent) const;
    // Places the name, edit and unit of value row 0 .. 5.
    static void PlaceRow(int row, QLabel &name, TDEingabe &edit, QLabel &unit);
    // OK and Cancel for a dialog of this width.
    void PlaceButtons(int dialogWidth);

    // OK: every field to be written holds a number, the position (first of
    // the fields) is corrected, then the dialog closes with 1.
    void Confirm(const std::vector<DialogLinks::NamedField> &fields);
    DialogLinks &Links() { return links_; }
    TDEingabe &PositionEdit() { return *position_; }

    // Runs a handler so that nothing escapes into the event loop.
    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    static constexpr int NarrowWidth = 278;
    static constexpr int DialogHeight = 292;
    static constexpr int RowTop = 76;
    static constexpr int RowStep = 28;
    static constexpr int EditLeft = 60;
    static constexpr int EditWidth = 110;

private:
    bool ApplyPositionLimit();

    DialogLinks links_;
    TDEingabe *position_;
    QString positionCaption_;
};
