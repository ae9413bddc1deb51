// Frames too large for a calculation, run in batch mode: refused from their
// text as soon as they are read, before a member is built, with the reason
// and an error code; and a large frame within the budget calculated. The
// projects are made here: files of this size are not kept.
#include "BenchModels.h"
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
        {"Members100x100k.kztr",
         Columns(100, 100000),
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

// 20 bays and 20 storeys: 421 members and 800 joints, whose joint system as
// a square would take 2.9 GB. Its elimination stores about a quarter of the
// blocks: the frame is calculated. At 0.001 rad/s it is solved once (at rest
// its mechanism check solves it twice), and its inertia is a millionth of its
// stiffness: the columns' bases carry the 400 beams' 50 kN each and the
// 5 kN pushing the top sideways.
TEST_F(BatchRun, AGridOf800JointsIsCalculated)
{
    QByteArray grid = benchmodels::FrameGridProject(20, 20);
    ASSERT_TRUE(grid.startsWith("R;100;450;20;90;0;"));
    grid.replace(0, 18, "R;100;450;20;90;0.001;");
    const QString project = WriteProject(QStringLiteral("Grid20x20.kztr"), grid);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const ResultFileText file = ReadResultFile(work.filePath(QStringLiteral("Grid20x20.txt")));
    ASSERT_EQ(file.Blocks.size(), 21u + 400u) << "every member's results";

    // The columns come first; k runs up them, n sideways.
    double Nk = 0;
    double Nn = 0;
    double sizeK = 0;
    double sizeN = 0;
    for (size_t column = 0; column < 21; ++column) {
        ASSERT_FALSE(file.Blocks[column].Rows.empty()) << column;
        const ResultRow &base = file.Blocks[column].Rows.front();
        Nk += base.Re[ColumnNk];
        Nn += base.Re[ColumnNn];
        sizeK += std::fabs(base.Re[ColumnNk]);
        sizeN += std::fabs(base.Re[ColumnNn]);
    }
    // Three printed digits: half a unit of the third of each value.
    EXPECT_NEAR(std::fabs(Nk), 400 * 10000.0 * 5.0, 5e-3 * sizeK);
    EXPECT_NEAR(std::fabs(Nn), 5000.0, 5e-3 * sizeN);
}

} // namespace
