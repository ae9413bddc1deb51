// What the masses, offset-support, kinematic-load and damping dialogs share:
// the context they are made with (the model for the language and the number
// locale, F1 for the help page), captions set each time the dialog is shown,
// and its value edits.
#pragma once

#include "DialogLinks.h"
#include "EventGuard.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TDEingabe;

class LinkedDialog : public QDialog
{
    Q_OBJECT

public:
    // The captions in the model's language; nothing changes without one.
    virtual void FormShow() = 0;

protected:
    LinkedDialog(DialogContext &context, QWidget *parent);

    // A value edit of kind e_Real with the text "0", with the locale's
    // separators.
    TDEingabe *ValueEdit(const QString &name, QWidget *parent) const;
    static QPushButton *Button(const QString &name, const QString &text, QWidget *parent);

    DialogLinks &Links() { return links_; }

    template <class Work> void Guarded(Work &&work)
    {
        RunGuarded(links_.Messages(), std::forward<Work>(work));
    }

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DialogLinks links_;
};
