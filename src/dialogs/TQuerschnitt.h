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
    explicit TQuerschnitt(QWidget *parent = nullptr);

    void SetModel(Model *model) { links_.SetModel(model); }
    void SetHelp(DesktopServices *desktop) { links_.SetHelp(desktop); }
    void SetPrompt(Prompt *prompt) { links_.SetPrompt(prompt); }
    // The folder of the section pictures, with its trailing "/".
    void SetIconDir(const QString &iconDir) { iconDir_ = iconDir; }
    // The profile text and the editor's result shared with the profile
    // editor and the other section dialogs; the dialog keeps one of its own
    // until the program hands in the shared one.
    void SetExchange(ProfileExchange *exchange);
    ProfileExchange &Exchange() { return *exchange_; }
    // How a free profile is drawn; without an editor the free-hand button
    // computes nothing.
    void SetProfileEditor(ProfileEditorLauncher *editor) { editor_ = editor; }
    // How ChooseSection shows the dialog; ExecModal by default.
    void SetModalCall(ModalCall call) { modal_ = std::move(call); }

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
    const QImage &StartImage() const { return imA_; }
    const QImage &EndImage() const { return iwE_; }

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
    QLabel *LL1 = nullptr, *LL2 = nullptr;
    QFrame *p_A = nullptr, *p_B = nullptr, *p_A2 = nullptr, *pp_2 = nullptr, *p_22 = nullptr;
    // The size of row j (0 .. 4), and its wall thickness at j + 5.
    TDEingabe *eA_00 = nullptr, *eA_01 = nullptr, *eA_02 = nullptr, *eA_03 = nullptr,
              *eA_04 = nullptr, *eA_05 = nullptr, *eA_06 = nullptr, *eA_07 = nullptr,
              *eA_08 = nullptr, *eA_09 = nullptr;
    TDEingabe *eB_00 = nullptr, *eB_01 = nullptr, *eB_02 = nullptr, *eB_03 = nullptr,
              *eB_04 = nullptr, *eB_05 = nullptr, *eB_06 = nullptr, *eB_07 = nullptr,
              *eB_08 = nullptr, *eB_09 = nullptr;
    QLabel *a_00 = nullptr, *a_01 = nullptr, *a_02 = nullptr, *a_03 = nullptr, *a_04 = nullptr;
    QLabel *b_00 = nullptr, *b_01 = nullptr, *b_02 = nullptr, *b_03 = nullptr, *b_04 = nullptr;
    std::array<TDEingabe *, DimensionEditCount> StartDimEdits{};
    std::array<TDEingabe *, DimensionEditCount> EndDimEdits{};
    // a_00 .. a_04, then b_00 .. b_04.
    std::array<QLabel *, 10> DimRowLabels{};
    TDEingabe *e_Jk = nullptr;
    QCheckBox *cb_D = nullptr, *cb_2 = nullptr;
    QLabel *L_01 = nullptr, *L_02 = nullptr, *L_03 = nullptr, *L_04 = nullptr, *L_05 = nullptr,
           *L_06 = nullptr, *L_07 = nullptr;
    QLabel *L_11 = nullptr, *L_12 = nullptr, *L_13 = nullptr, *L_14 = nullptr, *L_15 = nullptr,
           *L_16 = nullptr, *L_17 = nullptr;
    TDEingabe *eS01 = nullptr, *eS02 = nullptr, *eS03 = nullptr, *eS04 = nullptr, *eS05 = nullptr,
              *eS06 = nullptr, *eS07 = nullptr;
    // In the order S, Iu, Iv, Ik, a, n_CK, b_CK.
    std::array<QLabel *, 7> StartValueLabels{};
    std::array<QLabel *, 7> EndValueLabels{};
    std::array<TDEingabe *, 7> DirectValueEdits{};
    TDEingabe *eS_K = nullptr;
    QLabel *ML_1 = nullptr, *ML_2 = nullptr, *ML_3 = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr;

public slots:
    // Esc and the window's close button cancel like b2.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What Cancel gives back: everything a caller reads.
    struct Shown
    {
        int SectionMode = DirectEntryMode;
        QToolButton *LastShapeButton = nullptr;
        DimensionEditTexts Start, End;
        DimensionEditFlags StartEnabled{}, EndEnabled{};
        std::array<QString, 10> RowNames;
        bool Variable = false;
        bool Turned = false;
        bool TurnVisible = false;
        QString TorsionFactor, DirectTorsionFactor;
        SectionValueTexts Values, StartValues, EndValues;
        std::array<bool, 7> ValuesEnabled{};
        QString Caption;
        QImage StartImage, EndImage;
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
    // The named members for the arrays' controls.
    void NameControls();
    TDEingabe *Edit(const QString &name, const QString &text, QWidget *parent);

    // The part of choosing a shape that shows it: the palette, the compute
    // button, the panels and the row names.
    void ShowShape(QToolButton *sender);
    void ComputeShape();
    void ComputeFreeProfile();
    // The accepted profile drawn into the start picture, the end the same.
    void PreviewProfile();
    void ShowTorsionCaption(bool thinWalled);
    void ShowFlangeNumbering(int code);
    void SetEndDimensionsEnabled(bool enabled);
    void SetDimensionEnabled(TDEingabe *edit, bool enabled);
    QImage IconPicture(const QString &fileName) const;
    void ShowPictures(const QImage &start, const QImage &end);
    bool HasProfile() const;
    QString DimensionName(bool end, int edit) const;
    void SayNotANumber(const QString &name, const QString &text);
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
    QString iconDir_;
    ProfileExchange ownExchange_;
    ProfileExchange *exchange_ = &ownExchange_;
    ProfileEditorLauncher *editor_ = nullptr;
    ModalCall modal_ = ExecModal;
    QImage imA_, iwE_;
    Shown shown_;
};
