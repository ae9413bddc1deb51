// The table editor's cross-section panel: selecting a section, its direct
// values or shape dimensions, the start and end values of a shape, writing
// the panel back, and the cross-section dialog.
#include "TBearbeiten.h"

#include "Canvas.h"
#include "CellGrid.h"
#include "CrossSectionValues.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "ProfilePreview.h"
#include "SectionOutlineDrawing.h"
#include "SectionPanelRules.h"
#include "StandardShapes.h"
#include "TBearbeitenStyle.h"
#include "TDEingabe.h"
#include "TextRecords.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using namespace bearbeiten_style;

namespace {

// Shows the selected section's cross-section in the panel in one of three forms, lets the user
// edit it, and writes it back to the work table. With no record, the panel shows zeros in editable
// direct-value edits. A standard-shape record shows dimension edits with computed start and end
// values and pictures. A direct-value record shows its seven value texts, plus a profile picture
// when the section has a profile. bbClick is the entry point and ShowCrossSection picks the form.
// Several members are shared across these methods: EditorShapeCode (0 for direct values),
// CrossSectionRecordIndex, KJkFieldIndex (which field the torsion factor edits write),
// PanelEventsOn (mutes cb_2Click while code sets the box) and a visible sb_OK (dimensions typed
// but not yet applied).
const QString NoPicture = QStringLiteral("Z_00.bmp");

// The names of the direct values in a message; Ip is named by its caption.
const std::array<const char *, 7> ValueNames{"S", "Iu", "Iv", "Ip", "a", "n_CK", "b_CK"};

// The shape code of a "z" record; -1 when it does not read.
int ShapeCodeOf(const QString &field, const NumberLocale &locale)
{
    // ParseFieldValue reports unreadable text by throwing NumberFormatError, which maps to -1
    // below; the staticLoads flag it fills is not used here.
    try {
        bool staticLoads = false;
        const double code = ParseFieldValue(field, locale, staticLoads);
        // The 1e6 bound keeps the value within int before the cast, and the value is rounded
        // rather than truncated: "12.4" gives 12, while NaN or 1e7 give -1.
        return std::isfinite(code) && std::fabs(code) < 1e6 ? static_cast<int>(std::nearbyint(code))
                                                            : -1;
    } catch (const NumberFormatError &) {
        return -1;
    }
}

// Shapes 11 to 60 are drawn as their outline; the others show a picture.
bool DrawnShape(int code)
{
    // For example, code 10 and code 61 get a picture, and code 11 and code 60 get an outline.
    return code >= 11 && code <= 60;
}

} // namespace

// Returns false, leaving the previous section shown, when the row is outside the section grid or
// pending dimensions fail to apply. The profile text and the result flag are cleared before the
// show methods run, so only the new section can set them again.
bool TBearbeiten::bbClick(int row)
{
    if (row < 0 || row >= sb_V->RowCount()) return false;
    // Dimensions typed for the section shown are applied before another
    // section is shown.
    if (sb_OK->isVisibleTo(this) && !ApplyDimensions(false)) return false;
    // Without this reset, the previous section's profile would reach PanelContent;
    // ShowDirectValues sets it again only when the new section has one.
    exchange_.ProfileText.reset();
    exchange_.SectionResultValid = false;
    // 0 means direct values; ShowShape overwrites it when the record is a shape.
    EditorShapeCode = 0;
    HighlightSection(row);
    SelectedSection = row;
    PanelEventsOn = true;
    // Hidden so that the next bbClick does not try to apply dimensions for this section before
    // anything is typed.
    sb_OK->hide();
    ShowCrossSection(row);
    BuildSupportRows(row);
    BuildLoadRows(row);
    return true;
}

// A record index below 0 means the section has no cross-section record; otherwise the record's
// kind chooses between the shape form and the direct-value form.
void TBearbeiten::ShowCrossSection(int section)
{
    const int record = work_.CrossSectionRecordIndex(section);
    CrossSectionRecordIndex = record;
    if (record < 0)
        ShowNoCrossSection();
    else if (work_.Kind(section, record) == QChar(KindStandardShape))
        ShowShape(section, record);
    else
        ShowDirectValues(section, record);
    // Each of the three forms starts on the start column.
    ShowStartView(true);
}

// Reads ten start and ten end dimension fields, shows them in edit order and computes both ends;
// the shape panel (pp, pE_1) replaces the direct-value panel.
void TBearbeiten::ShowShape(int section, int record)
{
    DimensionTexts start, end;
    for (int i = 0; i < 10; ++i) {
        start[static_cast<size_t>(i)] = work_.Field(section, record, ShapeStartField + i);
        end[static_cast<size_t>(i)] = work_.Field(section, record, ShapeEndField + i);
    }
    // Only the exact text "1" marks a section whose end differs from its start.
    const bool variable = work_.Field(section, record, ShapeVariableField) == u'1';
    EditorShapeCode = ShapeCodeOf(work_.Field(section, record, ShapeCodeField), links_.Locale());
    // A shape record stays one, whatever its code reads.
    if (EditorShapeCode == DirectEntryMode) EditorShapeCode = -1;

    Panel.ShowDimensionRows(EditorShapeCode, variable);
    Panel.ShowDimensions(InEditOrder(start), InEditOrder(end));
    Panel.e_Jk->setText(work_.Field(section, record, ShapeTorsionFactorField));
    // For shapes, eS_K only mirrors e_Jk; it is made read-only further down, so eS_KExit ignores
    // it.
    Panel.eS_K->setText(Panel.e_Jk->text());
    // Muted so that setting the box from the record does not run cb_2Click, which would show sb_OK
    // as if the user had changed something.
    PanelEventsOn = false;
    Panel.cb_2->setChecked(variable);
    PanelEventsOn = true;

    QStringList fields;
    // Takes the fields 0 through ShapeTorsionFactorField inclusive, which is the layout
    // ShapeRecordValues reads.
    for (int f = 0; f <= ShapeTorsionFactorField; ++f)
        fields.append(work_.Field(section, record, f));
    // When the fields do not read, a default ShapeView is used and no drawing is done.
    const std::optional<std::array<double, 24>> values = ShapeRecordValues(fields, links_.Locale());
    const ShapeView view = values ? ComputeStartEndProperties(*values) : ShapeView{};
    if (!view.Valid) Panel.ClearValues();
    // Shapes outside 11 to 60, and shapes that did not compute, show the shape's picture instead
    // of an outline.
    if (!view.Drawn) {
        const QImage picture = Panel.IconPicture(ShapePictureName(EditorShapeCode));
        Panel.ShowPictures(picture, picture);
    }
    pp->show();
    pE_1->show();
    pE_E->hide();
    Panel.eS_K->setReadOnly(true);
    // Tells eS_KExit and e_JkExit which record field the torsion factor goes into.
    KJkFieldIndex = ShapeTorsionFactorField;
}

// Draws and computes both ends on fresh black images at one shared scale. Valid needs both ends
// valid, and Drawn also needs a code from 11 to 60. Values are shown only when valid. As side
// effects it sets SectionResultValid, the torsion caption and enables p_22.
TBearbeiten::ShapeView TBearbeiten::ComputeStartEndProperties(const std::array<double, 24> &values)
{
    ShapeView view;
    // values[1] holds the shape code as a number; it is rounded the same way ShapeCodeOf rounds.
    const int code = static_cast<int>(std::nearbyint(values[1]));
    const bool drawn = DrawnShape(code);
    // The scale is computed once from all the values, so the start and end outlines are comparable
    // in size.
    const double scale = PanelOutlineScale(EditorShapeCode, values, ImageWidth, ImageHeight);
    const auto compute = [&](SectionDimensions which, QImage &image) {
        image = QImage(ImageWidth, ImageHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        Canvas canvas(image);
        return DrawSectionProperties(canvas, which, values, 0, 0, scale);
    };
    QImage startImage, endImage;
    const SectionCalculation atStart = compute(SectionDimensions::Start, startImage);
    const SectionCalculation atEnd = compute(SectionDimensions::End, endImage);
    view.Valid = atStart.Result.Valid && atEnd.Result.Valid;
    // The start's fault wins: if the start is invalid its fault is reported whatever the end
    // gives; if only the end is invalid, the end's fault is reported.
    view.Fault = atStart.Result.Valid ? atEnd.Fault : atStart.Fault;
    if (view.Valid)
        Panel.ShowValues(ShapeValueTexts(atStart.Result, links_.Locale()),
                         ShapeValueTexts(atEnd.Result, links_.Locale()));
    view.Drawn = drawn && view.Valid;
    if (view.Drawn) Panel.ShowPictures(startImage, endImage);
    Panel.ShowFlangeNumbering(code);
    // Only the end's thin-walled torsion flag counts, and only when both ends are valid.
    exchange_.SectionResultValid = view.Valid && atEnd.ThinWalledTorsion;
    Panel.ShowTorsionCaption(exchange_.SectionResultValid);
    p_22->setEnabled(true);
    return view;
}

// Swaps the shape groups (pp, pE_1) for the direct-value group pE_E. editable only enables or
// disables pE_E, while eS_K always becomes writable here.
void TBearbeiten::ShowDirectPanel(bool editable)
{
    pp->hide();
    pE_1->hide();
    pE_E->show();
    pE_E->setEnabled(editable);
    Panel.eS_K->setReadOnly(false);
    p_22->setEnabled(true);
    Panel.LL1->hide();
    Panel.LL2->hide();
    // A section given by its values has no end of its own to show.
    PanelEventsOn = false;
    Panel.cb_2->setChecked(false);
    PanelEventsOn = true;
}

void TBearbeiten::ShowDirectValues(int section, int record)
{
    // Runs first so that the Ip text read below is the completed one.
    work_.CompletePolarMoment(section, record, links_.Locale());
    const auto field = [&](int f) { return work_.Field(section, record, f); };
    // The edits' order is S, Iu, Iv, Ip, a, n_CK, b_CK; every value keeps its
    // text, so a section only looked at is handed back as it was.
    const SectionValueTexts values{field(ValuesAreaField),  field(ValuesIuField),
                                   field(ValuesIvField),    field(ValuesPolarField),
                                   field(ValuesAngleField), field(ValuesNckField),
                                   field(ValuesBckField)};
    Panel.ShowDirectValues(values);
    // The same texts serve as start and end, because direct values do not vary along the section.
    Panel.ShowValues(values, values);
    Panel.eS_K->setText(field(ValuesTorsionFactorField));

    const SectionProfile &profile = work_.EditedSectionProfiles[static_cast<size_t>(section)];
    const bool hasProfile = profile && !profile->isEmpty();
    // Values taken from a drawn profile are not typed over.
    ShowDirectPanel(!hasProfile || profile->size() <= 1);
    bool drawn = false;
    bool thinWalled = false;
    if (hasProfile) {
        QStringList fields;
        for (int f = 0; f <= ValuesTorsionFactorField; ++f)
            fields.append(field(f));
        // The placement line built from the record's fields comes before the profile lines; the
        // text is kept in exchange_ so PanelContent can hand it back.
        const QStringList text = QStringList{RecordPlacementLine(fields)} + *profile;
        exchange_.ProfileText = text;
        QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
        Canvas canvas(image);
        const ProfilePreview preview =
            DrawProfile(canvas, text, ProfileImage::Other, links_.Locale());
        drawn = preview.Drawn;
        // Counts as thin-walled only when the preview says so and its section computed as valid.
        thinWalled = preview.ThinWalled && preview.Section.Valid;
        if (drawn) Panel.ShowPictures(image, image);
    }
    if (!drawn) {
        const QImage picture = Panel.IconPicture(NoPicture);
        Panel.ShowPictures(picture, picture);
    }
    // Here only the profile decides the flag; no shape result exists, so SectionResult is marked
    // invalid.
    exchange_.SectionResultValid = thinWalled;
    exchange_.SectionResult.Valid = false;
    Panel.ShowTorsionCaption(thinWalled);
    KJkFieldIndex = ValuesTorsionFactorField;
}

// With no record there is nothing to read: the direct edits show 0, the value labels are cleared
// and the torsion factor starts at 1.
void TBearbeiten::ShowNoCrossSection()
{
    // The first value typed, or the dialog's choice, gives the section its
    // cross-section record.
    SectionValueTexts zeros;
    zeros.fill(QStringLiteral("0"));
    Panel.ShowDirectValues(zeros);
    Panel.ClearValues();
    Panel.eS_K->setText(QStringLiteral("1"));
    ShowDirectPanel(true);
    const QImage picture = Panel.IconPicture(NoPicture);
    Panel.ShowPictures(picture, picture);
    Panel.ShowTorsionCaption(false);
    // With no record, eS_KExit stores the whole panel as a new line instead of setting this field.
    KJkFieldIndex = ValuesTorsionFactorField;
}

// true shows the start picture (Im_F) and false the end picture (Im_W). The dimension columns pE_1
// and pE_2 are coloured only while the shape panel pp is shown.
void TBearbeiten::ShowStartView(bool start)
{
    Im_F->setVisible(start);
    Im_W->setVisible(!start);
    // Silver marks the column shown.
    SetBackgroundColour(*p_PA, start ? Silver : ButtonFaceColour());
    SetBackgroundColour(*p_PB, start ? ButtonFaceColour() : Silver);
    if (!pp->isVisibleTo(this)) return;
    SetBackgroundColour(*pE_1, start ? Silver : ButtonFaceColour());
    SetBackgroundColour(*pE_2, start ? ButtonFaceColour() : Silver);
}

void TBearbeiten::Im_FDblClick()
{
    // Only a variable section has a distinct end to show.
    if (Panel.cb_2->isChecked()) ShowStartView(false);
}

void TBearbeiten::Im_WDblClick()
{
    ShowStartView(true);
}

// Gathers both the direct-value texts and the shape texts whatever the mode; the dimensions are
// turned back from edit order into record order, reversing what ShowShape did.
CrossSectionPanel TBearbeiten::PanelContent() const
{
    CrossSectionPanel panel;
    panel.ShapeCode = EditorShapeCode;
    panel.Values = Panel.DirectValues();
    panel.DirectTorsionFactor = Panel.eS_K->text();
    panel.Start = InRecordOrder(Panel.StartTexts());
    panel.End = InRecordOrder(Panel.EndTexts());
    panel.Variable = Panel.cb_2->isChecked();
    panel.TorsionFactor = Panel.e_Jk->text();
    // An absent or empty profile text is left out of the panel content.
    if (exchange_.ProfileText && !exchange_.ProfileText->isEmpty())
        panel.ProfileText = exchange_.ProfileText;
    return panel;
}

void TBearbeiten::StoreSectionLine(int section, int record)
{
    // Must be checked before storing, because the record exists once it has been stored.
    const bool inserting = !work_.HasRecord(section, record);
    int stored = record;
    work_.StoreSectionLine(section, stored, PanelContent());
    // The stored line may differ from the last computation, so the result is marked invalid.
    exchange_.SectionResult.Valid = false;
    // When another section is stored, the panel's indices belong to the section still shown and
    // stay as they are.
    if (section != SelectedSection) return;
    // Takes the index left in stored after the work table has stored the line.
    CrossSectionRecordIndex = stored;
    // The records behind the new one moved: the grids point at them anew.
    if (inserting) {
        BuildSupportRows(section);
        BuildLoadRows(section);
    }
}

// Returns false, keeping sb_OK shown, when a dimension does not read (SayUnreadDimension has
// already reported it) or when the shape does not compute (a message gives the fault). On success
// it stores the line and hides sb_OK.
bool TBearbeiten::ApplyDimensions(bool focusTorsionFactor)
{
    const ShapeRecordReading reading = Panel.ReadDimensions(EditorShapeCode);
    if (Panel.SayUnreadDimension(reading)) return false;
    // A section that is not variable gets its end equal to its start before anything is computed.
    if (!Panel.cb_2->isChecked()) Panel.CopyStartToEnd();
    const ShapeView view = ComputeStartEndProperties(reading.Values);
    if (!view.Valid) {
        links_.Messages().ask(ShapeFaultText(links_.Language(), view.Fault, EditorShapeCode),
                              windowTitle(), PromptButtons::Ok);
        return false;
    }
    if (!view.Drawn) {
        const QImage picture = Panel.IconPicture(ShapePictureName(EditorShapeCode));
        Panel.ShowPictures(picture, picture);
    }
    sb_OK->hide();
    StoreSectionLine(SelectedSection, CrossSectionRecordIndex);
    // Focus moves only to an edit the user can reach.
    if (focusTorsionFactor && Panel.e_Jk->isEnabled() && Panel.e_Jk->isVisibleTo(this))
        Panel.e_Jk->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TBearbeiten::sb_OKClick()
{
    return ApplyDimensions(true);
}

void TBearbeiten::cb_2Click()
{
    // Changes made by code are ignored here.
    if (!PanelEventsOn) return;
    Panel.FollowVariable();
    // When the box is cleared, the view returns to the start, since the end is then the same as
    // the start.
    if (!Panel.cb_2->isChecked()) ShowStartView(true);
    // Toggling counts as an unapplied change, to be stored by sb_OK or by the next bbClick.
    sb_OK->show();
}

void TBearbeiten::eA_00Exit(TDEingabe *edit)
{
    // Nothing is done while the editor is not showing.
    if (!EditorShowing) return;
    const auto start = std::find(Panel.StartDimEdits.begin(), Panel.StartDimEdits.end(), edit);
    // While the section is not variable, each start edit is copied to the end edit at the same
    // index.
    if (!Panel.cb_2->isChecked() && start != Panel.StartDimEdits.end())
        Panel.EndDimEdits[static_cast<size_t>(start - Panel.StartDimEdits.begin())]->setText(
            edit->text());
    // Dimensions are only marked as pending here; they are stored when applied.
    if (Panel.Changed(edit)) sb_OK->show();
}

void TBearbeiten::eS01Exit(int index)
{
    // The index runs from 0 to 6, in the same order as ValueNames and the direct edits.
    if (index < 0 || index >= 7) return;
    TDEingabe *edit = Panel.DirectValueEdits[static_cast<size_t>(index)];
    if (!Panel.Changed(edit)) return;
    const std::optional<QString> text = DirectValueText(index, edit->text(), links_.Locale());
    if (!text) {
        // Ip is named by the caption of ML_2, and the other values by ValueNames.
        const QString name = index == DirectPolarMoment
                                 ? FieldName(Panel.ML_2->text())
                                 : QString::fromUtf8(ValueNames[static_cast<size_t>(index)]);
        Panel.SayNotANumber(name, edit->text());
        Panel.RestoreEnteredText(edit);
        return;
    }
    // The text DirectValueText returns replaces what was typed, and the same text goes to both
    // value columns.
    edit->setText(*text);
    Panel.StartValueLabels[static_cast<size_t>(index)]->setText(*text);
    Panel.EndValueLabels[static_cast<size_t>(index)]->setText(*text);
    // Unlike dimensions, a direct value is stored as soon as the edit is left.
    StoreSectionLine(SelectedSection, CrossSectionRecordIndex);
}

void TBearbeiten::eS_KExit()
{
    TDEingabe *eS_K = Panel.eS_K;
    // For a shape, eS_K is read-only and only mirrors e_Jk, so it is skipped.
    if (eS_K->isReadOnly() || !Panel.Changed(eS_K)) return;
    double value = 0.0;
    try {
        value = ParseNumber(eS_K->text(), links_.Locale());
    } catch (const NumberFormatError &) {
        Panel.SayNotANumber(QStringLiteral("k_Jk"), eS_K->text());
        Panel.RestoreEnteredText(eS_K);
        return;
    }
    // When ZeroedTorsionFactor gives a text, it replaces what was typed before storing.
    if (const std::optional<QString> zero = ZeroedTorsionFactor(value, links_.Locale()))
        eS_K->setText(*zero);
    if (!work_.HasRecord(SelectedSection, CrossSectionRecordIndex)) {
        // With no record yet, the whole panel is stored, creating the record with this factor in
        // it.
        StoreSectionLine(SelectedSection, CrossSectionRecordIndex);
        return;
    }
    work_.SetField(SelectedSection, CrossSectionRecordIndex, KJkFieldIndex, eS_K->text());
}

// Sets the shape's torsion factor field, mirrors it into eS_K and shows sb_OK, so the dimensions
// are applied together with it.
void TBearbeiten::e_JkExit()
{
    TDEingabe *e_Jk = Panel.e_Jk;
    if (!Panel.Changed(e_Jk)) return;
    double value = 0.0;
    try {
        value = ParseNumber(e_Jk->text(), links_.Locale());
    } catch (const NumberFormatError &) {
        Panel.SayNotANumber(QStringLiteral("k_Jk"), e_Jk->text());
        Panel.RestoreEnteredText(e_Jk);
        return;
    }
    if (const std::optional<QString> small = ShapeTorsionFactorText(value, links_.Locale()))
        e_Jk->setText(*small);
    work_.SetField(SelectedSection, CrossSectionRecordIndex, KJkFieldIndex, e_Jk->text());
    Panel.eS_K->setText(e_Jk->text());
    sb_OK->show();
}

void TBearbeiten::sb_WClick()
{
    // Nothing is done without a chooser or without a selected section in range.
    if (!chooser_ || SelectedSection < 0 || SelectedSection >= work_.SectionCount()) return;
    const int section = SelectedSection;
    const int record = work_.CrossSectionRecordIndex(section);
    SectionChoicePreset preset;
    // Mode 0 hands over the direct values and profile text, and any other mode hands over the
    // shape's dimensions, values and pictures.
    if (EditorShapeCode == 0) {
        preset.Values = Panel.DirectValues();
        preset.TorsionFactor = Panel.eS_K->text();
        preset.StartPicture = Panel.StartImage();
        preset.EndPicture = Panel.StartImage();
        if (exchange_.ProfileText) preset.ProfileText = *exchange_.ProfileText;
    } else {
        preset.SectionMode = EditorShapeCode;
        preset.StartDimensions = InRecordOrder(Panel.StartTexts());
        preset.EndDimensions = InRecordOrder(Panel.EndTexts());
        preset.Variable = Panel.cb_2->isChecked();
        // Shape codes of 61 and above are handed to the chooser as turned.
        preset.Turned = EditorShapeCode >= 61;
        preset.StartValues = Panel.StartValues();
        preset.EndValues = Panel.EndValues();
        preset.TorsionFactor = Panel.e_Jk->text();
        preset.StartPicture = Panel.StartImage();
        preset.EndPicture = Panel.EndImage();
    }
    // When the chooser gives no choice, the panel and the record are left untouched.
    const std::optional<SectionChoice> choice = chooser_->ChooseSection(preset);
    if (!choice) return;

    EditorShapeCode = choice->SectionMode;
    if (EditorShapeCode == 0) {
        Panel.ShowDirectValues(choice->Values);
        Panel.eS_K->setText(choice->TorsionFactor);
        // An empty profile text becomes no profile at all, so PanelContent leaves it out.
        exchange_.ProfileText = choice->ProfileText.isEmpty()
                                    ? std::nullopt
                                    : std::optional<QStringList>(choice->ProfileText);
    } else {
        PanelEventsOn = false;
        Panel.cb_2->setChecked(choice->Variable);
        PanelEventsOn = true;
        Panel.ShowDimensions(InEditOrder(choice->StartDimensions),
                             InEditOrder(choice->EndDimensions));
        Panel.e_Jk->setText(choice->TorsionFactor);
        // A shape has no profile.
        exchange_.ProfileText.reset();
    }
    // The choice replaces whatever was typed and not applied.
    sb_OK->hide();
    // Stores at the record index read before the dialog (-1 when there was none), then bbClick
    // shows the section again from what was stored.
    StoreSectionLine(section, record);
    bbClick(section);
}
