// The language question of the first start: the user picks one of three
// languages and confirms with the button, the only way to leave it.
#pragma once

#include "MessageBoxPrompt.h"

#include <QDialog>

class DesktopServices;
class QPushButton;
class TRadioGroup;

// The language index of an item of R: 0 Russian (3), 1 German (1),
// 2 English (2); -1 for anything else.
int LanguageOfItem(int itemIndex);

class TLanguage : public QDialog
{
    Q_OBJECT

public:
    explicit TLanguage(QWidget *parent = nullptr);

    // F1 opens the help page of the language given here; without a desktop it
    // does nothing.
    void SetHelp(DesktopServices *desktop, int uiLanguage);

    TRadioGroup *R;
    QPushButton *B;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DesktopServices *desktop_ = nullptr;
    int helpLanguage_ = -1;
    MessageBoxPrompt boxes_{this};
};
