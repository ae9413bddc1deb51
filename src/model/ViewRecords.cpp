/*
 * Builds, checks and applies the view records of members and of the frame, moving text between
 * those records and the ViewState controls. The FromControls functions build a record from the
 * control texts, splicing into the stored member record by separator count. Check functions
 * validate fields by the enum positions, and the Apply functions run the same check before writing
 * anything, so a record that fails leaves the controls unchanged. ApplyStoredViewRecord picks the
 * record from the ModelStore by index.
 */
#include "ViewRecords.h"

#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "TextRecords.h"

#include <QStringList>
#include <cstdint>
#include <limits>

namespace {

// Member view record fields after "E" + plane (field 0 here).
enum MemberField { Plane = 0, X0, Y0, W0, Ox, Oy, Scale, DiagramScale, Frequency, Ring, FirstBox };
// Frame view record fields after "R" (field 0 here).
enum FrameField {
    // The frame record keeps "R" as field 0, so its numbering starts at 1, while the member record
    // has "E" stripped and starts at 0.
    FrameOx = 1,
    FrameOy,
    FrameScale,
    FrameDiagramScale,
    FrameFrequency,
    FrameFirstBox
};

QString Flag(bool ticked)
{
    return ticked ? QStringLiteral("1;") : QStringLiteral("0;");
}

// The record up to and including its n-th ";"; the whole record when it has fewer.
QString ThroughSeparator(const QString &record, int n)
{
    // Searching from pos + 1 finds the next ";" after the one already found; the first pass
    // searches from 0.
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = record.indexOf(u';', pos + 1);
        if (pos < 0) return record;
    }
    return record.left(pos + 1);
}

// The record from its n-th ";" on (inclusive); empty when it has fewer.
QString FromSeparator(const QString &record, int n)
{
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = record.indexOf(u';', pos + 1);
        if (pos < 0) return {};
    }
    // mid(pos) keeps the n-th ";" itself, so the piece can follow text that has no terminator of
    // its own.
    return record.mid(pos);
}

bool IsInteger(const QString &text, int minimum = std::numeric_limits<int>::min(),
               int maximum = std::numeric_limits<int>::max())
{
    try {
        // Any text TextToInteger rejects counts as not an integer, as does a value outside
        // [minimum, maximum].
        const int value = TextToInteger(text);
        return value >= minimum && value <= maximum;
    } catch (const NumberFormatError &) {
        return false;
    }
}

// Texts the controls take as typed and the runs read later: empty is allowed.
bool IsNumberOrEmpty(const QString &text, const NumberLocale &locale)
{
    // Blank text, spaces only included, passes without being parsed.
    if (text.trimmed().isEmpty()) return true;
    try {
        ParseNumber(text, locale);
        return true;
    } catch (const NumberFormatError &) {
        return false;
    }
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace

QString ResultBoxFlags(const ViewState &view)
{
    QString flags;
    for (const bool ticked : view.ResultCheckBoxes)
        flags += Flag(ticked);
    return flags;
}

QString FrameViewRecordFromControls(const ViewState &view)
{
    // Unlike the member record, "R" stands as a field of its own followed by ";".
    return QStringLiteral("R;") + view.e_01 + u';' + view.e_02 + u';' + view.e_03 + u';' +
           view.e_04 + u';' + view.eW + u';' + ResultBoxFlags(view);
}

QString BeamHeaderFromControls(const ViewState &view)
{
    // No ";" follows "E", so Ox is glued to it: "E300;..." where a member record has "E1;...".
    return QStringLiteral("E") + view.e_01 + u';' + view.e_02 + u';' + view.e_03 + u';' +
           view.e_04 + u';' + view.eW + u';' + Flag(view.cbR) + ResultBoxFlags(view);
}

QString MemberViewRecordFromControls(const QString &stored, const ViewState &view, int ringFlag,
                                     bool ownView)
{
    // ThroughSeparator(stored, 4) keeps "E" + plane; X0; Y0; W0; with its last ";", and the view
    // fields follow directly.
    if (ownView)
        return ThroughSeparator(stored, 4) + view.e_01 + u';' + view.e_02 + u';' + view.e_03 +
               u';' + view.e_04 + u';' + view.eW + u';' + Flag(ringFlag == 1) +
               ResultBoxFlags(view);
    // With stored "E1;0;0;0;300;..." and start texts 2, 3 and 45 this gives "E1;" + "2;3;45" +
    // ";300;...": the part from the fourth ";" supplies the separator before Ox.
    return ThroughSeparator(stored, 1) + view.e_0x + u';' + view.e_0y + u';' + view.e_0z +
           FromSeparator(stored, 4);
}

std::optional<QString> CheckMemberViewRecord(const QString &record, const NumberLocale &locale,
                                             int language)
{
    const auto text = [language](TextId id) { return LanguageText(language, id); };
    if (!record.startsWith(u'E')) return text(TextId::MemberLineWithoutE);
    // Dropping the leading "E" puts the plane at field 0, as MemberField numbers it.
    const QStringList fields = RecordFields(record.mid(1));
    // Checking the count first keeps every later index inside the list: 23 fields cover FirstBox
    // 10 plus the 13 boxes.
    if (fields.size() < MemberViewRecordFields)
        return text(TextId::MemberLineFieldCount).arg(fields.size()).arg(MemberViewRecordFields);
    if (!IsInteger(fields[Plane], 1, 3))
        return text(TextId::DrawingPlaneInvalid).arg(Quoted(fields[Plane]));
    for (const int field : {Ox, Oy, Scale}) {
        if (!IsInteger(fields[field]))
            return text(TextId::ViewOriginNotWhole).arg(Quoted(fields[field]));
    }
    for (const int field : {X0, Y0, W0, DiagramScale, Frequency}) {
        if (!IsNumberOrEmpty(fields[field], locale))
            return text(TextId::ViewFieldNotANumber).arg(Quoted(fields[field]));
    }
    // The ring field must fit a signed byte, -128 to 127.
    if (!IsInteger(fields[Ring], std::numeric_limits<int8_t>::min(),
                   std::numeric_limits<int8_t>::max()))
        return text(TextId::RingFieldNotWhole).arg(Quoted(fields[Ring]));
    return std::nullopt;
}

std::optional<QString> CheckFrameViewRecord(const QString &record, const NumberLocale &locale,
                                            int language)
{
    const auto text = [language](TextId id) { return LanguageText(language, id); };
    // Field 0, the "R", is counted but never checked.
    const QStringList fields = RecordFields(record);
    if (fields.size() < FrameViewRecordFields)
        return text(TextId::FrameLineFieldCount).arg(fields.size()).arg(FrameViewRecordFields);
    for (const int field : {FrameOx, FrameOy, FrameScale}) {
        if (!IsInteger(fields[field]))
            return text(TextId::ViewOriginNotWhole).arg(Quoted(fields[field]));
    }
    for (const int field : {FrameDiagramScale, FrameFrequency}) {
        if (!IsNumberOrEmpty(fields[field], locale))
            return text(TextId::ViewFieldNotANumber).arg(Quoted(fields[field]));
    }
    return std::nullopt;
}

bool ApplyMemberViewRecord(ViewState &view, const QString &record, bool applyFrequency,
                           const NumberLocale &locale)
{
    // The message text is not used here, so the language only matters to the check itself.
    if (CheckMemberViewRecord(record, locale, LanguageEnglish)) return false;
    const QStringList fields = RecordFields(record.mid(1));
    view.ResultCheckBoxes.fill(false);
    // Planes 1 to 3 in the record become 0 to 2 in the control.
    view.rg_P = TextToInteger(fields[Plane]) - 1;
    view.e_0x = fields[X0];
    view.e_0y = fields[Y0];
    view.e_0z = fields[W0];
    view.e_01 = fields[Ox];
    view.e_02 = fields[Oy];
    view.e_03 = fields[Scale];
    view.e_04 = fields[DiagramScale];
    if (applyFrequency) view.eW = fields[Frequency];
    // Compared as text: any ring text other than exactly "0" ticks the box, "-1" included.
    view.cbR = fields[Ring] != u"0";
    for (size_t box = 0; box < view.ResultCheckBoxes.size(); ++box)
        view.ResultCheckBoxes[box] = fields[FirstBox + static_cast<int>(box)] == u"1";
    return true;
}

bool ApplyFrameViewRecord(ViewState &view, const QString &record, bool applyFrequency,
                          const NumberLocale &locale)
{
    if (CheckFrameViewRecord(record, locale, LanguageEnglish)) return false;
    const QStringList fields = RecordFields(record);
    view.ResultCheckBoxes.fill(false);
    // A frame record has no ring field, so the box is always cleared.
    view.cbR = false;
    view.e_01 = fields[FrameOx];
    view.e_02 = fields[FrameOy];
    view.e_03 = fields[FrameScale];
    view.e_04 = fields[FrameDiagramScale];
    if (applyFrequency) view.eW = fields[FrameFrequency];
    for (size_t box = 0; box < view.ResultCheckBoxes.size(); ++box)
        view.ResultCheckBoxes[box] = fields[FrameFirstBox + static_cast<int>(box)] == u"1";
    return true;
}

int MemberViewRecordRingFlag(const QString &record)
{
    return TextToInteger(RecordFields(record.mid(1)).at(Ring));
}

bool ApplyStoredViewRecord(ViewState &view, const ModelStore &store, int index, bool applyFrequency,
                           const NumberLocale &locale)
{
    if (index < 0) {
        if (store.FrameViewRecord.isEmpty()) return true;
        // A saved frame record wins over the current one, but only once FrameViewRecord itself is
        // not empty.
        const QString &record = store.SavedFrameViewRecord.isEmpty() ? store.FrameViewRecord
                                                                     : store.SavedFrameViewRecord;
        return ApplyFrameViewRecord(view, record, applyFrequency, locale);
    }
    // A member index past the end is treated as nothing to apply, not as a failure.
    if (index >= store.MemberCount()) return true;
    return ApplyMemberViewRecord(view, store.MemberViewRecords(index), applyFrequency, locale);
}

std::array<double, 3> ParseBeamOrigin(const QString &Rec, const NumberLocale &locale)
{
    std::array<double, 3> origin{};
    // A plain split keeps "E" + plane as field 0, so fields 1 to 3 are X0, Y0 and W0.
    const QStringList fields = Rec.split(u';');
    // A short record stops the loop early, leaving the remaining coordinates at 0.
    for (int f = 1; f <= 3 && f < fields.size(); ++f) {
        const QString text = fields[f].trimmed();
        if (!text.isEmpty()) origin[static_cast<size_t>(f - 1)] = ParseNumber(text, locale);
    }
    return origin;
}
