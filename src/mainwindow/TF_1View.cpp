// The controls' values for the model, and the main window's texts.
#include "TF_1.h"

#include "ImageView.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "ScopedValue.h"
#include "TA_Stutze.h"
#include "TBearbeiten.h"
#include "TBelastung.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TEinstellungen.h"
#include "TGelenk.h"
#include "TK_Einfluss.h"
#include "TProfil.h"
#include "TQuerschnitt.h"
#include "TRadioGroup.h"
#include "TSSS.h"
#include "TWiderstand.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

// The model's snapshot of every control it reads. Negative indices are clamped to 0; an empty
// member list, for instance, gives BT_ListIndex 0 where currentRow reports -1.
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
    // Only these five edits count as the user's change; D_eW and the e_0x, e_0y and e_0z fields do
    // not.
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

// Callers refresh model_.View this way before the model draws or saves, as ShowNoResults and
// AskSaveChanges do.
void TF_1::FillViewState()
{
    model_.View = ReadViewState();
}

void TF_1::ApplyViewState(const ViewState &view)
{
    // Setting the controls is not a user's click.
    const ScopedValue unlocked(eventLock_, false);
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
    // A stored row past the end of the list is skipped, leaving the current row as it was.
    if (view.BT_ListIndex < BT_List->count()) BT_List->setCurrentRow(view.BT_ListIndex);
}

// Some tooltips here hold texts other code uses as captions: gB_1's is the member prefix and
// BT_List's the first item in FillMemberList, so the language must be applied before that list is
// filled to show in it.
void TF_1::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    const QString blanks = QStringLiteral("  ");
    gB_1->setTitle(blanks + text(TextId::MemberListTitle) + blanks);
    gB_1->setToolTip(text(TextId::MemberPrefix));
    BT_List->setToolTip(text(TextId::AllMembers));
    cb_K->setText(text(TextId::Comment));
    sB_3->setText(text(TextId::EditSections));
    sb_Z->setText(text(TextId::Back));
    sb_B->setText(text(TextId::Calculate));
    sb_N->setText(text(TextId::NewProject));
    sb_O->setText(text(TextId::Open));
    sb_S->setText(text(TextId::Save));
    gb_E->setTitle(QStringLiteral("    ") + text(TextId::Results) + QStringLiteral("  (max)   "));
    L_Bild->setText(text(TextId::Load) + u':');
    rG_R->SetItemText(0, text(TextId::StaticAndHarmonic));
    rG_R->SetItemText(1, text(TextId::StaticOnly));
    rG_R->SetItemText(2, text(TextId::HarmonicOnly));
    L2->setText(text(TextId::Frequency));
    cbR->setText(text(TextId::Ring));
    BT_Neu->setText(text(TextId::CreateMember));
    BT_Laden->setText(text(TextId::LoadMembersFromFile));
    BT_Del->setText(text(TextId::Delete));
    BT_Copy->setText(text(TextId::Copy));
    BT_Paste->setText(text(TextId::Paste));
    BT_Exp->setText(text(TextId::SaveToFile));
    GL_L->setText(QStringLiteral("GL- ") + text(TextId::Delete));
    mq1->setText(text(TextId::CreateJoint));
    mq2->setText(text(TextId::EditJoint));
    mq3->setText(text(TextId::DeleteJoint));
    mq4->setText(text(TextId::CorrectJoint));
    // The member list is as wide as its buttons' captions need, and captions
    // of another length need another smallest window.
    for (QWidget *part : {static_cast<QWidget *>(p_BT), static_cast<QWidget *>(BT_L)})
        part->updateGeometry();
    // The layout is invalidated so that the new caption widths count. The member list then takes
    // at least MemberListWidth, and the window's smallest size is computed again.
    gB_1->layout()->invalidate();
    gB_1->resize(std::max(MemberListWidth, gB_1->minimumSizeHint().width()), gB_1->height());
    Realign();
    UpdateMinimumSize();
    ApplyLanguageToForms(lang);
}

void TF_1::ApplyLanguageToForms(int lang)
{
    // The support, masses and new-project dialogs set their texts when they
    // are shown; the player and the language question are never switched.
    forms_.Bearbeiten->ApplyLanguage(lang);
    forms_.Bestandteil_G->ApplyLanguage(lang);
    forms_.Querschnitt->ApplyLanguage(lang);
    forms_.A_Stutze->ApplyLanguage(lang);
    forms_.Belastung->ApplyLanguage(lang);
    forms_.Einstellungen->ApplyLanguage(lang);
    forms_.Gelenk->ApplyLanguage(lang);
    forms_.Widerstand->ApplyLanguage(lang);
    forms_.SSS->ApplyLanguage(lang);
    forms_.K_Einfluss->ApplyLanguage(lang);
    forms_.Profil->ApplyLanguage(lang);
}

void TF_1::ResetSchemeImage()
{
    // expandedTo keeps the image at least 1 by 1, so an Im of 0 by 300 gives a 1 by 300 image.
    const QSize size = Im->size().expandedTo(QSize(1, 1));
    schemeImage_ = QImage(size, QImage::Format_RGB32);
    schemeImage_.fill(Qt::black);
    // ShowNoResults checks this flag, so a fresh black image counts as carrying no diagrams.
    diagramsOnScheme_ = false;
    Im->update();
}
