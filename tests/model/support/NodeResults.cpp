/*
 * Reads a calculated model's results at member nodes. MemberNodes rebuilds a member to get its
 * records' stations and pairs each record with the same index of the member's result row.
 * FixtureNodes chains all members onto one station axis, and At picks the last record at a
 * station.
 */
#include "NodeResults.h"

#include "CalculationSession.h"
#include "OutcomeChecks.h"
#include "ProjectTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

bool SamePlace(const NodeValue &a, const NodeValue &b)
{
    // Stations closer than 1e-9 m count as one place.
    return std::fabs(a.Station - b.Station) < 1e-9;
}

std::complex<double> Value(const TXYFBlock &block, size_t c)
{
    // Each block keeps phases at indices 3 to 5 and amplitudes at 6 to 8; component c becomes
    // amplitude times e^(i·phase).
    return std::polar(block[6 + c], block[3 + c]);
}

} // namespace

Nodes MemberNodes(Model &model, int member, double offset)
{
    model.Store.CurrentMember = member;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const std::vector<TXYF> &row =
        model.Results.MemberResultSnapshots.at(static_cast<size_t>(member));
    const ElementRecords &records = model.Beam.Built().Records;
    Nodes nodes;
    for (size_t e = 0; e < records.size() && e < row.size(); ++e) {
        const TLR &r = records[e];
        // Records with a negative joint index are skipped.
        if (r.Node.JointIndex < 0) continue;
        nodes.push_back(
            {offset + r.Station, Value(row[e].Displacements, 1), Value(row[e].Moments, 2)});
    }
    return nodes;
}

Nodes FixtureNodes(const QString &name)
{
    RecordingHost host;
    Model model;
    model.SetHost(&host);
    CalculationSession session(model);
    SessionSteps steps;
    const RunOutcome run = session.OpenAndCalculate(
        QStringLiteral(STREVIK_TEST_DATA "/splits/") + name, ViewState{}, steps);
    EXPECT_TRUE(Done(run)) << run.Message.toStdString();
    Nodes nodes;
    for (int member = 0; member < model.Store.MemberCount(); ++member) {
        // Each member starts at the last station so far: a first member ending at 1.5 puts the
        // second member's station 0 at 1.5.
        const Nodes more = MemberNodes(model, member, nodes.empty() ? 0.0 : nodes.back().Station);
        nodes.insert(nodes.end(), more.begin(), more.end());
    }
    // The host is detached before it goes out of scope.
    model.SetHost(nullptr);
    return nodes;
}

bool LastAtPlace(const Nodes &nodes, size_t k)
{
    return k + 1 == nodes.size() || !SamePlace(nodes[k], nodes[k + 1]);
}

const NodeValue &At(const Nodes &nodes, double station)
{
    for (size_t k = 0; k < nodes.size(); ++k)
        if (std::fabs(nodes[k].Station - station) < 1e-9 && LastAtPlace(nodes, k)) return nodes[k];
    throw std::out_of_range("no node at " + std::to_string(station));
}
