// Where a member's free ends meet the frame's joint system. An end that
// starts free in some direction (ComplianceSweep::StartsFree) either lies on
// a joint node, with the same point and axes (a member's last record is the
// joint node, or its first record is followed by one without a turn): a load
// given back there acts as an action of that joint; or it meets none, and is
// a connection of its own after the member's joints, whose unit loads and
// motions the member's flexibility sweep adds (ComplianceSweep::EndRows).
#pragma once

#include "ComplianceSweep.h"
#include "ElementRecord.h"
#include "SolverTypes.h"

#include <array>
#include <vector>

struct FreeEndPlaces
{
    // The directions in which each end starts free.
    EndFlags Free{};
    // The connection of the flexibility matrix whose rows give each end's
    // motions: a joint's, or the end's own; -1 where the end is held in
    // every direction.
    std::array<int, 2> Row{-1, -1};
    // For the sweep: the ends' own connections, -1 where they lie on a
    // joint node (ComplianceSweep::EndRows).
    std::array<int, 2> Own{-1, -1};
    // The connections of the member: its joints and the ends' own.
    int Connections = 0;
};

FreeEndPlaces PlaceFreeEnds(const ElementRecords &records, int LastElement, double Omega,
                            int joints);

// The motions of a model's connections (6 per connection, its joints' and
// its free ends' own) under its own loads (the flexibility matrix's last
// column), the loads `given` back on its free ends and, where given, the
// actions on its connections (6 per connection): the matrix's rows times
// the loads on each connection.
std::vector<TComplex> ConnectionMotions(const vPO &flexibility, const FreeEndPlaces &places,
                                        const EndValues &given,
                                        const std::vector<TComplex> &actions = {});
// What the springs of its free ends carry beyond the loads given back: the
// ends' motions over the springs' compliances, less those loads.
EndValues SpringNets(const std::vector<TComplex> &motions, const FreeEndPlaces &places,
                     const EndValues &given, long double compliance, long double turnCompliance);
