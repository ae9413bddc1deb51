// Reading and writing profile text: line for line, all or nothing.
#include "LanguageTexts.h"
#include "ProfileTextFormat.h"
#include "support/ProfileEditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Parses lines in English with the default number locale and fails the calling test, showing the
// problem text, if the reader refuses them.
ProfileContent Read(const QStringList &lines)
{
    ProfileReading reading;
    // A result that tests true carries the refusal (Problem and Line); one that tests false means
    // the text was read.
    const auto problem = ReadProfileText(lines, NumberLocale{}, reading, LanguageEnglish);
    EXPECT_FALSE(problem) << (problem ? problem->Problem.toStdString() : std::string());
    return reading.Content;
}

// Each of the three .kztp files among the sources must come back byte for byte. The check covers
// the editor's own lines with a final newline, two saves over the same copy, and a save after
// reopening that copy. A drift would show on the second pass.
TEST(ProfileText, HandWrittenProfilesAreWrittenBackByteForByteTwice)
{
    QTemporaryDir folder;
    const QDir sources(ProfileFolderOfSources());
    const QStringList names = sources.entryList({QStringLiteral("*.kztp")}, QDir::Files);
    ASSERT_EQ(names.size(), 3);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray original = ReadBytes(sources.filePath(name));
        ProfileEditor editor;
        ASSERT_TRUE(editor.document.OpenProfileFile(sources.filePath(name)));
        // ProfileTextLines is the writer's output, so this compares the written text with the
        // file's bytes, final newline included.
        EXPECT_EQ(editor.document.ProfileTextLines().join(u'\n').toUtf8() + '\n', original);

        const QString copy = folder.filePath(name);
        editor.document.ProfileFileName = copy;
        // SaveProfileText reports a failure as a value that tests true, so false means the copy
        // was written.
        ASSERT_FALSE(editor.document.SaveProfileText(true, copy));
        EXPECT_EQ(ReadBytes(copy), original);
        ASSERT_FALSE(editor.document.SaveProfileText(true, copy));
        EXPECT_EQ(ReadBytes(copy), original);

        ProfileEditor again;
        ASSERT_TRUE(again.document.OpenProfileFile(copy));
        again.document.ProfileFileName = copy;
        ASSERT_FALSE(again.document.SaveProfileText(true, copy));
        EXPECT_EQ(ReadBytes(copy), original);
    }
}

// The header "&-HxB 100x200;3" fills BMax, HMax and UnitIndex. The fragment header
// "Fr-1-M0;0;0;0;5;5;1" becomes the row {number, code, remaining fields}. Writing the content
// gives back the same lines.
TEST(ProfileText, TheRectangleExampleReadsIntoItsTablesAndBack)
{
    const ProfileContent content = Read(RectangleLines());
    EXPECT_EQ(content.BMax, u"100");
    EXPECT_EQ(content.HMax, u"200");
    EXPECT_EQ(content.UnitIndex, 3);
    ASSERT_EQ(content.FragmentCount(), 1);
    EXPECT_EQ(content.FragmentTable[0], (std::vector<QString>{u"1"_s, u"M0"_s, u"0;0;0;5;5;1"_s}));
    EXPECT_EQ(Rows(content.PointTables[0]),
              (QStringList{u"0;S;0;0;-;-"_s, u"1;G;60;0;-;-"_s, u"2;G;60;100;-;-"_s,
                           u"3;G;0;100;-;-"_s, u"4;G;0;0;-;-"_s}));
    EXPECT_EQ(WriteProfileText(content, NumberLocale{}), RectangleLines());
}

TEST(ProfileText, LineEndsMarksAndPlacementLinesReadAsWithoutThem)
{
    // The plain form every variant must read as: the rectangle lines, each ending in a line feed.
    const QByteArray plain = RectangleLines().join(u'\n').toUtf8() + '\n';
    QByteArray crlf = plain;
    crlf.replace("\n", "\r\n");
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", crlf},
        {"byte-order mark", "\xEF\xBB\xBF" + plain},
        {"blank trailing lines", plain + "\n\n  \r\n"},
        {"placement line 0", "~ 12.50;-3.000; 4.000;0;1\n" + plain},
        {"all of them", "\xEF\xBB\xBF~ 0.00; 0.000; 0.000;0;1\r\n" + crlf + "\r\n\r\n"},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.filePath(QStringLiteral("variant.kztp"));
        WriteBytes(file, c.bytes);
        ProfileEditor editor;
        ASSERT_TRUE(editor.document.OpenProfileFile(file));
        // All variants yield the same written lines, and none of them raises a message.
        EXPECT_EQ(editor.document.ProfileTextLines(), RectangleLines());
        EXPECT_TRUE(editor.host.Messages.empty());
    }
}

// A fragment whose number field is "x" counts as deleted. The writer leaves it out and numbers the
// rest in order, so the third fragment is written as Fr-2. A default ProfileContent writes the
// header "&-HxB 100x200;3".
TEST(ProfileText, TheWriterSkipsDeletedFragmentsAndNumbersTheRest)
{
    ProfileContent content;
    for (const char *code : {"M0", "u1", "M2"}) {
        content.FragmentTable.push_back({u"1"_s, QString::fromLatin1(code), u"0;0;0;5;5;1"_s});
        // Each fragment gets a single start point, the least a fragment may hold.
        content.PointTables.push_back(Points({"0;S;1;2;-;-"}));
    }
    content.FragmentTable[1][0] = u"x"_s;
    EXPECT_EQ(
        WriteProfileText(content, NumberLocale{}),
        (QStringList{u"&-HxB 100x200;3"_s, u"Fr-1-M0;0;0;0;5;5;1"_s, u"0;S;1;2;-;-"_s, u"Fr-end"_s,
                     u"Fr-2-M2;0;0;0;5;5;1"_s, u"0;S;1;2;-;-"_s, u"Fr-end"_s, u"** Pr-end **"_s}));
}

// The writer leaves out deleted points and renumbers what follows. A reference behind a deleted
// row drops by one (return 3 to 2, closure 2 to 1), and an earlier one is kept. A massive
// fragment's S X is a coordinate and is never changed.
TEST(ProfileText, ReferencesFollowTheirPointsPastDeletedPoints)
{
    const struct
    {
        const char *name;
        const char *code;
        f_VS points;
        QStringList written;
    } cases[] = {
        {"return point behind the deleted point",
         "L0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;1", "x;G;5;10;-;1", "3;G;10;10;-;1", "4;O;3;-;-;0"}),
         {u"0;S;0;0;-;-"_s, u"1;G;0;10;-;1"_s, u"2;G;10;10;-;1"_s, u"3;O;2;-;-;0"_s}},
        {"an earlier reference is kept",
         "L0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;1", "x;G;5;10;-;1", "3;G;10;10;-;1", "4;O;1;-;-;0"}),
         {u"0;S;0;0;-;-"_s, u"1;G;0;10;-;1"_s, u"2;G;10;10;-;1"_s, u"3;O;1;-;-;0"_s}},
        {"closure point of a thin-walled fragment",
         "L0",
         Points({"0;S;0;0;-;-", "x;G;0;5;-;1", "2;G;0;10;-;1", "3;G;10;10;-;1", "4;S;2;-;-;1"}),
         {u"0;S;0;0;-;-"_s, u"1;G;0;10;-;1"_s, u"2;G;10;10;-;1"_s, u"3;S;1;-;-;1"_s}},
        {"a massive fragment's X is a coordinate",
         "M0",
         Points({"0;S;0;0;-;-", "x;G;0;5;-;-", "2;G;3;10;-;-", "3;S;3;3;-;-"}),
         {u"0;S;0;0;-;-"_s, u"1;G;3;10;-;-"_s, u"2;S;3;3;-;-"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // OneFragment builds content with the given fragment code and point table.
        const ProfileContent content = OneFragment(QString::fromLatin1(c.code), c.points);
        const QStringList lines = WriteProfileText(content, NumberLocale{});
        // Drops the profile header and fragment header in front and Fr-end and the end line
        // behind, leaving the point lines.
        EXPECT_EQ(lines.mid(2, lines.size() - 4), c.written);
        // The tables keep their row references, so a second save is the same.
        EXPECT_EQ(Rows(content.PointTables[0]), Rows(c.points));
        EXPECT_EQ(WriteProfileText(content, NumberLocale{}), lines);
    }
}

// Each case starts from a 70x80;1 box with ThinWalled true, so the checks show what the reader
// overwrites. A short line repeats its last field, and fields beyond the sixth are dropped. Unit
// -1 is stored as 3. Decimal commas become points, and points are numbered by row, not by the
// file. A text without header keeps the box.
TEST(ProfileText, ReaderCases)
{
    ProfileContent base;
    base.BMax = u"70"_s;
    base.HMax = u"80"_s;
    base.UnitIndex = 1;
    const struct
    {
        const char *name;
        QStringList lines;
        // Written as "BMax x HMax ; unit" after reading, to compare all three at once.
        QString box;        // B max x H max ; unit
        QStringList points; // of the last fragment
        // ThinWalled after reading, taken from the last fragment header read: L0 gives true, M0
        // and u2 false.
        bool thinWalled;
    } cases[] = {
        {"short point line repeats its last field",
         {u"&-HxB 100x200;3"_s, u"Fr-1-M0;0;0;0;5;5;1"_s, u"0;S;0"_s, u"Fr-end"_s},
         u"100x200;3"_s,
         {u"0;S;0;0;0;0"_s},
         false},
        {"fields after the sixth are ignored",
         {u"Fr-1-M0;0;0;0;5;5;1"_s, u"0;S;1;2;-;-;7;8"_s},
         u"70x80;1"_s,
         {u"0;S;1;2;-;-"_s},
         false},
        {"unit -1 is millimetres",
         {u"&-HxB 100x200;-1"_s, u"Fr-1-M0;0;0;0;5;5;1"_s, u"0;S;0;0;-;-"_s},
         u"100x200;3"_s,
         {u"0;S;0;0;-;-"_s},
         false},
        {"comma decimals are normalised, points numbered by row",
         {u"&-HxB 100x200;2"_s, u"Fr-1-M0;0;0;0;5;5;1"_s, u"7;S;0,5;0;-;-"_s, u"7;G;1;2,25;-;-"_s},
         u"100x200;2"_s,
         {u"0;S;0.5;0;-;-"_s, u"1;G;1;2.25;-;-"_s},
         false},
        {"thin-walled follows the last fragment header",
         {u"Fr-1-M0;0;0;0;5;5;1"_s, u"0;S;0;0;-;-"_s, u"Fr-end"_s, u"Fr-2-L0;0;0;0;5;5;1"_s,
          u"0;S;0;0;-;-"_s, u"1;G;0;10;-;2"_s, u"2;O;0;-;-;0"_s, u"Fr-end"_s},
         u"70x80;1"_s,
         {u"0;S;0;0;-;-"_s, u"1;G;0;10;-;2"_s, u"2;O;0;-;-;0"_s},
         true},
        {"lines outside fragments are passed over",
         {u"~ 0.00; 0.000; 0.000;0;1"_s, u"anything"_s, u"Fr-1-u2;0;0;0;5;5;1"_s, u"0;S;0;0;-;-"_s,
          u"Fr-end"_s, u"1;G;9;9;-;-"_s, u"** Pr-end **"_s},
         u"70x80;1"_s,
         {u"0;S;0;0;-;-"_s},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileReading reading;
        reading.Content = base;
        reading.ThinWalled = true;
        // Every case here must be read without a refusal.
        ASSERT_FALSE(ReadProfileText(c.lines, NumberLocale{}, reading, LanguageEnglish));
        const ProfileContent &content = reading.Content;
        EXPECT_EQ(content.BMax + u'x' + content.HMax + u';' + QString::number(content.UnitIndex),
                  c.box);
        ASSERT_FALSE(reading.Content.PointTables.empty());
        EXPECT_EQ(Rows(reading.Content.PointTables.back()), c.points);
        EXPECT_EQ(reading.ThinWalled, c.thinWalled);
    }
}

// An empty list keeps the fragments and header values as they are, including the BMax edited to
// 300. It appends one fragment, code "-0" with a single start point, and marks the profile
// modified. LoadProfileFromList returns false on success.
TEST(ProfileText, AnEmptyListAppendsOneNewFragmentToTheTablesAsTheyAre)
{
    ProfileEditor editor;
    ASSERT_FALSE(editor.document.LoadProfileFromList(RectangleLines()));
    editor.document.Profile.BMax = u"300"_s;
    ASSERT_FALSE(editor.document.LoadProfileFromList({}));
    const ProfileContent &profile = editor.document.Profile;
    ASSERT_EQ(profile.FragmentCount(), 2);
    EXPECT_EQ(profile.FragmentTable[0][1], u"M0");
    EXPECT_EQ(profile.FragmentTable[1], (std::vector<QString>{u"1"_s, u"-0"_s, u"0;0;0;5;5;1"_s}));
    EXPECT_EQ(Rows(profile.PointTables[1]), QStringList{u"0;S;0;0;-;-"_s});
    EXPECT_EQ(Rows(profile.PointTables[0]).size(), 5);
    EXPECT_EQ(profile.BMax, u"300");
    EXPECT_TRUE(editor.document.ProfileModified);
}

// A non-empty text without any fragment replaces the loaded profile with one new "-0" fragment.
// The count stays 1 instead of growing to 2, unlike the empty list above.
TEST(ProfileText, ATextWithoutFragmentsLoadsAsOneNewFragment)
{
    for (const QStringList &lines :
         {QStringList{u"&-HxB 50x60;2"_s, u"** Pr-end **"_s}, QStringList{u""_s}}) {
        ProfileEditor editor;
        ASSERT_FALSE(editor.document.LoadProfileFromList(RectangleLines()));
        ASSERT_FALSE(editor.document.LoadProfileFromList(lines));
        ASSERT_EQ(editor.document.Profile.FragmentCount(), 1);
        EXPECT_EQ(editor.document.Profile.FragmentTable[0][1], u"-0");
        EXPECT_EQ(Rows(editor.document.Profile.PointTables[0]), QStringList{u"0;S;0;0;-;-"_s});
    }
}

struct MalformedText
{
    const char *name;
    QStringList lines;
    // The line the reader must name, counted from 1.
    int line;
};

// One text per refusal: what later code divides by or indexes with.
std::vector<MalformedText> MalformedTexts()
{
    // A valid header, two fragment headers (massive and thin-walled) and a valid start point, so
    // each case breaks only one rule.
    const QString header = u"&-HxB 100x200;3"_s;
    const QString fragment = u"Fr-1-M0;0;0;0;5;5;1"_s;
    const QString thin = u"Fr-1-L0;0;0;0;5;5;1"_s;
    const QString start = u"0;S;0;0;-;-"_s;
    // A fragment without points is reported at its header line, a numbering fault at the header
    // that breaks the order 1, 2, ..., and a point fault at that point's line.
    return {
        {"B max zero", {u"&-HxB 0x200;3"_s, fragment, start}, 1},
        {"B max not a number", {u"&-HxB ax200;3"_s, fragment, start}, 1},
        {"H max not whole", {u"&-HxB 100x20.5;3"_s, fragment, start}, 1},
        {"header without x", {u"&-HxB 100;3"_s, fragment, start}, 1},
        {"header without unit", {u"&-HxB 100x200"_s, fragment, start}, 1},
        {"unit not whole", {u"&-HxB 100x200;mm"_s, fragment, start}, 1},
        {"unit above 3", {u"&-HxB 100x200;4"_s, fragment, start}, 1},
        {"unknown kind", {header, u"Fr-1-Q0;0;0;0;5;5;1"_s, start}, 2},
        {"symmetry digit 5", {header, u"Fr-1-M5;0;0;0;5;5;1"_s, start}, 2},
        {"code of one letter", {header, u"Fr-1-M;0;0;0;5;5;1"_s, start}, 2},
        {"fragment without points", {header, fragment, u"Fr-end"_s}, 2},
        {"fragment without points at the end", {header, fragment}, 2},
        {"fragment without points before the next",
         {header, fragment, u"Fr-2-M0;0;0;0;5;5;1"_s, start},
         2},
        {"fragment not starting with S", {header, fragment, u"0;G;0;0;-;-"_s}, 3},
        {"X not a number", {header, fragment, start, u"1;G;abc;0;-;-"_s}, 4},
        {"X a dash", {header, fragment, start, u"1;G;-;0;-;-"_s}, 4},
        {"return point X not whole", {header, thin, start, u"1;O;1.5;-;-;0"_s}, 4},
        {"return point X negative", {header, thin, start, u"1;O;-1;-;-;0"_s}, 4},
        {"closure X not a point number", {header, thin, start, u"1;S;a;-;-;2"_s}, 4},
        {"Y not a number", {header, fragment, start, u"1;G;5;y;-;-"_s}, 4},
        {"f not a number", {header, fragment, start, u"1;D;0;0;1e;-"_s}, 4},
        {"t not a number", {header, thin, start, u"1;G;0;5;-;?"_s}, 4},
        {"fragment 2 first", {header, u"Fr-2-M0;0;0;0;5;5;1"_s, start}, 2},
        {"fragment 12 where 1 is expected", {header, u"Fr-12-M0;0;0;0;5;5;1"_s, start}, 2},
        {"fragment 1 twice",
         {header, fragment, start, u"Fr-end"_s, u"Fr-1-M0;0;0;0;5;5;1"_s, start},
         5},
        {"not a fragment header", {header, fragment, start, u"Fr-end-"_s}, 4},
    };
}

// A refused text must change nothing in the editor: lines, file name, caption, exchanged text and
// modified flag. This holds whether the text comes from a list or from a file, and the file on
// disk is not rewritten.
TEST(ProfileText, MalformedTextsAreRefusedWithTheirLineAndChangeNothing)
{
    const std::vector<MalformedText> cases = MalformedTexts();
    QTemporaryDir folder;
    const QString file = folder.filePath(u"bad.kztp"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileEditor editor;
        editor.document.ProfileFileName = u"kept.kztp"_s;
        editor.document.Caption = u"Profil - kept.kztp"_s;
        editor.exchange.ProfileText = QStringList{u"kept"_s};
        ASSERT_FALSE(editor.document.LoadProfileFromList(RectangleLines()));
        // Set true so that a refusal visibly does not clear it.
        editor.document.ProfileModified = true;
        const QStringList before = editor.document.ProfileTextLines();

        ProfileReading reading;
        const auto problem = ReadProfileText(c.lines, NumberLocale{}, reading, LanguageEnglish);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->Line, c.line) << problem->Problem.toStdString();
        // LoadProfileFromList returns a value that tests true when it refuses the text.
        ASSERT_TRUE(editor.document.LoadProfileFromList(c.lines));

        const QByteArray bytes = c.lines.join(u'\n').toUtf8() + '\n';
        WriteBytes(file, bytes);
        EXPECT_FALSE(editor.document.OpenProfileFile(file));
        ASSERT_EQ(editor.host.Messages.size(), 1u);
        const QString message = editor.host.Messages[0].first;
        EXPECT_TRUE(message.startsWith(file + u", line "_s + QString::number(c.line) + u": "_s))
            << message.toStdString();

        EXPECT_EQ(editor.document.ProfileTextLines(), before);
        EXPECT_EQ(editor.document.ProfileFileName, u"kept.kztp");
        EXPECT_EQ(editor.document.Caption, u"Profil - kept.kztp");
        EXPECT_EQ(editor.exchange.ProfileText, QStringList{u"kept"_s});
        EXPECT_TRUE(editor.document.ProfileModified);
        // A refused open leaves the file's bytes as they were written.
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

// True if any character lies in the Unicode Cyrillic block, U+0400 to U+04FF.
bool HasCyrillic(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Every refusal in the user's language, the line it names included.
TEST(ProfileText, MalformedTextsAreRefusedInTheUsersLanguage)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"bad.kztp"_s);
    for (const MalformedText &c : MalformedTexts()) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.lines.join(u'\n').toUtf8() + '\n');
        // Indexed directly by the language constants, so it is sized to hold each of them.
        QString said[4];
        for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
            ProfileEditor editor;
            // Only the interface language differs between the three opens of the same file.
            editor.document.UiLanguage = language;
            EXPECT_FALSE(editor.document.OpenProfileFile(file));
            ASSERT_EQ(editor.host.Messages.size(), 1u);
            said[language] = editor.host.Messages[0].first;
        }
        const QString line = QString::number(c.line);
        EXPECT_TRUE(said[LanguageGerman].startsWith(file + u", Zeile "_s + line + u": "_s))
            << said[LanguageGerman].toStdString();
        EXPECT_TRUE(said[LanguageRussian].startsWith(file + u", строка "_s + line + u": "_s))
            << said[LanguageRussian].toStdString();
        // The problem, after the file and the line.
        const auto problem = [&file](const QString &message) {
            return message.mid(file.size()).section(u": "_s, 1, -1);
        };
        // The problem itself must be translated, not only the "line" prefix.
        EXPECT_NE(problem(said[LanguageGerman]), problem(said[LanguageEnglish]));
        EXPECT_TRUE(HasCyrillic(problem(said[LanguageRussian])))
            << said[LanguageRussian].toStdString();
    }
}

// The refusals a user met, word for word: a point that is no number, and a
// file over the size the program reads.
TEST(ProfileText, RefusalsReadInGermanEnglishAndRussian)
{
    QTemporaryDir folder;
    const QString point = folder.filePath(u"point.kztp"_s);
    WriteBytes(point, "&-HxB 100x200;3\nFr-1-M0;0;0;0;5;5;1\n0;S;0;0;-;-\n1;G;5;y;-;-\n");
    const QString huge = folder.filePath(u"huge.kztp"_s);
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // (32 << 20) + 1 = 33,554,433 bytes, one more than the 33,554,432 the message names; the
        // file holds zero bytes only.
        ASSERT_TRUE(file.resize((qint64{32} << 20) + 1));
    }
    const struct
    {
        QString file;
        int language;
        QString message;
    } cases[] = {
        {point, LanguageGerman,
         point + u", Zeile 4: Punkt 1: Y \"y\" ist weder eine Zahl noch \"-\""_s},
        {point, LanguageEnglish,
         point + u", line 4: point 1: Y \"y\" is neither a number nor \"-\""_s},
        {point, LanguageRussian,
         point + u", строка 4: точка 1: Y \"y\" не является ни числом, ни \"-\""_s},
        {huge, LanguageGerman,
         huge + u": die Datei kann nicht gelesen werden: sie enthält mehr als 33554432 Bytes, "
                u"mehr als das Programm liest"_s},
        {huge, LanguageEnglish,
         huge + u": the file cannot be read: it holds more than 33554432 bytes, the most the "
                u"program reads"_s},
        {huge, LanguageRussian,
         huge + u": файл не читается: в нём больше 33554432 байт, больше, чем читает программа"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ProfileEditor editor;
        editor.document.UiLanguage = c.language;
        EXPECT_FALSE(editor.document.OpenProfileFile(c.file));
        ASSERT_EQ(editor.host.Messages.size(), 1u);
        // The whole text is compared. The size refusal names no line, only the file.
        EXPECT_EQ(editor.host.Messages[0].first, c.message);
    }
}

// A file that cannot be opened leaves the loaded rectangle and the empty file name. The exchanged
// profile text stays unset.
TEST(ProfileText, AFileThatCannotBeReadChangesNothing)
{
    ProfileEditor editor;
    ASSERT_FALSE(editor.document.LoadProfileFromList(RectangleLines()));
    // The folder does not exist, so the open itself fails before any reading.
    const QString missing = QDir::temp().filePath(u"no such folder/none.kztp"_s);
    EXPECT_FALSE(editor.document.OpenProfileFile(missing));
    ASSERT_EQ(editor.host.Messages.size(), 1u);
    EXPECT_TRUE(
        editor.host.Messages[0].first.startsWith(missing + u": the file cannot be opened"_s));
    EXPECT_EQ(editor.document.ProfileTextLines(), RectangleLines());
    EXPECT_TRUE(editor.document.ProfileFileName.isEmpty());
    EXPECT_FALSE(editor.exchange.ProfileText);
}

// A successful open sets the file name and the caption "Profil - <path>", and returns to fragment
// 0. It clears the modified flag. The exchanged profile text keeps the placement line but not the
// trailing blank line.
TEST(ProfileText, OpeningCommitsNameCaptionAndProfileText)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"rect.kztp"_s);
    WriteBytes(file, "~ 1.00; 0.000; 0.000;0;1\n" + RectangleLines().join(u'\n').toUtf8() + "\n\n");
    ProfileEditor editor;
    // Preset to 3 so that the reset to 0 by opening is visible.
    editor.document.CurrentFragment = 3;
    ASSERT_TRUE(editor.document.OpenProfileFile(file));
    EXPECT_EQ(editor.document.ProfileFileName, file);
    EXPECT_EQ(editor.document.Caption, u"Profil - "_s + file);
    EXPECT_EQ(editor.document.CurrentFragment, 0);
    EXPECT_FALSE(editor.document.ProfileModified);
    ASSERT_TRUE(editor.exchange.ProfileText);
    EXPECT_EQ(*editor.exchange.ProfileText,
              QStringList{u"~ 1.00; 0.000; 0.000;0;1"_s} + RectangleLines());
}

} // namespace
