// The controls' values for the model, and the main window's texts.
#include "TF_1.h"

#include "ImageView.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TProfil.h"
#include "TRadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

ViewState TF_1::ReadViewState() const
{
    ViewState view;
    view.eW = eW->text();
    view.D_eW = D_eW->text();
    view.e_01 = e_01->text();
    view.e_02 = e_02->text();
    view.e_03 = e_03->text();
    view.e_04 = e_04->text();
    view.e_0x = e_0x->text();
    view.e_0y = e_0y->text();
    view.e_0z = e_0z->text();
    view.viewEditsChangedByUser = e_01->isModified() || e_02->isModified() || e_03->isModified() ||
                                  e_04->isModified() || eW->isModified();
    view.rg_P = std::max(0, rg_P->ItemIndex());
    view.rG_R = std::max(0, rG_R->ItemIndex());
    view.cbR = cbR->isChecked();
    view.cb_CK = cb_CK->isChecked();
    view.cb_K = cb_K->isChecked();
    for (size_t i = 0; i < ResultCheckBoxes.size(); ++i)
        view.ResultCheckBoxes[i] = ResultCheckBoxes[i]->isChecked();
    view.BT_ListIndex = std::max(0, BT_List->currentRow());
    return view;
}

void TF_1::FillViewState()
{
    model_.View = ReadViewState();
}

void TF_1::ApplyViewState(const ViewState &view)
{
    // Setting the controls is not a user's click.
    const bool lock = eventLock_;
    eventLock_ = false;
    eW->setText(view.eW);
    D_eW->setText(view.D_eW);
    e_01->setText(view.e_01);
    e_02->setText(view.e_02);
    e_03->setText(view.e_03);
    e_04->setText(view.e_04);
    e_0x->setText(view.e_0x);
    e_0y->setText(view.e_0y);
    e_0z->setText(view.e_0z);
    rg_P->SetItemIndex(view.rg_P);
    rG_R->SetItemIndex(view.rG_R);
    cbR->setChecked(view.cbR);
    cb_CK->setChecked(view.cb_CK);
    cb_K->setChecked(view.cb_K);
    for (size_t i = 0; i < ResultCheckBoxes.size(); ++i)
        ResultCheckBoxes[i]->setChecked(view.ResultCheckBoxes[i]);
    if (view.BT_ListIndex < BT_List->count()) BT_List->setCurrentRow(view.BT_ListIndex);
    eventLock_ = lock;
}

void TF_1::ApplyLanguage(int lang)
{
    if (forms_.Profil) forms_.Profil->SetMessageLanguage(lang);
    const auto text = [lang](int entry) { return LanguageText(lang, entry); };
    const QString blanks = QStringLiteral("  ");
    gB_1->setTitle(blanks + text(1) + blanks);
    gB_1->setToolTip(text(2));
    BT_List->setToolTip(text(3));
    cb_K->setText(text(4));
    sB_3->setText(text(5));
    sb_Z->setText(text(6));
    sb_B->setText(text(7));
    sb_N->setText(text(8));
    sb_O->setText(text(9));
    sb_S->setText(text(10));
    gb_E->setTitle(QStringLiteral("    ") + text(11) + QStringLiteral("  (max)   "));
    L_Bild->setText(text(12) + u':');
    for (int i = 0; i < 3; ++i)
        rG_R->SetItemText(i, text(13 + i));
    L2->setText(text(16));
    cbR->setText(text(17));
    QPushButton *const memberButtons[6] = {BT_Neu, BT_Laden, BT_Del, BT_Copy, BT_Paste, BT_Exp};
    for (int i = 0; i < 6; ++i)
        memberButtons[i]->setText(text(18 + i));
    GL_L->setText(QStringLiteral("GL- ") + text(20));
    mq1->setText(text(65));
    mq2->setText(text(66));
    mq3->setText(text(67));
    mq4->setText(text(69));
    if (forms_.Bestandteil_G) forms_.Bestandteil_G->ApplyLanguage(lang);
}

void TF_1::ResetSchemeImage()
{
    const QSize size = Im->size().expandedTo(QSize(1, 1));
    schemeImage_ = QImage(size, QImage::Format_RGB32);
    schemeImage_.fill(Qt::black);
    Im->update();
}
