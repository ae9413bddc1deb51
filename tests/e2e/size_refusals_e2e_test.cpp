// Frames too large for a calculation, run in batch mode: refused from their
// text as soon as they are read, before a member is built, with the reason
// and an error code, and so is a section's profile too large to open; and a
// large frame within the budget calculated. The
// projects beside the small fixture are made here: files of this size are
// not kept.
#include "support/BatchProgram.h"
#include "support/ResultFileText.h"

#include <QDir>
#include <cmath>

namespace {

QByteArray FrameHeader()
{
    return "R;100;450;20;90;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n";
}

// A clamped column of `elements` elements, loaded at its top, at x.
QByteArray Column(int x, int elements)
{
    return "#\nE1;" + QByteArray::number(x) +
           ";0;90;100;450;20;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
           "0;0;3;90;0;0;0;" +
           QByteArray::number(elements) +
           ";7850;2.1e11;8.1e10;0;0;\n"
           "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
           "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
           "0;q;3;0;5000;0;\n";
}

QByteArray Columns(int count, int elements)
{
    QByteArray text = FrameHeader();
    for (int m = 0; m < count; ++m)
        text += Column(2 * m, elements);
    return text + "#0\n";
}

// A chain of 1 m members along x, each joined to the next end to start; the
// first clamped, the last loaded.
QByteArray Chain(int joints)
{
    QByteArray text = FrameHeader();
    for (int m = 0; m <= joints; ++m) {
        text += "#\nE1;" + QByteArray::number(m) +
                ";0;0;100;450;20;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                "0;0;1;0;0;0;0;2;7850;2.1e11;8.1e10;0;0;\n"
                "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n";
        if (m == 0) text += "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n";
        if (m == joints) text += "0;q;1;0;100;0;\n";
        if (m < joints)
            text += "*1;J;" + QByteArray::number(m) + ";L= 1.000e+00;F= 0.000e+00;" +
                    QByteArray::number(m + 1) +
                    ";L= 0.000e+00;F= 0.000e+00;"
                    "1e-10;1e-10;1e-10;1e-9;1e-9;1e-9;1e-10;1e-10;1e-10;1e-9;1e-9;1e-9;\n";
    }
    return text + "#0\n";
}

// `count` spans of 5 m along x, each an IPE-like member of 40 elements
// pinned at its start (the last at its end too) and joined to the next end
// to start, each under 1 kN/m along n.
QByteArray Spans(int count)
{
    QByteArray text = FrameHeader();
    for (int m = 0; m < count; ++m) {
        text += "#\nE1;" + QByteArray::number(5 * m) +
                ";0;0;100;450;20;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                "0;0;5;0;0;0;0;40;7850;2.1e11;8.1e10;0;0;\n"
                "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
                "0;8;0;1e99;1e99;1e99;1e99;0;0;\n";
        if (m == count - 1) text += "0;8;5;1e99;1e99;1e99;1e99;0;0;\n";
        text += "0;o;0;0;1000;0;0;0;0;0;1000;0;0;0;0;\n";
        if (m < count - 1)
            text += "*1;J;" + QByteArray::number(m) + ";L= 5.000e+00;F= 0.000e+00;" +
                    QByteArray::number(m + 1) +
                    ";L= 0.000e+00;F= 0.000e+00;"
                    "1e-10;1e-10;1e-10;1e-9;1e-9;1e-9;1e-10;1e-10;1e-10;1e-9;1e-9;1e-9;\n";
    }
    return text + "#0\n";
}

TEST_F(BatchRun, AFrameTooLargeIsRefusedAsItIsReadAndTheRunEnds)
{
    struct Case
    {
        const char *name;
        QByteArray project;
        std::vector<const char *> message;
    };
    const Case cases[] = {
        // Ten million element records: their results alone take gigabytes.
        {"Members100x100000.kztr",
         Contents(QStringLiteral(STREVIK_TEST_DATA "/refused/Members100x100000.kztr")),
         {"The frame of 100 members and 0 joints is too large for the memory a calculation may "
          "take: it would need at least ",
          "MB, and 1024 MB are allowed"}},
        // One member more than the joint system can tag, without a joint.
        {"Members32767.kztr",
         Columns(32767, 1),
         {"The frame of 32767 members and 0 joints is too large for a calculation: it numbers "
          "at most 32766 members and joints together and at most 5461 joints"}},
        // One joint more than the joint system can number the equations of.
        {"Joints5462.kztr", Chain(5462), {"The frame of 5463 members and 5462 joints"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString project = WriteProject(name, c.project);
        const ProgramRun run = Calculate(project);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_GT(run.exitCode, 0) << run.errors.toStdString();
        for (const char *part : c.message)
            EXPECT_TRUE(run.errors.contains(QString::fromUtf8(part))) << run.errors.toStdString();
        // Said once, as the run ends, with the file's name.
        EXPECT_EQ(run.errors.count(QString::fromUtf8(c.message.front())), 1)
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(project)) << run.errors.toStdString();
        EXPECT_EQ(Contents(project), c.project) << "the project was changed";
        EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{name});
        QFile::remove(project);
    }
}

// The cantilever with its section's profile text after the section values
// record; returns the project and the line of the profile's first line.
std::pair<QByteArray, int> CantileverWithProfile(const QByteArray &profile)
{
    QByteArray project = ExampleProject(QStringLiteral("Cantilever.kzt"));
    const qsizetype section = project.indexOf("\n0;J;");
    if (section < 0) return {};
    project.insert(project.indexOf('\n', section + 1) + 1, profile);
    return {project, static_cast<int>(project.left(project.indexOf("~")).count('\n')) + 1};
}

// A profile text as a section holds it: a placement line, the header, one
// fragment of a start point and `rows` rows alike.
QByteArray SectionProfile(const char *code, int rows, const QByteArray &row)
{
    QByteArray profile = "~0.00;0.000;0.000;0;1\n~&-HxB 100x100;3\n~Fr-1-" + QByteArray(code) +
                         ";0;0;0;5;5;1\n~0;S;100;0;-;-\n";
    for (int j = 1; j <= rows; ++j)
        profile += "~" + QByteArray::number(j) + row + "\n";
    return profile + "~Fr-end\n~** Pr-end **\n";
}

// A section's profile is kept as its lines and, where thin-walled, walked in
// the section dialogs; the editor's table is counted only when the editor
// opens it. So the cantilever with a massive profile of 21,400 points, which
// the editor refuses, and with a thin-walled one of 20,000 full turns (1.2
// million nodes, 308 MB) is calculated as it is without one: its values are
// the section values record's. An IPE 200 (I = 1943 cm^4) 3 m long under
// 5 kN at its free end bends P L^3 / (3 E I) = 11.03 mm there, within 1 %
// (the file keeps three digits, the shear of so short a beam adds 0.4 %),
// with the moment P L = 15 kN*m at the clamp.
TEST_F(BatchRun, ASectionsLargeProfileIsReadWithTheProjectAndCalculated)
{
    const QString plain = CopyExample(QStringLiteral("Cantilever.kzt"));
    const ProgramRun plainRun = Calculate(plain);
    ASSERT_TRUE(plainRun.finished) << "the batch run hung";
    ASSERT_EQ(plainRun.exitCode, 0) << plainRun.errors.toStdString();
    const ResultFileText expected = ReadResultFile(work.filePath(QStringLiteral("Cantilever.txt")));
    ASSERT_EQ(expected.Blocks.size(), 1u);
    const std::vector<ResultRow> &rows = expected.Blocks[0].Rows;
    ASSERT_FALSE(rows.empty());
    const double tip = 5000.0 * 27.0 / (3.0 * 2.1e11 * 1.943e-5);
    EXPECT_NEAR(rows.back().Re[ColumnWn], tip, 0.01 * tip);
    EXPECT_NEAR(rows.front().Re[ColumnMb], -15000.0, 0.005 * 15000.0);

    const struct
    {
        const char *name;
        QByteArray profile;
    } cases[] = {
        {"Massive21400", SectionProfile("M0", 21399, ";G;100;1;-;-")},
        {"Turns20000", SectionProfile("L0", 19999, ";D;0;0;360;1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [project, firstProfileLine] = CantileverWithProfile(c.profile);
        ASSERT_GT(firstProfileLine, 1);
        const QString file = WriteProject(QString::fromLatin1(c.name) + ".kzt", project);
        const ProgramRun run = Calculate(file);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        const ResultFileText result =
            ReadResultFile(work.filePath(QString::fromLatin1(c.name) + ".txt"));
        ASSERT_EQ(result.Blocks.size(), 1u);
        ASSERT_EQ(result.Blocks[0].Rows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(result.Blocks[0].Rows[i].Re, rows[i].Re) << "row " << i;
            EXPECT_EQ(result.Blocks[0].Rows[i].Im, rows[i].Im) << "row " << i;
        }
        EXPECT_EQ(Contents(file), project) << "the project was changed";
    }
}

// A thin-walled fragment of 70,000 full turns walks 4.2 million nodes, more
// than a calculation may take: read, it is refused at its first profile line
// before anything is built from it, with what the figure is for.
TEST_F(BatchRun, ASectionsProfileTooLargeIsRefusedAsTheProjectIsRead)
{
    const auto [project, firstProfileLine] =
        CantileverWithProfile(SectionProfile("L0", 69999, ";D;0;0;360;1"));
    ASSERT_GT(firstProfileLine, 1);
    const QString file = WriteProject(QStringLiteral("LargeProfile.kzt"), project);
    const ProgramRun run = Calculate(file);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << run.errors.toStdString();
    const QString refusal =
        QStringLiteral(
            "line %1: The profile (points: 70000, fragments: 1, nodes its walls are walked "
            "through: 4199941) is too large for the memory a calculation may take: its lines as "
            "read and the walk along its thin walls would need at least 1077 MB, and 1024 MB are "
            "allowed")
            .arg(firstProfileLine);
    EXPECT_EQ(run.errors.count(refusal), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(file)) << run.errors.toStdString();
    EXPECT_EQ(Contents(file), project) << "the project was changed";
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{"LargeProfile.kzt"});
}

// 720 spans of 5 m in a row, each pinned at its start and joined rigidly to
// the next, the last pinned at its end too, all under 1 kN/m: 719 joints,
// whose joint system as a square of 12 equations per joint would take
// 1.2 GB. Its elimination stores a band of blocks: the beam is calculated.
// A continuous beam of many equal spans (three-moment equation) has the
// support moments M(i) = -qL^2/12 (1 - r^i), r = 2 - sqrt(3), counted from
// its ends: -0.1057 qL^2 at the first inner support, -qL^2/12 far inside.
// Each span is cut into 40 elements, which take its moments up to 1 % off
// (0.3 % for a span clamped at both ends alone); the file keeps three digits
// (0.5 %).
TEST_F(BatchRun, ABeamOf720SpansIsCalculated)
{
    const int spans = 720;
    const double q = 1000.0;
    const double L = 5.0;
    const QString project = WriteProject(QStringLiteral("Spans720.kztr"), Spans(spans));
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const ResultFileText file = ReadResultFile(work.filePath(QStringLiteral("Spans720.txt")));
    ASSERT_EQ(file.Blocks.size(), static_cast<size_t>(spans)) << "every member's results";

    const double r = 2.0 - std::sqrt(3.0);
    const double close = 1.5e-2;
    // The moment at a member's end; at its start, past the joint node.
    const auto endMoment = [&](size_t member) {
        return file.Blocks[member].Rows.back().Re[ColumnMb];
    };
    const double first = -q * L * L / 12 * (1 + r);
    EXPECT_NEAR(endMoment(0), first, close * std::fabs(first));
    EXPECT_NEAR(endMoment(spans - 2), first, close * std::fabs(first));
    const double second = -q * L * L / 12 * (1 - r * r);
    EXPECT_NEAR(endMoment(1), second, close * std::fabs(second));
    for (const size_t member : {size_t{10}, size_t{spans / 2}, size_t{spans - 12}})
        EXPECT_NEAR(endMoment(member), -q * L * L / 12, close * q * L * L / 12) << member;
    // The end supports carry half a span less the first inner moment's share.
    const double end = q * L / 2 + first / L;
    EXPECT_NEAR(std::fabs(file.Blocks[0].Rows.front().Re[ColumnNn]), end, close * end);
}

} // namespace
