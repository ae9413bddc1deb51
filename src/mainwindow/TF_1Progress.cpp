// What the main window shows while a run works: questions in message boxes
// (or on standard error when nobody is there), the gauge of a frame
// calculation, and the frame controls enabled again at its end.
#include "TF_1.h"

#include "Colors.h"
#include "ImageView.h"
#include "MessageBoxPrompt.h"
#include "TDEingabe.h"
#include "TGauge.h"

#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <algorithm>

PromptResult TF_1::Ask(const QString &text, const QString &caption, PromptButtons buttons)
{
    if (Unattended()) return unattendedPrompt_.ask(text, caption, buttons);
    if (prompt_) return prompt_->ask(text, caption, buttons);
    return AskWithMessageBox(this, text, caption, buttons);
}

void TF_1::EnableFrameControls()
{
    BT_List->setEnabled(true);
    eW->setEnabled(true);
}

// The image gives way to the gauge, and the bars wait, until the run ends.
void TF_1::StartProgress(int maximum, uint32_t barColour)
{
    G->SetProgress(G->MinValue());
    G->SetMaxValue(std::max(maximum, G->MinValue()));
    G->SetForeColor(ColorFromBGR(barColour));
    Im->hide();
    p_1->setEnabled(false);
    gB_1->setEnabled(false);
    pG->show();
    pG->raise();
    pG->repaint();
}

void TF_1::StepProgress()
{
    G->SetProgress(G->Progress() + 1);
    G->repaint();
    repaint();
}

void TF_1::EndProgress()
{
    // In batch mode the gauge is all the window shows.
    if (gaugeFillsForm_) return;
    p_1->setEnabled(true);
    gB_1->setEnabled(true);
    pG->hide();
    Im->show();
}
