// The profile text: the lines of a profile file (*.kztp), of the shared
// ProfileText and of a section's "~" lines in a project file.
//
//   &-HxB <B max>x<H max>;<unit index>
//   Fr-<n>-<code>;<parameter string>      once per fragment, n = 1, 2, ...
//   <number>;<type>;<X>;<Y>;<f>;<t>       once per point, numbered from 0
//   Fr-end
//   ...
//   ** Pr-end **
//
// Other lines (a section placement line "~..." in front, empty lines) are
// not part of the profile and are passed over.
#pragma once

#include "NumberLocale.h"
#include "ProfileContent.h"

#include <QString>
#include <QStringList>
#include <optional>

// The lines of the live fragments and points. Points are numbered from 0 in
// the lines only, and references to points behind a deleted point are
// renumbered to match; the tables are not changed, so writing them twice
// gives the same text.
QStringList WriteProfileText(const ProfileContent &content, const NumberLocale &locale);

// Why a profile text cannot be read: its 1-based line and the problem.
struct ProfileTextProblem
{
    int Line = 0;
    QString Problem;
};

// "<source>, line <n>: <problem>", e.g. the file name as the source, in the
// language with that index.
QString ProfileTextProblemMessage(const QString &source, const ProfileTextProblem &problem,
                                  int language);

struct ProfileReading
{
    // On entry the box size and unit that stay when the text has no header
    // line; the tables are replaced by the text's fragments.
    ProfileContent Content;
    // The last fragment header read is of the thin-walled kind.
    bool ThinWalled = false;
};

// Reads the fragments of a non-empty text. Points are numbered by their row.
// Returns the first problem, in the language with that index; reading then
// is unusable, so the caller reads into a staging copy.
std::optional<ProfileTextProblem> ReadProfileText(const QStringList &lines,
                                                  const NumberLocale &locale,
                                                  ProfileReading &reading, int language);
