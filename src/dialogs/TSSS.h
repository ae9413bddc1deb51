// The results window (F4): the result table of the member last calculated,
// one row per element record, and a button that saves it as text.
#pragma once

#include "DialogContext.h"

#include <QDialog>
#include <QString>
#include <functional>

class QFileDialog;
class QListWidget;
class QPushButton;
class QScrollArea;

class TSSS : public QDialog
{
    Q_OBJECT

public:
    // The context's model is the one whose results are listed; F1 opens the
    // help page in its language.
    explicit TSSS(DialogContext &context, QWidget *parent = nullptr);

    // Asks for the file to save into; an empty name means cancelled. The
    // default shows sD.
    using SaveFileChooser = std::function<QString(QFileDialog &)>;
    void SetSaveFileChooser(SaveFileChooser chooser) { chooseFile_ = std::move(chooser); }

    // Lists records 0 .. Count (those that exist) with the header and an
    // empty line in front, from the sources rG_R chooses, and places the
    // window at the top right of the screen, as wide as the table allows.
    // With nothing to list the list is empty.
    void FillResultList(int Count, bool AllColumns);
    // The same lines anew where the window stands, at the size it has.
    void RefillResultList(int Count, bool AllColumns);
    // No results to list: the list is emptied where the window stands.
    void ClearResultList();

    // Saves every line of the list, header and empty line included, into the
    // file the save dialog gives; a list of one line or none is not saved. A
    // file that cannot be written is reported and keeps its old content.
    void sb_SClick();
    // The texts the main window switches with the language.
    void ApplyLanguage(int lang);
    void sb_DClick() {}

    // The item of rG_R taken by the last fill.
    int ResultViewIndex = 0;

    QScrollArea *sB;
    QListWidget *LB;
    QPushButton *sb_S;
    QPushButton *sb_D;
    QFileDialog *sD;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The header, an empty line and the rows into LB, which takes the
    // header's width; that width.
    int FillLines(int Count, bool AllColumns);
    // Esc closes, F1 opens the help page; true when the key was one of them.
    bool FormKeyDown(int key);
    void FormResize();
    void ReportSaveError(const QString &message);
    // Where the window's messages and errors go: the model's screen.
    Prompt &Messages();

    const DialogContext &context_;
    SaveFileChooser chooseFile_;
};
