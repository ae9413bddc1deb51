// The settings dialog (F5): the working folder, the start view Ox, Oy, m and
// q, the colours of the twelve result quantities, the diagram line width and
// the language. The main window fills it and takes its values after OK; the
// dialog keeps the colour samples and lets the user pick colours and folders.
#pragma once

#include "DialogLinks.h"
#include "EventGuard.h"
#include "ModalCall.h"
#include "ProgramSettings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QColorDialog;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDEingabe;

class TEinstellungen : public QDialog
{
    Q_OBJECT

public:
    // The model gives the language of the messages and the help page; the
    // colour and folder dialogs are shown through the context's modal call.
    explicit TEinstellungen(DialogContext &context, QWidget *parent = nullptr);

    // What the show copies into the controls: the main window's colours of
    // the quantities and the language index.
    void SetShownValues(const ResultColourSet &colours, int uiLanguage);
    // The language index: as shown, and as chosen once OK was pressed.
    int UiLanguage() const { return uiLanguage_; }
    // The font colours of the samples, in check-box order.
    ResultColourSet SampleColours() const;

    // The samples in the main window's colours, the language's radio button
    // checked.
    void FormShow();
    // A sample clicked (0 .. 11): the colour dialog starts with its colour
    // and, confirmed, gives it the colour chosen.
    void e01Click(int index);
    // The folder chooser, starting in e_B's folder; the folder chosen goes
    // into e_B.
    void sb_A2Click();
    // OK: Ox, Oy, m and q must be whole numbers, m above 0, else a message
    // names the field and the dialog stays open; then the language is taken
    // from the radio buttons and the dialog closes with 1.
    void b1Click();
    void ApplyLanguage(int lang);

    QLabel *L_AA;
    TDEingabe *e_B;
    QToolButton *sb_A2;
    QGroupBox *cb_F;
    QLabel *e01, *e02, *e03, *e04, *e05, *e06, *e07, *e08, *e09, *e10, *e11, *e12;
    QCheckBox *cb_L;
    QGroupBox *GroupBox1;
    QRadioButton *r1, *r2, *r3;
    QLabel *Flag1, *Flag2, *Flag3;
    QGroupBox *gB_0;
    TDEingabe *e_01, *e_02, *e_03, *e_04;
    QLabel *L_01, *L_02, *L_03, *L_04;
    QPushButton *b1, *b2;
    // Made when first needed: a batch run never needs them.
    QColorDialog *ColorD = nullptr;
    QFileDialog *Open_KZT = nullptr;

    // e01 .. e12, in check-box order (Wn, Vb, Mb, Nn, Wb, Vn, Mn, Nb, Vk, Mk,
    // Wk, Nk).
    std::array<QLabel *, ResultQuantityCount> ColourSampleLabels{};

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildFolder();
    void BuildColours();
    void BuildLanguages();
    void BuildView();
    // The flags beside the radio buttons, from the icon folder.
    void ShowFlags();
    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    DialogLinks links_;
    ResultColourSet shownColours_ = DefaultResultColours;
    int uiLanguage_ = -1;
};
