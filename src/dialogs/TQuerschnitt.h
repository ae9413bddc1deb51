// The cross-section dialog: the cross-section of a section chosen as one of
// the 24 standard shapes (7 and 9 also turned) with its dimensions at the
// start and, for a variable section, at the end; as a profile drawn in the
// profile editor; or as seven values typed directly. It shows S, Iu, Iv, Ik
// or Ip, a, n_CK and b_CK in metres and degrees, and the outline of a
// thin-walled shape with its axes and shear centre.
//
// The new-section dialog and the table editor reach it as a SectionChooser:
// they hand in what it is to show and get back what the user accepted.
// Cancel leaves everything they read as it was when it was shown.
#pragma once

#include "CrossSectionValues.h"
#include "DialogLinks.h"
#include "EventGuard.h"
#include "ModalCall.h"
#include "ProfileEditorLauncher.h"
#include "ProfileExchange.h"
#include "SectionChooser.h"
#include "SectionPanel.h"

#include <QDialog>
#include <QImage>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class TDEingabe;

class TQuerschnitt : public QDialog, public SectionChooser
{
    Q_OBJECT

public:
    // The profile text and the editor's result are the context's exchange,
    // shared with the profile editor and the other section dialogs;
    // ChooseSection shows the dialog through the context's modal call.
    explicit TQuerschnitt(DialogContext &context, QWidget *parent = nullptr);

    ProfileExchange &Exchange() { return exchange_; }
    // How a free profile is drawn: the profile editor, made after this
    // dialog. Without one the free-hand button computes nothing.
    void SetProfileEditor(ProfileEditorLauncher *editor) { editor_ = editor; }

    // Fills the dialog as its caller does, shows it modally and hands back
    // what was accepted; nothing on Cancel.
    std::optional<SectionChoice> ChooseSection(const SectionChoicePreset &preset) override;

    // 0: values typed or from a drawn profile; 1 .. 24, 72, 92: the shape.
    int SectionMode = DirectEntryMode;
    static const std::array<QString, ShapeButtonCount> &ShapeDimensionNames;
    QToolButton *LastShapeButton = nullptr;
    // The profile editor was closed with OK from this dialog since it was
    // shown.
    bool ProfileAccepted = false;
    // Set when the dialog is shown: a shape button then loads the shape's
    // picture (and the free-hand button clears the direct values). Callers
    // that fill the dialog clear it.
    bool LoadShapePictures = false;

    // --- handlers ---
    void FormShow();
    // Chooses the shape of the button (its object's Tag).
    void sb_1Click(QToolButton *sender);
    // Computes the values of the shape, or draws a free profile in the
    // profile editor.
    void sb_000Click();
    // cb_2 and cb_D act on every change of their state, also one made by a
    // caller.
    void cb_2Click();
    void cb_DClick();
    void eA_00Enter(TDEingabe *edit);
    // A changed dimension or k_Jk: the values must be computed again.
    void eA_00Exit(TDEingabe *edit);
    void eS01Exit(TDEingabe *edit);
    void eS_KExit();
    void b1Click();
    void b2Click();

    // The shape number of a button.
    static int Tag(const QToolButton *button);
    // The pictures of the start and of the end of the section.
    const QImage &StartImage() const { return Panel.StartImage(); }
    const QImage &EndImage() const { return Panel.EndImage(); }

    // Captions in the language 1 .. 3 (English for any other index).
    void ApplyLanguage(int lang);

    QLabel *Im_A = nullptr, *Iw_E = nullptr;
    QScrollArea *sb_P = nullptr;
    // sb_00 is the free-hand button; sb_n chooses shape n.
    QToolButton *sb_00 = nullptr, *sb_1 = nullptr, *sb_2 = nullptr, *sb_3 = nullptr,
                *sb_4 = nullptr, *sb_5 = nullptr, *sb_6 = nullptr, *sb_7 = nullptr, *sb_8 = nullptr,
                *sb_9 = nullptr, *sb_10 = nullptr, *sb_11 = nullptr, *sb_12 = nullptr,
                *sb_13 = nullptr, *sb_14 = nullptr, *sb_15 = nullptr, *sb_16 = nullptr,
                *sb_17 = nullptr, *sb_18 = nullptr, *sb_19 = nullptr, *sb_20 = nullptr,
                *sb_21 = nullptr, *sb_22 = nullptr, *sb_23 = nullptr, *sb_24 = nullptr;
    // Index = shape number.
    std::array<QToolButton *, ShapeButtonCount> ShapeButtons{};
    QFrame *pp = nullptr;
    QLabel *Label14 = nullptr, *Label17 = nullptr;
    QToolButton *sb_000 = nullptr;
    QFrame *p_A = nullptr, *p_B = nullptr, *p_A2 = nullptr, *pp_2 = nullptr, *p_22 = nullptr;
    QCheckBox *cb_D = nullptr;
    // The torsion captions of the start and the end values; ML_2 is the
    // panel's, over the values typed directly.
    QLabel *ML_1 = nullptr, *ML_3 = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr;

public slots:
    // Esc and the window's close button cancel like b2.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What Cancel gives back: everything a caller reads.
    struct Shown
    {
        int SectionMode = DirectEntryMode;
        QToolButton *LastShapeButton = nullptr;
        SectionPanel::State Panel;
        bool Turned = false;
        bool TurnVisible = false;
        bool OkVisible = false;
        std::optional<QStringList> ProfileText;
        TJI SectionResult;
        bool SectionResultValid = false;
    };

    void BuildPictures();
    void BuildShapeButtons();
    void BuildCommandPanel();
    void BuildDimensionPanel(QFrame *&panel, const QString &name, bool end);
    void BuildValuePanel(QFrame *&panel, const QString &name, bool end);
    void BuildDirectPanel();
    void ConnectPanel();

    // The part of choosing a shape that shows it: the palette, the compute
    // button, the panels and the row names.
    void ShowShape(QToolButton *sender);
    void ComputeShape();
    void ComputeFreeProfile();
    // The accepted profile drawn into the start picture, the end the same.
    void PreviewProfile();
    void SetEndDimensionsEnabled(bool enabled);
    bool HasProfile() const;
    // The edit's number; nothing, with OK hidden and a message, when its
    // text is none.
    std::optional<double> ValueOf(const TDEingabe *edit, const QString &name);

    void ApplyPreset(const SectionChoicePreset &preset);
    SectionChoice Choice() const;
    Shown Capture() const;
    void Restore(const Shown &shown);

    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    DialogLinks links_;
    ProfileExchange &exchange_;
    ProfileEditorLauncher *editor_ = nullptr;
    Shown shown_;

public:
    // The cross-section panel, as the table editor shows it too.
    SectionPanel Panel{*this, links_};
};
