// Whether a static result is held by the structure: the compliance sweep
// starts every end node that nothing of its own holds with a weak spring to
// the ground (the solver's FreeEndCompliance). A structure held by its
// supports and joints hardly feels that spring; a mechanism rests on it
// alone, and its "result" scales with the spring's compliance.
//
// The check solves once more with the free-end compliances larger, those of
// the displacements a hundred times, those of the rotations ten times, and
// compares. A held beam changes by about 1e-8 of its largest displacement, a
// structure held only by a real spring of 1 N/m by about 0.3 %, a mechanism
// by a factor of ten or more: a change of more than a tenth of the largest
// value (displacements and rotations compared separately) marks a mechanism.
// The two factors differ because a turn that the weak springs hold between
// them (a beam on one support free to turn, loaded at the support) follows
// the ratio of their displacement to their rotation compliance alone.
// The printed results are always those of the normal solve.
//
// At omega > 0 a node with mass is held by its inertia, so the check is only
// needed where a section has density 0: its nodes have no inertia of their
// own (added masses may still hold some of them, which the comparison
// decides). There the harmonic solve is compared, real and imaginary parts.
#pragma once

#include "BeamSolver.h"
#include "ElementRecord.h"
#include "NumberLocale.h"
#include "ResultRecords.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

inline constexpr long double LooseFreeEndFactor = 100.0L;
inline constexpr long double LooseFreeEndTurnFactor = 10.0L;
inline constexpr double MechanismThreshold = 0.1;

// Displacements k, n, b and rotations k, n, b of every node of one member:
// the real parts (a static result is real), and for a harmonic result the
// imaginary parts of every node after them.
using NodeMotions = std::vector<std::array<double, 6>>;

NodeMotions RecordMotions(const ElementRecords &records, int last, bool harmonic);
NodeMotions SnapshotMotions(const std::vector<TXYF> &snapshots, bool harmonic);

// Whether a section of the member (its section records, each line with its
// section index) has the density 0. A record that is no number is left to
// the build, which refuses it.
bool HasSectionWithoutDensity(const std::vector<QStringList> &sections, const NumberLocale &locale);

struct Mechanism
{
    int Member = 0;    // index into the compared lists
    int Component = 0; // 0..5, as in NodeMotions
};

// The motions below which a solve's numbers are its rounding. Where every
// node is held (a member of one element between its supports, a load taken
// by the support it stands on) every motion is that small, and its change
// between the two solves is as large as the motion itself: the rounding of
// the forces, which the free-end springs turn into motions. The floor is what
// the loose free ends would move under a share of the largest force or load
// (or moment, over the member's length) far above the rounding of a double.
struct MotionFloor
{
    double Displacement = 0.0; // m
    double Rotation = 0.0;     // rad
};
inline constexpr double RoundingShare = 1e-12;

// From the forces and moments of records 0 ... last and the loads they
// carry, or from the forces and moments of a member's snapshots; the larger
// of two floors.
MotionFloor RecordMotionFloor(const ElementRecords &records, int last);
MotionFloor SnapshotMotionFloor(const std::vector<TXYF> &snapshots);
MotionFloor LargerFloor(const MotionFloor &a, const MotionFloor &b);

// normal[m] and loose[m]: the motions of member m from the normal solve and
// from the one with the larger free-end compliance. A change counts against
// the largest motion of its kind, and at least against the floor.
std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &normal,
                                       const std::vector<NodeMotions> &loose);
std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &normal,
                                       const std::vector<NodeMotions> &loose,
                                       const MotionFloor &floor);

// The solver's free-end compliances larger while it lives.
class LooseFreeEnds
{
public:
    explicit LooseFreeEnds(BeamSolver &solver)
        : solver_(solver), saved_(solver.FreeEndCompliance),
          savedTurn_(solver.FreeEndTurnCompliance)
    {
        solver_.FreeEndCompliance = saved_ * LooseFreeEndFactor;
        solver_.FreeEndTurnCompliance = savedTurn_ * LooseFreeEndTurnFactor;
    }
    ~LooseFreeEnds()
    {
        solver_.FreeEndCompliance = saved_;
        solver_.FreeEndTurnCompliance = savedTurn_;
    }
    LooseFreeEnds(const LooseFreeEnds &) = delete;
    LooseFreeEnds &operator=(const LooseFreeEnds &) = delete;

private:
    BeamSolver &solver_;
    long double saved_;
    long double savedTurn_;
};
