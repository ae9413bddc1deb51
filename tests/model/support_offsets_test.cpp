// A support whose springs sit off the member's axis (offsets nk, bk of the
// axial spring, bn of the spring along n, nb of the spring along b) with its
// dampings acts as one support wherever it stands: at a beam's last node as
// at an inner one, at a member's last node before a joint and after it, at
// rest and at a frequency. Checked against an independent stiffness model of
// the same beam (springs on a rigid lever), against the same beam split into
// two members, and by reciprocity.
#include "CalculationSession.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "support/DenseSolve.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"
#include "support/ScriptedHost.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using sections::Num;
using sections::Record;

namespace {

// The beam of the fixtures: 3 m of steel, 12 elements, clamped at 0.
constexpr double Length = 3.0;
constexpr double Area = 5.38e-3;
constexpr double Iu = 8.36e-5; // bending by loads along b
constexpr double Iv = 6.04e-6; // bending by loads along n
constexpr double Young = 2.1e11;
constexpr double Shear = 8.1e10;
// The support's springs: Ck, Cn, Cb in N/m, Uk, Un, Ub in N*m/rad.
constexpr std::array<double, 6> Springs{2e7, 5e7, 3e7, 1e5, 2e5, 3e5};

struct Offsets
{
    double nk = 0.0; // of the axial spring, along n
    double bk = 0.0; // of the axial spring, along b
    double bn = 0.0; // of the spring along n, along b
    double nb = 0.0; // of the spring along b, along n
};

// ---------------------------------------------------------------------------
// The independent model: Timoshenko beam elements between the stations that
// matter (exact for loads at nodes), shear area A as the program takes it,
// torsional rigidity E*Ik (the program's own; Ik = Iu + Iv, as the section
// record gives no polar moment). Axes k, n, b right-handed; a spring at the
// point r of the section (a rigid lever) stretches by the displacement
// u + phi x r of that point. The program counts its rotations the other way
// round (a load along n turns the beam by a negative Vb), so its rotations
// are -phi.

using Matrix = std::vector<std::vector<double>>;

// Six directions of a node, in the program's order: displacements along
// k, n, b, then rotations about k, n, b.
enum Direction { AlongK, AlongN, AlongB, AboutK, AboutN, AboutB };

struct Load
{
    double Station;
    Direction Along; // forces only: AlongK, AlongN or AlongB
    double Value;
};

// Displacement (or the program's rotation) at `station` along `along`.
double ModelResponse(double supportStation, const Offsets &o, const std::vector<Load> &loads,
                     double station, Direction along)
{
    std::vector<double> stations{0.0, Length, supportStation, station};
    for (const Load &load : loads)
        stations.push_back(load.Station);
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end(),
                               [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                   stations.end());
    const auto node = [&](double x) {
        for (size_t i = 0; i < stations.size(); ++i)
            if (std::fabs(stations[i] - x) < 1e-9) return i;
        throw std::logic_error("no node");
    };
    const size_t n = 6 * stations.size();
    Matrix K(n, std::vector<double>(n, 0.0));
    const auto add = [&](size_t a, size_t b, double v) { K[a][b] += v; };
    for (size_t e = 0; e + 1 < stations.size(); ++e) {
        const double L = stations[e + 1] - stations[e];
        const size_t p = 6 * e, q = p + 6;
        const auto bar = [&](size_t i, double k) {
            add(p + i, p + i, k);
            add(q + i, q + i, k);
            add(p + i, q + i, -k);
            add(q + i, p + i, -k);
        };
        bar(AlongK, Young * Area / L);
        bar(AboutK, Young * (Iu + Iv) / L);
        // Bending with shear; s = +1 for (un, phi_b), -1 for (ub, phi_n).
        const auto bend = [&](size_t w, size_t t, double I, double s) {
            const double phi = 12 * Young * I / (Shear * Area * L * L);
            const double c = Young * I / (L * L * L * (1 + phi));
            const size_t d[4] = {p + w, p + t, q + w, q + t};
            const double k[4][4] = {{12, s * 6 * L, -12, s * 6 * L},
                                    {s * 6 * L, (4 + phi) * L * L, -s * 6 * L, (2 - phi) * L * L},
                                    {-12, -s * 6 * L, 12, -s * 6 * L},
                                    {s * 6 * L, (2 - phi) * L * L, -s * 6 * L, (4 + phi) * L * L}};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    add(d[i], d[j], c * k[i][j]);
        };
        bend(AlongN, AboutB, Iv, 1.0);
        bend(AlongB, AboutN, Iu, -1.0);
    }
    // The support: each translational spring on its point of the section.
    const size_t s = 6 * node(supportStation);
    const auto spring = [&](double k, const std::array<double, 6> &g) {
        for (size_t i = 0; i < 6; ++i)
            for (size_t j = 0; j < 6; ++j)
                add(s + i, s + j, k * g[i] * g[j]);
    };
    spring(Springs[0], {1, 0, 0, 0, o.bk, -o.nk});
    spring(Springs[1], {0, 1, 0, -o.bn, 0, 0});
    spring(Springs[2], {0, 0, 1, o.nb, 0, 0});
    for (size_t r = 0; r < 3; ++r)
        add(s + 3 + r, s + 3 + r, Springs[3 + r]);
    // The clamp at station 0: its six unknowns are dropped.
    Matrix A(n - 6, std::vector<double>(n - 6));
    for (size_t i = 6; i < n; ++i)
        for (size_t j = 6; j < n; ++j)
            A[i - 6][j - 6] = K[i][j];
    std::vector<double> f(n - 6, 0.0);
    for (const Load &load : loads)
        f[6 * node(load.Station) + load.Along - 6] += load.Value;
    const std::vector<double> u = SolveDense(A, f);
    const double value = u[6 * node(station) + along - 6];
    return along >= AboutK ? -value : value;
}

// ---------------------------------------------------------------------------
// The program's side.

// The support at `position` of a section: the fixtures' springs with these
// offsets and one damping factor for all six directions.
QString OffsetSupport(double position, const Offsets &o, double damping = 0.0)
{
    const QString d = Num(damping);
    return Record(0, {"8", Num(position), Num(Springs[0]), Num(Springs[1]), Num(Springs[2]),
                      Num(Springs[3]), Num(Springs[4]), Num(Springs[5]), Num(o.nk), Num(o.bk), d,
                      Num(o.bn), d, Num(o.nb), d, d, d, d});
}

// A force along k, n or b ("q") or a moment about k, n or b ("m").
QString LoadRecord(double position, Direction along, double value)
{
    QStringList fields{along < AboutK ? "q" : "m", Num(position), "0", "0", "0"};
    fields[2 + along % 3] = Num(value);
    return Record(0, fields);
}

// The section; with `shearCentre` its shear centre lies off the centroid
// (n_CK 0.02 m, b_CK -0.015 m) and counts.
QStringList Section(double length, int elements, double density, bool shearCentre = false)
{
    return {sections::Straight(0, length, elements, 0.0, {density, Young, Shear}),
            Record(0, {"J", Num(Area), "0", Num(Iu), Num(Iv), "0", shearCentre ? "0.02" : "0",
                       shearCentre ? "-0.015" : "0", "0", "1"})};
}

QString Clamp()
{
    return Record(0, {"6", "0", "1e99", "1e99", "1e99", "1e99", "1e99", "1e99"});
}

std::complex<double> Component(const TXYF &at, Direction along)
{
    const TXYFBlock &block = along < AboutK ? at.Displacements : at.Rotations;
    const size_t c = along % 3;
    return std::polar(block[6 + c], block[3 + c]);
}

// The two ways of building the beam: one member, or two of 1.5 m joined by
// a stiff joint at 1.5 m.
enum class Split { Beam, Frame };

// Where the support stands.
enum class Place {
    BeamEnd,        // 3 m: the beam's last node, the second member's last node
    BeforeJoint,    // 1.5 m: the first member's last node, an inner node of the beam
    AfterJointStart // 1.5 m: the second member's first node
};

double StationOf(Place place)
{
    return place == Place::BeamEnd ? Length : Length / 2;
}

struct Layout
{
    Split split;
    Place place;
    Offsets offsets;
    double omega = 0.0;
    double damping = 0.0;
    double jointCompliance = 1e-12; // m/N and rad/(N*m), all six
    bool shearCentre = false;
};

// What the load moves at `station` along `along`, each run on a model of
// its own.
std::complex<double> Response(const Layout &run, const Load &load, double station, Direction along)
{
    ScriptedHost host;
    Model model;
    const double density = run.omega == 0.0 ? 0.0 : 7850.0;
    const double half = Length / 2;
    if (run.split == Split::Beam) {
        QStringList records = Section(Length, 12, density, run.shearCentre);
        records << Clamp() << OffsetSupport(StationOf(run.place), run.offsets, run.damping)
                << LoadRecord(load.Station, load.Along, load.Value);
        sections::MakeSingleBeam(model, {records});
        model.SetHost(&host);
        model.View.eW = Num(run.omega);
        model.View.cb_CK = run.shearCentre;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        EXPECT_TRUE(Done(model.Beam.Recalculate()));
        EXPECT_TRUE(host.Messages.empty());
        return Component(frames::SnapshotAt(model, 0, station), along);
    }
    frames::StartFrame(model, host);
    model.View.eW = Num(run.omega);
    model.View.cb_CK = run.shearCentre;
    QStringList first = Section(half, 6, density, run.shearCentre);
    QStringList second = Section(half, 6, density, run.shearCentre);
    first << Clamp();
    if (run.place == Place::BeforeJoint) first << OffsetSupport(half, run.offsets, run.damping);
    if (run.place == Place::AfterJointStart) second << OffsetSupport(0.0, run.offsets, run.damping);
    if (run.place == Place::BeamEnd) second << OffsetSupport(half, run.offsets, run.damping);
    if (load.Station < half)
        first << LoadRecord(load.Station, load.Along, load.Value);
    else
        second << LoadRecord(load.Station - half, load.Along, load.Value);
    frames::AddMember(model, {first});
    frames::AddMember(model, {second}, half);
    const double c = run.jointCompliance;
    model.Store.MemberJoints(0) = {
        frames::Joint({0, half, 0, 1}, {1, 0.0, 0, 0}, {c, c, c, c, c, c})};
    frames::Commit(model);
    EXPECT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty());
    const int member = station < half ? 0 : 1;
    return Component(frames::SnapshotAt(model, member, station - member * half), along);
}

// How far two answers may lie apart: the beam and the frame have the same
// nodes and differ by the stiff joint alone, and reciprocity holds to
// rounding, but for what the frame's free-end springs leave: their give-back
// stops once what is left moves the frame by less than a millionth of its
// largest motion, which on these small cross terms is up to 2e-5 of them
// (1e-11 m, offsets or none). 1e-4 says that they are the same answer, where
// a lost offset moved them by 40 % and more.
void ExpectSame(std::complex<double> a, std::complex<double> b, double tolerance = 1e-4)
{
    EXPECT_LE(std::abs(a - b), tolerance * std::max(std::abs(a), std::abs(b)))
        << a.real() << (a.imag() < 0 ? " - " : " + ") << std::fabs(a.imag()) << "i against "
        << b.real() << (b.imag() < 0 ? " - " : " + ") << std::fabs(b.imag()) << "i";
}

// The sweep lumps each half element's flexibility at its middle: with 12
// elements the fixture's frame case stands 0.39 % from the continuous beam
// (0.10 % with 24, 0.024 % with 48 elements); 0.5 % is the margin the
// comparison asks.
constexpr double ModelTolerance = 5e-3;

// ---------------------------------------------------------------------------
// The fixtures of the files.

struct ProjectRun
{
    QTemporaryDir dir;
    Model model;
};

// The fixture (with `edit` applied to its text) calculated as the batch mode
// does it.
void CalculateFixture(ProjectRun &run, const QString &name,
                      const std::function<QString(QString)> &edit = {})
{
    ASSERT_TRUE(run.dir.isValid());
    const QString project = run.dir.filePath(name);
    QString text =
        QString::fromUtf8(ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/offsets/") + name));
    if (edit) text = edit(text);
    WriteFileBytes(project, text.toUtf8());
    ASSERT_TRUE(Done(CalculationSession(run.model).CalculateToResultFile(project)));
}

double Real(Model &model, int member, double station, Direction along)
{
    return Component(frames::SnapshotAt(model, member, station), along).real();
}

const QString BeamFile = QStringLiteral("OffsetSupportAtBeamEnd.kzt");
const QString FrameFile = QStringLiteral("OffsetSupportThroughJoint.kztr");
const QString BeamSupport = QStringLiteral("0;8;3.0;");

// The fixture beam: 300 N along k and -2000 N along n at 1 m, the
// support with nk = 0.1 m at its last node (3 m) and, as the pattern, at an
// inner node (2 m). At 2.5 m Wn, Vb and Wk are those of the lever model; at
// its last node the offset used to be ignored (Wk 2.54e-7 m, the answer
// without it, against 1.10e-6 m).
TEST(OffsetSupportFixture, TheBeamsSupportTakesItsOffsetAtItsLastNodeAsAtAnInnerOne)
{
    const Offsets offsets{.nk = 0.1};
    const std::vector<Load> loads{{1.0, AlongK, 300.0}, {1.0, AlongN, -2000.0}};
    for (const double at : {3.0, 2.0}) {
        SCOPED_TRACE(at);
        ProjectRun run;
        CalculateFixture(run, BeamFile, [at](QString text) {
            return text.replace(BeamSupport, QStringLiteral("0;8;%1;").arg(Num(at)));
        });
        for (const Direction along : {AlongN, AboutB, AlongK}) {
            SCOPED_TRACE(along);
            const double expected = ModelResponse(at, offsets, loads, 2.5, along);
            EXPECT_NEAR(Real(run.model, 0, 2.5, along), expected,
                        ModelTolerance * std::fabs(expected));
        }
    }
    // The offset matters: without it Wk at 2.5 m is a quarter of this.
    const double withOffset = ModelResponse(3.0, offsets, loads, 2.5, AlongK);
    EXPECT_GT(std::fabs(withOffset - ModelResponse(3.0, {}, loads, 2.5, AlongK)),
              0.5 * std::fabs(withOffset));
}

// The fixture frame: the same beam as two members of 1.5 m, the support
// with nk = 0.1 m at the second member's end. 1000 N along n at 1 m moves
// 2 m as much as the same force at 2 m moves 1 m: 1.0165e-4 m in the lever
// model with shear (1.0077e-4 m without it); the load that reached the
// supported member through the joint used to move it by 1.65e-4 m. The
// single beam gives the same.
TEST(OffsetSupportFixture, TheFrameIsReciprocalAndTheSingleBeamsEqual)
{
    const Offsets offsets{.nk = 0.1};
    const double expected = ModelResponse(3.0, offsets, {{1.0, AlongN, 1000.0}}, 2.0, AlongN);

    ProjectRun forward;
    CalculateFixture(forward, FrameFile);
    const double at2 = Real(forward.model, 1, 0.5, AlongN);

    const QString load = QStringLiteral("0;q;1.0;0.0;1000.0;0.0;A;\n");
    ProjectRun reversed;
    CalculateFixture(reversed, FrameFile, [&load](QString text) {
        text.remove(load);
        const QString support = QStringLiteral("0;8;1.5;");
        const qsizetype line = text.indexOf(u'\n', text.indexOf(support)) + 1;
        return text.insert(line, QStringLiteral("0;q;0.5;0.0;1000.0;0.0;A;\n"));
    });
    const double at1 = Real(reversed.model, 0, 1.0, AlongN);

    ProjectRun beam;
    CalculateFixture(beam, BeamFile, [](QString text) {
        return text.replace(QStringLiteral("0;q;1.0;300.0;-2000.0;0.0;A;"),
                            QStringLiteral("0;q;1.0;0.0;1000.0;0.0;A;"));
    });
    const double beamAt2 = Real(beam.model, 0, 2.0, AlongN);

    for (const double value : {at2, at1, beamAt2})
        EXPECT_NEAR(value, expected, ModelTolerance * expected);
    EXPECT_NEAR(at2, at1, 1e-6 * at1);
    EXPECT_NEAR(at2, beamAt2, 1e-6 * beamAt2);
}

// ---------------------------------------------------------------------------
// Every offset on its own (and all four at once, on the other side), wherever
// the support stands. A load at 1 m along d1 moves 2 m along d2 as a load at
// 2 m along d2 moves 1 m along d1; the pairs are chosen so that only the
// offset couples them (an axial force with bending for nk and bk, a torque
// with bending for bn and nb), so a lost offset gives nothing at all.
struct OffsetCase
{
    const char *name;
    Offsets offsets;
    Direction first;  // the direction at 1 m
    Direction second; // the direction at 2 m
};

const std::vector<OffsetCase> &OffsetCases()
{
    static const std::vector<OffsetCase> cases{
        {"nk", {.nk = 0.1}, AlongK, AlongN},
        {"bk", {.bk = 0.1}, AlongK, AlongB},
        {"bn", {.bn = 0.1}, AboutK, AlongN},
        {"nb", {.nb = 0.1}, AboutK, AlongB},
        {"all, negative", {-0.05, -0.08, -0.12, -0.07}, AlongK, AlongB},
        {"all, negative, torsion", {-0.05, -0.08, -0.12, -0.07}, AboutK, AlongN},
    };
    return cases;
}

// At rest the single beam's answer is the lever model's, with the support
// at the beam's last node as at an inner node, for a force and for the
// program's moment (the model takes the force of the reversed pair, and the
// moment's answer by reciprocity).
TEST(OffsetSupports, AtRestTheBeamIsTheLeverModel)
{
    for (const OffsetCase &c : OffsetCases()) {
        for (const Place place : {Place::BeamEnd, Place::BeforeJoint}) {
            SCOPED_TRACE(std::string(c.name) + (place == Place::BeamEnd ? " at 3 m" : " at 1.5 m"));
            const double station = StationOf(place);
            // A force along `second` at 2 m, what it moves at 1 m along `first`.
            const double expected =
                ModelResponse(station, c.offsets, {{2.0, c.second, 1000.0}}, 1.0, c.first);
            EXPECT_GT(std::fabs(expected), 1e-9);
            const std::complex<double> got =
                Response({Split::Beam, place, c.offsets}, {2.0, c.second, 1000.0}, 1.0, c.first);
            EXPECT_NEAR(got.real(), expected, ModelTolerance * std::fabs(expected));
        }
    }
}

// The beam, the frame and the reversed load agree for every offset, at the
// beam's last node, at a member's last node before the joint and after it,
// and at the second member's start; at rest, and at 25 rad/s with the
// members' mass and the support's dampings.
TEST(OffsetSupports, BeamFrameAndReversedLoadAgree)
{
    struct Frequency
    {
        double omega;
        double damping;
    };
    for (const OffsetCase &c : OffsetCases()) {
        for (const Place place : {Place::BeamEnd, Place::BeforeJoint, Place::AfterJointStart}) {
            for (const Frequency f : {Frequency{0.0, 0.0}, Frequency{25.0, 0.004}}) {
                SCOPED_TRACE(std::string(c.name) + ", support at " +
                             std::to_string(static_cast<int>(place)) + ", omega " +
                             std::to_string(f.omega));
                std::complex<double> values[2][2];
                for (const Split split : {Split::Beam, Split::Frame}) {
                    const Layout run{split, place, c.offsets, f.omega, f.damping};
                    const size_t s = split == Split::Beam ? 0 : 1;
                    values[s][0] = Response(run, {1.0, c.first, 1000.0}, 2.0, c.second);
                    values[s][1] = Response(run, {2.0, c.second, 1000.0}, 1.0, c.first);
                }
                EXPECT_GT(std::abs(values[0][0]), 1e-9);
                ExpectSame(values[0][0], values[0][1]);
                ExpectSame(values[1][0], values[1][1]);
                ExpectSame(values[0][0], values[1][0]);
                ExpectSame(values[0][1], values[1][1]);
            }
        }
    }
}

// With the shear centre off the centroid the springs along n and b twist
// the member about it, at the support's last node as at any other: the beam
// and the frame agree. (The loads act at the centroid and the displacements
// are the shear centre's, so a force and a torque are not reciprocal as
// written; and at a frequency a member's end node holds its own mass at the
// shear centre, an inner node at the centroid, so only at rest is the frame
// the beam.)
TEST(OffsetSupports, AboutAnEccentricShearCentreBeamAndFrameAgree)
{
    for (const OffsetCase &c : {OffsetCase{"bn", {.bn = 0.1}, AboutK, AlongN},
                                OffsetCase{"nb", {.nb = -0.1}, AboutK, AlongB}}) {
        for (const Place place : {Place::BeamEnd, Place::BeforeJoint, Place::AfterJointStart}) {
            SCOPED_TRACE(std::string(c.name) + ", support at " +
                         std::to_string(static_cast<int>(place)));
            for (const auto &[load, station, along] :
                 {std::tuple{Load{1.0, c.first, 1000.0}, 2.0, c.second},
                  std::tuple{Load{2.0, c.second, 1000.0}, 1.0, c.first}}) {
                Layout beam{Split::Beam, place, c.offsets};
                beam.shearCentre = true;
                Layout frame = beam;
                frame.split = Split::Frame;
                const std::complex<double> value = Response(beam, load, station, along);
                EXPECT_GT(std::abs(value), 1e-9);
                ExpectSame(value, Response(frame, load, station, along));
            }
        }
    }
}

// Behind a soft joint the frame is no longer the beam, but still
// reciprocal: across the joint, both ways, at rest and damped at 25 rad/s.
TEST(OffsetSupports, BehindASoftJointTheFrameStaysReciprocal)
{
    for (const OffsetCase &c : OffsetCases()) {
        for (const double omega : {0.0, 25.0}) {
            SCOPED_TRACE(std::string(c.name) + ", omega " + std::to_string(omega));
            const Layout run{Split::Frame, Place::BeamEnd, c.offsets, omega, 0.004, 1e-7};
            ExpectSame(Response(run, {1.0, c.first, 1000.0}, 2.0, c.second),
                       Response(run, {2.0, c.second, 1000.0}, 1.0, c.first));
        }
    }
}

// A tree of members joined by soft joints: a beam of 3 m clamped at its
// start, a branch of 2 m at right angles from its middle and a limb of 2 m
// kinked by 30 degrees at its end, each ending on a support with offsets.
// A force at 1 m of one member along its k, n or b moves 1 m of another (or
// the same) member along its k, n or b as the other way round, at rest and
// damped at 25 rad/s: 36 pairs, 27 of them across a joint.
TEST(OffsetSupports, ATreeOfMembersWithSoftJointsIsReciprocal)
{
    const double soft = 1e-7;
    const Offsets branchEnd{.nk = 0.1, .bn = 0.05};
    const Offsets limbEnd{.bk = -0.08, .nb = 0.06};
    for (const double omega : {0.0, 25.0}) {
        SCOPED_TRACE(omega);
        const double density = omega == 0.0 ? 0.0 : 7850.0;
        const double damping = omega == 0.0 ? 0.0 : 0.004;
        const auto member = [&](double length, int elements, double turn) {
            return QStringList{
                sections::Straight(0, length, elements, turn, {density, Young, Shear}),
                sections::Values(0, Area, 0.0, Iu, Iv)};
        };
        // G[i][j]: what a force at point j, direction j moves at point i.
        constexpr int Points = 3;
        std::complex<double> G[3 * Points][3 * Points];
        for (int j = 0; j < 3 * Points; ++j) {
            ScriptedHost host;
            Model model;
            frames::StartFrame(model, host);
            model.View.eW = Num(omega);
            std::vector<QStringList> members{
                member(3.0, 12, 0.0) << Clamp(),
                member(2.0, 8, 90.0) << OffsetSupport(2.0, branchEnd, damping),
                member(2.0, 8, 30.0) << OffsetSupport(2.0, limbEnd, damping)};
            members[static_cast<size_t>(j / 3)] << LoadRecord(1.0, Direction(j % 3), 1000.0);
            for (const QStringList &records : members)
                frames::AddMember(model, {records});
            const mR c{soft, soft, soft, soft, soft, soft};
            model.Store.MemberJoints(0) = {frames::Joint({0, 1.5, 0, 1}, {1, 0.0, 0, 0}, c),
                                           frames::Joint({0, 3.0, 0, 2}, {2, 0.0, 0, 0}, c)};
            frames::Commit(model);
            ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
            for (int i = 0; i < 3 * Points; ++i)
                G[i][j] = Component(frames::SnapshotAt(model, i / 3, 1.0), Direction(i % 3));
        }
        for (int i = 0; i < 3 * Points; ++i)
            for (int j = 0; j < i; ++j) {
                SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
                ExpectSame(G[i][j], G[j][i]);
            }
    }
}

} // namespace
