#include "TLanguage.h"

#include "EventGuard.h"
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "TRadioGroup.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

int LanguageOfItem(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        return LanguageRussian;
    case 1:
        return LanguageGerman;
    case 2:
        return LanguageEnglish;
    default:
        return -1;
    }
}

TLanguage::TLanguage(QWidget *parent)
    : QDialog(parent), R(new TRadioGroup(this)), B(new QPushButton(this))
{
    setObjectName(QStringLiteral("TLanguage"));
    // Nothing but the button closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(116, 158);

    R->setObjectName(QStringLiteral("R"));
    R->setGeometry(4, 4, 108, 108);
    R->SetItems({QStringLiteral("Русский"), QStringLiteral("Deutsch"), QStringLiteral("English")});
    R->SetItemIndex(0);

    B->setObjectName(QStringLiteral("B"));
    B->setGeometry(33, 122, 50, 26);
    connect(B, &QPushButton::clicked, this, &QDialog::accept);
}

void TLanguage::SetHelp(DesktopServices *desktop, int uiLanguage)
{
    desktop_ = desktop;
    helpLanguage_ = uiLanguage;
}

void TLanguage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        RunGuarded(boxes_, [this] {
            if (desktop_) OpenHelpPage(helpLanguage_, *desktop_);
        });
        event->accept();
        return;
    }
    // Without a choice the question would come back at every start.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TLanguage::closeEvent(QCloseEvent *event)
{
    // The window manager's close (Alt+F4) leaves no choice either.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TLanguage::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
