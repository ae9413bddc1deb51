// Drawing the profile on the editor's image, the thin-walled display and the
// raster count with its gauge.
#include "TProfil.h"

#include "CellGrid.h"
#include "ImageView.h"
#include "TDEingabe.h"
#include "TGauge.h"
#include "ThinWalledProfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

void TProfil::ClearImage()
{
    // The image follows the view's size, at least 1 by 1 so it is never null. It is rebuilt only
    // when that size changed.
    const QSize size = Im->size().expandedTo(QSize(1, 1));
    if (imImage_.size() != size) imImage_ = QImage(size, QImage::Format_RGB32);
    ::ClearImage(imCanvas_, true, imageOrigin_);
    // Moves and turns stay disabled until DrawMassive or ComputeThinWalled has drawn something
    // again.
    p_Bw->setEnabled(false);
    Im->update();
}

void TProfil::sb_ZClick()
{
    // The old raster numbers and total are cleared first, so they are never shown beside a new
    // drawing. A checked cb_Z draws every fragment.
    ShowRasterLabels(EmptyRasterLabels());
    g_R->setTitle(QString());
    RedrawAndCompute(cb_Z->isChecked());
}

void TProfil::SetSectionResult(const TJI &result, bool valid)
{
    exchange_.SectionResult = result;
    exchange_.SectionResultValid = valid;
}

void TProfil::RedrawAndCompute(bool all)
{
    TJI &result = exchange_.SectionResult;
    // A thin-walled result is emptied entirely; otherwise only its valid flag drops. Either
    // happens even when the redraw is skipped.
    if (document_.ThinWalledMode) result = TJI{};
    result.Valid = false;
    rasterOfAll_ = false;
    if (SkipNextRedraw) {
        SkipNextRedraw = false;
        return;
    }
    // The raster picture gives way to the drawing.
    IR->hide();
    p0->show();
    if (document_.ThinWalledMode)
        ComputeThinWalled();
    else
        DrawMassive(all);
    Im->update();
}

void TProfil::ComputeThinWalled()
{
    ShowThinWalledLabels(EmptyThinWalledLabels());
    B_1->hide();
    p_KA->hide();
    p_KL->show();
    ClearImage();
    const int current = document_.CurrentFragment;
    const auto &tables = document_.Profile.PointTables;
    // With no valid current fragment the image stays cleared and the labels empty.
    if (current < 0 || current >= static_cast<int>(tables.size())) return;
    const ProfileCalculation calculation =
        DrawThinWalledProfile(imCanvas_, tables[static_cast<size_t>(current)], imageOrigin_,
                              pixelsPerUnit_, ProfileImage::Editor, document_.Locale);
    p_Bw->setEnabled(true);
    // A fault is reported, but a result that is still valid is shown.
    if (calculation.Section.Fault)
        Message(SectionFaultText(uiLanguage_, calculation.Section.Fault),
                MessageText(TextId::CorrectTableMessage));
    const TJI &result = calculation.Section.Result;
    if (!result.Valid) return;
    // The exchange's valid flag is the calculation's thin-walled torsion flag, not the result's
    // own.
    SetSectionResult(result, calculation.Section.ThinWalledTorsion);
    ShowSectionResults(result);
}

void TProfil::ShowSectionResults(const TJI &result)
{
    ShowThinWalledLabels(ThinWalledLabelTexts(result, ProfileUnitText(document_.Profile.UnitIndex),
                                              document_.Locale));
    // The marks were drawn with the walls.
    const ProfilePlacing placing{pixelsPerUnit_, imageOrigin_, QPointF()};
    // The marks are turned into pixels from profile units. Example: xM=10, yM=5, xC=2, yC=-1 gives
    // the second mark at (12, 4) before scaling.
    resultPixels_ = {placing.Pixel(QPointF(result.xM, result.yM)),
                     placing.Pixel(QPointF(result.xM + result.xC, result.yM + result.yC))};
}

void TProfil::DrawMassive(bool all)
{
    p_KL->hide();
    B_1->show();
    p_KA->show();
    const ProfilePlacing placing{pixelsPerUnit_, imageOrigin_, QPointF()};
    // While redrawing is held off, only the cleared image is shown and moves stay disabled.
    if (!RedrawAllowed) {
        ClearImage();
        return;
    }
    ::DrawMassive(imCanvas_, document_.Profile, all, document_.CurrentFragment, placing, true,
                  document_.Locale, drawExtents_);
    exchange_.SectionResultValid = false;
    p_Bw->setEnabled(true);
}

void TProfil::sb_BClick()
{
    const int current = document_.CurrentFragment;
    const auto &tables = document_.Profile.PointTables;
    // A raster needs a current fragment with at least two points.
    if (current < 0 || current >= static_cast<int>(tables.size()) ||
        tables[static_cast<size_t>(current)].size() < 2)
        return;
    ppG->show();
    ppG->raise();
    p1->setEnabled(false);
    // The guard brings back the panels and the focus however the count ends, even when an error
    // leaves it for Guarded.
    const auto restore = qScopeGuard([this] {
        p_KA->show();
        p1->setEnabled(true);
        ppG->hide();
        AAA->raise();
        AAA->setFocus();
    });
    // The image is redrawn first, and both result panels are hidden while counting.
    sb_ZClick();
    p_KA->hide();
    p_KL->hide();
    ComputeByPixels();
}

bool TProfil::ComputeByPixels()
{
    const bool all = cb_Z->isChecked();
    rasterRunning_ = true;
    // rasterRunning_ is lowered and the gauge set back to zero on every way out.
    const auto done = qScopeGuard([this] {
        rasterRunning_ = false;
        G->SetProgress(0);
    });
    const RasterOutcome outcome =
        ::ComputeByPixels(irImage_, raster_, document_.Profile, all, document_.CurrentFragment,
                          document_.Locale, [this](int column, int columns) {
                              // The gauge's maximum is reset only when the column count changes;
                              // SetLoading wraps that change.
                              if (G->MaxValue() != columns) {
                                  G->SetLoading(true);
                                  G->SetMaxValue(columns);
                                  G->SetLoading(false);
                              }
                              G->SetProgress(column);
                              // Keeps the window painted; closing is refused meanwhile.
                              QCoreApplication::processEvents();
                          });
    // On failure rasterOfAll_ stays false, as the redraw above left it.
    if (!outcome.Section.Valid) {
        Message(outcome.Problem, MessageText(TextId::SectionCalculationCaption));
        return false;
    }
    const TJI &s = outcome.Section;
    const RasterLabels labels = RasterLabelTexts(
        s, outcome.Pixels, ProfileUnitText(document_.Profile.UnitIndex), document_.Locale);
    ShowRasterLabels(labels);
    g_R->setTitle(labels.Total);
    resultPixels_.Centroid =
        ProfilePlacing{pixelsPerUnit_, imageOrigin_, QPointF()}.Pixel(QPointF(s.xM, s.yM));
    DrawRasterAxes(imCanvas_, resultPixels_.Centroid, s.f);
    Im->update();
    // The torsion value of a raster is the polar moment.
    SetSectionResult(s, false);
    // Recorded only on success, and as the cb_Z state read before the count began.
    rasterOfAll_ = all;
    return true;
}

void TProfil::ShowRasterLabels(const RasterLabels &labels)
{
    A_Ss->setText(labels.S);
    A_Jx->setText(labels.Jx);
    A_Jy->setText(labels.Jy);
    A_Jxy->setText(labels.Jxy);
    A_f->setText(labels.f);
    A_Ju->setText(labels.Ju);
    A_Jv->setText(labels.Jv);
    A_Jp->setText(labels.Jp);
    A_xM->setText(labels.xM);
    A_yM->setText(labels.yM);
}

void TProfil::ShowThinWalledLabels(const ThinWalledLabels &labels)
{
    L_Ss->setText(labels.S);
    L_Jx->setText(labels.Jx);
    L_Jy->setText(labels.Jy);
    L_Jxy->setText(labels.Jxy);
    L_f->setText(labels.f);
    L_Ju->setText(labels.Ju);
    L_Jv->setText(labels.Jv);
    L_Jk->setText(labels.Jk);
    L_xM->setText(labels.xM);
    L_yM->setText(labels.yM);
    L_xC->setText(labels.xC);
    L_yC->setText(labels.yC);
}
