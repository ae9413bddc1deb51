/*
 * Asks whether a new project is a single beam or a frame. The items of gB are built with German
 * texts, and FormShow gives them the model's language at every show. b1 is the default button, so
 * Enter accepts like a click. The caller reads gB's item index against SingleBeamItem and
 * FrameItem.
 */
#include "TN_Proekt.h"

#include "LanguageTexts.h"
#include "TRadioGroup.h"

#include <QKeyEvent>
#include <QPushButton>

TN_Proekt::TN_Proekt(DialogContext &context, QWidget *parent)
    : QDialog(parent), gB(new TRadioGroup(this)), b1(new QPushButton(QStringLiteral("Ok"), this)),
      links_(context, *this)
{
    setObjectName(QStringLiteral("TN_Proekt"));
    setWindowTitle(QStringLiteral("Neuen Proekt"));
    // A system menu to close it, nothing to resize.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(220, 128);

    gB->setObjectName(QStringLiteral("gB"));
    gB->setGeometry(8, 4, 204, 80);
    gB->SetItems({LanguageText(LanguageGerman, TextId::SingleBeamProject),
                  LanguageText(LanguageGerman, TextId::FrameProject)});
    // Single beam starts selected, so OK always returns one of the two items.
    gB->SetItemIndex(SingleBeamItem);

    b1->setObjectName(QStringLiteral("b1"));
    b1->setGeometry(72, 92, 76, 26);
    b1->setDefault(true);
    connect(b1, &QPushButton::clicked, this, &QDialog::accept);
}

void TN_Proekt::FormShow()
{
    // Any language index but English and Russian shows the German items.
    const int language =
        links_.Language() == LanguageEnglish || links_.Language() == LanguageRussian
            ? links_.Language()
            : LanguageGerman;
    gB->SetItemText(SingleBeamItem, LanguageText(language, TextId::SingleBeamProject));
    gB->SetItemText(FrameItem, LanguageText(language, TextId::FrameProject));
}

void TN_Proekt::keyPressEvent(QKeyEvent *event)
{
    // Only F1 is taken by links_; every other key, Esc included, keeps QDialog's handling.
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void TN_Proekt::showEvent(QShowEvent *event)
{
    // FormShow runs before the base show, so the window appears with the texts of the current
    // language, even one changed since the last show.
    FormShow();
    QDialog::showEvent(event);
}
