/*
 * Builds benchmark projects as text, line by line, in the format the program reads. Number writes
 * each double with 15 significant digits. JointLine and MemberLine write one joint line or one
 * member header line, and BeamProject and FrameGridProject assemble whole projects from such
 * pieces. AllBenchModels gives each project a file name and collects them in a fixed order. A
 * frame grid lists all columns with their joints first, then the floor beams storey by storey,
 * then the optional cantilever, so the member numbers JointLine refers to follow from that order.
 */
#include "BenchModels.h"

namespace benchmodels {

namespace {

QByteArray Number(double value)
{
    // The 'g' format drops trailing zeros, so 5.0 is written as 5.
    return QByteArray::number(value, 'g', 15);
}

// A joint's line as the joint dialog writes it; nearly rigid unless given
// its compliances.
QByteArray JointLine(int member, double position, int other, double otherPosition,
                     const QByteArray &compliances =
                         "1.000e-10;1.000e-10;1.000e-10;1.000e-09;1.000e-09;1.000e-09;"
                         "1.000e-10;1.000e-10;1.000e-10;1.000e-09;1.000e-09;1.000e-09;")
{
    // For member 1 at 3 and member 7 at 0 the name reads "L1 = 3.000 m     L7 = 0.000 m".
    const QByteArray name = "L" + QByteArray::number(member) + " = " +
                            QByteArray::number(position, 'f', 3) + " m     L" +
                            QByteArray::number(other) + " = " +
                            QByteArray::number(otherPosition, 'f', 3) + " m";
    // The same positions appear again in 'e' form with three decimals, for example 3.000e+00, each
    // followed by a zero F field.
    QByteArray line = "*1;" + name + ";" + QByteArray::number(member) +
                      ";L= " + QByteArray::number(position, 'e', 3) + ";F= 0.000e+00;" +
                      QByteArray::number(other) +
                      ";L= " + QByteArray::number(otherPosition, 'e', 3) + ";F= 0.000e+00;";
    return line + compliances + "\n";
}

QByteArray MemberLine(double x0, double y0, double turn, double omega)
{
    // Only the start point, the turn and omega vary; every other field is the same for every
    // member.
    return "E1;" + Number(x0) + ";" + Number(y0) + ";" + Number(turn) + ";100;450;20;90;" +
           Number(omega) + ";0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n";
}

// The floor beams' section and mass.
const QByteArray BeamSection = "0;J;5.38e-3;2.012e-7;6.038e-6;8.356e-5;0;0;0;0;1;\n";

} // namespace

QByteArray BeamProject(int elements, bool harmonic)
{
    // A harmonic beam gets the loss pair 1e-4 and the frequency 100; a beam at rest gets zeros for
    // both.
    const QByteArray loss = harmonic ? "1e-4;1e-4;" : "0;0;";
    return "E50;300;80;90;" + QByteArray(harmonic ? "100" : "0") +
           ";0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
           "0;0;10;0;0;0;0;" +
           QByteArray::number(elements) + ";7850;2.1e11;8.1e10;" + loss +
           "\n"
           "0;J;3.91e-3;1.288e-7;2.836e-6;3.892e-5;0;0;0;0;1;\n"
           "0;8;0;1e99;1e99;1e99;1e99;0;0;\n"
           "0;8;10;0;1e99;1e99;1e99;0;0;\n"
           "0;q;4;0;5000;0;\n"
           "K  Simply supported IPE 240 of 10 m in " +
           QByteArray::number(elements) + " elements.\n#0\n";
}

QByteArray FrameGridProject(int bays, int storeys, double omega, bool softCantilever)
{
    const double bay = 5.0;
    const double storey = 3.0;
    const double height = storey * storeys;
    const int columns = bays + 1;
    // Columns take indices 0 to bays, so the beams start at index columns. With 5 bays (6
    // columns), level 1 bay 0 is member 6 and level 2 bay 3 is 6 + 5 + 3 = 14.
    const auto beamIndex = [&](int level, int b) { return columns + (level - 1) * bays + b; };
    // This is the index just past the last beam, which is where the cantilever is appended (11 for
    // 5 bays and 1 storey).
    const int cantilever = columns + storeys * bays;

    QByteArray text = "R;100;450;20;90;" + Number(omega) +
                      ";0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                      "T  A frame of " +
                      QByteArray::number(bays) + " bays and " + QByteArray::number(storeys) +
                      " storeys.\n";
    for (int c = 0; c < columns; ++c) {
        text += "#\n" + MemberLine(bay * c, 0.0, 90.0, omega);
        // Each column has four elements per storey.
        text += "0;0;" + Number(height) + ";90;0;0;0;" + QByteArray::number(4 * storeys) +
                ";7850;2.1e11;8.1e10;0;0;\n"
                "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
                "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n";
        // Only column 0 carries the q record, placed at its full height.
        if (c == 0) text += "0;q;" + Number(height) + ";0;5000;0;\n";
        text += "K  Column " + QByteArray::number(c) + "\n";
        for (int level = 1; level <= storeys; ++level) {
            const double at = storey * level;
            // Column c meets the end (position bay) of the beam to its left and the start of the
            // beam to its right. Each beam therefore gets two joints, giving 2 * bays * storeys in
            // all, for example 10 for 5 x 1.
            if (c > 0) text += JointLine(c, at, beamIndex(level, c - 1), bay);
            if (c < bays) text += JointLine(c, at, beamIndex(level, c), 0.0);
        }
        // Soft about b, 0.2 rad/(N*m), nearly rigid otherwise.
        if (c == 0 && softCantilever)
            text += JointLine(0, height, cantilever, 0.0,
                              "1.000e-10;1.000e-10;1.000e-10;1.000e-10;1.000e-10;2.000e-01;"
                              "0;0;0;0;0;0;");
    }
    for (int level = 1; level <= storeys; ++level) {
        for (int b = 0; b < bays; ++b) {
            // The beam in bay b of a level starts at x = 5b, y = -3 * level, with turn 0.
            text += "#\n" + MemberLine(bay * b, -storey * level, 0.0, omega);
            text += "0;0;" + Number(bay) + ";0;0;0;0;10;7850;2.1e11;8.1e10;0;0;\n" + BeamSection +
                    "0;o;0;0;10000;0;0;0;0;0;10000;0;0;0;0;\n"
                    "K  Beam " +
                    QByteArray::number(level) + "." + QByteArray::number(b) + "\n";
        }
    }
    if (softCantilever) {
        // Outward from the top of the first column, free at its end.
        text += "#\n" + MemberLine(0.0, -height, 180.0, omega);
        text += "0;0;3;180;0;0;0;10;7850;2.1e11;8.1e10;0;0;\n" + BeamSection +
                "0;q;3;0;1000;0;\n"
                "K  Cantilever on a soft joint\n";
    }
    return text + "#0\n";
}

std::vector<BenchModel> AllBenchModels(bool largest)
{
    std::vector<BenchModel> models;
    // Every element count gives a static project and a harmonic one; the 100000-element pair is
    // skipped unless largest is set.
    for (const int elements : {2, 100, 1000, 10000, 100000}) {
        if (elements == 100000 && !largest) continue;
        for (const bool harmonic : {false, true}) {
            models.push_back(
                {QStringLiteral("Beam%1%2.kzt")
                     .arg(elements)
                     .arg(harmonic ? QStringLiteral("Harmonic") : QStringLiteral("Static")),
                 BeamProject(elements, harmonic)});
        }
    }
    // 10, 50 and 200 joints at rest.
    for (const auto &[bays, storeys] : {std::pair{5, 1}, std::pair{5, 5}, std::pair{10, 10}})
        models.push_back({QStringLiteral("FrameGrid%1Joints.kztr").arg(2 * bays * storeys),
                          FrameGridProject(bays, storeys)});
    // Frames whose free-end springs move nothing and one with a soft part.
    models.push_back({QStringLiteral("FrameGrid800Joints.kztr"), FrameGridProject(20, 20)});
    // These names state their counts directly: 10 x 10 gives 200 joints, 15 x 15 gives 450 and 20
    // x 20 gives 800.
    models.push_back(
        {QStringLiteral("FrameGrid200JointsHarmonic.kztr"), FrameGridProject(10, 10, 10.0)});
    models.push_back(
        {QStringLiteral("FrameGrid450JointsHarmonic.kztr"), FrameGridProject(15, 15, 10.0)});
    models.push_back({QStringLiteral("FrameGrid200JointsSoftCantilever.kztr"),
                      FrameGridProject(10, 10, 0.0, true)});
    models.push_back({QStringLiteral("FrameGrid200JointsSoftCantileverHarmonic.kztr"),
                      FrameGridProject(10, 10, 1.0, true)});
    return models;
}

} // namespace benchmodels
