// The table editor: every section record of the current member in tables
// edited in place. A grid with one row per section (its geometry and
// material), the cross-section panel of the selected section (values given
// directly, or the dimensions of a standard shape, and the cross-section
// dialog), and the grids of the selected section's supports and loads with
// the panel of a distributed load. The editor works on its own copy of the
// records (EditorWorkTables); the caller takes them back after OK.
#pragma once

#include "DialogLinks.h"
#include "EditedSections.h"
#include "EditorWorkTables.h"
#include "EntryFilter.h"
#include "EventGuard.h"
#include "ModalCall.h"
#include "ProfileExchange.h"
#include "SectionChooser.h"
#include "SectionFault.h"
#include "SectionPanel.h"

#include <QDialog>
#include <QImage>
#include <array>

class CellGrid;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TA_Stutze;
class TBelastung;
class TBesonderheiten;
class TDEingabe;
class TK_Einfluss;
class TStutze;
class TWiderstand;

class TBearbeiten : public QDialog
{
    Q_OBJECT

public:
    // The editor and its child dialogs are shown through the context's modal
    // call; the profile text is the context's exchange, shared with the
    // cross-section dialog and the profile editor; the option cell's document
    // lies in the context's program folder.
    explicit TBearbeiten(DialogContext &context, QWidget *parent = nullptr);

    // The cross-section dialog, made after the editor; without one sb_W does
    // nothing.
    void SetChooser(SectionChooser *chooser) { chooser_ = chooser; }
    // The dialogs that add a support or a load; without them the buttons do
    // nothing.
    void SetSupportDialogs(TStutze *stutze, TBelastung *belastung);
    // The dialogs of the masses, a support's offsets, the kinematic loads and
    // the damping, made after the editor; without them their buttons do
    // nothing.
    void SetRecordDialogs(TBesonderheiten *masses, TA_Stutze *offsets, TK_Einfluss *kinematic,
                          TWiderstand *damping);
    // The document F1 opens in a load's option cell, in the program's folder.
    static const QString OptionDocument;

    // The work tables: the records being edited and what OK hands back.
    EditorWorkTables &Work() { return work_; }
    const EditorWorkTables &Work() const { return work_; }

    // The main window's edit command: the model's current member in the
    // editor, shown through the modal call; on OK the records and profiles
    // to take over into the model.
    std::optional<EditedSections> EditCurrentMember();
    // Before the editor is shown, for a member with sections: loads the
    // member and selects its first section.
    void PrepareBearbeitenForm();
    // The work tables from the model's current member, and the section grid.
    void LoadModelRows();
    // The support and load grids of a section, from the work table.
    void BuildSupportRows(int section);
    void BuildLoadRows(int section);

    // --- handlers ---
    void FormShow();
    // A cell was entered: its row is highlighted; a row of another section
    // selects that section.
    void bbEnter(EditorGrid grid, int row, int column);
    // A cell was left: its text goes into the work table, checked.
    void bbExit(EditorGrid grid, int row, int column);
    // An edit of the distributed-load panel was left (0 .. 11).
    void eOExit(int index);
    // Selects a section: the panel shows its cross-section, the grids its
    // supports and loads. Dimensions not yet applied are applied first;
    // false, with the selection unchanged, when they cannot be.
    bool bbClick(int row);
    // Up and Down in the section grid.
    void bbEKeyDown(int row, int column, QKeyEvent *key);
    // OK: pending dimensions are applied and the records joined, then the
    // editor closes with 1.
    void b1Click();
    void JoinModelLines();
    // Discards the editing; also after OK and when the editor closes.
    void b2Click();

    // The cross-section panel.
    void cb_2Click();
    void eS01Exit(int index);
    void eA_00Exit(TDEingabe *edit);
    void e_JkExit();
    void eS_KExit();
    // Applies the shape dimensions; false (with a message) when they give
    // no section.
    bool sb_OKClick();
    void sb_WClick();
    void Im_FDblClick();
    void Im_WDblClick();
    // The start and end values and pictures of a shape's record values.
    struct ShapeView
    {
        bool Drawn = false; // the pictures are the outline, not a bitmap
        bool Valid = false;
        SectionFault Fault;
    };
    ShapeView ComputeStartEndProperties(const std::array<double, 24> &values);
    // Writes the panel into the cross-section record of the section.
    void StoreSectionLine(int section, int record);

    // Supports and loads of the selected section.
    // A load of the button's Tag (1 force, 2 moment, 3 distributed) through
    // the load dialog.
    void Q_b1Click(QToolButton *sender);
    // A support of the button's Tag (2 prop, 3 multi-purpose, 4 foundation)
    // through the support dialog; any other Tag does nothing.
    void s_8Click(QToolButton *sender);
    // Deletes the highlighted load, or the highlighted support with the
    // kinematic loads bound to it.
    void Del_BClick();
    void Del_SClick();
    // A key in the option cell of a load row: F2 switches "A" and "S", F1
    // opens the help page and the document on the options.
    void beEKeyDown(int row, int column, QKeyEvent *key);
    // The text a cell or edit being typed in goes into the work table, as
    // leaving it does, before a button acts.
    void CommitEditedCell();
    // The masses of the selected section in the masses dialog; the masses
    // count as changed also after Cancel.
    void Bes_1Click();
    // The offsets and dampings of the highlighted support.
    void s_08Click();
    // A prescribed motion bound to a point support of the section.
    void K_b4Click();
    // The damping of the section.
    void Bes_2Click();

    // Captions in the language 1 .. 3 (English for any other index).
    void ApplyLanguage(int lang);

    // The cells of the grids by row and column.
    TDEingabe *SectionCell(int row, int column) const;
    TDEingabe *SupportCell(int row, int column) const;
    TDEingabe *LoadCell(int row, int column) const;
    // The pictures of the start and the end of the selected section.
    const QImage &StartImage() const { return Panel.StartImage(); }
    const QImage &EndImage() const { return Panel.EndImage(); }

    // Form fields.
    int SelectedSection = 0;
    int SelectedSupportRow = 0;
    int SelectedLoadRow = 0;
    bool PanelEventsOn = false;
    bool EditorShowing = false;
    // 0: values given directly; else the shape code of the section.
    int EditorShapeCode = 0;
    // The selected section's cross-section record; -1 when it has none.
    int CrossSectionRecordIndex = -1;
    int KJkFieldIndex = 0;
    TDEingabe *EditorFocusCell = nullptr;

    // Sections.
    QGroupBox *gB_1 = nullptr;
    QFrame *p_1 = nullptr, *p_V = nullptr;
    CellGrid *sb_V = nullptr;
    // The cross-section panel: the form's part of it; the controls both
    // section forms show are Panel's.
    QGroupBox *gB_2 = nullptr;
    QLabel *Im_F = nullptr, *Im_W = nullptr;
    QFrame *pp = nullptr, *p_PA = nullptr, *pp_2 = nullptr, *p_PB = nullptr;
    QPushButton *sb_OK = nullptr;
    QFrame *p_22 = nullptr, *pE_1 = nullptr, *pE_2 = nullptr, *pE_E = nullptr;
    QPushButton *sb_W = nullptr;
    // Supports.
    QGroupBox *gB_3 = nullptr;
    QFrame *p_3 = nullptr, *p_S = nullptr;
    CellGrid *sb_S = nullptr;
    QToolButton *s_7 = nullptr, *s_8 = nullptr, *s_9 = nullptr;
    QPushButton *Del_S = nullptr, *s_08 = nullptr;
    // Loads.
    QGroupBox *gb_4 = nullptr;
    QFrame *p_4 = nullptr, *p_B = nullptr;
    CellGrid *sb_B = nullptr;
    QToolButton *Q_b1 = nullptr, *M_b2 = nullptr, *O_b3 = nullptr, *K_b4 = nullptr;
    QPushButton *Del_B = nullptr;
    QFrame *p_O = nullptr;
    // qk, qn, qb, mk, mn, mb at the start, then at the end.
    std::array<TDEingabe *, 12> DistributedLoadEdits{};
    // Masses and damping of the section.
    QFrame *Bes_1 = nullptr;
    QLabel *L_M = nullptr;
    QPushButton *Bes_2 = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr;

public slots:
    // Esc and the window's close button cancel like b2.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSectionGrid();
    void BuildCrossSectionPanel();
    void BuildDimensionColumn(QFrame *&panel, const QString &name, bool end);
    void BuildValueColumn(QFrame *&panel, const QString &name, bool end);
    void BuildSupportGrid();
    void BuildLoadGrid();
    void BuildDistributedLoadPanel();
    void BuildSideButtons();
    void ConnectPanel();
    void ConnectGrids();
    TDEingabe *Edit(const QString &name, QWidget *parent, T_Ein kind = e_Real);
    // A cell of a grid: its field or column as Tag, its section or record as
    // HelpContext.
    TDEingabe *NewCell(const QString &name, T_Ein kind, uint32_t fontColour, int helpContext,
                       int tag, const QString &text);

    void BuildSectionRows();
    void HighlightSection(int row);
    void ShowCrossSection(int section);
    void ShowShape(int section, int record);
    void ShowDirectValues(int section, int record);
    void ShowNoCrossSection();
    void ShowDirectPanel(bool editable);
    void ShowStartView(bool start);
    // The edits' dimensions, applied or not, and the panel as a record.
    CrossSectionPanel PanelContent() const;
    // Applies the shape dimensions of the edits; a failure is said.
    bool ApplyDimensions(bool focusTorsionFactor);
    // The name of a column of a grid, as its header shows it.
    QString ColumnName(EditorGrid grid, int column) const;
    // An edit of the panel was left: its handler.
    void PanelEditExit(TDEingabe *edit);
    // The section the support and load dialogs limit a position to; a
    // message when its length or radius cannot be read.
    std::optional<PositionLimits> DialogSection(int section);
    void OpenOptionDocument();

    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    DialogLinks links_;
    EditorWorkTables work_;
    ProfileExchange &exchange_;
    SectionChooser *chooser_ = nullptr;
    TStutze *stutze_ = nullptr;
    TBesonderheiten *masses_ = nullptr;
    TA_Stutze *offsets_ = nullptr;
    TK_Einfluss *kinematic_ = nullptr;
    TWiderstand *damping_ = nullptr;
    TBelastung *belastung_ = nullptr;
    // The section row whose selection was refused when it was entered.
    int refusedRow_ = -1;

public:
    // The cross-section panel, as the cross-section dialog shows it too.
    SectionPanel Panel{*this, links_};
};
