// What the free-end springs carry. Every sweep starts at both ends of its
// member with the free-end compliance where nothing of the node's own holds
// it: a weak spring to the ground. On an ordinary structure it carries
// nothing measurable; on a flexible one (a long cantilever, a chain of
// members) its share of the load is lost to the structure. That share is
// measured after a solve; above FreeEndShareLimit the springs' forces are
// given back as loads on their nodes (FreeEndLoads of the sweep) and the
// structure is solved again, until the springs carry less than
// FreeEndShareGoal beyond what is given back, or their share stops falling.
#pragma once

#include "ComplianceSweep.h"
#include "ElementRecord.h"

#include <functional>
#include <utility>
#include <vector>

// Shares of the applied loads: above the limit the share is taken out, and
// the passes that take it out stop below the goal.
inline constexpr double FreeEndShareLimit = 1e-6;
inline constexpr double FreeEndShareGoal = 1e-9;

// The free-end values of every member (and joint sub-model) of a structure.
using FreeEndSet = std::vector<EndValues>;

// The forces and moments the springs carried in one solve beyond the loads
// that give their forces back, against the loads applied to the structure;
// forces and moments as sums of the magnitudes of their vectors (complex
// components with both parts).
struct FreeEndShare
{
    double SpringForce = 0.0;   // N
    double SpringMoment = 0.0;  // N*m
    double AppliedForce = 0.0;  // N: node and span loads, support motions times stiffness
    double AppliedMoment = 0.0; // N*m: the applied moments
    double Span = 0.0;          // m: over which a lost force changes the moments

    // The larger of SpringForce / ForceScale() and SpringMoment /
    // MomentScale(); 0 when nothing is carried or nothing applied.
    double Share() const;
    double ForceScale() const;
    double MomentScale() const { return AppliedMoment + Span * AppliedForce; }
    // The loads of the records 0 .. last that are no joint nodes (a joint
    // node's loads are the actions of its joints); Span grows to the
    // largest station.
    void AddApplied(const ElementRecords &records, int last);
    void AddCarried(const FreeEndSet &net);
};

// The magnitudes of the force part and of the moment part of six values.
std::pair<double, double> EndMagnitudes(const std::array<TComplex, 6> &values);

// a + s * b; what one of them lacks counts as zero.
FreeEndSet CombinedEndValues(const FreeEndSet &a, long double s, const FreeEndSet &b);

// One solve with these loads on the free ends: what the springs carried
// beyond them, and its share.
struct FreeEndPass
{
    FreeEndSet Net;
    double Share = 0.0;
};

// The passes that take the share out, from a first pass with `loads`:
// `solve` is called with the loads of each further pass. The first further
// pass gives the springs' forces back (loads + net); each later one
// extrapolates along the last two passes (Anderson's method of depth one),
// which goes the whole way at once where the net falls by a steady factor
// from pass to pass, and is dropped for the springs' forces themselves,
// from the best pass, when it does not lower the share (by more than a
// thousandth). The passes end below FreeEndShareGoal, when a pass of the
// springs' forces does not lower the share, or after mostPasses. Forces and moments weigh as their
// shares of the loads (forceScale, momentScale).
struct FreeEndOutcome
{
    FreeEndSet Loads; // of the pass that left the least to the springs
    double Share = 0.0;
    bool LastWasBest = false; // the last pass solved was the one with Loads
};
FreeEndOutcome TakeOutFreeEndShare(const FreeEndSet &loads, FreeEndPass first, double forceScale,
                                   double momentScale, int mostPasses,
                                   const std::function<FreeEndPass(const FreeEndSet &)> &solve);
