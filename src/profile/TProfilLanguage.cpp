/*
 * Sets each caption of the profile editor to the language lang: group titles, buttons, check
 * boxes, the legends and the items of the point and fragment menus. The texts come from
 * LanguageText, and SetMessageLanguage switches the message texts last.
 */
#include "LanguageTexts.h"
#include "TProfil.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void TProfil::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    g_Profil->setTitle(text(TextId::ProfileGroup));
    g_R->setTitle(text(TextId::ProfileResultsGroup));
    sb_Profil->setText(text(TextId::NewProfileButton));
    sb_Open->setText(text(TextId::OpenProfileButton));
    sb_Save->setText(text(TextId::SaveProfileButton));
    sb_OK->setText(text(TextId::ProfileOkButton));
    B_1->setText(text(TextId::CalculateProfileButton));
    sb_N->setText(text(TextId::NewFragmentButton));
    sb_D->setText(text(TextId::DeleteFragmentButton));
    sb_Z->setText(text(TextId::DrawFragmentsButton));
    cb_Z->setText(text(TextId::AllFragmentsBox));
    w11->setText(text(TextId::FreeDrawingBox));
    QCheckBox *const symmetries[] = {w21, w31, w41, w51};
    // w11 is the free-drawing box; w21 to w51 show symmetry 1 to 4 through arg(i + 1).
    for (int i = 0; i < 4; ++i)
        symmetries[i]->setText(text(TextId::SymmetryBox).arg(i + 1));
    gb_XY->setTitle(text(TextId::PointsGroup));
    L00->setText(text(TextId::PointsHeader));
    L_Gr->setText(text(TextId::PointKindsLegend));
    gb_Fr->setTitle(text(TextId::FragmentsGroup));
    // Only German has this hint; the other languages keep what it says.
    if (lang == LanguageGerman)
        LuM->setText(
            QStringLiteral("Um Änderungen vorzunehmen, entfernen Sie die Klappe \"Alle\"."));
    ms1->setText(text(TextId::AddPointItem));
    ms2->setText(text(TextId::DeletePointItem));
    ms3->setText(text(TextId::RestorePointItem));
    N1->setText(text(TextId::RestoreFragmentItem));
    N2->setText(text(TextId::DeleteFragmentItem));
    // Message texts switch with the captions, so later messages use the same language.
    SetMessageLanguage(lang);
}
