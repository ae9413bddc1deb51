/*
 * Builds the value edits and buttons the linked dialogs use, and routes their help key and show
 * event through the shared links.
 */
#include "LinkedDialog.h"

#include "TDEingabe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

LinkedDialog::LinkedDialog(DialogContext &context, QWidget *parent)
    : QDialog(parent), links_(context, *this)
{
}

TDEingabe *LinkedDialog::ValueEdit(const QString &name, QWidget *parent) const
{
    auto *edit = new TDEingabe(e_Real, links_.Context().Separators, parent);
    edit->setObjectName(name);
    edit->setText(QStringLiteral("0"));
    return edit;
}

QPushButton *LinkedDialog::Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // With auto-default off, Enter in a value edit does not press whichever button last had focus.
    button->setAutoDefault(false);
    return button;
}

void LinkedDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys that the links do not answer go on to the dialog's usual handling.
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void LinkedDialog::showEvent(QShowEvent *event)
{
    // Captions are set before the base show event, so the dialog appears with them already in
    // place.
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}
