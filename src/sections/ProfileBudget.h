// What opening a profile may take of the memory, counted from its text before
// a row is built: a profile that would not fit the memory a calculation may
// take is refused with its figures instead of filling the editor for minutes.
// The editor shows a fragment's table of rows of cells; a project keeps the
// profile's text, which the section dialogs read and draw, and walk the
// thin walls of.
#pragma once

#include "MemoryBudget.h"
#include "NumberLocale.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A point row of the editor's table with its cells, while the fragment is
// shown; measured in a Release build: 42 KiB with 5,000 and with 20,000 rows.
inline constexpr std::uint64_t ShownPointRowBytes = 48 << 10;
// A point in the document's tables with its line of the text the editor
// keeps; measured: 0.56 KiB with 200,000 points of a fragment not shown.
inline constexpr std::uint64_t PointBytes = 768;
// A row of the fragment list; measured: 16 KiB with 5,000 fragments.
inline constexpr std::uint64_t FragmentRowBytes = 20 << 10;
// A node of the walk along the walls with its move, strip and stroke angle,
// and the room its arrays take while they grow; measured: 148 bytes with
// 290,000 nodes.
inline constexpr std::uint64_t WalkNodeBytes = 256;

// Where a profile is opened: in the profile editor, or read with a project.
enum class ProfileUse { Editor, Project };

struct ProfileSizeEstimate
{
    std::int64_t Points = 0;
    std::int64_t Fragments = 0;
    // The nodes that walking the walls of the fragments that may be walked
    // reaches: an arc of sweep f passes max(9, round(|f| / 6)) of them.
    std::int64_t WalkNodes = 0;
    // A fragment is thin-walled: the walk is what it is calculated by.
    bool ThinWalled = false;
    // The peak. In the editor: every point in the tables and every fragment
    // in the list, with the fragment whose table and walk take the most.
    // With a project: every point as read, and the walk of every thin-walled
    // fragment.
    std::uint64_t Bytes = 0;
};

// Counts the lines as ReadProfileText reads them. The walk is counted for
// thin-walled fragments, and in the editor for a profile's only fragment,
// which the editor may make thin-walled.
ProfileSizeEstimate EstimateProfileSize(const QStringList &lines, const NumberLocale &locale,
                                        ProfileUse use);

// Why the profile does not fit, in the language with that index, with its
// figures and what they are for; nullopt when it fits.
std::optional<QString> ProfileBudgetProblem(const QStringList &lines, const NumberLocale &locale,
                                            int language, ProfileUse use);
