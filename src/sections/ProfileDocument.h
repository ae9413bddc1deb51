// The profile editor's document: the profile's tables with the state the
// editor keeps about them, and every operation that the editor's commands
// perform on them. The editor form shows the document and translates what
// the user does into these operations; questions and file names go through
// a ProfileHost.
#pragma once

#include "LanguageTexts.h"
#include "NumberLocale.h"
#include "PointCellRules.h"
#include "ProfileContent.h"
#include "ProfileExchange.h"
#include "ProfileHost.h"
#include "ProfileTextFormat.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// What the save question came to.
enum class SaveAnswer {
    NotAsked,  // nothing changed, or no fragments
    Kept,      // saved where the caller mode says
    Dropped,   // the changes are not kept
    Stopped,   // no file name was chosen or the file could not be written
    Cancelled, // the question was closed without an answer
};

// What leaving a point cell did.
struct PointCellCommit
{
    // False: the text is refused and the cell keeps the focus; a refused
    // type shows "?".
    bool Accepted = true;
    // Why a number cell refused its text.
    QString Problem;
    // The refused text gave way to the text the cell had: the cell holds
    // what the table holds and may be left.
    bool OldTextKept = false;
    // The texts that cells of the row show from now on (the left cell among them).
    std::array<std::optional<QString>, PointCellCount> Cells;
    // The table changed: the profile is modified and is drawn again.
    bool TableChanged = false;
};

class ProfileDocument
{
public:
    explicit ProfileDocument(ProfileExchange &exchange);
    ProfileDocument(const ProfileDocument &) = delete;
    ProfileDocument &operator=(const ProfileDocument &) = delete;

    // FragmentTable, PointTables, B max, H max and the unit index.
    ProfileContent Profile;
    bool ThinWalledMode = false;
    bool ProfileModified = false;
    // The profile file in use; empty for a profile not yet saved.
    QString ProfileFileName;
    QString Caption = QStringLiteral("Profil");
    int CurrentFragment = 0;
    int CurrentPoint = 0;
    // The rotation step in degrees and the move step in the profile unit, as
    // the step edits show them.
    QString RotationStep = QStringLiteral("5");
    QString MoveStep = QStringLiteral("5");
    // Where the file dialogs start.
    QString ProfileFolder;

    NumberLocale Locale;
    int UiLanguage = 0;

    ProfileExchange &Exchange() { return exchange_; }
    ProfileHost &Host() { return *host_; }
    // The host must outlive its use; nullptr restores the silent one.
    void SetHost(ProfileHost *host) { host_ = host ? host : &silentHost_; }

    QString MessageText(TextId message) const;

    // --- Profile text and files ---

    // The profile text of the tables.
    QStringList ProfileTextLines() const;
    // Writes the profile text into the file ProfileFileName, or replaces the
    // lines of ProfileText. Nothing when name is empty. Returns the reason
    // when the file could not be written.
    std::optional<QString> SaveProfileText(bool toFile, const QString &name);
    // Replaces the tables by the profile in list, all or nothing: on a
    // problem the document is unchanged. An empty list appends one new
    // fragment to the tables as they are; a text without fragments gives one
    // new fragment.
    std::optional<ProfileTextProblem> LoadProfileFromList(const QStringList &list);
    // Reads a profile file into the document and its lines into ProfileText.
    // On a problem the host shows it (file, line, reason) and nothing changes.
    bool OpenProfileFile(const QString &fileName);
    // Asks whether to keep a changed profile and keeps it where the caller
    // mode says. False when the caller must not go on: the question was
    // closed without an answer, no file name was chosen or the file could
    // not be written; the profile stays modified.
    bool SaveIfModified();
    // The same question, telling how it was answered.
    SaveAnswer AskToKeepChanges();
    // True when the tables hold the profile of text: reading the text gives
    // the same profile text as the tables (a placement line aside).
    bool HoldsProfileOf(const QStringList &text) const;
    // Empties both tables.
    void ClearProfile();
    // Appends a fragment with its start point at the origin; returns its index.
    int AddFragment();

    // The commands new profile, open and save. New and open are false when
    // the save question stopped them; open and save are true when a file was
    // read or written.
    bool NewProfile();
    bool OpenProfile();
    bool SaveProfile();
    // B max and H max: whole numbers of at least 1. False, and nothing
    // changes, for any other text.
    bool SetBoxSize(const QString &bMax, const QString &hMax);

    // --- Fragments ---

    // Makes fragment index current: kind, and the steps of its parameter string.
    void CommitFragmentEdit(int index);
    // The kind letter "M", "u" or "L" of the current fragment; thin-walled
    // only for the profile's only fragment, and a thin-walled fragment keeps
    // its kind. True when the code changed.
    bool ApplyFragmentKind(QChar letter);
    // Symmetry digit 0 to 4 of the current massive fragment. True when the
    // code changed.
    bool SetFragmentSymmetry(int digit);
    // The first fragment is never deleted.
    bool CanDeleteFragment(int index) const;
    bool DeleteFragment(int index);
    bool RestoreFragment(int index);

    // --- Units, moves and turns of the current fragment ---

    // The unit index 0 m to 3 mm; a label only, no number changes.
    bool SetUnit(int unitIndex);
    // Moves or turns every point with a Y coordinate; a text that is not a
    // number changes nothing and the host names its row. Angle in degrees,
    // positive clockwise in the drawing.
    bool TranslateFragment(double dX, double dY);
    bool RotateFragment(double angle);
    // The move buttons: by the move step along x (xSign) or y (ySign); the
    // turn buttons: by the rotation step times sign. An empty step becomes "5".
    bool MoveByStep(int xSign, int ySign);
    bool RotateByStep(int sign);

    // --- Points of the current fragment ---

    // Leaving cell `column` (1 type, 2 X, 3 Y, 4 f, 5 t) of row `row` with text.
    PointCellCommit CommitPointCell(int row, int column, const QString &text);
    // A copy of the last point at the end; returns its row.
    int AppendPointCopy();
    // A straight segment "G" after row `row`, at that row's position; returns its row.
    int InsertPointRow(int row);
    // The add command: a copy of the last point on the last row, an inserted
    // point on any other; returns the new row.
    int AddPointAfter(int row);
    bool CanDeletePoint(int row) const;
    // Refused, with the host's message, for a point that another one names.
    bool DeletePoint(int row);
    bool RestorePoint(int row);

private:
    f_VS *CurrentPoints();
    const f_VS *CurrentPoints() const;
    bool CurrentFragmentIsThinWalled() const;
    bool AnyFragmentDrawn() const;
    // Reads lines into reading, which starts from this document's box and
    // unit; a text without fragments gives one new fragment.
    std::optional<ProfileTextProblem> Stage(const QStringList &lines,
                                            ProfileReading &reading) const;
    void Commit(ProfileReading &&reading);
    bool WriteFile(const QString &fileName);
    bool TransformFragment(const std::function<bool(double &, double &)> &transform);
    QString ChooseSaveName();

    ProfileExchange &exchange_;
    SilentProfileHost silentHost_;
    ProfileHost *host_ = &silentHost_;
};
