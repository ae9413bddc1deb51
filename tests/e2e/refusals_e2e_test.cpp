// Projects that have no answer, run in batch mode: each ends with an error
// code and a message that says what is wrong and where, writes no result
// file (and so no NAN or INF anywhere) and leaves the project as it was.
#include "support/BatchProgram.h"
#include "support/ResultFileText.h"

#include <QDir>
#include <QRegularExpression>
#include <cctype>
#include <cmath>

namespace {

struct Refusal
{
    const char *fixture; // in tests/data/refused
    std::vector<const char *> message;
};

void PrintTo(const Refusal &refusal, std::ostream *os)
{
    *os << refusal.fixture;
}

class RefusedProject : public BatchRun, public ::testing::WithParamInterface<Refusal>
{
};

QByteArray Fixture(const QString &name)
{
    const QByteArray content = Contents(QStringLiteral(STREVIK_TEST_DATA "/refused/") + name);
    EXPECT_FALSE(content.isEmpty()) << "no fixture " << name.toStdString();
    return content;
}

TEST_P(RefusedProject, EndsWithItsReasonAndWritesNothing)
{
    const Refusal &c = GetParam();
    const QString name = QString::fromLatin1(c.fixture);
    const QByteArray content = Fixture(name);
    const QString project = WriteProject(name, content);
    const ProgramRun run = Calculate(project);

    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << "an error code, no crash: " << run.errors.toStdString();
    // Each thing is said once; the run's reason under the project's name.
    for (const char *part : c.message)
        EXPECT_EQ(run.errors.count(QString::fromUtf8(part)), 1) << run.errors.toStdString();
    const QString reason = QString::fromUtf8(c.message.back());
    EXPECT_TRUE(run.errors.contains(
        QRegularExpression(QRegularExpression::escape(project + QStringLiteral(": ")) +
                           QStringLiteral(".*") + QRegularExpression::escape(reason))))
        << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"),
                                                        QRegularExpression::CaseInsensitiveOption)))
        << run.errors.toStdString();
    // No message is cut at a control character.
    EXPECT_FALSE(run.errors.contains(QChar(0)));
    EXPECT_EQ(Contents(project), content) << "the project was changed";
    // Nothing beside the project: no result file, no half of one.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RefusedProject,
    ::testing::Values(
        // Its own result file: "p.kzt.txt" less its extension, plus "txt".
        Refusal{"SelfNamed.kzt.txt", {"would replace the project file"}},
        // Static runs of structures that nothing holds.
        Refusal{"FreeBeam.kzt",
                {"The Beam supports is not enough", "Member 0 is not held against displacement "
                                                    "along n"}},
        Refusal{"ClampFreeAlongN.kzt", {"Member 0 is not held against displacement along n"}},
        Refusal{"FreeFrame.kztr", {"is not held against displacement along n"}},
        // On one support free to turn, loaded at the support: the turn is
        // held by nothing, its points move with it.
        Refusal{"OneSupportFreeToTurn.kzt", {"Member 0 is not held against displacement along n"}},
        // At a frequency, bodies without density have no inertia to hold them.
        Refusal{"FreeBeamMasslessHarmonic.kzt",
                {"Member 0 is not held against displacement along n"}},
        Refusal{"FreeFrameMasslessHarmonic.kztr",
                {"Member 1 is not held against displacement along n"}},
        // An added mass holds its point, not the turn about it.
        Refusal{"MasslessBeamTurnsAboutAMass.kzt",
                {"Member 0 is not held against displacement along n"}},
        // Free along k, its turn held by a spring of 1e-3 N*m/rad: what moves
        // with every spring stiff is the displacement along k.
        Refusal{"FreeAlongKSoftTurn.kzt", {"Member 0 is not held against displacement along k"}},
        // Free along b and loaded along b: a mechanism its loads drive.
        Refusal{"FreeAlongBLoadedAlongB.kzt",
                {"Member 0 is not held against displacement along b"}},
        // Held by supports that the loads do not turn, or do not move: their
        // moments and forces would have to come out within what the rounding
        // leaves.
        Refusal{"BalancedLoadsSupport1e-9.kzt",
                {"The structure is too flexible", "times as compliant as they are"}},
        Refusal{"BalancedLoadsSupport1e-10.kzt",
                {"The structure is too flexible", "times as compliant as they are"}},
        Refusal{"BalancedTwoMembersSprings1e-8.kztr",
                {"The structure is too flexible", "times as compliant as they are"}},
        // Held by a support of 1e-20 N*m/rad against a load that turns it:
        // beyond what the rounding of the solve tells from nothing.
        Refusal{"SoftClamp1e-20TipLoad.kzt",
                {"The structure is too flexible", "times as compliant as they are"}},
        // Values that can only overflow.
        Refusal{"Frequency1e300.kzt", {"The frequency \"1e300\" is too large"}},
        Refusal{"Iv1e300.kzt",
                {"Member 0, section 0, record \"0;J;2.85e-3;6.98e-8;1.424e-6;1e300;",
                 "the value 1e+300 in field 4 is too large"}},
        Refusal{"Load1e308.kzt",
                {"record \"0;q;1.5;0;1e308;0;A;\"", "the value 1e+308 in field 3 is too large"}},
        // Values within the limits whose product still overflows: the
        // result is checked after the run.
        Refusal{"DensityAndFrequency1e150.kzt",
                {"Member 0: the result Wk at 0 m is not a finite number"}},
        // The same with a static-only load: the static pass is solved, the
        // harmonic pass refused, and half a file is no answer.
        Refusal{"StaticLoadAndDensityAndFrequency1e150.kzt",
                {"Member 0: the result Wk at 0 m is not a finite number"}},
        // Values that make no structure.
        Refusal{"ModulusE0.kzt",
                {"record \"0;0;3;0;0;0;0;12;7850;0;8.1e10;0;0;\"",
                 "the modulus E must be greater than 0"}},
        Refusal{"ModulusGNegative.kzt", {"the modulus G must be greater than 0 (it is -8.1e+10)"}},
        Refusal{"NegativeSupport.kzt",
                {"record \"0;6;3;0;-1e6;", "the stiffness Cn must not be negative"}},
        Refusal{"NegativeArea.kzt", {"the cross-section value S must not be negative"}},
        Refusal{
            "NegativeDensity.kzt",
            {"record \"0;0;3;0;0;0;0;12;-7850;", "the density must not be negative (it is -7850)"}},
        Refusal{"NegativeFoundation.kzt",
                {"record \"0;9;0;5e6;-1e7;",
                 "the foundation modulus in field 3 must not be negative (it is -1e+07)"}},
        // Joints that join nothing.
        Refusal{"MembersApart.kztr",
                {"The joint of member 0 at 2 m and member 1 at 0 m joins two points 10 m apart"}},
        Refusal{"JointToItself.kztr", {"line 7: the joint connects member 0 with itself"}},
        // More than the memory a calculation may take, refused before any
        // allocation (the run would otherwise take terabytes).
        Refusal{"Elements1e9.kzt", {"Member 0 would need 1e+09 element records"}},
        Refusal{"Elements3e9.kzt", {"Member 0 would need 3e+09 element records", "too many"}},
        // Control characters are shown, not cut at.
        Refusal{"NulInALine.kzt", {"line 4: \"he\\x00llo\" is not a line of a member"}},
        Refusal{"NulInANumber.kzt", {"\"50\\x0100\" is not a valid number"}},
        // A project that cannot be calculated says why: the supports and
        // the load of a beam of length 0 lie beyond its end.
        Refusal{"ZeroLength.kzt", {"Member 0, section 0, record \"0;6;3;", "(it is 0 m long)"}}),
    [](const ::testing::TestParamInfo<Refusal> &info) {
        std::string name = info.param.fixture;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A missing project is named once: in the message's caption.
TEST_F(BatchRun, AMissingProjectIsNamedOnce)
{
    const QString missing = work.filePath(QStringLiteral("absent.kzt"));
    const ProgramRun run = Calculate(missing);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0);
    EXPECT_EQ(run.errors.count(missing), 1) << run.errors.toStdString();
}

// The beam without supports at 10 rad/s: a free body held by its inertia, a
// real answer. A force F through its centre of mass moves it as a rigid body
// by -F/(m w^2); its first free-free bending frequency, 22.4 sqrt(EI/(rho A
// L^4)) = 1061 rad/s, is so far above that bending adds 1e-4. The file keeps
// three digits (0.5 %).
TEST_F(BatchRun, AFreeBeamAtAFrequencyMovesAsARigidBody)
{
    const QString name = QStringLiteral("FreeBeamHarmonic.kzt");
    const QString project = WriteProject(name, Fixture(name));
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const ResultFileText file =
        ReadResultFile(work.filePath(QStringLiteral("FreeBeamHarmonic.txt")));
    ASSERT_EQ(file.Blocks.size(), 1u);
    const double F = 5000.0, omega = 10.0, mass = 7850 * 2.85e-3 * 3.0;
    const double rigid = -F / (mass * omega * omega);
    ASSERT_EQ(file.Blocks[0].Rows.size(), 13u);
    for (const ResultRow &row : file.Blocks[0].Rows) {
        for (size_t q = 0; q < row.Re.size(); ++q)
            ASSERT_TRUE(std::isfinite(row.Re[q]) && std::isfinite(row.Im[q])) << row.Point;
        EXPECT_NEAR(row.Re[ColumnWn], rigid, 1e-2 * std::fabs(rigid)) << row.Point;
    }
}

} // namespace
