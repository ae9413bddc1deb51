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
// Passes that take the share out, at most; a held structure needs a few.
inline constexpr int MostFreeEndPasses = 40;
// Springs' forces given back that change the share by more than this part of
// it show a structure that carries some of its loads itself: a compliance C
// at a spring of compliance c keeps the part C / (C + c) of what is given
// back (above a resonance, where C is negative, more than was given), so that
// the share changes by about c / C. A mechanism's share stays where it is.
// Below this change, at C beyond a million times the free-end compliance, the
// passes stop: the forces they would give back outgrow the loads a million
// times.
inline constexpr double FreeEndShareChange = 1e-6;
// The change that counts with springs of this compliance: it follows their
// stiffness, so that looser springs tell a structure from a mechanism as far
// beyond the normal ones as they are looser.
double LeastShareChange(long double freeEndCompliance);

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
// thousandth). Where the share falls slowly along the last step, or the
// springs' forces given back change it (by more than leastChange of it)
// without lowering it, the structure carries its loads itself, only in many
// ways at once or too loosely (or above a resonance) for these passes: the
// extrapolation then goes along up to sixteen steps between passes, with
// complex factors where the values are complex, and is dropped only after
// three passes in a row that lowered neither the share nor the weighted
// net. The passes end below FreeEndShareGoal, when the springs' forces given
// back do not change the share (a mechanism) or fail after the deep
// extrapolation, or after mostPasses. Forces and moments weigh as their
// shares of the loads (forceScale, momentScale). Passes that end above
// FreeEndShareLimit begin once more from `fallback` where there is one: loads
// that should leave the springs nothing, found another way.
struct FreeEndOutcome
{
    FreeEndSet Loads; // of the pass that left the least to the springs
    double Share = 0.0;
    bool LastWasBest = false; // the last pass solved was the one with Loads
};
FreeEndOutcome TakeOutFreeEndShare(const FreeEndSet &loads, FreeEndPass first, double forceScale,
                                   double momentScale, int mostPasses,
                                   const std::function<FreeEndPass(const FreeEndSet &)> &solve,
                                   double leastChange = FreeEndShareChange,
                                   const FreeEndSet *fallback = nullptr);

// The loads with their force parts times forceFactor and their moment parts
// times momentFactor.
FreeEndSet ScaledEndValues(const FreeEndSet &values, long double forceFactor,
                           long double momentFactor);
