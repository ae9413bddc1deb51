// The result text file beside the project: written by the runs of a
// calculated beam and read back, its layout for the static-then-dynamic
// sequence and for a frame, and what happens when it cannot be written.
#include "Model.h"
#include "QtPrinters.h"
#include "ResultFileError.h"
#include "ResultTable.h"
#include "SectionText.h"
#include "support/ProjectTestFiles.h"
#include "support/ScriptedHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace sections;

namespace {

constexpr double Young = 2.1e11;
constexpr double Shear = 8.1e10;
constexpr double Area = 1e-3;
constexpr double Iu = 3e-6;
constexpr double Iv = 2e-6; // bending under loads along n
constexpr int Elements = 10;
const QString Rigid = "1e99";

QStringList FileLines(const QString &path)
{
    QStringList lines = QString::fromUtf8(ReadFileBytes(path)).split(u'\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with LF";
    lines.removeLast();
    return lines;
}

// A table row read back: its point, x, y and per column name (u, v).
struct Row
{
    int Point = -1;
    double X = 0, Y = 0;
    std::map<QString, std::pair<double, double>> Values;
};

// The table that starts at line `first` (its leading empty line): header,
// empty line, then rows up to the next empty line.
std::vector<Row> ReadTable(const QStringList &lines, qsizetype first)
{
    EXPECT_EQ(lines.value(first), "");
    const QStringList names = lines.value(first + 1).simplified().split(u' ');
    EXPECT_EQ(names.mid(0, 3), (QStringList{"n", "x", "y"}));
    EXPECT_EQ(lines.value(first + 2), "");
    std::vector<Row> rows;
    for (qsizetype i = first + 3; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const QStringList fields = lines[i].simplified().split(u' ');
        EXPECT_EQ(fields.size(), 3 + 2 * (names.size() - 3)) << lines[i].toStdString();
        Row row;
        row.Point = fields[0].toInt();
        row.X = fields[1].toDouble();
        row.Y = fields[2].toDouble();
        for (qsizetype q = 3; q < names.size(); ++q)
            row.Values[names[q]] = {fields.value(3 + 2 * (q - 3)).toDouble(),
                                    fields.value(4 + 2 * (q - 3)).toDouble()};
        rows.push_back(row);
    }
    return rows;
}

// Three significant digits: within half a unit of the last, 0.5 %. Values
// below 1e-9 are written without their minus sign.
void ExpectShown(double shown, long double value, const char *what, int point)
{
    const double v = static_cast<double>(value);
    if (std::fabs(v) < 1e-9)
        EXPECT_NEAR(std::fabs(shown), std::fabs(v), 5e-3 * std::fabs(v)) << what << " at " << point;
    else
        EXPECT_NEAR(shown, v, 5e-3 * std::fabs(v)) << what << " at " << point;
}

class ResultTextFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model.SetHost(&host);
    }

    QString Path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedHost host;
    Model model;
};

// F11 on a cantilever with a tip load P along n: the file holds the head, the
// member's records and the table of every element record, whose numbers are
// the records' results and, at the tip, PL^3/3EI + PL/GA.
TEST_F(ResultTextFileTest, CalculatedCantileverReadsBackAsItsRecords)
{
    const double L = 2.0, P = 1000.0;
    const QStringList sectionRecords = {
        Straight(0, L, Elements, 0, {7850, Young, Shear}), Values(0, Area, 0, Iu, Iv),
        Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
        Record(0, {"q", Num(L), "0", Num(P), "0"})};
    MakeSingleBeam(model, {sectionRecords});
    model.Store.MemberViewRecords(0) = "E;1;0;0;0;";
    model.Store.MemberComments(0) = QStringList{" tip load"};
    model.State.CurrentFileName = Path("Cantilever.kzt");
    model.View.eW = "0";
    model.State.RunMode = RunBeamFile;
    model.State.ResultFileState = 0;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(model.Beam.Recalculate());

    EXPECT_TRUE(model.ResultFile.Written());
    EXPECT_EQ(model.ResultFile.WrittenFileName(), Path("Cantilever.txt"));
    EXPECT_EQ(model.State.ResultFileState, 1);
    EXPECT_EQ(host.Terminations, 0); // only the batch mode ends
    const QStringList lines = FileLines(Path("Cantilever.txt"));
    const QStringList head = {" File - " + Path("Cantilever."),
                              "",
                              " Oscillation frequency - 0rad/sec",
                              "",
                              "# - BT_0",
                              "",
                              "E;1;0;0;0;"};
    ASSERT_GT(lines.size(), head.size() + sectionRecords.size() + 1);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.mid(head.size(), sectionRecords.size()), sectionRecords);
    const qsizetype table = head.size() + sectionRecords.size() + 1;
    EXPECT_EQ(lines[table - 1], " tip load");

    const std::vector<Row> rows = ReadTable(lines, table);
    ASSERT_EQ(static_cast<int>(rows.size()), model.Beam.Built().LastElement + 1);
    EXPECT_EQ(lines.size(), table + 3 + rows.size() + 1);
    EXPECT_EQ(lines.last(), "");
    for (const Row &row : rows) {
        const TLR &record = model.Beam.Built().Records.at(static_cast<size_t>(row.Point));
        ExpectShown(row.X, record.Coordinates[0], "x", row.Point);
        ExpectShown(row.Values.at("Wn").first, record.NodeDisplacements[1].Re, "Wn", row.Point);
        ExpectShown(row.Values.at("Vb").first, record.NodeRotations[2].Re, "Vb", row.Point);
        ExpectShown(row.Values.at("Mb").first, record.NodeMoments[2].Re, "Mb", row.Point);
        ExpectShown(row.Values.at("Nn").first, record.NodeForces[1].Re, "Nn", row.Point);
        ExpectShown(row.Values.at("Nn").second, record.NodeForces[1].Im, "Nn im", row.Point);
    }
    // The tip: printing rounds to 0.5 %, lumping the elements' flexibility
    // misses 1/(16 n^2) of the bending part.
    const double EI = Young * Iv;
    const double tip = P * L * L * L / (3 * EI) + P * L / (Shear * Area);
    EXPECT_NEAR(rows[Elements].Values.at("Wn").first, tip, 6e-3 * tip);
    EXPECT_NEAR(rows[Elements].X, L, 1e-12);
    // The clamp holds the moment PL.
    EXPECT_NEAR(std::fabs(rows[0].Values.at("Mb").first), P * L, 5e-3 * P * L);
}

// Batch mode with static-only loads: the static block with its table, then
// the dynamic heading and table appended, in one file; the program is asked
// to end once the file is complete.
TEST_F(ResultTextFileTest, StaticThenDynamicBatchRunWritesBothPasses)
{
    const double L = 4.0, N = 1000.0, Q = 500.0;
    const QStringList sectionRecords = {
        Straight(0, L, Elements, 0, {7850, Young, Shear}),
        Values(0, Area, 0, Iu, Iv),
        Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, "0", "0"}),
        Record(0, {"6", Num(L), "0", Rigid, Rigid, Rigid, "0", "0"}),
        Record(0, {"q", Num(L), Num(-N), "0", "0", "S"}),
        Record(0, {"q", Num(L / 2), "0", Num(Q), "0", "A"})};
    MakeSingleBeam(model, {sectionRecords});
    model.Store.MemberViewRecords(0) = "E;1;0;0;0;";
    model.State.CurrentFileName = Path("Column.kzt");
    model.View.eW = "0";
    model.State.RunMode = RunBatch;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(model.Beam.Recalculate());
    ASSERT_TRUE(model.State.StaticLoadsPresent);
    EXPECT_TRUE(model.ResultFile.Written());
    EXPECT_GE(host.Terminations, 1);

    const QStringList lines = FileLines(Path("Column.txt"));
    EXPECT_EQ(lines.count(" File - " + Path("Column.")), 1);
    const qsizetype staticBlock = lines.indexOf("# - BT_0  Only static deformations");
    ASSERT_EQ(staticBlock, 4);
    EXPECT_EQ(lines[staticBlock + 1], "");
    // No view record in front of the records.
    EXPECT_EQ(lines.mid(staticBlock + 2, sectionRecords.size()), sectionRecords);
    const std::vector<Row> staticRows = ReadTable(lines, staticBlock + 2 + sectionRecords.size());

    const qsizetype dynamicBlock =
        lines.indexOf("# - BT_0  Oscillations regarding the position of static equilibrium");
    ASSERT_GT(dynamicBlock, staticBlock);
    EXPECT_EQ(lines[dynamicBlock - 1], "");
    const std::vector<Row> dynamicRows = ReadTable(lines, dynamicBlock + 1);
    ASSERT_EQ(staticRows.size(), dynamicRows.size());
    ASSERT_EQ(static_cast<int>(dynamicRows.size()), model.Beam.Built().LastElement + 1);

    // The static pass: the end load N compresses every element.
    for (int e = 1; e < Elements; ++e)
        EXPECT_NEAR(staticRows[static_cast<size_t>(e)].Values.at("Nk").first, -N, 5e-3 * N) << e;
    EXPECT_NEAR(staticRows[Elements / 2].Values.at("Wn").first, 0, 1e-12);
    // The dynamic pass: the response about the static equilibrium, which the
    // run keeps as ResultSnapshot (real parts first in each block).
    const std::vector<TXYF> &aboutStatic = model.Results.ResultSnapshot;
    for (const Row &row : dynamicRows) {
        const TXYF &snapshot = aboutStatic.at(static_cast<size_t>(row.Point));
        ExpectShown(row.Values.at("Wn").first, snapshot.Displacements[1], "Wn", row.Point);
        ExpectShown(row.Values.at("Mb").first, snapshot.Moments[2], "Mb", row.Point);
    }
    EXPECT_GT(dynamicRows[Elements / 2].Values.at("Wn").first, 0);
}

// A frame's members write one file: one head with the frame's view record and
// comments, the members' blocks in order with their own joints (mirrors "#"
// and ring joints "##" are not listed); the file is written whole after the
// last listed member, so the old file stays until then.
TEST_F(ResultTextFileTest, FrameMembersFollowOneHead)
{
    ModelStore &store = model.Store;
    store.FrameMode = true;
    store.FrameViewRecord = "R;1;0;0;300;300;100;90;";
    store.ProjectComments = QStringList{" a frame", " of three"};
    for (int k = 0; k < 3; ++k) {
        store.AppendMember();
        store.SectionRecords(k) = {{Straight(0, 1.0 + k, 2), Values(0, Area, 0, Iu, Iv)}};
        store.MemberViewRecords(k) = QString("E;1;%1;0;0;").arg(k);
        store.MemberComments(k) = QStringList{QString(" member %1").arg(k)};
    }
    TGL joint;
    joint.Active = true;
    joint.Name = "A";
    joint.PointA = {0, 1.0, 0, 1};
    joint.PointB = {1, 0.0, 0, 1};
    joint.CompliancesE = {1e-9, 2e-9, 3e-9};
    store.MemberJoints(0) = {joint};
    TGL ring = joint;
    ring.Name = RingJointName;
    TGL second = joint;
    second.Name = "B";
    second.PointA = {1, 2.0, 0, 2};
    second.PointB = {2, 0.0, 0, 1};
    store.MemberJoints(1) = {MakeMirrorJoint(joint), second};
    store.MemberJoints(2) = {MakeMirrorJoint(second), ring};
    // The closing member of a ring is not listed and writes no block.
    const int aux = store.AppendWorkingMember();
    store.MemberViewRecords(aux) = "=0;0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;";

    model.Beam.Working().Records.resize(3);
    model.Beam.Working().LastElement = 2;
    for (size_t e = 0; e < 3; ++e) {
        model.Beam.Working().Records[e].Coordinates = {0.5 * static_cast<double>(e), 0, 0};
        model.Beam.Working().Records[e].NodeForces[0] = {-100.0L * static_cast<long double>(e),
                                                         0.25L};
        model.Beam.Working().Records[e].NodeDisplacements[1] = {1.5e-3L, -2e-4L};
    }

    const QString txt = Path("Frame.txt");
    WriteFileBytes(txt, "old\n");
    model.State.CurrentFileName = Path("Frame.kztr");
    model.View.eW = "12.5";
    model.State.RunMode = RunFrameFile;
    model.State.ResultFileState = 0;
    for (int k = 0; k < 3; ++k) {
        store.CurrentMember = k;
        model.ResultFile.WriteResultTextFile(model.Beam.Built(), model.State.ResultFileState);
        EXPECT_EQ(model.ResultFile.Written(), k == 2) << k;
        if (k < 2) {
            EXPECT_EQ(ReadFileBytes(txt), "old\n") << k;
        }
    }

    QString expected = QString::fromUtf8(
        ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/results/ThreeMemberFrame.txt")));
    expected.replace("<folder>", dir.path());
    EXPECT_EQ(QString::fromUtf8(ReadFileBytes(txt)), expected);
}

// A frame whose first member's run was refused starts its file with the next
// one, head included; one whose last members were refused is written when
// the frame calculation finishes. A run that broke off leaves nothing behind
// for the next one.
TEST_F(ResultTextFileTest, FrameWithRefusedMembersStillGetsAWholeFile)
{
    ModelStore &store = model.Store;
    store.FrameMode = true;
    store.FrameViewRecord = "R;1;";
    for (int k = 0; k < 4; ++k) {
        store.AppendMember();
        store.MemberViewRecords(k) = "E;1;";
    }
    model.Beam.Working().Records.resize(2);
    model.Beam.Working().LastElement = 1;
    model.State.CurrentFileName = Path("Refused.kztr");
    model.State.RunMode = RunBatch;
    model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0); // member 0 of a run that broke off
    model.State.ResultFileState = 0;
    for (int k = 1; k <= 2; ++k) {
        store.CurrentMember = k;
        model.ResultFile.WriteResultTextFile(model.Beam.Built(), model.State.ResultFileState);
    }
    EXPECT_FALSE(QFile::exists(Path("Refused.txt")));
    EXPECT_EQ(host.Terminations, 0);
    model.ResultFile.FinishResultTextFile();
    EXPECT_TRUE(model.ResultFile.Written());
    EXPECT_EQ(host.Terminations, 1);

    const QStringList lines = FileLines(Path("Refused.txt"));
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{" File - " + Path("Refused."), "", " Oscillation frequency - 0rad/sec",
                           "", " Rahmen - R;1;"}));
    EXPECT_EQ(lines.filter("# - BT_"), (QStringList{"# - BT_1", "# - BT_2"}));
    // Nothing is collected any more.
    model.ResultFile.FinishResultTextFile();
    EXPECT_EQ(host.Terminations, 1);
}

TEST(ResultFileName, BesideTheProject)
{
    const std::pair<QString, QString> cases[] = {
        {"/data/a.kztr", "/data/a.txt"},
        {"/data/a.kzt", "/data/a.txt"},
        {"/data/a.b.kzt", "/data/a.b.txt"},
        {"/data.d/a", "/data.d/a.txt"}, // the folder's point is not the extension's
        {"", ""}};
    for (const auto &[project, result] : cases)
        EXPECT_EQ(ResultTextFile::ResultFileName(project), result) << project.toStdString();
}

// The result file never replaces its project: a project named "p.kzt.txt"
// (its result file is its own name), or one whose result file is a link to
// it. The run is refused with a message, and the writer, asked anyway,
// refuses too; the project stays byte for byte.
TEST_F(ResultTextFileTest, NeverReplacesItsProject)
{
    const QByteArray project = "a project\n";
    WriteFileBytes(Path("p.kzt.txt"), project);
    WriteFileBytes(Path("q.kzt"), project);
    ASSERT_TRUE(QFile::link(Path("q.kzt"), Path("q.txt")));
    for (const QString &name : {Path("p.kzt.txt"), Path("q.kzt")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(ResultTextFile::OverwritesProject(name));
        host.Messages.clear();
        MakeSingleBeam(model, {{Straight(0, 1.0, 4), Values(0, Area, 0, Iu, Iv),
                                Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                                Record(0, {"q", "1", "0", "100", "0"})}});
        model.State.CurrentFileName = name;
        model.State.RunMode = RunBeamFile;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        const RunOutcome run = model.Beam.Recalculate();
        EXPECT_FALSE(run.Done);
        EXPECT_TRUE(run.Message.contains("would replace the project file"));
        EXPECT_THROW(model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0), ResultFileError);
        EXPECT_FALSE(model.ResultFile.Written());
        EXPECT_EQ(ReadFileBytes(name), project);
    }
    EXPECT_FALSE(ResultTextFile::OverwritesProject(Path("r.kzt")));
}

// A held file waits until it is released; a dropped one is never written.
TEST_F(ResultTextFileTest, AHeldFileWaitsForItsRelease)
{
    MakeSingleBeam(model, {{Straight(0, 1.0, 2), Values(0, Area, 0, Iu, Iv)}});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    model.State.CurrentFileName = Path("held.kzt");
    model.State.RunMode = RunBatch;
    for (const bool release : {false, true}) {
        model.ResultFile.Hold();
        model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0);
        EXPECT_FALSE(QFile::exists(Path("held.txt")));
        if (release)
            model.ResultFile.ReleaseHeld();
        else
            model.ResultFile.DropHeld();
        EXPECT_EQ(QFile::exists(Path("held.txt")), release);
        EXPECT_EQ(host.Terminations, release ? 1 : 0);
    }
}

// A file past a megabyte is collected in a temporary file beside its place:
// held, it waits there and the old file stays; dropped, nothing is left
// beside the old file; released, it holds every row in order, across the
// pieces it was collected in.
TEST_F(ResultTextFileTest, ALargeFileWaitsBesideItsPlace)
{
    MakeSingleBeam(model, {{Straight(0, 1.0, 9000), Values(0, Area, 0, Iu, Iv)}});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    for (TLR &r : model.Beam.Working().Records)
        r.NodeDisplacements[1] = {1e-3L * r.ElementIndex, 0};
    model.State.CurrentFileName = Path("large.kzt");
    model.State.RunMode = RunBatch;
    QFile old(Path("large.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    const QDir folder(dir.path());
    const auto files = [&folder] { return folder.entryList(QDir::Files).size(); };

    model.ResultFile.Hold();
    model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0);
    EXPECT_EQ(ReadFileBytes(Path("large.txt")), QByteArray("old\n"));
    model.ResultFile.DropHeld();
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(ReadFileBytes(Path("large.txt")), QByteArray("old\n"));

    model.ResultFile.Hold();
    model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0);
    model.ResultFile.ReleaseHeld();
    EXPECT_EQ(files(), 1);
    const QByteArray bytes = ReadFileBytes(Path("large.txt"));
    EXPECT_GT(bytes.size(), 2'000'000);
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    const ResultTable table(model);
    const auto header = lines.indexOf(table.BuildResultHeaderLine(true).Text);
    ASSERT_GE(header, 0);
    for (const int row : {0, 4095, 4096, 8191, 8192, 9000})
        EXPECT_EQ(lines.value(header + 2 + row), table.BuildResultRowLine(row, 0, true)) << row;
    EXPECT_EQ(lines.value(header + 2 + 9001), QString());
}

// A file that cannot be written travels out of the run as ResultFileError
// naming it, after the run has ended properly; nothing counts as written and
// the batch mode is not told to end.
TEST_F(ResultTextFileTest, FileThatCannotBeWrittenIsReported)
{
    MakeSingleBeam(model, {{Straight(0, 1.0, 4), Values(0, Area, 0, Iu, Iv),
                            Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                            Record(0, {"q", "1", "0", "100", "0"})}});
    // A folder stands where the file would go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Blocked.txt"));
    model.State.CurrentFileName = Path("Blocked.kzt");
    model.State.RunMode = RunBatch;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    try {
        model.Beam.Recalculate();
        ADD_FAILURE() << "no error";
    } catch (const ResultFileError &error) {
        EXPECT_EQ(error.fileName(), Path("Blocked.txt"));
        EXPECT_FALSE(error.reason().isEmpty());
    }
    EXPECT_FALSE(model.ResultFile.Written());
    EXPECT_EQ(host.Terminations, 0);
    EXPECT_TRUE(host.MainWindowIsEnabled());
    EXPECT_TRUE(model.State.CalculationIdle);
    EXPECT_TRUE(QFileInfo(Path("Blocked.txt")).isDir());

    // So is a folder that does not exist.
    model.State.CurrentFileName = Path("missing/Beam.kzt");
    model.State.RunMode = RunBeamFile;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    EXPECT_THROW(model.Beam.Recalculate(), ResultFileError);
    EXPECT_FALSE(QFile::exists(Path("missing/Beam.txt")));
}

} // namespace
