#include "LinkedDialog.h"

#include "TDEingabe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

LinkedDialog::LinkedDialog(QWidget *parent) : QDialog(parent), links_(*this) {}

TDEingabe *LinkedDialog::ValueEdit(const QString &name, QWidget *parent)
{
    auto *edit = new TDEingabe(e_Real, EntrySeparators{}, parent);
    edit->setObjectName(name);
    edit->setText(QStringLiteral("0"));
    return edit;
}

QPushButton *LinkedDialog::Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void LinkedDialog::keyPressEvent(QKeyEvent *event)
{
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void LinkedDialog::showEvent(QShowEvent *event)
{
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}
