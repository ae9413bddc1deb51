// Copies of the results that outlive the element records: per member and
// element for drawing and listing, and the static pass of the
// static-then-dynamic sequence.
#pragma once

#include "BuiltBeam.h"
#include "ElementRecord.h"
#include "ResultRecords.h"

#include <utility>
#include <vector>

class Model;

// What CopyResultSnapshot copies, for records 0..LastElement.
enum class SnapshotCopy : int {
    RecordsToResultSnapshot = 1,
    // Sets the snapshot geometry flag.
    RecordsToMemberRow = 2,
    // The geometry, angles, preload and turn flag back into the records.
    GeometryFromResultSnapshot = 3,
    GeometryFromMemberRow = 4,
};

class ResultSnapshots
{
public:
    explicit ResultSnapshots(Model &model) : m_(model) {}
    ResultSnapshots(const ResultSnapshots &) = delete;
    ResultSnapshots &operator=(const ResultSnapshots &) = delete;

    // Sizes the static arrays and ResultSnapshot to n and the current member's
    // row of MemberResultSnapshots to n (adding rows as needed); entries kept,
    // new ones zero. n = 0 also clears the snapshot geometry flag. Without a
    // static pass (staticPass false) the static arrays and ResultSnapshot
    // are emptied instead: nothing reads them then but as zeros, which an
    // empty row reads as too.
    void AllocateResultArrays(int n, bool staticPass = true);
    // Whether the current member's row holds more than one element's results.
    bool MemberRowHasElements() const;

    // Between the records of the built member and ResultSnapshot or the
    // current member's row of MemberResultSnapshots.
    void CopyResultSnapshot(BuiltBeam &beam, SnapshotCopy Mode);

    // (phase in [0, 2*pi), magnitude).
    static std::pair<long double, long double> ComplexToPolar(TComplex z);

    static TXYF Snapshot(const TLR &record);

    // Moves the records of the built member to the static equilibrium: coordinates by the
    // static displacements, turns by the static rotations, and every element's
    // Preload to the static axial force inside it.
    void ShiftGeometryByStaticDeformation(BuiltBeam &beam);

    // Drops the snapshots, as a reset of the model does.
    void Clear();

    std::vector<TXYF> ResultSnapshot;
    std::vector<std::vector<TXYF>> MemberResultSnapshots;
    // Static pass: forces k, n, b and rotations k, n, b per element record.
    std::vector<TQTR> StaticForceRotationResults;
    // Static pass: moments k, n, b and displacements k, n, b.
    std::vector<TQTR> StaticMomentDisplacementResults;
    // The builder's node and span load rows as the static pass left them.
    std::vector<TQTR> StaticNodeLoads;
    std::vector<TQTR> StaticSpanLoads;

private:
    Model &m_;
};
