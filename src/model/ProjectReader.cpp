/*
 * Turns the numbered lines of a project file into a staged ModelStore and ViewState. Read cuts the
 * lines into blocks at "#" separators and hands each block to ProcessBlock, which reads either the
 * frame header or a member block. Member blocks pass their section records through
 * ReadSectionRecord, which keeps per-block state about the current section. Joints and profiles
 * are only noted while reading, because a joint may point to members that are read later. Once
 * every block is in, Read checks profile sizes, corrects negative lengths and checks the joints.
 * For a frame it then mirrors the joints and refuses unpaired ones; any refusal is thrown as
 * ProjectReadFailure.
 */
#include "ProjectReader.h"

#include "ControlCharacters.h"
#include "FloatFormat.h"
#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ProfileBudget.h"
#include "ProjectJointLine.h"
#include "ProjectJointMirrors.h"
#include "ProjectRecordUpgrades.h"
#include "RecordFormatError.h"
#include "Rounding.h"
#include "TextRecords.h"
#include "ViewRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <tuple>

namespace {

[[noreturn]] void Fail(int line, const QString &problem)
{
    throw ProjectReadFailure{line, problem};
}

// Control characters are escaped so that a refused record shows them readably in the message.
QString Quoted(const QString &text)
{
    return u'"' + EscapeControlCharacters(text) + u'"';
}

// Runs f; a text that does not convert fails the line, naming what was read,
// in the language with that index.
template <typename F> auto AtLine(int line, int language, TextId what, F &&f)
{
    // Only the two conversion errors are caught and reworded as "what: problem"; any other
    // exception passes through unchanged, and the return type is whatever f returns.
    QString problem;
    try {
        return f();
    } catch (const NumberFormatError &error) {
        problem = error.Text(language);
    } catch (const RecordFormatError &error) {
        problem = error.Text(language);
    }
    Fail(line, LanguageText(language, what) + QStringLiteral(": ") + problem);
}

// Only ASCII digits count, so "", "-1" and " 1" are all refused.
bool IsDigits(const QString &text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// A comment line as the model stores it: marker and leading blanks dropped,
// one blank in front. "T>" or "K>" ticks the comment box.
QString StoredCommentLine(const QString &line, bool &commentShown)
{
    // For "T>  note" the marker goes, the '>' sets commentShown, and the blanks fold to one,
    // giving " note". commentShown is only ever set, never cleared.
    QString text = line.mid(1);
    if (text.startsWith(u'>')) {
        commentShown = true;
        text.remove(0, 1);
    }
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ')
        ++blanks;
    return u' ' + text.mid(blanks);
}

// Flag lines ("#0", "#1" and lines beginning with 'F') carry no member data.
bool IsFlagLine(const ProjectFileLine &line)
{
    return line.Text.startsWith(u'#') || line.Text.startsWith(u'F');
}

double FieldValue(const QString &field, const NumberLocale &locale)
{
    // The static-loads flag that ParseFieldValue reports is not needed here and is dropped.
    bool staticLoads = false;
    return ParseFieldValue(field, locale, staticLoads);
}

// Length of a member in metres (arcs along the arc), from the geometry
// record that begins each section; nullopt when a section has none or its
// geometry does not convert (the model builder reports that).
std::optional<double> MemberLength(const std::vector<QStringList> &sections,
                                   const NumberLocale &locale)
{
    // Only the first record of each section is read. A straight section adds |L| from field 2. An
    // arc adds |R·angle|·π/180 from fields 2 and 6, so R = 2 with 90° adds about 3.1416.
    double length = 0.0;
    for (const QStringList &section : sections) {
        if (section.isEmpty()) return std::nullopt;
        const QStringList fields = RecordFields(section.front());
        if (fields.size() < 7) return std::nullopt;
        try {
            if (fields[1] == u"0")
                length += std::fabs(FieldValue(fields[2], locale));
            else if (fields[1] == u"1")
                length += std::fabs(FieldValue(fields[2], locale) * FieldValue(fields[6], locale)) *
                          std::numbers::pi / 180.0;
            else
                return std::nullopt;
        } catch (const NumberFormatError &) {
            return std::nullopt;
        }
    }
    return length;
}

// Positions are written with four significant digits, so a joint at the
// very end may read a little beyond it.
bool LiesOnMember(double position, double length)
{
    // Negative positions are always refused; past the end, only a value of the same magnitude as
    // the length is accepted.
    return position >= 0.0 && (position <= length || IsSameMagnitude(position, length));
}

} // namespace

// firstMember_ reads Store after it has been moved in. That works because Store is declared before
// firstMember_, and reordering the members would break it. An appending read starts counting at
// the open model's member count.
ProjectReader::ProjectReader(ModelStore store, ViewState view, const NumberLocale &locale,
                             bool wholeProject, bool applyFrequency, int language)
    : Store(std::move(store)), View(std::move(view)), locale_(locale), language_(language),
      wholeProject_(wholeProject), applyFrequency_(applyFrequency),
      firstMember_(wholeProject ? 0 : Store.MemberCount())
{
}

void ProjectReader::Read(const std::vector<ProjectFileLine> &lines)
{
    if (lines.empty()) Fail(0, Text(TextId::ProjectFileEmpty));

    std::vector<ProjectFileLine> block;
    // The last line is always added to the block, and the block is then processed. For "R…", "#",
    // "E…", "1;0;…", "#", "#1", the blocks are [R…], [E…, 1;0;…] and ["#1"], and the last one is
    // skipped as a flag-only block.
    const size_t last = lines.size() - 1;
    for (size_t j = 0; j < lines.size(); ++j) {
        ProjectFileLine line = lines[j];
        if (!wholeProject_ && line.Text.startsWith(u'E')) line.Text = MoveIntoView(line);
        if (j == last) block.push_back(line);
        // Any line beginning with '#' that has a second character sets cb_CK, whether it is the
        // last line or not.
        if (line.Text.startsWith(u'#') && line.Text.size() > 1) View.cb_CK = line.Text[1] != u'0';
        if (line.Text != u"#" && j != last) {
            block.push_back(line);
            continue;
        }
        if (!block.empty()) ProcessBlock(block);
        block.clear();
    }
    // A file with neither a frame header nor a member block is refused.
    if (!FrameHeaderRead && membersRead_ == 0) Fail(0, Text(TextId::ProjectWithoutMember));
    CheckProfileSizes();

    // This runs after every block has been read, so a conversion failure here has no line and is
    // reported with 0.
    CorrectedRecords =
        AtLine(0, language_, TextId::GeometryRecordPart, [&] { return CorrectNegativeLengths(); });
    // Joint positions are checked after the correction, against lengths that are no longer
    // negative.
    CheckJoints();

    if (Store.FrameMode) {
        if (!ApplyStoredViewRecord(View, Store, -1, applyFrequency_, locale_))
            Fail(0, Text(TextId::FrameViewNotApplied));
        // The joints read in their higher member's block must be taken before mirroring, because
        // CollectJointMirrors overwrites matching entries and drops inactive ones.
        const std::vector<std::pair<TGL, int>> backward = JointsInHigherBlocks();
        CollectJointMirrors(Store);
        CheckJointsPaired(backward);
        // Only a frame commits its staged model here; a single beam leaves that to the caller.
        Store.CommitModel(ModelPart::All);
        if (applyFrequency_) Store.SavedFrameViewRecord = Store.FrameViewRecord;
    } else if (!ApplyStoredViewRecord(View, Store, Store.CurrentMember, applyFrequency_, locale_)) {
        Fail(0, Text(TextId::MemberViewNotApplied));
    }
    Store.ViewRecordStored = true;
    View.rG_R = 0;
}

QString ProjectReader::Text(TextId message) const
{
    return LanguageText(language_, message);
}

// A block beginning with 'R' is the frame header. Every other block that is not all flag lines
// becomes a new member, and ObsoleteJointLines stays true once any block sets it.
void ProjectReader::ProcessBlock(const std::vector<ProjectFileLine> &block)
{
    if (block.front().Text.startsWith(u'R')) {
        ReadFrameHeader(block);
        return;
    }
    // The final flag line on its own (after a trailing separator) is no member.
    if (std::all_of(block.begin(), block.end(), IsFlagLine)) return;

    Store.CurrentMember = Store.AppendMember();
    ++membersRead_;
    if (!ParseMemberBlock(block)) ObsoleteJointLines = true;
}

void ProjectReader::ReadFrameHeader(const std::vector<ProjectFileLine> &block)
{
    const ProjectFileLine &header = block.front();
    // The header record is checked before any state changes, so a refused header leaves the frame
    // mode untouched.
    if (const auto problem = CheckFrameViewRecord(header.Text, locale_, language_))
        Fail(header.Number, *problem);
    Store.FrameMode = true;
    FrameHeaderRead = true;
    Store.FrameViewRecord = header.Text;
    // Apart from the header record itself, only 'T' lines are kept from this block.
    for (size_t i = 1; i < block.size(); ++i) {
        if (block[i].Text.startsWith(u'T'))
            Store.ProjectComments.append(StoredCommentLine(block[i].Text, View.cb_K));
    }
}

// A member taken into an open frame starts where the window shows it.
QString ProjectReader::MoveIntoView(const ProjectFileLine &line) const
{
    // An old short view record (fewer than 20 separators after the letter) first gets the four
    // fields that NormalizeMemberViewRecord would add. Otherwise fields 1 and 2 would replace the
    // wrong values.
    QString record = line.Text;
    if (record.mid(1).count(u';') < 20) record.insert(1, QStringLiteral("1;0;0;0;"));
    const auto [ox, oy, scale] = AtLine(line.Number, language_, TextId::ViewOriginOrScalePart, [&] {
        return std::tuple{TextToInteger(View.e_01), TextToInteger(View.e_02),
                          TextToInteger(View.e_03)};
    });
    // A zero scale is refused before it is used as a divisor.
    if (scale == 0) Fail(line.Number, Text(TextId::ViewScaleZero));
    QStringList fields = record.split(u';');
    if (fields.size() < 3) return record;
    // With e_01 = 300, e_02 = 200 and e_03 = 100, field 1 becomes "3" and field 2 becomes 1 − 2 =
    // "-1".
    fields[1] = QString::number(RoundToInt(static_cast<double>(ox) / scale));
    fields[2] = QString::number(1 - RoundToInt(static_cast<double>(oy) / scale));
    return fields.join(u';');
}

bool ProjectReader::ParseMemberBlock(const std::vector<ProjectFileLine> &block)
{
    const int member = Store.CurrentMember;
    // Section state is per block; without this reset a member could continue the last section of
    // the member before it.
    sectionStarted_ = false;
    sectionIndex_.clear();
    sectionHasValues_ = false;
    bool result = true;
    bool viewRecordRead = false;

    for (const ProjectFileLine &line : block) {
        const QString &text = line.Text;
        if (text.isEmpty()) continue;
        switch (text[0].unicode()) {
        case u'~': {
            // Profile lines belong to the section last opened. The first '~' line creates its
            // profile and notes the line number for CheckProfileSizes.
            if (!sectionStarted_) Fail(line.Number, Text(TextId::ProfileLineBeforeSection));
            std::vector<SectionProfile> &profiles = Store.SectionProfiles(member);
            SectionProfile &profile = profiles.back();
            if (!profile) {
                profile.emplace();
                readProfiles_.push_back({member, profiles.size() - 1, line.Number});
            }
            profile->append(text.mid(1));
            break;
        }
        case u'E': {
            // Each 'E' line replaces any earlier one of the same block, and the ring flag is taken
            // from it.
            const QString record = NormalizeMemberViewRecord(text);
            if (const auto problem = CheckMemberViewRecord(record, locale_, language_))
                Fail(line.Number, *problem);
            Store.MemberViewRecords(member) = record;
            Store.RingFlags(member) = static_cast<int8_t>(MemberViewRecordRingFlag(record));
            viewRecordRead = true;
            break;
        }
        case u'K':
            Store.MemberComments(member).append(StoredCommentLine(text, View.cb_K));
            break;
        case u'*': {
            // Joint lines are skipped when no frame header has been read before this block.
            if (!Store.FrameMode) break;
            if (IsObsoleteJointLine(text)) {
                result = false;
                break;
            }
            const std::optional<TGL> joint = AtLine(line.Number, language_, TextId::JointLinePart,
                                                    [&] { return ParseJointLine(text, locale_); });
            if (!joint) break;
            std::vector<TGL> &joints = Store.MemberJoints(member);
            joints.push_back(*joint);
            // File member numbers are shifted by firstMember_, so an appended file's joints point
            // to its own members in the open model.
            joints.back().PointA.Member += firstMember_;
            joints.back().PointB.Member += firstMember_;
            // Checks wait until all members are known; CheckJoints and JointsInHigherBlocks find
            // the joint again by member and index.
            readJoints_.push_back({member, joints.size() - 1, line.Number});
            break;
        }
        case u'#':
        case u'F':
            break;
        default:
            ReadSectionRecord(line);
            break;
        }
    }
    // A member block must hold a view record; the refusal names the block's first line.
    if (!viewRecordRead) Fail(block.front().Number, Text(TextId::MemberBlockWithoutMemberLine));
    return result;
}

void ProjectReader::ReadSectionRecord(const ProjectFileLine &line)
{
    const QString &text = line.Text;
    // Profile references of the table editor carry no section index.
    if (text.startsWith(u'p')) {
        AppendToCurrentSection(line, text);
        return;
    }
    const qsizetype separator = text.indexOf(u';');
    const QString index = text.left(separator);
    // separator is −1 when there is no ';' and 0 when the index is empty, and both are refused.
    // "3;0;…" gives index "3" and kind '0'.
    if (separator <= 0 || !IsDigits(index))
        Fail(line.Number, Text(TextId::NotAMemberLine).arg(Quoted(text)));
    const QString kindField = text.mid(separator + 1).section(u';', 0, 0);
    const QChar kind = kindField.isEmpty() ? QChar() : kindField[0];
    if (kind == KindProfileReferences) {
        AppendToCurrentSection(line, text);
        return;
    }

    const int member = Store.CurrentMember;
    // Records of old versions: the standard shape they stand for goes first.
    if (kind == KindLegacyShape && sectionStarted_ && !sectionHasValues_) {
        const QString converted = AtLine(line.Number, language_, TextId::OldProfileRecordPart,
                                         [&] { return ConvertLegacyProfileRecord(text, locale_); });
        if (!converted.isEmpty()) Store.SectionRecords(member).back().append(converted);
    }

    // A changed section index opens a new section, which must start with a geometry record of at
    // least seven fields whose kind is a single character.
    if (!sectionStarted_ || index != sectionIndex_) {
        if ((kind != KindStraight && kind != KindArc) || kindField.size() != 1)
            Fail(line.Number, Text(TextId::RecordBeforeGeometry).arg(index));
        const QStringList fields = RecordFields(text);
        if (fields.size() < 7)
            Fail(line.Number, Text(TextId::GeometryRecordCutOff).arg(fields.size()));
        // These fields are parsed only so that a number that does not convert is refused here,
        // with this line, rather than later in CorrectNegativeLengths, where no line is known.
        AtLine(line.Number, language_, TextId::GeometryRecordPart, [&] {
            // What the correction of negative lengths reads.
            if (kind == KindArc) return FieldValue(fields[6], locale_);
            if (FieldValue(fields[2], locale_) < 0) FieldValue(fields[3], locale_);
            return 0.0;
        });
        sectionStarted_ = true;
        sectionIndex_ = index;
        sectionHasValues_ = false;
        // A records list and an empty profile slot are added together, which keeps SectionRecords
        // and SectionProfiles the same length for the '~' lines that use back().
        Store.SectionRecords(member).emplace_back(QStringList{text});
        Store.SectionProfiles(member).emplace_back();
        return;
    }

    // Only the first cross-section record of a section is kept, whether it is a standard shape or
    // a values record; later ones are dropped silently.
    if (kind == KindStandardShape) {
        if (sectionHasValues_) return; // a second cross-section record is dropped
        sectionHasValues_ = true;
    } else if (kind == KindSectionValues) {
        if (sectionHasValues_) return;
        sectionHasValues_ = true;
        // A values record must end with ';', because NormalizeSectionValuesRecord reads its last
        // field between the last two separators.
        if (!text.endsWith(u';')) Fail(line.Number, Text(TextId::SectionValuesCutOff));
        Store.SectionRecords(member).back().append(
            AtLine(line.Number, language_, TextId::TorsionFactorPart,
                   [&] { return NormalizeSectionValuesRecord(text, locale_); }));
        return;
    }
    Store.SectionRecords(member).back().append(text);
}

void ProjectReader::AppendToCurrentSection(const ProjectFileLine &line, const QString &record)
{
    // Records with no index of their own need an open section to join.
    if (!sectionStarted_) Fail(line.Number, Text(TextId::RecordBeforeFirstSection));
    Store.SectionRecords(Store.CurrentMember).back().append(record);
}

int ProjectReader::CorrectNegativeLengths()
{
    int corrected = 0;
    for (ModelMember &member : Store.Members) {
        for (QStringList &section : member.SectionRecords) {
            for (QString &record : section) {
                // Any record with eight or more fields whose field 1 is "0" or "1" is treated as
                // geometry.
                QStringList fields = record.split(u';');
                // Section index, kind, L or R, W, 0, 0, arc angle, then the rest.
                if (fields.size() < 8) continue;
                if (fields[1] == u"1" && FieldValue(fields[6], locale_) < 0) {
                    QString angle = fields[6].trimmed();
                    // The sign is removed from the text and the value is not reformatted, so "-45"
                    // becomes "45".
                    if (angle.startsWith(u'-')) angle.remove(0, 1);
                    fields[6] = angle;
                } else if (fields[1] == u"0" && FieldValue(fields[2], locale_) < 0) {
                    // A straight section with L = −2 and W = 30 becomes L = 2 and W = 210.
                    fields[2] = FormatGeneral(-FieldValue(fields[2], locale_), locale_);
                    fields[3] = FormatGeneral(FieldValue(fields[3], locale_) + 180.0, locale_);
                } else {
                    continue;
                }
                record = fields.join(u';');
                ++corrected;
            }
        }
    }
    return corrected;
}

// A section's profile is kept as text and drawn, and a thin-walled one
// walked, in the section dialogs: one too large for that is refused before
// it is. The editor counts its table when it opens one.
void ProjectReader::CheckProfileSizes() const
{
    // Only profiles noted while reading are checked, and each refusal names the profile's first
    // line.
    for (const ReadProfile &read : readProfiles_) {
        const SectionProfile &profile = Store.SectionProfiles(read.Member)[read.Section];
        if (!profile) continue;
        if (const auto problem =
                ProfileBudgetProblem(*profile, locale_, language_, ProfileUse::Project))
            Fail(read.Line, *problem);
    }
}

void ProjectReader::CheckJoints() const
{
    const int count = Store.MemberCount();
    for (const ReadJoint &read : readJoints_) {
        const TGL &joint = Store.MemberJoints(read.Member)[read.Index];
        // A joint joins two members; it stands with the first of them.
        if (joint.PointA.Member != read.Member)
            Fail(read.Line, Text(TextId::JointLineOnOtherMember)
                                .arg(read.Member - firstMember_)
                                .arg(joint.PointA.Member - firstMember_));
        if (joint.PointB.Member == joint.PointA.Member)
            Fail(read.Line, Text(TextId::JointToItself).arg(joint.PointA.Member - firstMember_));
        for (const G_Punkt &point : {joint.PointA, joint.PointB}) {
            // Both ends must lie among the members read from this file; members of the open model
            // are out of reach. Messages count members from the file's own first member.
            if (point.Member < firstMember_ || point.Member >= count)
                Fail(read.Line,
                     Text(TextId::JointToMissingMember).arg(point.Member - firstMember_));
            const std::optional<double> length =
                MemberLength(Store.SectionRecords(point.Member), locale_);
            // When the length cannot be worked out, the position is not checked here.
            if (length && !LiesOnMember(point.Position, *length))
                Fail(read.Line, Text(TextId::JointOutsideMember)
                                    .arg(FormatGeneral(point.Position, locale_))
                                    .arg(point.Member - firstMember_)
                                    .arg(FormatGeneral(*length, locale_)));
        }
    }
}

std::vector<std::pair<TGL, int>> ProjectReader::JointsInHigherBlocks() const
{
    std::vector<std::pair<TGL, int>> backward;
    for (const ReadJoint &read : readJoints_) {
        const TGL &joint = Store.MemberJoints(read.Member)[read.Index];
        // PointA is the block's own member after CheckJoints, so these are the joints whose member
        // B is the lower one.
        if (joint.Active && joint.Name != MirrorJointName && joint.PointB.Member < read.Member)
            backward.emplace_back(joint, read.Line);
    }
    return backward;
}

// A joint stands with the lower of its two members, which makes its mirror
// in the higher one's list. A line in the higher member's block is read as
// such a mirror where a joint of the lower member matches it and takes its
// place; left standing, the frame could not pair it.
void ProjectReader::CheckJointsPaired(const std::vector<std::pair<TGL, int>> &backward) const
{
    for (const auto &read : backward) {
        const TGL &joint = read.first;
        const std::vector<TGL> &list = Store.MemberJoints(joint.PointA.Member);
        // Exact equality is used, so only an entry that the mirroring left untouched still counts
        // as standing and is refused.
        const bool standing = std::any_of(list.begin(), list.end(), [&](const TGL &entry) {
            return entry.Name == joint.Name && entry.PointB.Member == joint.PointB.Member &&
                   entry.PointA.Position == joint.PointA.Position &&
                   entry.PointB.Position == joint.PointB.Position;
        });
        if (standing)
            Fail(read.second, LanguageText(language_, TextId::JointLineInHigherMember)
                                  .arg(joint.PointA.Member - firstMember_)
                                  .arg(joint.PointB.Member - firstMember_));
    }
}
