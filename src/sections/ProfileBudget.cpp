/*
 * Estimates the peak memory of opening a profile from one pass over its lines. The pass groups
 * point rows into fragments and counts the walk nodes each row would add. It then prices the
 * counts with the measured per-item constants. ProfileBudgetProblem compares the result with
 * CalculationMemoryBudget and words the refusal, with sizes rounded up to whole megabytes.
 */
#include "ProfileBudget.h"

#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "ProfileContent.h"
#include "Rounding.h"

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString FragmentPrefix = QStringLiteral("Fr-");
const QString FragmentEnd = QStringLiteral("Fr-end");

// Field k of a point line as the reader splits it: a line with fewer fields
// repeats its last one.
QStringView PointLineField(QStringView line, int k)
{
    // Skips k semicolons, and returns the last field when the line runs out first: for "G;5" and k
    // = 3 the result is "5", for "D;1;2;90" it is "90".
    for (int field = 0; field < k; ++field) {
        const qsizetype semicolon = line.indexOf(u';');
        if (semicolon < 0) return line;
        line = line.mid(semicolon + 1);
    }
    const qsizetype semicolon = line.indexOf(u';');
    return semicolon < 0 ? line : line.left(semicolon);
}

// The nodes the walk reaches at a row after the first: an arc's steps, one
// for any other row. An arc the walk refuses or passes over counts one.
std::int64_t RowWalkNodes(QStringView line, const NumberLocale &locale)
{
    if (PointLineField(line, PointTypeField) != u"D") return 1;
    double sweep = 0.0;
    try {
        sweep = std::fabs(ParseNumber(PointLineField(line, PointAngleField).toString(), locale));
    } catch (const NumberFormatError &) {
        return 1;
    }
    // Written as a negated test so that a NaN sweep also counts one node. A 90 degree arc gives 15
    // nodes, and a 30 degree arc gives round(5) but is raised to 9.
    if (!(sweep >= 0.1 && sweep <= 360.0)) return 1;
    return std::max(9, RoundToInt(sweep / 6));
}

struct FragmentCount
{
    std::int64_t Points = 0;
    std::int64_t WalkNodes = 0;
    bool ThinWalled = false;
};

QString FragmentCode(QStringView header)
{
    // The code is the first field after the next dash past the prefix; a header without that dash
    // gives an empty code.
    const QStringView rest = header.mid(FragmentPrefix.size());
    const qsizetype dash = rest.indexOf(u'-');
    if (dash < 0) return {};
    return PointLineField(rest.mid(dash + 1), 0).toString();
}

std::uint64_t Megabytes(std::uint64_t bytes)
{
    // Rounds up: 1 byte and exactly 1 MiB both give 1, and 1 MiB plus 1 byte gives 2.
    return (bytes + (std::uint64_t{1} << 20) - 1) >> 20;
}

} // namespace

ProfileSizeEstimate EstimateProfileSize(const QStringList &lines, const NumberLocale &locale,
                                        ProfileUse use)
{
    std::vector<FragmentCount> fragments;
    bool inFragment = false;
    for (const QString &line : lines) {
        // Tested before the prefix, because "Fr-end" itself starts with "Fr-" and would otherwise
        // open an empty fragment.
        if (line == FragmentEnd) {
            inFragment = false;
        } else if (line.startsWith(u'&')) {
            continue;
        } else if (line.startsWith(FragmentPrefix)) {
            fragments.push_back({0, 0, IsThinWalledCode(FragmentCode(line))});
            inFragment = true;
        } else if (inFragment && !line.isEmpty()) {
            FragmentCount &fragment = fragments.back();
            // A fragment's first row is its start and counts one node; later rows count what
            // RowWalkNodes gives, and lines outside a fragment are not counted.
            fragment.WalkNodes += fragment.Points == 0 ? 1 : RowWalkNodes(line, locale);
            ++fragment.Points;
        }
    }

    const bool editor = use == ProfileUse::Editor;
    ProfileSizeEstimate estimate;
    estimate.Fragments = static_cast<std::int64_t>(fragments.size());
    std::uint64_t largest = 0;
    std::uint64_t walks = 0;
    for (const FragmentCount &fragment : fragments) {
        estimate.Points += fragment.Points;
        estimate.ThinWalled = estimate.ThinWalled || fragment.ThinWalled;
        const bool walked = fragment.ThinWalled || (editor && fragments.size() == 1);
        const std::int64_t nodes = walked ? fragment.WalkNodes : 0;
        estimate.WalkNodes += nodes;
        const std::uint64_t walk = static_cast<std::uint64_t>(nodes) * WalkNodeBytes;
        walks += walk;
        largest = std::max(largest,
                           static_cast<std::uint64_t>(fragment.Points) * ShownPointRowBytes + walk);
    }
    // For example, in the editor one fragment with rows G, D 90, G has 17 nodes: 3 × 768 + 20480 +
    // 3 × 49152 + 17 × 256 = 174592 bytes.
    estimate.Bytes =
        static_cast<std::uint64_t>(estimate.Points) * PointBytes +
        (editor ? static_cast<std::uint64_t>(estimate.Fragments) * FragmentRowBytes + largest
                : walks);
    return estimate;
}

std::optional<QString> ProfileBudgetProblem(const QStringList &lines, const NumberLocale &locale,
                                            int language, ProfileUse use)
{
    const ProfileSizeEstimate estimate = EstimateProfileSize(lines, locale, use);
    if (estimate.Bytes <= CalculationMemoryBudget) return std::nullopt;
    const bool editor = use == ProfileUse::Editor;
    // Any thin-walled fragment selects the texts that also report walk nodes; both list points and
    // fragments, then the estimate and the budget in megabytes.
    if (!estimate.ThinWalled)
        return LanguageText(language,
                            editor ? TextId::ProfileNeedsMemory : TextId::ProjectProfileNeedsMemory)
            .arg(estimate.Points)
            .arg(estimate.Fragments)
            .arg(Megabytes(estimate.Bytes))
            .arg(Megabytes(CalculationMemoryBudget));
    return LanguageText(language, editor ? TextId::ProfileWalkNeedsMemory
                                         : TextId::ProjectProfileWalkNeedsMemory)
        .arg(estimate.Points)
        .arg(estimate.Fragments)
        .arg(estimate.WalkNodes)
        .arg(Megabytes(estimate.Bytes))
        .arg(Megabytes(CalculationMemoryBudget));
}
