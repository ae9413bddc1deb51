// The new-project question: a single beam or a frame.
#pragma once

#include "DialogLinks.h"

#include <QDialog>

class QPushButton;
class TRadioGroup;

class TN_Proekt : public QDialog
{
    Q_OBJECT

public:
    // The items of gB: what the caller reads after OK.
    static constexpr int SingleBeamItem = 0;
    static constexpr int FrameItem = 1;

    // The model gives the language of the items and of the help page.
    explicit TN_Proekt(DialogContext &context, QWidget *parent = nullptr);

    // The two items in the language; the caption and the button keep their
    // texts in every language.
    void FormShow();

    TRadioGroup *gB;
    QPushButton *b1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DialogLinks links_;
};
