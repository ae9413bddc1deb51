// The language question of the first start: the user picks one of three
// languages and confirms with the button, the only way to leave it.
#pragma once

#include "DialogLinks.h"

#include <QDialog>

class QPushButton;
class TRadioGroup;

// The language index of an item of R: 0 Russian (3), 1 German (1),
// 2 English (2); -1 for anything else.
int LanguageOfItem(int itemIndex);

class TLanguage : public QDialog
{
    Q_OBJECT

public:
    // F1 opens the help page in the model's language, the one in force
    // while the question is asked.
    explicit TLanguage(DialogContext &context, QWidget *parent = nullptr);

    TRadioGroup *R;
    QPushButton *B;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DialogLinks links_;
};
