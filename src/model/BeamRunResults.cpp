// What a solve of the beam run gave is checked before it counts: a result
// that is not a number, or the result of a structure that nothing holds, is
// refused.
#include "BeamRun.h"

#include "CalculationRefused.h"
#include "FiniteResults.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "StaticHold.h"

#include <utility>

bool BeamRun::SolveChecked(double omega)
{
    Model &m = m_;
    if (!RunBeamSolver(omega)) return false;
    if (const auto problem =
            NonFiniteResult(m.State.LanguageIndex, m.Records, m.LastElement, m.Store.CurrentMember))
        throw CalculationRefused(*problem);
    // A frame's member is held by its joints: the frame calculation checks
    // the frame.
    if (m.Store.FrameMode) return true;
    // At omega > 0 every node with mass is held by its inertia; a section
    // without density leaves the hold to the supports.
    if (omega == 0.0 ||
        HasSectionWithoutDensity(m.Store.SectionRecords(m.Store.CurrentMember), m.Locale))
        CheckHold(omega);
    return true;
}

void BeamRun::CheckHold(double omega)
{
    Model &m = m_;
    const bool harmonic = omega != 0.0;
    const NodeMotions normal = RecordMotions(m.Records, m.LastElement, harmonic);
    // The second solve changes nothing of the records but their results:
    // those are kept and put back, not the whole records.
    struct Results
    {
        TCan Forces, Moments, Displacements, Rotations;
    };
    std::vector<Results> kept;
    kept.reserve(m.Records.size());
    for (const TLR &r : m.Records)
        kept.push_back({r.NodeForces, r.NodeMoments, r.NodeDisplacements, r.NodeRotations});
    const auto restore = [&]() {
        for (size_t e = 0; e < kept.size() && e < m.Records.size(); ++e) {
            TLR &r = m.Records[e];
            r.NodeForces = kept[e].Forces;
            r.NodeMoments = kept[e].Moments;
            r.NodeDisplacements = kept[e].Displacements;
            r.NodeRotations = kept[e].Rotations;
        }
    };
    NodeMotions loose;
    try {
        const LooseFreeEnds looseEnds(m.Solver);
        const bool ring = m.Store.RingFlags(m.Store.CurrentMember) == 1;
        m.Solver.ComputeBeamResponse(m.Records, m.LastElement, 0, ring, omega);
        RotateElementVectors(true);
        loose = RecordMotions(m.Records, m.LastElement, harmonic);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (const auto mechanism = FindMechanism({normal}, {loose}))
        throw CalculationRefused(
            MechanismText(m.State.LanguageIndex, m.Store.CurrentMember, mechanism->Component));
}

void BeamRun::ClearRecordResults()
{
    for (TLR &record : m_.Records) {
        record.NodeForces = {};
        record.NodeMoments = {};
        record.NodeDisplacements = {};
        record.NodeRotations = {};
    }
}
