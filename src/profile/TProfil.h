// The profile editor: the black drawing of the profile on the left, and on
// the right its size and unit, the file commands, the results, the fragment
// list with kinds and symmetry, the point table of the selected fragment and
// the moves and turns. It is shown modally by the main window (alone or from
// its profile button) and by the cross-section dialog; what it does with its
// profile on closing depends on who opened it (the exchange's caller mode).
//
// The handlers keep the names of the form's events and only translate what
// the user did into operations of the profile document; the document's
// questions are answered with message boxes and file dialogs.
#pragma once

#include "Canvas.h"
#include "EntryFilter.h"
#include "ProfileDialogsHost.h"
#include "ProfileDocument.h"
#include "ProfileDrawing.h"
#include "RasterCount.h"
#include "SectionResultDisplay.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CellGrid;
class ImageView;
class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TDEingabe;
class TGauge;
class DesktopServices;

class TProfil : public QDialog
{
    Q_OBJECT

public:
    // The form as designed; its size at run time follows the main window.
    static constexpr int DesignWidth = 1100;
    static constexpr int DesignHeight = 709;
    static constexpr int CommandSideWidth = 370;
    // B max or H max as whole numbers of at least 1: the only message of the
    // form that is not one of the profile's seven texts.
    static const QString BoxSizeMessage;

    TProfil(ProfileExchange &exchange, QWidget *parent = nullptr);
    ~TProfil() override;

    ProfileDocument &Document() { return document_; }
    ProfileExchange &Exchange() { return exchange_; }
    // Tests answer the questions themselves; nullptr restores the dialogs.
    void SetHost(ProfileHost *host);
    ProfileHost &Host() { return *host_; }

    // The main window's size at its creation, which the editor's size follows.
    void SetMainFormSize(int width, int height);
    // The folder beside the program whose T_Profile folder the file dialogs
    // start in; the program creates it.
    void SetProgramFolder(const QString &folder);
    static QString ProfileFolderOf(const QString &programFolder);
    // At creation: the gauge's label and the messages.
    void SetUiLanguage(int language);
    // The seven message texts follow the language switch.
    void SetMessageLanguage(int language);
    // Captions, menu items and messages in the language; the main window
    // switches them with its own.
    void ApplyLanguage(int lang);
    void SetNumberLocale(const NumberLocale &locale);
    // The locale's separators for every entry field, the run-time cells too.
    void SetSeparators(const EntrySeparators &separators);
    void SetHelp(DesktopServices *desktop) { desktop_ = desktop; }

    // The pictures the editor draws on: the visible image and the raster.
    QImage &ImImage() { return imImage_; }
    QImage &RasterImage() { return irImage_; }

    // --- the form's events ---
    void FormShow();
    void FormResize();
    void UpdateScale();
    // Runs once each time the form is shown, when the event loop first
    // returns after the show.
    void FormActivate();
    // By caller mode: the save question, emptying the editor, the modal
    // result. False when the editor must stay open.
    bool FormClose();
    void sb_OKClick();
    void cb_ZClick();
    void e1KeyDown(QObject *sender, QKeyEvent *event);
    void e1Exit();

    // --- file commands and units ---
    void sb_ProfilClick();
    void sb_OpenClick();
    void sb_SaveClick();
    void cb_1Change(bool fromUnitBox);
    void MoveClick(int xSign, int ySign);
    void TurnClick(int sign);

    // --- fragment list ---
    void BuildFragmentList();
    void SelectFragment(const QString &code);
    void CommitFragmentEdit(int index);
    void pvEnter(int row);
    void pVClick(int row);
    void pVContextPopup(int row, QPoint globalPosition);
    void m_VPopup();
    void bvEnter(int row);
    void bvExit(int row);
    void AUL_1Click();
    void w_Click(int tag);
    void w5Enter();
    void sb_NClick();
    void sb_DClick();
    void N1Click();

    // --- point table ---
    void ShowFragmentPoints(int fragment);
    void ApplyPointTypeToCells(int row, const QString &type);
    void psEnter(int row);
    void bsEnter(int row, int column);
    void bsChange(int row, int column);
    // False when the table refuses the cell's text; the cell then keeps the focus.
    bool bsExit(int row, int column);
    void bsKeyDown(int row, int column, QKeyEvent *event);
    void NavigatePointCells(int key, int row, int column, int lastRow);
    void pSContextPopup(int row, QPoint globalPosition);
    void ms1Click();
    void ms2Click();
    void ms3Click();

    // --- drawing and calculation ---
    void ClearImage();
    void sb_ZClick();
    void RedrawAndCompute(bool all);
    void ComputeThinWalled();
    void DrawMassive(bool all);
    void ShowSectionResults(const TJI &result);
    void sb_BClick();
    // The raster count with the gauge; false when it gave no result.
    bool ComputeByPixels();

    bool RasterRunning() const { return rasterRunning_; }
    bool ProfileLoading() const { return profileLoading_; }
    bool ListsBuilt() const { return listsBuilt_; }
    bool OkConfirmed() const { return okConfirmed_; }
    double PixelsPerUnit() const { return pixelsPerUnit_; }
    const ProfileOrigin &ImageOrigin() const { return imageOrigin_; }
    const RasterPlacement &Raster() const { return raster_; }
    const DrawExtents &Extents() const { return drawExtents_; }
    const SectionResultPixels &ResultPixels() const { return resultPixels_; }
    // The raster result belongs to the whole profile as drawn last.
    bool RasterOfAllFragments() const { return rasterOfAll_; }

    // Components, named as in the form.
    QFrame *p0;
    ImageView *Im;
    ImageView *IR;
    QFrame *p1;
    QFrame *p_Profil;
    QGroupBox *g_Profil;
    QLabel *L1, *L2, *L11, *L21, *L12;
    TDEingabe *e1, *e2;
    QComboBox *cb_1;
    QPushButton *sb_Profil, *sb_Open, *sb_Save, *sb_OK;
    QGroupBox *g_R;
    QFrame *p_KL;
    QLabel *L_Ss, *L_Jx, *L_Jy, *L_Jxy, *L_f, *L_Ju, *L_Jv, *L_Jk, *L_xM, *L_yM, *L_xC, *L_yC;
    QFrame *p_KA;
    QLabel *A_Ss, *A_Jx, *A_Jy, *A_Jxy, *A_f, *A_Ju, *A_Jv, *A_Jp, *A_xM, *A_yM;
    QPushButton *B_1;
    QGroupBox *gb_Fr;
    QFrame *p_AUL;
    QRadioButton *AUL_1, *AUL_2, *AUL_3;
    QLabel *Label1;
    CellGrid *sb_V;
    QFrame *P9;
    QFrame *w1, *w2, *w3, *w4, *w5;
    QCheckBox *w11, *w21, *w31, *w41, *w51;
    QLabel *b11, *b21, *b31, *b41, *b51;
    QCheckBox *cb_Z;
    QPushButton *sb_N, *sb_D, *sb_Z;
    QLabel *LuM;
    QGroupBox *gb_XY;
    QLabel *L00;
    CellGrid *sb_S;
    QLabel *L_Gr;
    QFrame *p_Bw;
    TDEingabe *e_Dr;
    QLabel *L_Dr;
    QPushButton *u5, *u4, *u2, *u1, *u3, *u6;
    TDEingabe *e_Bw;
    QLabel *L_Bw;
    QFrame *ppG;
    QFrame *pG;
    TGauge *G;
    QLabel *L_G;
    TDEingabe *AAA;
    QMenu *m_S;
    QAction *ms1, *ms2, *ms3;
    QMenu *m_V;
    QAction *N1, *N2;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Esc closes the form the way its close button does.
    void reject() override;
    void done(int result) override;

private:
    void FormCreate();
    void BuildProfileGroup();
    void BuildResultsGroup();
    void BuildFragmentGroup();
    void BuildPointGroup();
    void BuildMovePanel();
    void BuildGaugePanel();
    void Connect();
    void Realign();

    // Runs a handler's work so that no error escapes into the event loop.
    void Guarded(const std::function<void()> &work);
    void Message(const QString &text, const QString &caption);
    QString MessageText(TextId message) const;

    // The fragment list's controls of row i.
    QLabel *FragmentLabel(int row) const;
    TDEingabe *FragmentEdit(int row) const;
    TDEingabe *PointCell(int row, int column) const;
    QLabel *PointLabel(int row) const;
    const f_VS *FragmentPoints(int fragment) const;
    // Rows of the fragment shown: a row built for point `row`, and the row's
    // label and cells shown again as the table holds them.
    void AddPointRow(int row);
    void ShowPointRow(int row);
    void ShowPointRows(int from, int to);
    // After the document inserted a point: the rows from it on show the
    // points moved; returns the inserted row, or -1.
    int ShowInsertedPoint(int inserted);
    void FocusCell(QWidget *cell);
    // The point cell that has the focus, taken as leaving it takes it.
    bool TakeFocusedPointCell();
    // The row the point popup was opened on, once the cell with the focus
    // was taken; -1 when that cell refused its text.
    int PopupPoint();
    void SetSymmetryBoxes(int digit);
    void UncheckSymmetryBoxes();
    void ShowUnits();
    void ShowBoxSize();
    void ShowSteps();
    void EnterFirstFragment();
    // After a profile was read: buttons, box, unit, and its first fragment.
    void ShowOpenedProfile();
    void EmptyEditor();
    void DisableProfileCommands();
    void UncheckKindButtons(bool enabled);
    // After a move or a turn: steps, rows, hint and drawing.
    void ShowTransformedFragment(bool changed);
    void ShowRasterLabels(const RasterLabels &labels);
    void ShowThinWalledLabels(const ThinWalledLabels &labels);
    void SetSectionResult(const TJI &result, bool valid);
    void Close(int modalResult);
    bool ProfileTextHoldsTables() const;
    bool ConfirmOk();

    ProfileExchange &exchange_;
    ProfileDocument document_;
    std::unique_ptr<ProfileDialogsHost> dialogsHost_;
    ProfileHost *host_ = nullptr;
    DesktopServices *desktop_ = nullptr;

    QImage imImage_;
    QImage irImage_;
    Canvas imCanvas_{imImage_};

    int mainFormWidth_ = DesignWidth + 200;
    int mainFormHeight_ = DesignHeight + 30;
    int uiLanguage_ = 2;
    EntrySeparators separators_;

    QString PointRowCaption;
    double pixelsPerUnit_ = 1.0;
    ProfileOrigin imageOrigin_;
    RasterPlacement raster_;
    DrawExtents drawExtents_;
    SectionResultPixels resultPixels_;
    int CurrentColumn = 0;
    bool SkipNextRedraw = false;
    bool okConfirmed_ = false;
    bool listsBuilt_ = false;
    bool SymmetryArmed = false;
    bool RedrawAllowed = true;
    bool profileLoading_ = false;
    bool rasterRunning_ = false;
    bool rasterOfAll_ = false;
    // Set by the show, taken by the one activation that follows it.
    bool activationPending_ = false;
    // The last valid texts of B max and H max.
    QString shownBMax_;
    QString shownHMax_;
    // The cell whose change the form makes itself is not the user's typing.
    bool fillingCells_ = false;
    // The fragment whose points the point table shows; -1 for none.
    int shownFragment_ = -1;
    // The modal result that closing gives.
    int closeResult_ = 2;
    // The profile text as the caller handed it in when the editor was shown.
    std::optional<QStringList> handedText_;
    bool closing_ = false;
};
