// The new-section dialog: one straight or arc section of the member being
// edited, with its material, its cross-section (typed, or chosen in the
// cross-section dialog) and its supports and loads. OK appends the section's
// records, without section index, to the model's NewSectionRecords.
#pragma once

#include "DialogLinks.h"
#include "EntryFilter.h"
#include "EventGuard.h"
#include "ModalCall.h"
#include "SectionChooser.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <array>
#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TBelastung;
class TDEingabe;
class TStutze;

class TBestandteil_G : public QDialog
{
    Q_OBJECT

public:
    // OK writes to the context's model; the support and load dialogs are
    // shown through its modal call.
    explicit TBestandteil_G(DialogContext &context, QWidget *parent = nullptr);

    // The dialogs the support and load buttons open, made after this one;
    // they must outlive their use. Without them the buttons do nothing.
    void SetSupportDialogs(TStutze *stutze, TBelastung *belastung);
    // The cross-section dialog, made after this one; without one sb_W is
    // disabled.
    void SetChooser(SectionChooser *chooser);

    // 0 straight, 1 arc: the kind of section the dialog enters.
    int NewSectionKind = StraightSection;

    // Prepares the dialog for a new straight (0) or arc (1) section, before
    // it is shown by the main window's section buttons: only the edits of
    // that kind are free, every value of the section is reset, the
    // cross-section is entered directly again, no support or load is listed,
    // and NewSectionRecords is emptied. The material stays.
    void PresetNewSection(int kind);

    // Lays out the cross-section part for direct entry and focuses the
    // first geometry edit.
    void FormShow();
    // OK: every value to be written must be a number; then the records go
    // to NewSectionRecords, the dialog is reset and closes with 1.
    void b1Click();
    // Reset: geometry, cross-section values, k_Jk, pictures, supports and
    // loads; the material stays.
    void b2Click();
    // Chooses the cross-section in the cross-section dialog; Cancel there
    // leaves everything as it was.
    void sb_WClick();
    // A standard shape shows its start or its end values and picture.
    void Im_FDblClick();
    void Im_WDblClick();
    // k_Jk below the builder's threshold becomes 0.
    void e_JkExit();
    // Support button 1 .. 4 and load button 1 .. 3: show the dialog for its
    // kind; its OK adds one line to the list.
    void sZ_1Click(int button);
    void sL_1Click(int button);

    // The records OK writes, from the edits and the last accepted
    // cross-section choice.
    QStringList SectionRecordLines() const;
    const QStringList &SupportLines() const { return supportLines_; }
    const QStringList &LoadLines() const { return loadLines_; }
    // The cross-section the records are written from: direct entry until a
    // choice is accepted in the cross-section dialog.
    const SectionChoice &AcceptedChoice() const { return choice_; }
    bool Variable() const { return variable_; }
    const QImage &StartPicture() const { return startPicture_; }
    const QImage &EndPicture() const { return endPicture_; }

    // Captions, help texts and button texts in the language 1 .. 3 (English
    // for any other index).
    void ApplyLanguage(int lang);

    QGroupBox *gb_0;
    QFrame *p_1, *p_2;
    TDEingabe *e_01, *e_02, *e_03;
    TDEingabe *e_11, *e_12, *e_13, *e_14;
    QLabel *L_03, *L_04, *L_05, *L_11, *L_12, *L_13, *L_14;
    QGroupBox *gB_M;
    TDEingabe *eM1, *eM2, *eM3, *eM4, *eM5;
    QLabel *L15, *L16, *L17, *L18;
    QGroupBox *gB_S;
    QFrame *p_Im;
    QLabel *Im_F, *Im_W;
    QFrame *pE_1, *pE_2, *pE_E, *p_22;
    QLabel *o_01, *o_02, *o_03, *o_04, *o_05, *o_06, *o_07;
    QLabel *L_21, *L_22, *L_23, *L_24, *L_25, *L_26, *L_27;
    TDEingabe *eS01, *eS02, *eS03, *eS04, *eS05, *eS06, *eS07;
    QLabel *ML_2;
    TDEingabe *e_Jk;
    QLabel *L_Jk;
    QPushButton *sb_W;
    QFrame *Pr_Text;
    QLabel *Lb_0, *Lb_1, *Lb_2, *Lb_3, *Lb_4, *Lb_5, *Lb_6, *Lb_7, *Lb_8;
    QGroupBox *gB_2;
    QToolButton *sZ_1, *sZ_2, *sZ_3, *sZ_4;
    QListWidget *SupportList;
    QGroupBox *gB_3;
    QToolButton *sL_1, *sL_2, *sL_3;
    QListWidget *LoadList;
    QPushButton *b1, *b2;

    // In the order S, Iu, Iv, Ip, a, n_CK, b_CK.
    std::array<QLabel *, 7> StartLabels{};
    std::array<QLabel *, 7> EndLabels{};
    std::array<TDEingabe *, 7> DirectEdits{};

public slots:
    // Esc and the window's close button cancel like b2.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lb_4, Lb_5 and Lb_6 where the language's texts fit.
    void PlaceHelpTexts(int lang);
    void BuildGeometry();
    void BuildMaterial();
    void BuildCrossSection();
    void BuildHelpTexts();
    void BuildSupportsAndLoads();
    TDEingabe *Edit(const QString &name, T_Ein kind, const QString &text, QWidget *parent);

    // Back to direct entry with free value edits.
    void ResetChoice();
    void ApplyChoice(const SectionChoice &choice);
    SectionChoicePreset PresetForChooser() const;
    void ShowPictures(const QImage &start, const QImage &end);
    QImage IconPicture(const QString &fileName) const;
    void ShowStart(bool start);
    void RefreshLists();
    // The section's extent for the position check of a support or load;
    // nothing when a geometry value is not a number (then said).
    std::optional<PositionLimits> SectionLimits();
    std::vector<DialogLinks::NamedField> FieldsToCheck() const;
    bool CheckDimensions();

    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    DialogLinks links_;
    TStutze *stutze_ = nullptr;
    TBelastung *belastung_ = nullptr;
    SectionChooser *chooser_ = nullptr;

    QStringList supportLines_;
    QStringList loadLines_;
    bool variable_ = false;
    SectionChoice choice_;
    QImage startPicture_;
    QImage endPicture_;
};
