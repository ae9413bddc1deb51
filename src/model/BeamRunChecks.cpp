// What the beam run checks and adds before a member is solved.
#include "BeamRun.h"

#include "LanguageTexts.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Both "." and "," count as a typed separator, whatever separator the locale itself uses.
bool IsSeparator(QChar c)
{
    return c == u'.' || c == u',';
}

} // namespace

// Turns a leading separator into a zero, rejects texts with too many signs, exponents or locale
// separators, and then lets ParseNumber decide; with "." as the separator, ",5" becomes "0.5" and
// "-.5" becomes "-0.5".
bool BeamRun::IsValidNumberText(const QString &text, const NumberLocale &locale)
{
    // A text of blanks only is not refused here; after trimming it is left for ParseNumber to
    // judge.
    if (text.isEmpty()) return false;
    QString t = text.trimmed();
    const QString zero = QStringLiteral("0") + locale.DecimalSeparator;
    // Only a separator at the start, or right after a sign, is rewritten; one anywhere else keeps
    // the character that was typed.
    if (!t.isEmpty() && IsSeparator(t[0]))
        t = zero + t.mid(1);
    else if (t.size() > 1 && (t[0] == u'+' || t[0] == u'-') && IsSeparator(t[1]))
        t = t[0] + zero + t.mid(2);

    // Two plus signs are allowed so that a signed mantissa can carry a signed exponent, as in
    // "+1e+3".
    int plus = 0;
    int exponents = 0;
    int separators = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'+') ++plus;
        if (t[i] == locale.DecimalSeparator) ++separators;
        // An "e" counts as an exponent only when a sign or digit follows it, so a trailing "e" is
        // left for ParseNumber.
        if ((t[i] == u'e' || t[i] == u'E') && i + 1 < t.size() &&
            (t[i + 1] == u'+' || t[i + 1] == u'-' || t[i + 1].isDigit()))
            ++exponents;
    }
    if (plus > 2 || exponents > 1 || separators > 1) return false;
    // The counts let "-", "1e" or "abc" through; only a number is a frequency.
    try {
        ParseNumber(t, locale);
    } catch (const NumberFormatError &) {
        return false;
    }
    return true;
}

// Scans the records up to LastElement once for elasticity, support, load and support motions,
// refuses or asks a single beam's user, then adds a ring-closing or end-spring record and sizes
// the result arrays.
BeamRun::BeamCheck BeamRun::CheckBeam(double omega)
{
    Model &m = m_;
    ElementRecords &records = built_.Records;
    // A build with at most one record has no element to check.
    if (records.size() <= 1) return BeamCheck::Stop;
    // With the calculated flag set, only the arrays are sized again, so a reused build gets no
    // second closing or end-spring record.
    if (m.State.Calculated) {
        m.Results.AllocateResultArrays(built_.LastElement + 1, m.State.StaticLoadsPresent);
        return BeamCheck::Stop;
    }

    const int n = built_.LastElement;
    bool elastic = true;
    bool supported = false;
    bool loaded = false;
    bool kinematic = false;
    bool alongN = false, alongB = false, alongK = false, torsion = false;
    int countN = 0;
    int countB = 0;
    for (int e = 0; e <= n && e < static_cast<int>(records.size()); ++e) {
        const TLR &r = records[static_cast<size_t>(e)];
        // Records with a negative JointIndex count for none of the flags.
        if (r.Node.JointIndex < 0) continue;
        // At a positive frequency no support is required: the member counts as supported from the
        // first counted record on.
        if (omega > 0) supported = true;
        // Only a support with three axis rows and three turn rows is examined, and only column 0
        // of each row.
        if (!supported && r.Support.Present && r.Support.Axes.size() == 3 &&
            r.Support.Turns.size() == 3) {
            const double Ck = r.Support.Axes[0][0], Cn = r.Support.Axes[1][0],
                         Cb = r.Support.Axes[2][0];
            const double Uk = r.Support.Turns[0][0], Un = r.Support.Turns[1][0],
                         Ub = r.Support.Turns[2][0];
            if (Ck != 0 && Cn != 0 && Cb != 0 && Uk != 0 && Un != 0 && Ub != 0) {
                supported = true;
            } else {
                // These flags are never reset between records, so partial supports at different
                // nodes add up.
                if (Cn != 0 && Ub != 0) alongN = true;
                if (Cb != 0 && Un != 0) alongB = true;
                if (Ck != 0) alongK = true;
                if (Uk != 0) torsion = true;
                // Supports without a stiffness along n or b are counted too.
                if (Cn == 0 || countN < 2)
                    ++countN;
                else
                    alongN = true;
                // After two supports have been counted, a further one with a nonzero Cn or Cb sets
                // the flag on its own; three supports holding only along n make the member
                // supported at the third.
                if (Cb == 0 || countB < 2)
                    ++countB;
                else
                    alongB = true;
                if (alongN || alongB || alongK || torsion) supported = true;
            }
        }
        // For a foundation, any nonzero column-0 axis value supports the member; its turns are not
        // looked at.
        if (!supported && r.Foundation.Present && r.Foundation.Axes.size() == 3) {
            if (r.Foundation.Axes[0][0] != 0) alongK = true;
            if (r.Foundation.Axes[1][0] != 0) alongN = true;
            if (r.Foundation.Axes[2][0] != 0) alongB = true;
            if (alongN || alongB || alongK) supported = true;
        }
        // Evaluated at each record with node loads present until it gives true; the imaginary
        // parts of node loads are ignored, and static loads make any such record count as loaded.
        if (!loaded && r.NodeLoads.Present) {
            loaded = std::any_of(r.NodeLoads.Values.begin(), r.NodeLoads.Values.end(),
                                 [](const TComplex &z) { return z.Re != 0; }) ||
                     (r.SpanLoads.Present &&
                      std::any_of(r.SpanLoads.Values.begin(), r.SpanLoads.Values.end(),
                                  [](double v) { return v != 0; })) ||
                     m.State.StaticLoadsPresent;
        }
        // Every element counts, the last one too; joint nodes are no elements.
        if (elastic && e > 0 && !r.Node.IsJoint && std::fabs(r.Length) > 0) {
            // Once one element fails, the test is not repeated for later records.
            if (r.Section[0] == 0 || r.SectionInertia[0] == 0 || r.SectionInertia[1] == 0 ||
                r.SectionInertia[2] == 0)
                elastic = false;
        }
        // Support motions at any record count as a kinematic load, which alone lets the member be
        // solved.
        if (r.SupportMotions.Present) kinematic = true;
    }

    // A frame member is neither refused nor asked here; its flags still choose between Solve and
    // Unloaded below.
    if (!m.Store.FrameMode) {
        const int language = m.State.LanguageIndex;
        const QString caption = LanguageText(language, TextId::PleaseCheck);
        if (!elastic) {
            RefuseWith(TextId::SectionWithoutElasticity);
            return BeamCheck::Stop;
        }
        // Without support motions, Cancel on the supports question stops the check and Ok goes on
        // unsupported; each AskNoted overwrites the noted refusal, so the last question asked is
        // the one a failing run reports.
        if (!kinematic) {
            // Told at once: the question about the supports follows it.
            if (!loaded)
                AskNoted(LanguageText(language, TextId::MemberWithoutLoad), caption,
                         PromptButtons::Ok);
            if (!supported && AskNoted(LanguageText(language, TextId::NotEnoughSupports), caption,
                                       PromptButtons::OkCancel) == PromptResult::Cancel)
                return BeamCheck::Stop;
        }
    }

    const int member = m.Store.CurrentMember;
    // A ring flag of 1 gets a closing record instead of an end spring.
    if (m.Store.RingFlags(member) == 1) {
        if (!AppendRingClosingElement()) {
            const int language = m.State.LanguageIndex;
            // Cancel keeps the ring, whose ends do not meet: nothing to solve.
            if (AskNoted(LanguageText(language, TextId::NotARing),
                         LanguageText(language, TextId::CheckRingEnds),
                         PromptButtons::OkCancel) != PromptResult::Ok)
                return BeamCheck::Stop;
            // After Ok the member is no longer treated as a ring, and this run adds no end-spring
            // record either.
            m.Store.RingFlags(member) = 0;
        }
    } else {
        AppendEndSpringElement();
    }

    // Sized after any appended record, so the arrays also cover that record.
    m.Results.AllocateResultArrays(built_.LastElement + 1, m.State.StaticLoadsPresent);
    // An unloaded member without support motions gives Unloaded, which CalculateStaticThenDynamic
    // uses to finish the file with the static pass alone.
    return loaded || kinematic ? BeamCheck::Solve : BeamCheck::Unloaded;
}

// Closed when every coordinate of the last record lies within half of its Length of the first
// record's; a Length of 2 allows up to 1 on each axis.
bool BeamRun::IsRingClosed() const
{
    const ElementRecords &records = built_.Records;
    if (records.empty()) return false;
    const TLR &last = records.back();
    const double tolerance = std::fabs(last.Length) / 2;
    for (size_t j = 0; j < 3; ++j) {
        if (std::fabs(last.Coordinates[j] - records.front().Coordinates[j]) > tolerance)
            return false;
    }
    return true;
}

// Grows the builder's load-row tables along with the records, so the rows stay indexed by record.
void BeamRun::AppendRecord()
{
    Model &m = m_;
    built_.Records.emplace_back();
    built_.Records.back().ElementIndex = static_cast<int32_t>(built_.Records.size() - 1);
    built_.LastElement = static_cast<int>(built_.Records.size()) - 1;
    m.Builder.NodeLoadRows.resize(built_.Records.size());
    m.Builder.SpanLoadRows.resize(built_.Records.size());
}

bool BeamRun::AppendRingClosingElement()
{
    Model &m = m_;
    if (!IsRingClosed()) return false;
    // The ring's last node is its first, which takes the member damping once.
    for (auto r = built_.Records.rbegin(); r + 1 != built_.Records.rend(); ++r) {
        // Clears damping from the back up to and including the last record with a positive Length;
        // the first record is never touched.
        r->MemberDamping = {};
        if (r->Length > 0) break;
    }
    // A last record without a positive Length gets no closing record, yet the ring counts as
    // closed.
    if (built_.Records.back().Length <= 0) return true;

    // Summed before the closing record exists, so that record's own values are not included.
    TA_3 sum{};
    for (const TLR &r : built_.Records) {
        for (size_t j = 0; j < 3; ++j)
            sum[j] += r.Rotation.Values[j];
    }
    AppendRecord();
    ElementRecords &records = built_.Records;
    TLR &closing = records.back();
    TLR &start = records.front();
    // The turns of the whole ring add up to those of its first record again.
    closing.Rotation.Present = true;
    closing.Coordinates = start.Coordinates;
    // With a start value of 0.5 and a sum of 2.0, the closing record gets -1.5, and the total
    // becomes 0.5 again.
    for (size_t j = 0; j < 3; ++j)
        closing.Rotation.Values[j] = start.Rotation.Values[j] - sum[j];

    // Loads are moved only with cbR set and node loads present at the first record; otherwise the
    // first node keeps them.
    if (!m.View.cbR || !start.NodeLoads.Present) return true;
    // The solver adds nothing at a ring's first node: its loads act at the
    // closing record, which is the same point.
    closing.NodeLoads.Present = true;
    // Six zeroed entries come first, so a shorter vector on the first record leaves the remaining
    // entries zero.
    closing.NodeLoads.Values.assign(6, TComplex{});
    closing.SpanLoads.Present = true;
    closing.SpanLoads.Values.assign(6, 0.0);
    for (size_t j = 0; j < 6; ++j) {
        if (j < start.NodeLoads.Values.size()) {
            closing.NodeLoads.Values[j] =
                AddComplex(closing.NodeLoads.Values[j], start.NodeLoads.Values[j]);
            start.NodeLoads.Values[j] = TComplex{};
        }
        if (j < start.SpanLoads.Values.size()) {
            closing.SpanLoads.Values[j] += start.SpanLoads.Values[j];
            start.SpanLoads.Values[j] = 0.0;
        }
    }
    start.NodeLoads.Present = false;
    // The first load row moves to the closing record's row, which is last, and the first row is
    // emptied.
    for (std::vector<TQTR> *rows : {&m.Builder.NodeLoadRows, &m.Builder.SpanLoadRows}) {
        rows->back() = rows->front();
        rows->front() = TQTR{};
    }
    return true;
}

// Adds a record only when there are no kinematic loads and the last node has a support or a
// foundation.
void BeamRun::AppendEndSpringElement()
{
    Model &m = m_;
    if (m.State.KinematicLoads || built_.Records.empty()) return;
    const TLR &lastRecord = built_.Records.back();
    if (!lastRecord.Support.Present && !lastRecord.Foundation.Present) return;

    AppendRecord();
    ElementRecords &records = built_.Records;
    TLR &spring = records.back();
    // Taken after AppendRecord, because emplace_back may reallocate and invalidate earlier
    // references.
    TLR &last = records[records.size() - 2];
    spring.Coordinates = last.Coordinates;
    // With a foundation only, the new record just shares the position and holds no support.
    if (!last.Support.Present) return;
    // The last node's support moves onto a record of its own as a whole:
    // its offsets and dampings act with its stiffnesses, levered about the
    // same shear centre. What stays holds nothing.
    spring.Support = last.Support;
    spring.ShearCentre = last.ShearCentre;
    for (auto &axis : last.Support.Axes)
        axis[0] = 0.0;
    for (auto &turn : last.Support.Turns)
        turn[0] = 0.0;
}
