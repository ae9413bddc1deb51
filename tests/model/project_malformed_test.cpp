// Files that cannot be read: each is reported with its file, line and
// problem, and the open project, its file name and the file stay as they were.
#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectFile.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Frame = QStringLiteral("R;50;340;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
const QString Member = QStringLiteral("E1;0;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
const QString Member1 = QStringLiteral("E1;2;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
const QString Geometry = QStringLiteral("0;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;");
const QString Values = QStringLiteral("0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;");
const QString Compliances =
    QStringLiteral("1.000e-08;1.000e-08;1.000e-08;1.000e-09;1.000e-09;1.000e-09;"
                   "1.000e-08;1.000e-08;1.000e-08;1.000e-09;1.000e-09;1.000e-09;");

// A joint line is "*1;L;" followed by two points of three fields each (member, "L= ..." and "F=
// ..."), then the compliances. Point A is fields 2 to 4 and point B is fields 5 to 7, which is the
// layout the swapping lambda in the portal test relies on.
QString JointLine(const QString &pointA, const QString &pointB, const QString &compliances)
{
    return QStringLiteral("*1;L;") + pointA + u';' + pointB + u';' + compliances;
}

// The joint cases change one of these points, or one compliance, at a time, so each refusal comes
// from a single field.
const QString PointA = QStringLiteral("0;L= 2.000e+00;F= 0.000e+00");
const QString PointB = QStringLiteral("1;L= 0.000e+00;F= 0.000e+00");

// A two-member frame around one bad line.
QStringList FrameWith(const QStringList &member0Extra, const QStringList &member1Extra = {})
{
    return QStringList{Frame, "#", Member, Geometry, Values} + member0Extra +
           QStringList{"#", Member1, Geometry, Values} + member1Extra + QStringList{"#0"};
}

// One unreadable file and the report the reader must give for it.
struct Malformed
{
    // Shown through SCOPED_TRACE, so a failure names the case.
    const char *what;
    // Written to disk byte for byte; after each attempt to read it, the file must still hold
    // exactly these bytes.
    QByteArray content;
    // Expected line of the report, counted from 1; 0 means the problem concerns the whole file,
    // such as an empty file.
    int line;
    const char *problem; // part of the message
};

std::vector<Malformed> MalformedFiles()
{
    return {
        {"empty file", "", 0, "empty"},
        {"only blank lines", "\n  \r\n\n", 0, "empty"},
        {"nothing but the final flag", "#0\n", 0, "no member"},
        {"frame view record cut off", Lines({"R;50;340;100;", "#", Member, Geometry, "#0"}), 1,
         "frame line holds 4 fields"},
        {"origin not a number", Lines({"R;50;x;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", "#0"}), 1,
         "\"x\""},
        {"member line cut off", Lines({"E300;300;100;90;0;0", Geometry, Values, "#0"}), 1,
         "fields instead of 23"},
        {"drawing plane 7",
         Lines({"E7;0;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", Geometry, Values, "#0"}),
         1, "plane"},
        {"ring field not a number",
         Lines({"E300;300;100;90;0;x;0;0;0;0;0;0;0;0;0;0;0;0;0;", Geometry, "#0"}), 1, "ring"},
        {"frequency not a number",
         Lines({"E300;300;100;90;1e;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", Geometry, "#0"}), 1, "\"1e\""},
        {"block without a member line", Lines(FrameWith({}).replaceInStrings(Member1, "K  x")), 7,
         "no member line"},
        {"record before the geometry record", Lines({Member, Values, Geometry, "#0"}), 2,
         "before the geometry record"},
        {"profile line before any section", Lines({Member, "~0;0;", Geometry, "#0"}), 2,
         "profile line"},
        {"profile references before any section", Lines({Member, "p>a.kztp", Geometry, "#0"}), 2,
         "before the first section"},
        {"text that is no record", Lines({Member, Geometry, "hello", "#0"}), 3,
         "not a line of a member"},
        {"geometry record cut off", Lines({Member, "0;0;2;0;0;", "#0"}), 2, "cut off"},
        {"length not a number", Lines({Member, "0;0;2m;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;", "#0"}),
         2, "\"2m\""},
        {"arc angle not a number",
         Lines({Member, "0;1;1;0;0;0;9O;4;7850;2.1e11;8.1e10;0;0;", "#0"}), 2, "\"9O\""},
        {"torsion factor not a number",
         Lines({Member, Geometry, "0;J;0,01;0;2e-5;3e-5;0;0;0;0;one;", "#0"}), 3, "\"one\""},
        {"section values cut off", Lines({Member, Geometry, "0;J;0,01;0;2e-5", "#0"}), 3,
         "cut off"},
        {"old profile record cut off", Lines({Member, Geometry, "0;s;13;1;2;3;", "#0"}), 3,
         "fewer than 16 fields"},
        {"old profile code not a number",
         Lines({Member, Geometry, "0;s;x;0;0;0;0;0;0;0;0;0;0;0;0;0;", "#0"}), 3, "\"x\""},
        {"joint line cut off", Lines(FrameWith({"*1;L;0;L= 2.000e+00;F= 0.000e+00;1;L= 0"})), 6,
         "joint line ends"},
        {"compliance not a number",
         Lines(FrameWith({JointLine(PointA, PointB, Compliances).replace("1.000e-09", "1.0e-9x")})),
         6, "\"1.0e-9x\""},
        {"joint member not an integer",
         Lines(FrameWith({JointLine("0,5;L= 2.000e+00;F= 0.000e+00", PointB, Compliances)})), 6,
         "\"0,5\""},
        {"joint to a member that does not exist",
         Lines(FrameWith({JointLine(PointA, "5;L= 0.000e+00;F= 0.000e+00", Compliances)})), 6,
         "member 5"},
        {"joint beyond the end of its member",
         Lines(FrameWith({JointLine("0;L= 2.500e+00;F= 0.000e+00", PointB, Compliances)})), 6,
         "outside member 0"},
        {"joint to its own member",
         Lines(FrameWith({JointLine(PointA, "0;L= 1.000e+00;F= 0.000e+00", Compliances)})), 6,
         "the joint connects member 0 with itself"},
        {"joint line that starts on another member",
         Lines(FrameWith({}, {JointLine(PointA, PointB, Compliances)})), 10,
         "the joint line of member 1 starts on member 0"},
        {"joint line in the block of its higher member",
         Lines(FrameWith({}, {JointLine(PointB, PointA, Compliances)})), 10,
         "the joint line of member 1 joins it to member 0, whose number is lower: the joint "
         "belongs in the block of member 0"},
        {"joint before the start of its member",
         Lines(FrameWith({JointLine(PointA, "1;L=-1.000e-01;F= 0.000e+00", Compliances)})), 6,
         "outside member 1"},
    };
}

// Each test starts from a project that is open and has an unsaved edit, and checks that a failed
// read leaves it exactly as it was.
class MalformedFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Messages go to the RecordingHost, so tests can check what, if anything, was shown to the
        // user.
        model.SetHost(&host);
        const QString open = QDir(ExamplesFolder()).filePath(QStringLiteral("TwoStoreyFrame.kztr"));
        // A fatal assertion in SetUp skips the test body, so no test runs against a model that
        // failed to open.
        ASSERT_TRUE(ShowRead(model, files.OpenProject(open)).Read);
        // The snapshot is taken with this flag set, so any comparison with before also covers the
        // unsaved edit that a failed read must keep.
        model.State.Modified = true; // an edit not saved yet
        before = DumpModel(model);
    }

    // The directory is deleted along with its bad files when the fixture is destroyed.
    QTemporaryDir folder;
    RecordingHost host;
    Model model;
    // Declared after model because members are built in declaration order and files is built from
    // model.
    ProjectFile files{model};
    // DumpModel of the open project right after SetUp; each test compares against it.
    QStringList before;
};

TEST_F(MalformedFile, IsReportedWithLineAndProblemAndChangesNothing)
{
    for (const Malformed &file : MalformedFiles()) {
        SCOPED_TRACE(file.what);
        // Every case overwrites the same path, so the expected FileName is the same for each case.
        const QString path = folder.filePath(QStringLiteral("bad.kztr"));
        WriteFileBytes(path, file.content);

        // Both ways of reading are tried: opening the file as a whole project, and appending its
        // members to the open one. Each must refuse the file and leave the model unchanged.
        for (const bool whole : {true, false}) {
            const ProjectLoadResult result =
                ShowRead(model, whole ? files.OpenProject(path)
                                      : files.LoadProject(path, LoadScope::AppendMembers,
                                                          FileFrequency::Keep));
            ASSERT_FALSE(result.Read);
            ASSERT_TRUE(result.Error);
            EXPECT_EQ(result.Error->FileName, path);
            EXPECT_EQ(result.Error->Line, file.line);
            EXPECT_TRUE(result.Error->Problem.contains(QLatin1String(file.problem)))
                << result.Error->Problem.toStdString();
            // The full message leads with the file path, while Problem holds only the text that is
            // checked against file.problem.
            EXPECT_TRUE(result.Error->Message(LanguageEnglish).startsWith(path));
            EXPECT_EQ(DumpModel(model), before);
            // A failed read must not rewrite or truncate the file it was given.
            EXPECT_EQ(ReadFileBytes(path), file.content);
        }
    }
    // Reading only returns the error; nothing reaches the host until ShowError is called, as the
    // last test shows.
    EXPECT_TRUE(host.Messages.empty());
}

// The portal's joint lines stand in the blocks of the beam and the right
// column, each naming its own member first. The first is refused by its line
// and where the joint belongs, in the user's language; the joint system never
// counts the sides of joints without mirrors. Written where the program
// writes them, the same joints are read.
TEST_F(MalformedFile, AJointLineInItsHigherMembersBlockIsRefusedByItsLine)
{
    const QString portal =
        QStringLiteral(STREVIK_TEST_DATA "/refused/PortalJointLinesInHigherBlocks.kztr");
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        SCOPED_TRACE(language);
        model.State.LanguageIndex = language;
        const ProjectLoadResult result = ShowRead(model, files.OpenProject(portal));
        ASSERT_FALSE(result.Read);
        ASSERT_TRUE(result.Error);
        EXPECT_EQ(result.Error->Line, 17);
        EXPECT_EQ(result.Error->Problem,
                  LanguageText(language, TextId::JointLineInHigherMember).arg(1).arg(0));
        EXPECT_EQ(DumpModel(model), before);
    }
    // Makes sure the per-language comparison above can tell languages apart; if the German and
    // Russian texts were equal, the loop would prove nothing.
    EXPECT_NE(LanguageText(LanguageGerman, TextId::JointLineInHigherMember),
              LanguageText(LanguageRussian, TextId::JointLineInHigherMember));

    // Each line in the block of its lower member, its two points swapped.
    QStringList lines = QString::fromUtf8(ReadFileBytes(portal)).split(u'\n');
    const QString beamJoint = lines.takeAt(16);
    const QString columnJoint = lines.takeAt(22);
    // Swaps the points: keeps "*1;L", puts fields 5 to 7 (point B) before fields 2 to 4 (point A),
    // and keeps the compliances from field 8 on.
    const auto swapped = [](const QString &line) {
        const QStringList f = line.split(u';');
        return (QStringList{f[0], f[1]} + f.mid(5, 3) + f.mid(2, 3) + f.mid(8)).join(u';');
    };
    // The higher index is inserted first so that the later insert at 10 does not shift it. Each
    // line lands in the block of its lower member.
    lines.insert(16, swapped(columnJoint));
    lines.insert(10, swapped(beamJoint));
    const QString path = folder.filePath(QStringLiteral("portal.kztr"));
    WriteFileBytes(path, lines.join(u'\n').toUtf8());
    const ProjectLoadResult read = ShowRead(model, files.OpenProject(path));
    // The message is built only when the assertion fails, which is when read.Error is expected to
    // be set.
    ASSERT_TRUE(read.Read) << read.Error->Message(LanguageEnglish).toStdString();
    // What is asserted: member 0 holds one joint, to member 1; member 1 holds two, the first to
    // member 2; member 2 holds one.
    ASSERT_EQ(model.Store.MemberJoints(0).size(), 1u);
    EXPECT_EQ(model.Store.MemberJoints(0)[0].PointB.Member, 1);
    ASSERT_EQ(model.Store.MemberJoints(1).size(), 2u);
    EXPECT_EQ(model.Store.MemberJoints(1)[0].PointB.Member, 2);
    EXPECT_EQ(model.Store.MemberJoints(2).size(), 1u);
}

// True if any character lies in the Unicode Cyrillic block, U+0400 to U+04FF.
bool HasCyrillic(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Every refusal of the reader in the user's language, the line it names
// included: none is left in English in German or Russian settings.
TEST_F(MalformedFile, EveryRefusalIsSaidInTheUsersLanguage)
{
    const QString path = folder.filePath(QStringLiteral("bad.kztr"));
    for (const Malformed &file : MalformedFiles()) {
        SCOPED_TRACE(file.what);
        WriteFileBytes(path, file.content);
        // Indexed directly by the language constants; only the three entries set in the loop are
        // read.
        QString said[4];
        for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
            model.State.LanguageIndex = language;
            const ProjectLoadResult result = ShowRead(model, files.OpenProject(path));
            ASSERT_TRUE(result.Error);
            // Detail is taken in the language just set, so each entry shows what the user of that
            // language would see.
            said[language] = result.Error->Detail(language);
        }
        const QString line = QString::number(file.line);
        if (file.line > 0) {
            EXPECT_TRUE(said[LanguageGerman].startsWith(QStringLiteral("Zeile ") + line + u':'))
                << said[LanguageGerman].toStdString();
            EXPECT_TRUE(said[LanguageEnglish].startsWith(QStringLiteral("line ") + line + u':'));
            EXPECT_TRUE(said[LanguageRussian].startsWith(QStringLiteral("строка ") + line + u':'))
                << said[LanguageRussian].toStdString();
        }
        EXPECT_NE(said[LanguageGerman], said[LanguageEnglish]);
        // The problem itself, after the line it names.
        const QString russian = file.line > 0
                                    ? said[LanguageRussian].section(QStringLiteral(": "), 1)
                                    : said[LanguageRussian];
        EXPECT_TRUE(HasCyrillic(russian)) << said[LanguageRussian].toStdString();
    }
    // Three rounds of refused reads per case still leave the model as SetUp left it.
    EXPECT_EQ(DumpModel(model), before);
}

// The refusals the users met, word for word.
TEST_F(MalformedFile, RefusalsReadInGermanEnglishAndRussian)
{
    const QString stray = folder.filePath(QStringLiteral("stray.kzt"));
    WriteFileBytes(stray, Lines({Member, Geometry, Values, "he llo", "#0"}));
    const QString huge = folder.filePath(QStringLiteral("huge.kzt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 32 << 20 is 33554432 bytes; one byte more makes the file exceed the limit that the
        // expected messages state.
        ASSERT_TRUE(file.resize((qint64{32} << 20) + 1));
    }
    const QString number = folder.filePath(QStringLiteral("number.kzt"));
    WriteFileBytes(number, Lines({Member, "0;0;2m;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;", "#0"}));
    const struct
    {
        QString path;
        int language;
        QString detail;
    } cases[] = {
        {stray, LanguageGerman,
         QStringLiteral("Zeile 4: \"he llo\" ist keine Zeile eines Balkens")},
        {stray, LanguageEnglish, QStringLiteral("line 4: \"he llo\" is not a line of a member")},
        {stray, LanguageRussian, QStringLiteral("строка 4: \"he llo\" не является строкой балки")},
        {huge, LanguageGerman,
         QStringLiteral("die Datei kann nicht gelesen werden: sie enthält mehr als 33554432 Bytes, "
                        "mehr als das Programm liest")},
        {huge, LanguageEnglish,
         QStringLiteral("the file cannot be read: it holds more than 33554432 bytes, the most the "
                        "program reads")},
        {huge, LanguageRussian,
         QStringLiteral("файл не читается: в нём больше 33554432 байт, больше, чем читает "
                        "программа")},
        {number, LanguageGerman,
         QStringLiteral("Zeile 2: Geometriedatensatz: \"2m\" ist keine gültige Zahl")},
        {number, LanguageEnglish,
         QStringLiteral("line 2: geometry record: \"2m\" is not a valid number")},
        {number, LanguageRussian,
         QStringLiteral("строка 2: запись геометрии: \"2m\" не является допустимым числом")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.detail.toStdString());
        model.State.LanguageIndex = c.language;
        const ProjectLoadResult result = ShowRead(model, files.OpenProject(c.path));
        ASSERT_TRUE(result.Error);
        // ShowError hands the report to the host; back() is the message this case produced,
        // because earlier ones stay in the list.
        files.ShowError(*result.Error);
        ASSERT_FALSE(host.Messages.empty());
        EXPECT_EQ(host.Messages.back().Text, c.detail);
        // The path is the caption, so the detail text names only the line and the problem.
        EXPECT_EQ(host.Messages.back().Caption, c.path);
    }
}

TEST_F(MalformedFile, AMissingFileIsReportedTheSameWay)
{
    const QString path = folder.filePath(QStringLiteral("missing.kztr"));
    // Nothing is written to this path, so the file does not exist when it is opened.
    const ProjectLoadResult result = ShowRead(model, files.OpenProject(path));
    ASSERT_FALSE(result.Read);
    // A file that cannot be opened has no line, so the line is 0, as for an empty file.
    EXPECT_EQ(result.Error->Line, 0);
    EXPECT_TRUE(result.Error->Problem.contains(QStringLiteral("cannot be opened")));
    EXPECT_EQ(DumpModel(model), before);
}

TEST_F(MalformedFile, ShowErrorNamesFileLineAndProblem)
{
    const QString path = folder.filePath(QStringLiteral("bad.kzt"));
    WriteFileBytes(path, Lines({Member, Geometry, "hello", "#0"}));
    const ProjectLoadResult result = ShowRead(model, files.OpenProject(path));
    ASSERT_TRUE(result.Error);
    files.ShowError(*result.Error);
    // Exactly one message: the failed read showed nothing by itself.
    ASSERT_EQ(host.Messages.size(), 1u);
    // The file is the caption; the text does not repeat it.
    EXPECT_EQ(host.Messages[0].Caption, path);
    EXPECT_EQ(host.Messages[0].Text, QStringLiteral("line 3: \"hello\" is not a line of a member"));
}

} // namespace
