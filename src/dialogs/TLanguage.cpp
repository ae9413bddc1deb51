/*
 * Asks for one of three languages in a fixed-size dialog that only its button leaves. Esc is
 * swallowed and a close from the window manager is ignored, but F1 still reaches the help through
 * links_. The caller reads R's item index and turns it into a language with LanguageOfItem.
 */
#include "TLanguage.h"

#include "LanguageTexts.h"
#include "TRadioGroup.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

// Item indices follow the order of SetItems in the constructor; an index outside 0..2 gives -1,
// which matches no language.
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

TLanguage::TLanguage(DialogContext &context, QWidget *parent)
    : QDialog(parent), R(new TRadioGroup(this)), B(new QPushButton(this)), links_(context, *this)
{
    setObjectName(QStringLiteral("TLanguage"));
    // Nothing but the button closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(116, 158);

    R->setObjectName(QStringLiteral("R"));
    R->setGeometry(4, 4, 108, 108);
    R->SetItems({QStringLiteral("Русский"), QStringLiteral("Deutsch"), QStringLiteral("English")});
    // Item 0, Russian, starts selected, so pressing the button at once still returns a language.
    R->SetItemIndex(0);

    B->setObjectName(QStringLiteral("B"));
    B->setGeometry(33, 122, 50, 26);
    connect(B, &QPushButton::clicked, this, &QDialog::accept);
}

void TLanguage::keyPressEvent(QKeyEvent *event)
{
    // The help key is checked first, so F1 works even though Esc is swallowed below.
    if (links_.AnswerHelpKey(*event)) return;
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
    // The dialog is centred on the primary screen's free area at every show; with no screen it
    // stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
