// Records placed or refused, and held structures of one element, run by the
// built program in batch mode: a record beyond its section ends the run with
// an error code and a message naming member, section and record, and writes
// nothing; what is placed and held is calculated, and statics holds.
#include "support/BatchProgram.h"
#include "support/ResultFileText.h"

#include <QDir>
#include <cmath>

namespace {

// Three significant digits in the file: 0.5 % of a value.
constexpr double PrintedDigits = 5e-3;

QByteArray Fixture(const QString &path)
{
    const QByteArray content = Contents(QStringLiteral(STREVIK_TEST_DATA "/") + path);
    EXPECT_FALSE(content.isEmpty()) << "no fixture " << path.toStdString();
    return content;
}

class PlacementRun : public BatchRun
{
protected:
    ResultFileText CalculateFixture(const QString &folder, const QString &name)
    {
        const QByteArray content = Fixture(folder + u'/' + name);
        const QString project = WriteProject(name, content);
        const ProgramRun run = Calculate(project);
        EXPECT_TRUE(run.finished) << "the batch run hung";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return ReadResultFile(project.left(project.lastIndexOf(u'.')) + QStringLiteral(".txt"));
    }
};

struct Refusal
{
    const char *fixture; // in tests/data/placement
    std::vector<const char *> message;
};

void PrintTo(const Refusal &refusal, std::ostream *os)
{
    *os << refusal.fixture;
}

class RecordBeyondItsSection : public PlacementRun, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(RecordBeyondItsSection, EndsTheRunWithItsNameAndWritesNothing)
{
    const Refusal &c = GetParam();
    const QString name = QString::fromLatin1(c.fixture);
    const QByteArray content = Fixture(QStringLiteral("placement/") + name);
    const QString project = WriteProject(name, content);
    const ProgramRun run = Calculate(project);

    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << run.errors.toStdString();
    for (const char *part : c.message)
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(part))) << run.errors.toStdString();
    EXPECT_EQ(Contents(project), content) << "the project was changed";
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RecordBeyondItsSection,
    ::testing::Values(
        Refusal{"LoadBeyondCantileverEnd.kzt",
                {"Member 0, section 0, record \"0;q;5;0;5000;0;A;\": the position 5 m lies "
                 "beyond the end of the section (it is 3 m long)"}},
        Refusal{"ClampBeyondSpan.kzt",
                {"Member 0, section 0, record \"0;6;7;",
                 "the position 7 m lies beyond the end of the section"}},
        // Placed, but on a member without an element.
        Refusal{"ZeroLengthBeamLoadedAtItsStart.kzt", {"Member 0 has no element to calculate"}},
        Refusal{"LoadBeyondArcAngle.kzt",
                {"record \"0;q;200;",
                 "the position 200 degrees lies beyond the end of the arc (it spans 180 "
                 "degrees)"}}),
    [](const ::testing::TestParamInfo<Refusal> &info) {
        std::string name = info.param.fixture;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A 6 m simple span of 3 m, 0 m and 3 m sections: 2 kN at the end of the
// first section and 2 kN on the section of length 0 both act at midspan.
// Statics: each support takes 2 kN, the midspan moment is 4 kN * 6 m / 4.
TEST_F(PlacementRun, BothLoadsOfAZeroLengthSectionActAtMidspan)
{
    const ResultFileText file = CalculateFixture(QStringLiteral("placement"),
                                                 QStringLiteral("ZeroLengthSectionMidspan.kzt"));
    ASSERT_EQ(file.Blocks.size(), 1u);
    const ResultBlock &beam = file.Blocks[0];
    const ResultRow *start = beam.RowAt(0.0);
    const ResultRow *middle = beam.RowAt(3.0);
    ASSERT_TRUE(start && middle);
    EXPECT_NEAR(start->Re[ColumnNn], 2000.0, PrintedDigits * 2000.0);
    EXPECT_NEAR(middle->Re[ColumnMb], 6000.0, PrintedDigits * 6000.0);
    EXPECT_NEAR(beam.Rows.back().Re[ColumnNn], -2000.0, PrintedDigits * 2000.0);
}

// Propped cantilevers cut into one element, which the mechanism check once
// took for mechanisms: both are calculated, and statics holds. The shear is
// constant along the element, so the moment grows by shear times length from
// the clamp to the prop, where it is the applied couple (the prop takes no
// moment). The uniform load of 60 kN is shared by the clamp and the prop.
TEST_F(PlacementRun, ProppedCantileversOfOneElementAreHeld)
{
    {
        const ResultFileText file = CalculateFixture(
            QStringLiteral("held"), QStringLiteral("ProppedOneElementMomentAtProp.kzt"));
        ASSERT_EQ(file.Blocks.size(), 1u);
        const ResultRow &clamp = file.Blocks[0].Rows.front();
        const double moment = clamp.Re[ColumnMb];
        const double lever = 3.0 * clamp.Re[ColumnNn];
        EXPECT_NEAR(moment + lever, 1000.0, PrintedDigits * (std::fabs(moment) + std::fabs(lever)));
    }
    {
        const ResultFileText file = CalculateFixture(
            QStringLiteral("held"), QStringLiteral("ProppedOneElementUniformLoad.kzt"));
        ASSERT_EQ(file.Blocks.size(), 1u);
        const ResultBlock &beam = file.Blocks[0];
        const double clamp = beam.Rows.front().Re[ColumnNn];
        const double prop = -beam.Rows.back().Re[ColumnNn];
        EXPECT_NEAR(clamp + prop, 60000.0, PrintedDigits * 60000.0);
    }
}

} // namespace
