/*
 * Builds the beam's records in order along a member. AddElement turns the current section's
 * geometry and cross-section into a record with coordinates, station, turns, section values and
 * lumped mass, and queues it in sectionNodes_ for PlaceSectionRecords. StartElement opens a new
 * member on the last record's point. AddJointNode inserts a joint node that carries its partner.
 * RunningDirection, PendingIncrement, SectionPosition and LastPrincipalAngle carry over from call
 * to call, so records must be added in sequence; AddElement and AddJointNode return i + 1 as the
 * next index.
 */
#include "LanguageTexts.h"
#include "Model.h"
#include "ModelBuilder.h"
#include "RecordValueAt.h"
#include "RecordValueChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The section's first record (i == first) is its start node and no element: it gets length 0, no
// coordinate step and no mass, and takes the turn left pending by the section before; delta is the
// turn per element on an arc.
int ModelBuilder::AddElement(int i, int first, bool straight, double h, double delta)
{
    ElementRecords &records = built_.Records;
    records.resize(static_cast<size_t>(i) + 1);
    ResetElementRecord(i);
    TLR &r = records[static_cast<size_t>(i)];
    // Null only for record 0, and every branch below that reads previous first checks i > 0 or
    // previous itself.
    const TLR *previous = i > 0 ? &records[static_cast<size_t>(i) - 1] : nullptr;
    r.ElementIndex = i;

    const std::vector<double> &g = section_.Geometry;
    r.YoungsModulus = RecordValueAt(g, 8);
    r.ShearModulus = RecordValueAt(g, 9);
    r.LossE = RecordValueAt(g, 10);
    r.LossG = RecordValueAt(g, 11);
    // The damping is the node's: a section's first record after the member's
    // start stands on the node where the section before ended.
    if (g.size() > 12 && (i > first || i == 0)) {
        for (size_t c = 0; c < 6; ++c)
            r.MemberDamping[c / 3][c % 3] = RecordValueAt(g, 12 + c);
    }
    r.Length = i > first ? h : 0.0;

    if (!straight) {
        const double R = RecordValueAt(g, 1);
        r.Radius = R;
        r.Rotation.Present = true;
        // At a section start the arc position and chord restart from zero, and because
        // PendingIncrement is zeroed the direction does not move for this record.
        if (i == first) {
            r.Rotation.Values[0] = PendingIncrement;
            PendingIncrement = 0.0;
            section_.Chord = 0.0;
            SectionPosition = 0.0;
            r.Station = previous ? previous->Station : 0.0;
        } else {
            r.Rotation.Values[0] = delta;
        }
        if (i > 0) {
            if (i > first) {
                PendingIncrement = delta;
                // The chord is capped at h: with delta 0.1 and R 10 the arc step is 1.0, so an
                // element of h 1.2 advances 1.0 while one of h 0.8 advances 0.8.
                const double chord = std::min(std::fabs(delta * R), h);
                SectionPosition += chord;
                r.Station = previous->Station + chord;
                section_.Chord = section_.Factor * chord * 0.5;
            }
            RunningDirection += PendingIncrement;
            // Two half steps, before and after the element's turn.
            const double c = section_.Chord;
            const double before = RunningDirection - PendingIncrement;
            r.Coordinates[0] =
                previous->Coordinates[0] + c * std::cos(before) + c * std::cos(RunningDirection);
            r.Coordinates[1] =
                previous->Coordinates[1] + c * std::sin(before) + c * std::sin(RunningDirection);
        }
    } else {
        // A straight section never changes RunningDirection; its starting turn enters only through
        // Rotation, not the coordinates.
        if (i == first) {
            SectionPosition = 0.0;
            r.Rotation.Values[0] = PendingIncrement;
            r.Rotation.Present = true;
            PendingIncrement = 0.0;
        } else {
            SectionPosition += h;
        }
        r.Station = i == 0 ? 0.0 : previous->Station + r.Length;
        if (i > 0) {
            const double step = i == first ? 0.0 : h;
            r.Coordinates[0] = previous->Coordinates[0] + step * std::cos(RunningDirection);
            r.Coordinates[1] = previous->Coordinates[1] + step * std::sin(RunningDirection);
        }
    }

    if (i > 0) {
        MaxNodeX = std::max(MaxNodeX, r.Coordinates[0]);
        MinNodeY = std::min(MinNodeY, r.Coordinates[1]);
    }

    const ElementSection section = ComputeElementSection(i, first, h);
    // Rotation[2] holds only the change of principal angle from the record before, so a section
    // with the same Psi adds no twist; StartElement takes the running sum back when a member
    // begins.
    if (section.Psi != LastPrincipalAngle) {
        r.Rotation.Values[2] = section.Psi - LastPrincipalAngle;
        r.Rotation.Present = true;
        LastPrincipalAngle = section.Psi;
    }
    // Section[2] keeps the turn before ComputeElementAngles splits it, and Section[1] keeps Psi
    // for a following zero-length record to read.
    r.Section = {section.Area, section.Psi, r.Rotation.Values[0]};
    const double length = std::fabs(h);
    ComputeElementAngles(i, length);
    r.SectionInertia = {section.Torsion, section.Iu, section.Iv};
    if (shearCentres_ && (section.ShearN != 0.0 || section.ShearB != 0.0)) {
        r.ShearCentre.Present = true;
        r.ShearCentre.Values = {section.ShearN, section.ShearB};
    }

    // The element's whole mass for now; LumpElementMasses gives half of it
    // to the node it starts from. The section's first record is no element.
    const double density = RecordValueAt(g, 7);
    const double elementLength = i > first ? length : 0.0;
    // Area 0.01, density 7850 and length 2 give a mass of 157.
    r.LumpedMass = section.Area * density * elementLength;
    // Rotary inertia per axis is density times length times the second
    // moment about that axis (polar about k), lumped like the mass.
    const double perMoment = density * elementLength;
    r.RotaryInertia = {perMoment * (section.Iu + section.Iv), perMoment * section.Iu,
                       perMoment * section.Iv};
    r.Preload = 0.0;

    // Supports, loads and masses are hung once the section's nodes are
    // known (PlaceSectionRecords).
    sectionNodes_.push_back({i, SectionPosition, length});
    return i + 1;
}

// Needs at least one record built, as it reads Records[i - 1]; the new record copies position and
// station, and its Rotation[2] of -LastPrincipalAngle returns the principal angle to 0 for the new
// member.
void ModelBuilder::StartElement()
{
    const size_t i = built_.Records.size();
    built_.Records.resize(i + 1);
    ResetElementRecord(static_cast<int>(i));
    TLR &r = built_.Records[i];
    const TLR &previous = built_.Records[i - 1];
    r.ElementIndex = static_cast<int32_t>(i);
    r.Node.Member = static_cast<uint16_t>(member_);
    r.Node.JointIndex = -1;
    r.Coordinates = previous.Coordinates;
    r.Station = previous.Station;
    r.Radius = 0.0;
    r.Rotation.Values[2] = -LastPrincipalAngle;
    r.Rotation.Present = true;
    LastPrincipalAngle = 0.0;
    built_.LastElement = static_cast<int>(i);
}

int ModelBuilder::AddJointNode(int i, const SectionJoint &joint)
{
    Model &m = m_;
    built_.Records.resize(static_cast<size_t>(i) + 1);
    ResetElementRecord(i);
    TLR &r = built_.Records[static_cast<size_t>(i)];
    const TLR *previous = i > 0 ? &built_.Records[static_cast<size_t>(i) - 1] : nullptr;
    r.ElementIndex = i;
    // A joint node spans no length: the negative value, -3 for the member's own joint and -1
    // otherwise, marks it as a joint.
    r.Length = joint.OwnJoint ? -3.0 : -1.0;
    r.Radius = 0.0;
    r.Station = previous ? previous->Station : 0.0;
    r.Node.IsJoint = true;
    r.Node.Member = static_cast<uint16_t>(member_);
    r.Node.JointIndex = static_cast<int16_t>(joint.PointA.Partner - 1);
    const JointEquation equation = m.Joints.LookupJointEquation(member_, joint.Index);
    r.Node.PartnerMember = static_cast<uint16_t>(equation.Equation);
    r.Node.PartnerJoint = static_cast<uint16_t>(equation.Side);
    r.Node.Point = joint.PointA;
    r.NodeLoads.Values.assign(6, TComplex{});
    // The six load values are filled from the joint actions only while frame results are valid;
    // otherwise they stay zero.
    if (m.State.FrameResultsValid) {
        const TGL &entry = m.Store.MemberJoints(member_)[static_cast<size_t>(joint.Index)];
        r.NodeLoads.Present = true;
        std::copy(entry.JointActions.begin(), entry.JointActions.end(), r.NodeLoads.Values.begin());
    }
    if (previous) r.Coordinates = previous->Coordinates;
    placedJoints_.insert(joint.Index);
    return i + 1;
}

void ModelBuilder::ResetElementRecord(int i)
{
    built_.Records[static_cast<size_t>(i)] = TLR{};
}

// With fewer than two standard-shape values the section's own values are used, Psi given in
// degrees; otherwise the provider computes them, caching the start section in startSection_.
ModelBuilder::ElementSection ModelBuilder::ComputeElementSection(int i, int first, double h)
{
    ElementSection result;
    if (section_.Standard.size() < 2) {
        const std::vector<double> &J = section_.Values;
        double torsionFactor = RecordValueAt(J, 9);
        // A torsion factor below 1e-5, zero included, counts as 1.
        if (torsionFactor < 1e-5) torsionFactor = 1.0;
        const double polar = RecordValueAt(J, 2);
        result.Area = RecordValueAt(J, 1);
        result.Iu = RecordValueAt(J, 3);
        result.Iv = RecordValueAt(J, 4);
        // A polar moment of 0 falls back to Iu + Iv: Iu 2 and Iv 3 with factor 1 give a torsion of
        // 5.
        result.Torsion = torsionFactor * (polar != 0.0 ? polar : result.Iu + result.Iv);
        result.ShearN = RecordValueAt(J, 6);
        result.ShearB = RecordValueAt(J, 7);
        result.Psi = RecordValueAt(J, 5) * std::numbers::pi / 180.0;
        return result;
    }

    const SectionPropertiesProvider &provider = m_.SectionProperties();
    const std::vector<double> &z = section_.Standard;
    double torsionFactor = RecordValueAt(z, 23);
    if (torsionFactor < 1e-5) torsionFactor = 1.0;
    const auto compute = [&](SectionDimensions mode, double x) {
        const SectionCalculation calculation =
            provider.ComputeSectionProperties(mode, z, section_.Length, x);
        if (!calculation.Result.Valid)
            Refuse(TextId::StandardShape,
                   SectionFaultText(m_.State.LanguageIndex, calculation.Fault));
        return calculation.Result;
    };
    TJI properties;
    // The start section is recomputed at every section's first record, so the cache never carries
    // over to the next section; z[12] of 1 asks for values along the length.
    if (i == first || !startSection_) {
        startSection_ = compute(SectionDimensions::Start, 0.0);
        properties = *startSection_;
    } else if (RecordValueAt(z, 12) == 1.0) {
        // The third element of length 0.5 after the start is measured at 1.5.
        properties = compute(SectionDimensions::AtPosition, (i - first) * h);
    } else {
        properties = *startSection_;
    }
    result.Area = properties.S;
    result.Iu = properties.Ju;
    result.Iv = properties.Jv;
    result.Torsion = torsionFactor * properties.Jk;
    result.ShearN = properties.yC;
    result.ShearB = properties.xC;
    // The provider's angle is taken as given, without the degree conversion used for typed values.
    result.Psi = static_cast<double>(properties.f);
    const bool offsetsFinite =
        std::isfinite(result.ShearN) && std::isfinite(result.ShearB) && std::isfinite(result.Psi);
    for (const double value : {result.Area, result.Iu, result.Iv, result.Torsion}) {
        // The negated test also refuses NaN, which fails both comparisons.
        if (!(value >= 0 && value <= LargestModelValue) || !offsetsFinite)
            RefuseRecord(section_.StandardRecord,
                         LanguageText(m_.State.LanguageIndex, TextId::ShapeOutOfRange));
    }
    return result;
}

// Splits the turn theta by the principal angle phi: with phi 0 all of it stays in Rotation[0],
// with phi pi/2 it moves to Rotation[1] as -theta for small theta. A zero-length record after
// record 0 takes phi from the record before.
void ModelBuilder::ComputeElementAngles(int i, double h)
{
    ElementRecords &records = built_.Records;
    TLR &r = records[static_cast<size_t>(i)];
    const double theta = r.Rotation.Values[0];
    const double phi =
        (h == 0.0 && i > 0) ? records[static_cast<size_t>(i) - 1].Section[1] : r.Section[1];
    const double s = std::sin(theta);
    double turn = std::asin(s * std::cos(phi));
    // asin only returns values in [-pi/2, pi/2], so a theta between pi/2 and 3pi/2 is mirrored to
    // keep its quadrant.
    if (std::numbers::pi / 2 < theta && theta < 3 * std::numbers::pi / 2)
        turn = std::numbers::pi - turn;
    r.Rotation.Values[0] = turn;
    r.Rotation.Values[1] = -std::asin(s * std::sin(phi));
}
