// The motions of a solve, as the free-end give-back reads them, and what
// moves between two solves: where what the springs keep is given back many
// times over, a structure that nothing but its springs holds moves, and the
// largest change names the member and the direction it is free in.
#pragma once

#include "ElementRecord.h"
#include "FreeEndGiveBack.h"
#include "ResultRecords.h"

#include <optional>
#include <vector>

// A change of more than this part of the largest motion of its kind marks
// what moves.
inline constexpr double MechanismThreshold = 0.1;

// Displacements k, n, b and rotations k, n, b of every node of one member:
// the real parts (a static result is real), and for a harmonic result the
// imaginary parts of every node after them.
NodeMotions RecordMotions(const ElementRecords &records, int last, bool harmonic);
NodeMotions SnapshotMotions(const std::vector<TXYF> &snapshots, bool harmonic);

struct Mechanism
{
    int Member = 0;    // index into the compared lists
    int Component = 0; // 0..5, as in NodeMotions
};

// held[m] and free[m]: the motions of member m in two solves. A change
// counts against the largest motion of its kind in either, and at least a
// thousandth of what the other kind moves over `span` (m).
std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &held,
                                       const std::vector<NodeMotions> &free, double span = 0.0);
