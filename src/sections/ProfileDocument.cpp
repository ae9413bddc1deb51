/*
 * Loads, saves and starts profiles, and asks whether changes are kept. Every read goes through
 * Stage, which checks the budget, parses into a separate ProfileReading seeded with the current
 * box and unit, and adds a fragment when the text has none. Only then does Commit move the reading
 * into the document, so a failed read leaves it as it was. Kept changes go either into the
 * exchange's ProfileText or into a file, depending on the caller mode. ProfileModified marks
 * unsaved changes: the new and open commands ask before discarding them, and successful saves and
 * reads clear the flag.
 */
#include "ProfileDocument.h"

#include "NumberHelpers.h"
#include "ProfileBudget.h"
#include "ProfileFile.h"
#include "TextFileLines.h"

namespace {

const QString EditorCaption = QStringLiteral("Profil");

} // namespace

ProfileDocument::ProfileDocument(ProfileExchange &exchange) : exchange_(exchange) {}

QString ProfileDocument::MessageText(TextId message) const
{
    return LanguageText(UiLanguage, message);
}

QStringList ProfileDocument::ProfileTextLines() const
{
    return WriteProfileText(Profile, Locale);
}

std::optional<QString> ProfileDocument::SaveProfileText(bool toFile, const QString &name)
{
    // The name is only tested for emptiness. With toFile false the lines replace the exchange's
    // ProfileText and no file is touched.
    if (name.isEmpty()) return std::nullopt;
    if (!toFile) {
        exchange_.ProfileText = ProfileTextLines();
        return std::nullopt;
    }
    if (ProfileFileName.isEmpty()) return QStringLiteral("no file name");
    return WriteTextFileLines(ProfileFileName, ProfileTextLines());
}

std::optional<ProfileTextProblem> ProfileDocument::Stage(const QStringList &lines,
                                                         ProfileReading &reading) const
{
    reading.Content.BMax = Profile.BMax;
    reading.Content.HMax = Profile.HMax;
    reading.Content.UnitIndex = Profile.UnitIndex;
    if (auto problem = ProfileBudgetProblem(lines, Locale, UiLanguage, ProfileUse::Editor))
        return ProfileTextProblem{0, *problem};
    if (auto problem = ReadProfileText(lines, Locale, reading, UiLanguage)) return problem;
    if (reading.Content.FragmentTable.empty()) {
        AppendNewFragment(reading.Content);
        reading.ThinWalled = false;
    }
    return std::nullopt;
}

void ProfileDocument::Commit(ProfileReading &&reading)
{
    Profile = std::move(reading.Content);
    ThinWalledMode = reading.ThinWalled;
    // The old current fragment and point may not exist in the new tables, so both go back to the
    // first.
    CurrentFragment = 0;
    CurrentPoint = 0;
}

std::optional<ProfileTextProblem> ProfileDocument::LoadProfileFromList(const QStringList &list)
{
    if (list.isEmpty()) {
        // An empty list skips Stage. AddFragment therefore appends to the tables shown and marks
        // them modified.
        AddFragment();
        return std::nullopt;
    }
    ProfileReading reading;
    if (auto problem = Stage(list, reading)) return problem;
    Commit(std::move(reading));
    return std::nullopt;
}

bool ProfileDocument::OpenProfileFile(const QString &fileName)
{
    QStringList lines;
    if (const auto reason = ReadProfileFileLines(fileName, lines, UiLanguage)) {
        Host().ShowMessage(ProfileTextProblemMessage(fileName, {0, *reason}, UiLanguage),
                           EditorCaption);
        return false;
    }
    // An empty file is a profile without fragments, not an addition to the
    // profile shown.
    ProfileReading reading;
    if (const auto problem = Stage(lines, reading)) {
        Host().ShowMessage(ProfileTextProblemMessage(fileName, *problem, UiLanguage),
                           EditorCaption);
        return false;
    }
    Commit(std::move(reading));
    // Only a successful read changes the file name, the caption and ProfileText, and the freshly
    // read profile counts as unmodified.
    ProfileFileName = fileName;
    Caption = EditorCaption + QStringLiteral(" - ") + fileName;
    exchange_.ProfileText = lines;
    ProfileModified = false;
    return true;
}

bool ProfileDocument::WriteFile(const QString &fileName)
{
    // Writing leaves ProfileFileName alone; each caller stores the name only once the write has
    // succeeded.
    if (const auto reason = WriteTextFileLines(fileName, ProfileTextLines())) {
        Host().ShowMessage(ProfileTextProblemMessage(fileName, {0, *reason}, UiLanguage),
                           EditorCaption);
        return false;
    }
    return true;
}

QString ProfileDocument::ChooseSaveName()
{
    ProfileFileRequest request;
    // An unsaved profile offers the default name Profil_New. An empty answer from the host means
    // no name was chosen.
    request.FileName = ProfileFileName.isEmpty() ? QStringLiteral("Profil_New") : ProfileFileName;
    request.Folder = ProfileFolder;
    return Host().ChooseProfileToSave(request);
}

bool ProfileDocument::SaveIfModified()
{
    const SaveAnswer answer = AskToKeepChanges();
    // NotAsked, Kept and Dropped all let the caller go on.
    return answer != SaveAnswer::Stopped && answer != SaveAnswer::Cancelled;
}

SaveAnswer ProfileDocument::AskToKeepChanges()
{
    if (Profile.FragmentTable.empty() || !ProfileModified) return SaveAnswer::NotAsked;
    switch (Host().ConfirmKeepChanges(MessageText(TextId::TableChangedMessage))) {
    case KeepChanges::Cancel:
        return SaveAnswer::Cancelled;
    case KeepChanges::Drop:
        ProfileModified = false;
        return SaveAnswer::Dropped;
    case KeepChanges::Keep:
        break;
    }
    // Within the section dialog the changes go into the exchange's ProfileText rather than a file,
    // so no file name is asked for.
    if (exchange_.ProfileCallerMode == ProfileCaller::SectionDialog) {
        SaveProfileText(false, QStringLiteral("ProfileText"));
        ProfileModified = false;
        return SaveAnswer::Kept;
    }
    // A profile never saved asks for its name rather than writing nowhere.
    const QString fileName = ProfileFileName.isEmpty() ? ChooseSaveName() : ProfileFileName;
    if (fileName.isEmpty() || !WriteFile(fileName)) return SaveAnswer::Stopped;
    ProfileFileName = fileName;
    ProfileModified = false;
    return SaveAnswer::Kept;
}

bool ProfileDocument::HoldsProfileOf(const QStringList &text) const
{
    ProfileReading reading;
    if (Stage(text, reading)) return false;
    // Both sides are compared as rewritten text, so two texts that read to the same profile match.
    // A text that fails to read never matches.
    return WriteProfileText(reading.Content, Locale) == ProfileTextLines();
}

void ProfileDocument::ClearProfile()
{
    // The box size, the unit and the modified flag are left as they are.
    Profile.FragmentTable.clear();
    Profile.PointTables.clear();
}

int ProfileDocument::AddFragment()
{
    const int index = AppendNewFragment(Profile);
    ThinWalledMode = false;
    ProfileModified = true;
    // Fragment 0 becomes current, not the appended fragment.
    CurrentFragment = 0;
    return index;
}

bool ProfileDocument::AnyFragmentDrawn() const
{
    for (size_t i = 0; i < Profile.FragmentTable.size() && i < Profile.PointTables.size(); ++i) {
        // More than one live point means the fragment has points beyond its start. The loop stops
        // at the shorter of the two tables.
        if (!IsDeletedEntry(Profile.FragmentTable[i]) && LivePointCount(Profile.PointTables[i]) > 1)
            return true;
    }
    return false;
}

bool ProfileDocument::NewProfile()
{
    // The question may keep the changes in ProfileText, which then stays.
    const std::optional<QStringList> previousText = exchange_.ProfileText;
    // ProfileText is emptied before the question, so that a Keep answer in the section dialog
    // leaves only the new lines. When the question stops the command, the old lines are put back.
    if (exchange_.ProfileText) exchange_.ProfileText->clear();
    if (AnyFragmentDrawn() && !SaveIfModified()) {
        exchange_.ProfileText = previousText;
        return false;
    }
    ProfileModified = false;
    ClearProfile();
    // The unit is kept, while the box goes back to 100 by 200.
    Profile.BMax = QStringLiteral("100");
    Profile.HMax = QStringLiteral("200");
    // A new profile is saved under a name of its own, never over the file
    // that was open.
    ProfileFileName.clear();
    Caption = EditorCaption;
    AddFragment();
    CurrentPoint = 0;
    return true;
}

bool ProfileDocument::OpenProfile()
{
    if (!Profile.FragmentTable.empty()) {
        if (AnyFragmentDrawn() && !SaveIfModified()) return false;
        // Changes to a profile with nothing drawn are dropped without asking.
        ProfileModified = false;
    }
    ProfileFileRequest request;
    request.FileName = ProfileFileName;
    request.Folder = ProfileFolder;
    const QString fileName = Host().ChooseProfileToOpen(request);
    if (fileName.isEmpty()) return false;
    return OpenProfileFile(fileName);
}

bool ProfileDocument::SaveProfile()
{
    if (Profile.FragmentTable.empty()) return false;
    // Save always asks for a name, starting from the current file's name.
    const QString fileName = ChooseSaveName();
    if (fileName.isEmpty() || !WriteFile(fileName)) return false;
    ProfileFileName = fileName;
    ProfileModified = false;
    return true;
}

bool ProfileDocument::SetBoxSize(const QString &bMax, const QString &hMax)
{
    // The separator is normalized before the check, so the stored text has one form. Example:
    // "150" passes and "0" fails.
    const QString b = NormalizeDecimalSeparator(bMax, Locale);
    const QString h = NormalizeDecimalSeparator(hMax, Locale);
    if (!IsValidBoxSize(b) || !IsValidBoxSize(h)) return false;
    // Unchanged values are accepted without marking the profile modified.
    if (b == Profile.BMax && h == Profile.HMax) return true;
    Profile.BMax = b;
    Profile.HMax = h;
    ProfileModified = true;
    return true;
}
