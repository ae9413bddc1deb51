// What both section forms do with the cross-section panel: the pictures,
// the dimension rows of a shape, the values, and the edits' entering and
// leaving.
#include "SectionPanel.h"

#include "DialogLinks.h"
#include "TDEingabe.h"
#include "WidgetColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// A dimension edit the shape does not use.
constexpr uint32_t UnusedEditColour = 0xEEEEEE;

// This file is loaded in place of any picture that cannot be read.
const QString NoPicture = QStringLiteral("Z_00.bmp");

// A linear search gives the control's position in the array, or -1 when it is not there.
template <class Widgets> int IndexIn(const Widgets &widgets, const QObject *control)
{
    const auto found = std::find(widgets.begin(), widgets.end(), control);
    return found == widgets.end() ? -1 : static_cast<int>(found - widgets.begin());
}

// The labels must have at least as many entries as SectionValueTexts, since each index up to its
// size is read.
template <class Labels> SectionValueTexts TextsOf(const Labels &labels)
{
    SectionValueTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = labels[i]->text();
    return texts;
}

template <class Labels> void ShowTexts(const Labels &labels, const SectionValueTexts &texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        labels[i]->setText(texts[i]);
}

} // namespace

SectionPanel::SectionPanel(QWidget &form, DialogLinks &links) : form_(form), links_(links) {}

QImage SectionPanel::IconPicture(const QString &fileName) const
{
    const QString &iconDir = links_.Context().IconDir;
    // Without an icon folder, no file is tried and a null image is returned.
    if (iconDir.isEmpty()) return {};
    QImage picture(iconDir + fileName);
    if (picture.isNull()) picture = QImage(iconDir + NoPicture);
    // If both the requested file and Z_00.bmp fail, the null image is returned unconverted;
    // otherwise it becomes RGB32.
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

void SectionPanel::ShowPictures(const QImage &start, const QImage &end)
{
    // Copies are kept so Capture can save exactly what is shown.
    start_ = start;
    end_ = end;
    startPicture_->setPixmap(QPixmap::fromImage(start_));
    endPicture_->setPixmap(QPixmap::fromImage(end_));
}

void SectionPanel::SetDimensionEnabled(TDEingabe *edit, bool enabled)
{
    edit->setEnabled(enabled);
    // A disabled edit gets the fixed grey, and an enabled one the palette's window colour.
    SetEditColour(*edit, enabled ? PaletteWindowColour() : UnusedEditColour);
}

void SectionPanel::ShowDimensionRows(int code, bool variable)
{
    const std::array<QString, 5> names = ShapeRowNames(code);
    for (size_t row = 0; row < names.size(); ++row) {
        DimRowLabels[row]->setText(names[row]);
        // Each of the five names labels both the start row (a_0j) and the end row (b_0j at index
        // row + 5).
        DimRowLabels[row + 5]->setText(names[row]);
    }
    const DimensionEditFlags used = UsedDimensionEdits(code);
    for (size_t e = 0; e < used.size(); ++e) {
        SetDimensionEnabled(StartDimEdits[e], used[e]);
        // An end edit is usable only where the shape uses it and the section is variable.
        SetDimensionEnabled(EndDimEdits[e], used[e] && variable);
    }
}

void SectionPanel::ShowFlangeNumbering(int code)
{
    const FlangeNumbering numbering = FlangeNumberingOf(code);
    // At most one sketch is visible; any other numbering hides both.
    LL1->setVisible(numbering == FlangeNumbering::Upright);
    LL2->setVisible(numbering == FlangeNumbering::Turned);
}

DimensionEditTexts SectionPanel::StartTexts() const
{
    DimensionEditTexts texts;
    for (size_t e = 0; e < texts.size(); ++e)
        texts[e] = StartDimEdits[e]->text();
    return texts;
}

DimensionEditTexts SectionPanel::EndTexts() const
{
    DimensionEditTexts texts;
    for (size_t e = 0; e < texts.size(); ++e)
        texts[e] = EndDimEdits[e]->text();
    return texts;
}

void SectionPanel::ShowDimensions(const DimensionEditTexts &start, const DimensionEditTexts &end)
{
    for (size_t e = 0; e < start.size(); ++e) {
        StartDimEdits[e]->setText(start[e]);
        EndDimEdits[e]->setText(end[e]);
    }
}

void SectionPanel::CopyStartToEnd()
{
    for (size_t e = 0; e < EndDimEdits.size(); ++e)
        EndDimEdits[e]->setText(StartDimEdits[e]->text());
}

void SectionPanel::FollowVariable()
{
    const bool variable = cb_2->isChecked();
    for (size_t e = 0; e < EndDimEdits.size(); ++e) {
        // When ticked, the end edit's enabled state copies the start edit's, so unused edits stay
        // grey.
        if (variable) {
            SetDimensionEnabled(EndDimEdits[e], StartDimEdits[e]->isEnabled());
            continue;
        }
        // When not ticked, the end is locked to the start's current text.
        SetDimensionEnabled(EndDimEdits[e], false);
        EndDimEdits[e]->setText(StartDimEdits[e]->text());
    }
}

ShapeRecordReading SectionPanel::ReadDimensions(int code) const
{
    const bool variable = cb_2->isChecked();
    const DimensionEditTexts start = StartTexts();
    // When not variable, the start texts are passed as the end too, so whatever the end edits hold
    // is ignored.
    return ReadShapeRecord(code, start, variable, variable ? EndTexts() : start, e_Jk->text(),
                           links_.Locale());
}

bool SectionPanel::SayUnreadDimension(const ShapeRecordReading &reading)
{
    if (!reading.Unread) return false;
    const UnreadDimension &unread = *reading.Unread;
    SayNotANumber(DimensionName(unread.End, unread.Edit), unread.Text);
    // Edit -1 stands for k_Jk; otherwise End chooses the end array and Edit the index in it.
    TDEingabe *edit = unread.Edit < 0 ? e_Jk
                      : unread.End    ? EndDimEdits[static_cast<size_t>(unread.Edit)]
                                      : StartDimEdits[static_cast<size_t>(unread.Edit)];
    // A disabled edit cannot take focus, so only the message is shown then.
    if (edit->isEnabled()) edit->setFocus(Qt::OtherFocusReason);
    return true;
}

QString SectionPanel::DimensionName(bool end, int edit) const
{
    if (edit < 0) return QStringLiteral("k_Jk");
    // Example: end = true and edit 7 give label 5 + 7 % 5 = 7 (b_02), and the name becomes "t(" +
    // its text + ")" because 7 ≥ 5.
    const QString name = DimRowLabels[static_cast<size_t>((end ? 5 : 0) + edit % 5)]->text();
    return edit < 5 ? name : QStringLiteral("t(%1)").arg(name);
}

void SectionPanel::MarkComputed()
{
    for (auto *edits : {&StartDimEdits, &EndDimEdits})
        for (TDEingabe *edit : *edits)
            edit->setModified(false);
    e_Jk->setModified(false);
    auto *focused = qobject_cast<TDEingabe *>(QApplication::focusWidget());
    // If the focus is already in one of these edits, its entered text is updated, so Changed
    // reports false when it is left.
    if (focused && (focused == e_Jk || IsDimensionEdit(focused))) enteredText_ = focused->text();
}

void SectionPanel::ShowValues(const SectionValueTexts &start, const SectionValueTexts &end)
{
    ShowTexts(StartValueLabels, start);
    ShowTexts(EndValueLabels, end);
}

void SectionPanel::ClearValues()
{
    SectionValueTexts zeros;
    zeros.fill(QStringLiteral("0"));
    ShowValues(zeros, zeros);
}

SectionValueTexts SectionPanel::StartValues() const
{
    return TextsOf(StartValueLabels);
}

SectionValueTexts SectionPanel::EndValues() const
{
    return TextsOf(EndValueLabels);
}

SectionValueTexts SectionPanel::DirectValues() const
{
    return TextsOf(DirectValueEdits);
}

void SectionPanel::ShowDirectValues(const SectionValueTexts &values)
{
    ShowTexts(DirectValueEdits, values);
}

void SectionPanel::ShowTorsionCaption(bool thinWalled)
{
    for (QLabel *caption : torsionCaptions_)
        caption->setText(TorsionCaption(thinWalled));
}

int SectionPanel::DirectValueIndex(const QObject *control) const
{
    return IndexIn(DirectValueEdits, control);
}

bool SectionPanel::IsDimensionEdit(const QObject *control) const
{
    return IndexIn(StartDimEdits, control) >= 0 || IndexIn(EndDimEdits, control) >= 0;
}

void SectionPanel::MarkEntered(TDEingabe *edit)
{
    enteredText_ = edit->text();
    edit->setModified(false);
}

bool SectionPanel::Changed(const TDEingabe *edit) const
{
    // A set modified flag or a text that differs from the one saved on entry both count as a
    // change.
    return edit->isModified() || edit->text() != enteredText_;
}

void SectionPanel::RestoreEnteredText(TDEingabe *edit)
{
    edit->setText(enteredText_);
}

void SectionPanel::SayNotANumber(const QString &name, const QString &text)
{
    // The message offers only OK, and its answer is not used.
    links_.Messages().ask(NotANumberMessage(links_.Language(), name, text), form_.windowTitle(),
                          PromptButtons::Ok);
}

SectionPanel::State SectionPanel::Capture() const
{
    State state;
    state.Start = StartTexts();
    state.End = EndTexts();
    // DimRowLabels has ten entries, so indices 0 .. 9 of the edit arrays and flags are captured
    // together with the row names.
    for (size_t e = 0; e < DimRowLabels.size(); ++e) {
        state.StartEnabled[e] = StartDimEdits[e]->isEnabled();
        state.EndEnabled[e] = EndDimEdits[e]->isEnabled();
        state.RowNames[e] = DimRowLabels[e]->text();
    }
    state.Variable = cb_2->isChecked();
    state.TorsionFactor = e_Jk->text();
    state.DirectTorsionFactor = eS_K->text();
    state.Values = DirectValues();
    for (size_t i = 0; i < DirectValueEdits.size(); ++i)
        state.ValuesEnabled[i] = DirectValueEdits[i]->isEnabled();
    state.StartValues = StartValues();
    state.EndValues = EndValues();
    // Only ML_2's caption is saved; Restore writes it into every torsion caption.
    state.Caption = ML_2->text();
    state.StartImage = start_;
    state.EndImage = end_;
    return state;
}

void SectionPanel::Restore(const State &state)
{
    {
        // The blocker lasts only to the closing brace, so nothing connected to cb_2 reacts before
        // the saved texts and enabled states below are set.
        const QSignalBlocker blockVariable(cb_2);
        cb_2->setChecked(state.Variable);
    }
    ShowDimensions(state.Start, state.End);
    for (size_t e = 0; e < DimRowLabels.size(); ++e) {
        SetDimensionEnabled(StartDimEdits[e], state.StartEnabled[e]);
        SetDimensionEnabled(EndDimEdits[e], state.EndEnabled[e]);
        DimRowLabels[e]->setText(state.RowNames[e]);
    }
    e_Jk->setText(state.TorsionFactor);
    eS_K->setText(state.DirectTorsionFactor);
    ShowDirectValues(state.Values);
    for (size_t i = 0; i < DirectValueEdits.size(); ++i)
        DirectValueEdits[i]->setEnabled(state.ValuesEnabled[i]);
    ShowValues(state.StartValues, state.EndValues);
    for (QLabel *caption : torsionCaptions_)
        caption->setText(state.Caption);
    ShowPictures(state.StartImage, state.EndImage);
}

bool SectionPanel::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<TDEingabe *>(watched);
    // Objects that are not TDEingabe edits get the base handling.
    if (!edit) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        emit EditEntered(edit);
    } else if (IsExit(*event)) {
        // The checks run in this order; an edit that matches none of them emits nothing when left.
        if (IsDimensionEdit(edit))
            emit DimensionLeft(edit);
        else if (edit == e_Jk)
            emit TorsionFactorLeft();
        else if (edit == eS_K)
            emit DirectTorsionFactorLeft();
        else if (const int index = DirectValueIndex(edit); index >= 0)
            emit DirectValueLeft(index);
    }
    // The event is never consumed, so the edit still handles its focus change itself.
    return QObject::eventFilter(watched, event);
}
