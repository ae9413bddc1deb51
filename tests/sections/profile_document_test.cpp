// The editor's commands on the document: the save question, new, open and
// save, fragments and the message texts.
#include "LanguageTexts.h"
#include "support/ProfileEditor.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests drive a ProfileDocument through a ProfileEditor whose host records every question, save
// request, open request and message, and answers from queued lists (KeepAnswers, SaveNames,
// OpenNames). Each test fills those queues first, makes one call, then checks the return value,
// the recorded requests, ProfileModified, ProfileFileName, and what ends up on disk or in
// exchange.ProfileText. RectangleBytes is the expected file content: the rectangle lines joined by
// newlines, with a trailing newline. The caller mode decides where a kept profile goes: to a file,
// or into ProfileText. The last test checks message texts by language index.
const QByteArray RectangleBytes = RectangleLines().join(u'\n').toUtf8() + '\n';

// The rectangle, changed since it was read.
void ChangeRectangle(ProfileEditor &editor)
{
    // The load's own result is expected to be false; the helper only needs the rectangle it leaves
    // in the document.
    EXPECT_FALSE(editor.document.LoadProfileFromList(RectangleLines()));
    // The flag is set after the load, so SaveIfModified treats the rectangle as unsaved and asks
    // its question.
    editor.document.ProfileModified = true;
}

TEST(ProfileDocument, TheSaveQuestionByCallerModeAndAnswer)
{
    // All files of this test live in the temporary folder, which is removed when the test ends.
    QTemporaryDir folder;
    // Files: n named, c chosen, u in a missing folder, - none; the save
    // dialog: c chosen, 0 cancelled, - not shown.
    const auto file = [&folder](char key) -> QString {
        switch (key) {
        case 'n':
            return folder.filePath(u"named.kztp"_s);
        case 'c':
            return folder.filePath(u"chosen.kztp"_s);
        case 'u':
            // The folder in this path does not exist, so writing to it fails; the case "a failed
            // write stops" relies on that.
            return folder.filePath(u"missing folder/x.kztp"_s);
        default:
            return {};
        }
    };
    const QStringList placed = QStringList{u"~ 1.00; 0.000; 0.000;0;1"_s} + RectangleLines();
    const auto A = ProfileCaller::Alone;
    const auto W = ProfileCaller::MainWindow;
    const auto D = ProfileCaller::SectionDialog;
    // One row per case: the inputs come first, and goOn through message are the expected results.
    const struct
    {
        const char *name;
        ProfileCaller mode;
        char fileName;
        bool keep;
        char dialog;
        bool goOn, modified;
        char written; // the file that holds the profile afterwards
        bool textReplaced, message;
    } cases[] = {
        {"OK writes the file", A, 'n', true, '-', true, false, 'n', false, false},
        {"No keeps nothing", W, 'n', false, '-', true, false, '-', false, false},
        {"OK without a name asks for one", A, '-', true, 'c', true, false, 'c', false, false},
        {"a cancelled name stops", W, '-', true, '0', false, true, '-', false, false},
        {"a failed write stops", A, 'u', true, '-', false, true, '-', false, true},
        {"mode 2 replaces ProfileText", D, 'n', true, '-', true, false, '-', true, false},
        {"mode 2, No", D, '-', false, '-', true, false, '-', false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file('n'));
        QFile::remove(file('c'));
        ProfileEditor editor(c.mode);
        ChangeRectangle(editor);
        editor.document.ProfileFileName = file(c.fileName);
        editor.exchange.ProfileText = placed;
        // The queued answer to the save question: true keeps the changes, false drops them.
        editor.host.KeepAnswers = {c.keep};
        if (c.dialog != '-') editor.host.SaveNames = {file(c.dialog)};

        EXPECT_EQ(editor.document.SaveIfModified(), c.goOn);
        // The question is asked exactly once in every case, including mode 2 without a file name.
        ASSERT_EQ(editor.host.Questions.size(), 1u);
        EXPECT_EQ(editor.host.Questions[0], u"Data table changed. remember the changes?");
        EXPECT_EQ(editor.host.SaveRequests.size(), c.dialog != '-' ? 1u : 0u);
        EXPECT_EQ(editor.document.ProfileModified, c.modified);
        EXPECT_EQ(editor.host.Messages.size(), c.message ? 1u : 0u);
        // Only the file named by written may exist. In the mode 2 case 'n' is named, yet neither
        // file is written, because the profile goes to ProfileText.
        for (const char key : {'n', 'c'})
            EXPECT_EQ(QFile::exists(file(key)), key == c.written) << key;
        if (c.written != '-') {
            EXPECT_EQ(ReadBytes(file(c.written)), RectangleBytes);
        }
        // A save under a chosen name adopts that name. In the third case the name starts empty and
        // ends as chosen.kztp; in every other case it stays as it was.
        EXPECT_EQ(editor.document.ProfileFileName, file(c.written != '-' ? c.written : c.fileName));
        // Only mode 2 with a Yes answer replaces ProfileText with the rectangle's lines; every
        // other case leaves placed in it.
        EXPECT_EQ(*editor.exchange.ProfileText, c.textReplaced ? RectangleLines() : placed);
    }
}

TEST(ProfileDocument, NoQuestionWithoutFragmentsOrChanges)
{
    // A fresh editor with no fragments is not asked about, even when marked as changed, and the
    // flag stays set.
    ProfileEditor editor;
    editor.document.ProfileModified = true;
    EXPECT_TRUE(editor.document.SaveIfModified());
    EXPECT_TRUE(editor.document.ProfileModified);

    ChangeRectangle(editor);
    editor.document.ProfileModified = false;
    EXPECT_TRUE(editor.document.SaveIfModified());
    EXPECT_TRUE(editor.host.Questions.empty());
}

TEST(ProfileDocument, NewAndOpenAskWhenAnyFragmentWasDrawn)
{
    // Cases say which of two fragments got a point; any drawn fragment makes New and Open ask.
    const struct
    {
        const char *name;
        bool secondDrawn, firstDrawn;
        bool asked;
    } cases[] = {
        {"nothing drawn", false, false, false},
        {"the first drawn", false, true, true},
        {"only the second drawn", true, false, true},
    };
    for (const bool open : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(open ? "open" : "new");
            ProfileEditor editor(ProfileCaller::SectionDialog);
            ProfileDocument &document = editor.document;
            // NewProfile gives one fragment and AddFragment a second; per the case names, an
            // AppendPointCopy after CommitFragmentEdit(i) draws in fragment i.
            ASSERT_TRUE(document.NewProfile());
            document.AddFragment();
            document.CommitFragmentEdit(0);
            if (c.firstDrawn) document.AppendPointCopy();
            document.CommitFragmentEdit(1);
            if (c.secondDrawn) document.AppendPointCopy();
            editor.exchange.ProfileText = QStringList{u"old"_s};
            editor.host.KeepAnswers = {true};
            editor.host.OpenNames = {QString()};

            EXPECT_EQ(open ? document.OpenProfile() : document.NewProfile(), !open);
            EXPECT_EQ(editor.host.Questions.size(), c.asked ? 1u : 0u);
            // A new profile's fragment is a change of its own.
            EXPECT_EQ(document.ProfileModified, !open);
            if (open) {
                // Kept changes are in ProfileText.
                EXPECT_EQ(editor.exchange.ProfileText->size(), c.asked ? 9 : 1);
                // The cancelled open leaves both fragments in place.
                EXPECT_EQ(document.Profile.FragmentCount(), 2);
            } else {
                // Kept changes stay in ProfileText; otherwise it is emptied.
                EXPECT_EQ(editor.exchange.ProfileText->size(), c.asked ? 9 : 0);
                // New replaces both fragments with the single fresh one.
                EXPECT_EQ(document.Profile.FragmentCount(), 1);
            }
        }
    }
}

TEST(ProfileDocument, NewStartsAFreshUnnamedProfile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"rect.kztp"_s);
    WriteBytes(file, RectangleBytes);
    ProfileEditor editor(ProfileCaller::MainWindow);
    ASSERT_TRUE(editor.document.OpenProfileFile(file));
    editor.document.SetBoxSize(u"300"_s, u"400"_s);
    editor.document.SetUnit(1);
    editor.host.KeepAnswers = {false};

    ASSERT_TRUE(editor.document.NewProfile());
    const ProfileDocument &document = editor.document;
    EXPECT_EQ(document.Profile.BMax, u"100");
    EXPECT_EQ(document.Profile.HMax, u"200");
    EXPECT_EQ(document.Profile.UnitIndex, 1);
    ASSERT_EQ(document.Profile.FragmentCount(), 1);
    EXPECT_EQ(document.Profile.FragmentTable[0],
              (std::vector<QString>{u"0"_s, u"-0"_s, u"0;0;0;5;5;1"_s}));
    EXPECT_EQ(Rows(document.Profile.PointTables[0]), QStringList{u"0;S;0;0;-;-"_s});
    EXPECT_FALSE(document.ThinWalledMode);
    EXPECT_TRUE(document.ProfileModified);
    // Not saved over the file that was open.
    EXPECT_TRUE(document.ProfileFileName.isEmpty());
    EXPECT_EQ(document.Caption, u"Profil");
    EXPECT_EQ(ReadBytes(file), RectangleBytes);
}

// A save that does not happen, and a question closed without an answer (Esc
// or its close button), stop the command that asked: the profile stays as
// it is, changed, and nothing is written.
TEST(ProfileDocument, NewAndOpenStopWhenTheSaveStopsOrTheQuestionIsClosed)
{
    // Each caller mode is tried with a cancelled save and with a closed question, for both Open
    // and New.
    for (const bool closed : {false, true}) {
        for (const ProfileCaller mode :
             {ProfileCaller::Alone, ProfileCaller::MainWindow, ProfileCaller::SectionDialog}) {
            // A save in mode 2 goes to ProfileText and cannot fail.
            if (!closed && mode == ProfileCaller::SectionDialog) continue;
            for (const bool open : {false, true}) {
                SCOPED_TRACE(open ? "open" : "new");
                SCOPED_TRACE(static_cast<int>(mode));
                SCOPED_TRACE(closed ? "question closed" : "save cancelled");
                QTemporaryDir folder;
                const QString file = folder.filePath(u"rect.kztp"_s);
                WriteBytes(file, RectangleBytes);
                ProfileEditor editor(mode);
                ASSERT_TRUE(editor.document.OpenProfileFile(file));
                ASSERT_TRUE(editor.document.SetBoxSize(u"300"_s, u"400"_s));
                const QStringList changed = editor.document.ProfileTextLines();
                // With no file name the save has to ask for one, and the empty SaveNames entry
                // cancels that dialog.
                editor.document.ProfileFileName.clear();
                editor.exchange.ProfileText = QStringList{u"kept"_s};
                if (closed) {
                    // KeepChanges::Cancel is the closed question; KeepAnswers takes it as well as
                    // plain true or false.
                    editor.host.KeepAnswers = {KeepChanges::Cancel};
                } else {
                    editor.host.KeepAnswers = {true};
                    editor.host.SaveNames = {QString()};
                }
                EXPECT_FALSE(open ? editor.document.OpenProfile() : editor.document.NewProfile());
                EXPECT_EQ(editor.host.Questions.size(), 1u);
                // Once the save stops, the open dialog is never shown.
                EXPECT_TRUE(editor.host.OpenRequests.empty());
                EXPECT_EQ(editor.host.SaveRequests.size(), closed ? 0u : 1u);
                EXPECT_EQ(editor.document.ProfileTextLines(), changed);
                EXPECT_TRUE(editor.document.ProfileModified);
                EXPECT_EQ(editor.exchange.ProfileText, QStringList{u"kept"_s});
                EXPECT_EQ(ReadBytes(file), RectangleBytes);
                // The folder holds only the original file, so no partial or other file was
                // written.
                EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"rect.kztp"_s});
            }
        }
    }
    // The close of the editor asks the same question.
    ProfileEditor editor(ProfileCaller::MainWindow);
    ChangeRectangle(editor);
    editor.host.KeepAnswers = {KeepChanges::Cancel, KeepChanges::Cancel};
    EXPECT_FALSE(editor.document.SaveIfModified());
    EXPECT_TRUE(editor.document.ProfileModified);
    EXPECT_EQ(editor.document.AskToKeepChanges(), SaveAnswer::Cancelled);
    EXPECT_EQ(editor.host.Questions.size(), 2u);
}

TEST(ProfileDocument, OpenAsksTheQuestionThenReadsTheChosenFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"channel.kztp"_s);
    QFile::copy(ProfileFolderOfSources() + u"/Channel_200x80.kztp"_s, file);
    ProfileEditor editor(ProfileCaller::MainWindow);
    ChangeRectangle(editor);
    editor.document.ProfileFileName = u"old.kztp"_s;
    editor.document.ProfileFolder = folder.path();
    editor.host.KeepAnswers = {false};
    editor.host.OpenNames = {file};

    ASSERT_TRUE(editor.document.OpenProfile());
    ASSERT_EQ(editor.host.OpenRequests.size(), 1u);
    // The open dialog is seeded with the current file name, ProfileFolder and the profile file
    // filter.
    EXPECT_EQ(editor.host.OpenRequests[0].FileName, u"old.kztp");
    EXPECT_EQ(editor.host.OpenRequests[0].Folder, folder.path());
    EXPECT_EQ(editor.host.OpenRequests[0].Filter, u"Profil File(*.kztp)");
    EXPECT_EQ(editor.document.ProfileFileName, file);
    EXPECT_TRUE(editor.document.ThinWalledMode);
    EXPECT_FALSE(editor.document.ProfileModified);

    // A cancelled dialog reads nothing; the change was not kept.
    editor.document.ProfileModified = true;
    editor.host.KeepAnswers = {false};
    editor.host.OpenNames = {QString()};
    EXPECT_FALSE(editor.document.OpenProfile());
    EXPECT_EQ(editor.document.ProfileFileName, file);
    EXPECT_FALSE(editor.document.ProfileModified);
}

TEST(ProfileDocument, SaveWritesUnderTheChosenName)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"saved.kztp"_s);
    ProfileEditor editor;
    ChangeRectangle(editor);
    // Two names are queued: the empty one cancels the first SaveProfile, and the second call saves
    // under file.
    editor.host.SaveNames = {QString(), file};
    EXPECT_FALSE(editor.document.SaveProfile());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(editor.document.ProfileFileName.isEmpty());
    EXPECT_TRUE(editor.document.ProfileModified);

    ASSERT_TRUE(editor.document.SaveProfile());
    ASSERT_EQ(editor.host.SaveRequests.size(), 2u);
    // Without a file name the save dialog proposes Profil_New with the suffix kztp.
    EXPECT_EQ(editor.host.SaveRequests[0].FileName, u"Profil_New");
    EXPECT_EQ(editor.host.SaveRequests[0].DefaultSuffix, u"kztp");
    EXPECT_EQ(ReadBytes(file), RectangleBytes);
    EXPECT_EQ(editor.document.ProfileFileName, file);
    EXPECT_FALSE(editor.document.ProfileModified);

    // A failed write keeps the old file and the old name.
    editor.document.ProfileModified = true;
    // A path in a missing folder makes the write fail; the name stays file, the flag stays set,
    // and one message is posted.
    editor.host.SaveNames = {folder.filePath(u"no folder/x.kztp"_s)};
    EXPECT_FALSE(editor.document.SaveProfile());
    EXPECT_EQ(editor.document.ProfileFileName, file);
    EXPECT_TRUE(editor.document.ProfileModified);
    ASSERT_EQ(editor.host.Messages.size(), 1u);
    EXPECT_TRUE(editor.host.Messages[0].first.contains(u"cannot be written"));
}

TEST(ProfileDocument, FragmentsAreDeletedRestoredAndWrittenWithoutGaps)
{
    ProfileEditor editor;
    ProfileDocument &document = editor.document;
    document.NewProfile();
    document.AddFragment();
    document.AddFragment();
    // Fragment 0 cannot be deleted, so it is refused both by CanDeleteFragment and by
    // DeleteFragment.
    EXPECT_FALSE(document.CanDeleteFragment(0));
    EXPECT_FALSE(document.DeleteFragment(0));
    ASSERT_TRUE(document.DeleteFragment(1));
    // A deleted fragment keeps its row, with x in its number field, and cannot be deleted twice.
    EXPECT_FALSE(document.DeleteFragment(1));
    EXPECT_EQ(document.Profile.FragmentTable[1][FragmentNumberField], u"x");
    const QStringList lines = document.ProfileTextLines();
    // The written lines number the two remaining fragments 1 and 2, so the gap left by the deleted
    // one disappears.
    EXPECT_EQ(lines.filter(u"Fr-"_s).filter(QRegularExpression(u"^Fr-\\d"_s)),
              (QStringList{u"Fr-1--0;0;0;0;5;5;1"_s, u"Fr-2--0;0;0;0;5;5;1"_s}));

    // Restoring gives the fragment back its number 2; a second restore is refused.
    ASSERT_TRUE(document.RestoreFragment(1));
    EXPECT_EQ(document.Profile.FragmentTable[1][FragmentNumberField], u"2");
    EXPECT_FALSE(document.RestoreFragment(1));
}

TEST(ProfileDocument, KindAndSymmetryOfTheCurrentFragment)
{
    ProfileEditor editor;
    ProfileDocument &document = editor.document;
    document.NewProfile();
    document.CommitFragmentEdit(0);
    document.ProfileModified = false;
    EXPECT_TRUE(document.ApplyFragmentKind(u'M'));
    EXPECT_EQ(document.Profile.FragmentTable[0][FragmentCodeField], u"M0");
    EXPECT_TRUE(document.ProfileModified);

    document.ProfileModified = false;
    EXPECT_TRUE(document.SetFragmentSymmetry(3));
    EXPECT_EQ(document.Profile.FragmentTable[0][FragmentCodeField], u"M3");
    EXPECT_TRUE(document.ProfileModified);
    document.ProfileModified = false;
    // Setting the symmetry the fragment already has returns false and leaves the flag clear; 5 is
    // refused.
    EXPECT_FALSE(document.SetFragmentSymmetry(3));
    EXPECT_FALSE(document.ProfileModified);
    EXPECT_FALSE(document.SetFragmentSymmetry(5));

    // A new kind keeps the symmetry: u3.
    EXPECT_TRUE(document.ApplyFragmentKind(u'u'));
    EXPECT_EQ(document.Profile.FragmentTable[0][FragmentCodeField], u"u3");

    // Thin-walled: the profile's only fragment, symmetry 0, for good.
    EXPECT_TRUE(document.ApplyFragmentKind(u'L'));
    EXPECT_EQ(document.Profile.FragmentTable[0][FragmentCodeField], u"L0");
    EXPECT_TRUE(document.ThinWalledMode);
    EXPECT_FALSE(document.ApplyFragmentKind(u'M'));
    EXPECT_FALSE(document.SetFragmentSymmetry(1));
    EXPECT_EQ(document.Profile.FragmentTable[0][FragmentCodeField], u"L0");

    document.NewProfile();
    document.AddFragment();
    document.CommitFragmentEdit(0);
    // With two fragments, the thin-walled kind L is refused.
    EXPECT_FALSE(document.ApplyFragmentKind(u'L'));
    EXPECT_FALSE(document.ThinWalledMode);
}

TEST(ProfileDocument, BoxSizeTakesWholeNumbersOnly)
{
    ProfileEditor editor;
    ChangeRectangle(editor);
    editor.document.ProfileModified = false;
    // Zero, empty, negative, decimal and non-numeric values are refused on either side; the box
    // and the flag stay as they were.
    for (const char *bad : {"0", "", "-5", "1.5", "abc"}) {
        EXPECT_FALSE(editor.document.SetBoxSize(QString::fromLatin1(bad), u"10"_s)) << bad;
        EXPECT_FALSE(editor.document.SetBoxSize(u"10"_s, QString::fromLatin1(bad))) << bad;
    }
    EXPECT_EQ(editor.document.Profile.BMax, u"100");
    EXPECT_FALSE(editor.document.ProfileModified);
    // The values the box already has return true but do not mark the profile as changed.
    EXPECT_TRUE(editor.document.SetBoxSize(u"100"_s, u"200"_s));
    EXPECT_FALSE(editor.document.ProfileModified);
    EXPECT_TRUE(editor.document.SetBoxSize(u"150"_s, u"1"_s));
    // The first written line carries the new values in call order, 150x1.
    EXPECT_EQ(editor.document.ProfileTextLines()[0], u"&-HxB 150x1;3");
    EXPECT_TRUE(editor.document.ProfileModified);
}

TEST(ProfileDocument, MessagesFollowTheLanguage)
{
    const struct
    {
        int language;
        TextId message;
        QString text;
    } cases[] = {
        {1, TextId::ReturnPointMessage, u"Der Rückgabepunkt kann nicht entfernt werden."_s},
        {1, TextId::TableChangedMessage, u"Datentabelle geändert. Die Änderungen übernehmen?"_s},
        {1, TextId::ClosedAreasMessage,
         u"Das Vorhandensein geschlossener Bereiche deaktiviert die Bestimmung des "
         "Torsionszentrums."_s},
        {2, TextId::CorrectTableMessage, u"Correcting the table."_s},
        {3, TextId::TypeNotRecommendedMessage, u"Тип не рекомендуется."_s},
        {3, TextId::SectionCalculationCaption, u"Рассяёт сечения."_s},
        {-1, TextId::ProfileNotCalculatedMessage, u"Profile not calculated."_s},
    };
    // Index 1 gives German, 2 English and 3 Russian texts; -1 gets the English text.
    for (const auto &c : cases)
        EXPECT_EQ(LanguageText(c.language, c.message), c.text);
}

} // namespace
