/*
 * Places a member's free ends among the flexibility matrix's connections, then turns loads given
 * back there into connection motions and the springs' nets. PlaceFreeEnds fixes each end's Row,
 * and ConnectionMotions and SpringNets both read an end's six directions at 6 * Row + r, so they
 * share one layout.
 */
#include "FreeEndPlaces.h"

namespace {

bool Turns(const TLR &record)
{
    // A record with no rotation present does not turn; any nonzero rotation value does.
    if (!record.Rotation.Present) return false;
    for (const double value : record.Rotation.Values)
        if (value != 0) return true;
    return false;
}

// The joint node an end lies on, or -1.
int JointNodeAt(const ElementRecords &records, int LastElement, int end)
{
    const TLR &node = records[static_cast<std::size_t>(end == 0 ? 0 : LastElement)];
    if (node.Node.IsJoint) return node.Node.JointIndex;
    // The first end may also lie on the next record's joint node, but only where that record does
    // not turn.
    if (end == 0 && LastElement >= 1) {
        const TLR &next = records[1];
        if (next.Node.IsJoint && !Turns(next)) return next.Node.JointIndex;
    }
    return -1;
}

} // namespace

FreeEndPlaces PlaceFreeEnds(const ElementRecords &records, int LastElement, double Omega,
                            int joints)
{
    FreeEndPlaces places;
    places.Connections = joints;
    // Too few records leave every end held: Row and Own stay -1, and Connections stays the joint
    // count.
    if (LastElement < 1 || records.size() < static_cast<std::size_t>(LastElement) + 1)
        return places;
    for (int end = 0; end < 2; ++end) {
        const auto e = static_cast<std::size_t>(end);
        places.Free[e] = ComplianceSweep<TComplex>::StartsFree(
            records[end == 0 ? 0 : static_cast<std::size_t>(LastElement)], Omega);
        bool free = false;
        for (const bool f : places.Free[e])
            free = free || f;
        // An end held in all six directions gets no row.
        if (!free) continue;
        const int joint = JointNodeAt(records, LastElement, end);
        if (joint >= 0) {
            places.Row[e] = joint;
            continue;
        }
        // Own connections are numbered after the joints, in end order. With joints = 3 and both
        // ends free and off joints, end 0 gets 3, end 1 gets 4, and Connections becomes 5.
        places.Own[e] = places.Connections;
        places.Row[e] = places.Connections++;
    }
    return places;
}

std::vector<TComplex> ConnectionMotions(const vPO &flexibility, const FreeEndPlaces &places,
                                        const EndValues &given,
                                        const std::vector<TComplex> &actions)
{
    const std::size_t rows = flexibility.size();
    std::vector<TComplex> load(rows);
    // Actions shorter than the matrix leave the remaining loads zero; longer ones are cut to the
    // matrix's rows.
    for (std::size_t r = 0; r < rows && r < actions.size(); ++r)
        load[r] = actions[r];
    for (std::size_t end = 0; end < 2; ++end) {
        const int row = places.Row[end];
        if (row < 0) continue;
        for (std::size_t r = 0; r < 6; ++r) {
            const std::size_t at = 6 * static_cast<std::size_t>(row) + r;
            // Given loads are added only in free directions inside the matrix. On a joint row they
            // add to that joint's actions.
            if (places.Free[end][r] && at < rows) load[at] = AddComplex(load[at], given[end][r]);
        }
    }
    std::vector<TComplex> motion(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<TComplex> &line = flexibility[r];
        // A row's last entry is the motion under the model's own loads; the entries before it
        // multiply the loads, and zero loads are skipped.
        TComplex sum = line.back();
        for (std::size_t c = 0; c < rows && c + 1 < line.size(); ++c)
            if (!IsZeroValue(load[c])) sum = AddComplex(sum, MultiplyComplex(line[c], load[c]));
        motion[r] = sum;
    }
    return motion;
}

EndValues SpringNets(const std::vector<TComplex> &motions, const FreeEndPlaces &places,
                     const EndValues &given, long double compliance, long double turnCompliance)
{
    EndValues net{};
    for (std::size_t end = 0; end < 2; ++end) {
        const int row = places.Row[end];
        if (row < 0) continue;
        for (std::size_t r = 0; r < 6; ++r) {
            const std::size_t at = 6 * static_cast<std::size_t>(row) + r;
            if (!places.Free[end][r] || at >= motions.size()) continue;
            const TComplex &u = motions[at];
            const long double c = r < 3 ? compliance : turnCompliance;
            // Net is motion over compliance, less the load given back: u = 2e-6 with c = 1e-6 and
            // given 1.5 leaves 0.5. Directions that are not free stay zero.
            net[end][r] = SubtractComplex(TComplex{u.Re / c, u.Im / c}, given[end][r]);
        }
    }
    return net;
}
