// What the model's runs ask of the screen.
#include "TF_1.h"

#include "Colors.h"
#include "ImageView.h"
#include "MessageBoxPrompt.h"
#include "Model.h"
#include "TDEingabe.h"
#include "TGauge.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <algorithm>

PromptResult TF_1::ask(const QString &text, const QString &caption, PromptButtons buttons)
{
    lastAskedText_ = text;
    if (Unattended()) return unattendedPrompt_.ask(text, caption, buttons);
    return AskWithMessageBox(this, text, caption, buttons);
}

void TF_1::layoutResultsBox()
{
    LayoutResultsBox();
}

void TF_1::setMainWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void TF_1::processEvents()
{
    QCoreApplication::processEvents();
}

void TF_1::repaintMainWindow()
{
    repaint();
}

void TF_1::setFrequencyEditEnabled(bool enabled)
{
    eW->setEnabled(enabled);
}

void TF_1::redrawAllMembers()
{
    RedrawAllMembers();
}

void TF_1::enableFrameControls()
{
    BT_List->setEnabled(true);
    eW->setEnabled(true);
}

// The image gives way to the gauge, and the bars wait, until the run ends.
void TF_1::startProgress(int maximum, uint32_t barColour)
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

void TF_1::stepProgress()
{
    G->SetProgress(G->Progress() + 1);
    G->repaint();
    repaint();
}

void TF_1::endProgress()
{
    // In batch mode the gauge is all the window shows.
    if (gaugeFillsForm_) return;
    p_1->setEnabled(true);
    gB_1->setEnabled(true);
    pG->hide();
    Im->show();
}
