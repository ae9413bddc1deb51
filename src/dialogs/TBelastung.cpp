/*
 * Builds and runs the load dialog: six rows of start values, each with its name and unit, and a
 * side panel of six end values that is shown only for a distributed load. Preset fills the rows
 * for one LoadButton kind before each showing. The tick box frees or locks the end values, and
 * leaving a start value copies its text into the end value of the same row. On OK, b1Click
 * collects the edits to be checked, with their visible names, and hands them to Confirm;
 * RecordLine then turns the kind, the position and all twelve texts into the record line.
 */
#include "TBelastung.h"
#include "NamedLabel.h"

#include "LanguageTexts.h"
#include "TDEingabe.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The six captions and units of one load kind in row order; the units show the first three rows
// are forces and the last three moments.
struct KindTexts
{
    std::array<const char *, 6> Names;
    std::array<const char *, 6> Units;
};

// PointForce and PointMoment share the point captions. Distributed, and any value outside the
// listed cases, falls through to the per-metre captions. The two point kinds differ only in which
// rows Preset frees.
KindTexts TextsOf(LoadButton button)
{
    switch (button) {
    case LoadButton::PointForce:
    case LoadButton::PointMoment:
        return {{"Qk", "Qn", "Qb", "Mk", "Mn", "Mb"}, {"N", "N", "N", "Nm", "Nm", "Nm"}};
    case LoadButton::Distributed:
        break;
    }
    return {{"qk", "qn", "qb", "mk", "mn", "mb"},
            {"N / m", "N / m", "N / m", "Nm / m", "Nm / m", "Nm / m"}};
}

// Left margin of the end edits and the tick box inside p_L; the tick box is inset by it on both
// sides.
constexpr int EndLeft = 8;

} // namespace

// The base class takes eL_0 as the position edit. p_L and cb_2 are made in the initialiser so that
// the loop below can parent the end edits to p_L.
TBelastung::TBelastung(DialogContext &context, QWidget *parent)
    : PositionDialog(context, parent, eL_0, QStringLiteral("eL_0")), p_L(new QFrame(this)),
      cb_2(new QCheckBox(QStringLiteral("Veränderlich"), p_L))
{
    setObjectName(QStringLiteral("TBelastung"));
    setWindowTitle(QStringLiteral("Belastung"));

    p_L->setObjectName(QStringLiteral("p_L"));
    // p_L sits to the right of the narrow dialog and fills the extra width, tall enough for six
    // rows below RowTop.
    p_L->setGeometry(NarrowWidth, 0, WideWidth - NarrowWidth, RowTop + 6 * RowStep);
    cb_2->setObjectName(QStringLiteral("cb_2"));
    cb_2->setGeometry(EndLeft, 38, WideWidth - NarrowWidth - 2 * EndLeft, 22);

    // The dialog starts with the distributed captions; Preset replaces them each time it is
    // called.
    const KindTexts texts = TextsOf(LoadButton::Distributed);
    for (int row = 0; row < 6; ++row) {
        // Start edits are named eL_01 .. eL_06 (zero-padded to two digits) and end edits eL_11 ..
        // eL_16; for example, row 2 gives eL_03 and eL_13.
        StartValues[row] =
            ValueEdit(QStringLiteral("eL_%1").arg(row + 1, 2, 10, QChar(u'0')), this);
        EndValues[row] = ValueEdit(QStringLiteral("eL_1%1").arg(row + 1), p_L);
        EndValues[row]->setGeometry(EndLeft, RowTop + row * RowStep, EditWidth, 22);
        // Names take the odd numbers and units the even ones: row 0 gives a_01 and a_02, and row 5
        // gives a_011 and a_012.
        Names[row] = NamedLabel(QStringLiteral("a_0%1").arg(2 * row + 1),
                                QString::fromLatin1(texts.Names[row]), this);
        Units[row] = NamedLabel(QStringLiteral("a_0%1").arg(2 * row + 2),
                                QString::fromLatin1(texts.Units[row]), this);
        PlaceRow(row, *Names[row], *StartValues[row], *Units[row]);
        // The filter lets eventFilter copy a start value to its end value when the edit is left.
        StartValues[row]->installEventFilter(this);
    }
    // The named members alias the array entries, so both ways of reaching an edit point at the
    // same widget.
    eL_01 = StartValues[0], eL_02 = StartValues[1], eL_03 = StartValues[2];
    eL_04 = StartValues[3], eL_05 = StartValues[4], eL_06 = StartValues[5];
    eL_11 = EndValues[0], eL_12 = EndValues[1], eL_13 = EndValues[2];
    eL_14 = EndValues[3], eL_15 = EndValues[4], eL_16 = EndValues[5];
    a_01 = Names[0], a_03 = Names[1], a_05 = Names[2];
    a_07 = Names[3], a_09 = Names[4], a_011 = Names[5];
    a_02 = Units[0], a_04 = Units[1], a_06 = Units[2];
    a_08 = Units[3], a_010 = Units[4], a_012 = Units[5];

    // Both handlers run inside Guarded.
    connect(cb_2, &QCheckBox::toggled, this, [this] { Guarded([this] { cb_2Click(); }); });
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    // The dialog starts narrow. cb_2Click runs while the box is still unticked, so the end edits
    // start disabled.
    Widen(false);
    cb_2Click();
}

// Switches between the narrow layout without end values and the wide one with p_L; the base class
// places the buttons for the chosen width.
void TBelastung::Widen(bool wide)
{
    const int width = wide ? WideWidth : NarrowWidth;
    setFixedSize(width, DialogHeight);
    PlaceButtons(width);
    // p_L is disabled as well as hidden, so its edits take no input in the narrow layout.
    p_L->setEnabled(wide);
    p_L->setVisible(wide);
}

// Order matters. Everything is reset and narrowed first; the captions and free rows then follow
// the kind; the section limits are passed to SetSection last.
void TBelastung::Preset(LoadButton button, const PositionLimits &section, const QIcon &picture)
{
    button_ = button;
    // The position is freed again on every call, because a distributed load disables it further
    // down.
    eL_0->setEnabled(true);
    for (int row = 0; row < 6; ++row) {
        StartValues[row]->setText(QStringLiteral("0"));
        StartValues[row]->setEnabled(true);
        EndValues[row]->setText(QStringLiteral("0"));
    }
    sG->setIcon(picture);
    Widen(false);

    // Each kind names and frees only the values it has.
    const KindTexts texts = TextsOf(button);
    for (int row = 0; row < 6; ++row) {
        Names[row]->setText(QString::fromLatin1(texts.Names[row]));
        Units[row]->setText(QString::fromLatin1(texts.Units[row]));
    }
    // PointForce keeps only rows 0 to 2 (the N rows) free. PointMoment keeps only rows 3 to 5 (the
    // Nm rows) free.
    if (button == LoadButton::PointForce) {
        for (int row = 3; row < 6; ++row)
            StartValues[row]->setEnabled(false);
    } else if (button == LoadButton::PointMoment) {
        for (int row = 0; row < 3; ++row)
            StartValues[row]->setEnabled(false);
    } else {
        // setChecked(false) emits no toggled signal when the box is already unticked, so cb_2Click
        // is called directly to make sure the end edits are locked.
        cb_2->setChecked(false);
        cb_2Click();
        // The load covers the whole section.
        eL_0->setEnabled(false);
        Widen(true);
    }
    SetSection(section);
}

// Reads every start and end text, including locked rows still holding "0", and passes them with
// the kind and the position text to LoadRecordLine; that function decides which of them the line
// uses.
QString TBelastung::RecordLine() const
{
    SixValueTexts start, end;
    for (int row = 0; row < 6; ++row) {
        start[row] = StartValues[row]->text();
        end[row] = EndValues[row]->text();
    }
    return LoadRecordLine(button_, eL_0->text(), start, end);
}

// Ticked frees all six end edits; unticked locks them and leaves their texts as they are.
void TBelastung::cb_2Click()
{
    for (TDEingabe *edit : EndValues)
        edit->setEnabled(cb_2->isChecked());
}

// component is 1-based: component 1 copies row 0's start text into row 0's end edit. Values
// outside 1 to 6 are ignored.
void TBelastung::eL_01Exit(int component)
{
    if (component < 1 || component > 6) return;
    EndValues[component - 1]->setText(StartValues[component - 1]->text());
}

void TBelastung::b1Click()
{
    // The end values of a load that does not vary are its start values,
    // also when OK comes from Enter without leaving the last start value.
    if (button_ == LoadButton::Distributed && !cb_2->isChecked()) {
        for (int component = 1; component <= 6; ++component)
            eL_01Exit(component);
    }
    // Only enabled edits are checked. The rows a point kind locked, and the position a distributed
    // load disabled, are skipped. Each edit is named by its current caption.
    std::vector<DialogLinks::NamedField> fields;
    if (eL_0->isEnabled()) fields.push_back({eL_0, FieldName(a_1->text())});
    for (int row = 0; row < 6; ++row) {
        if (StartValues[row]->isEnabled())
            fields.push_back({StartValues[row], FieldName(Names[row]->text())});
    }
    // For a distributed load, all six end edits are checked whether enabled or not, each named by
    // LoadEndName built around its row's name.
    if (button_ == LoadButton::Distributed) {
        for (int row = 0; row < 6; ++row)
            fields.push_back({EndValues[row], LanguageText(Links().Language(), TextId::LoadEndName)
                                                  .arg(FieldName(Names[row]->text()))});
    }
    Confirm(fields);
}

// Runs the base preparation first. The tick box caption is replaced only when the current language
// is a UI language; otherwise the caption set in the constructor stays.
void TBelastung::FormShow()
{
    PositionDialog::FormShow();
    const int language = Links().Language();
    if (IsUiLanguage(language)) cb_2->setText(LanguageText(language, TextId::LoadVariable));
}

// An exit event on one of the start edits copies that edit into its end edit. The event always
// goes on to the base filter, so the copy never consumes it.
bool TBelastung::eventFilter(QObject *watched, QEvent *event)
{
    if (IsExit(*event)) {
        for (int row = 0; row < 6; ++row) {
            if (watched == StartValues[row]) Guarded([this, row] { eL_01Exit(row + 1); });
        }
    }
    return PositionDialog::eventFilter(watched, event);
}

// Sets the title, the position caption, the tick box and Cancel for lang; the row captions stay as
// Preset set them.
void TBelastung::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    setWindowTitle(text(TextId::Load));
    a_1->setText(text(TextId::DistanceFromSectionStart));
    cb_2->setText(text(TextId::Variable));
    b2->setText(text(TextId::Cancel));
}
