// What the free-end springs carry and what it moves. Every sweep starts at
// both ends of its member with the free-end compliance where nothing of the
// node's own holds it: a weak spring to the ground. Its force is no part of
// the answer: what it takes from the structure, given back there, moves the
// structure by the structure's own compliance at the spring, however small a
// share of the loads it is (a load whose moment about a soft support is zero
// leaves that support's spring nothing to carry, yet the end beyond it still
// moves by all the support lets it). So after a solve it is measured what the
// springs' forces move (LocalFreeEndEffect, SpringCompliance) and what share
// of the loads they carry; where either is above its limit the forces are
// given back as loads on their nodes (FreeEndLoads of the sweep) and the
// structure is solved again, until both are below their goals, or they stop
// falling.
#pragma once

#include "ComplianceSweep.h"
#include "ElementRecord.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

// Shares of the applied loads: above the limit the share is taken out, and
// the passes that take it out stop below the goal.
inline constexpr double FreeEndShareLimit = 1e-6;
inline constexpr double FreeEndShareGoal = 1e-9;
// What the springs' forces move, against the largest displacement and the
// largest rotation of the structure: the same limit and goal.
inline constexpr double FreeEndEffectLimit = 1e-6;
inline constexpr double FreeEndEffectGoal = 1e-9;
// What the springs may still change of an answer whose springs' forces had
// to be given back, checked against the same structure solved with looser
// springs, their forces given back too: a tenth of a per cent of its
// largest displacement or rotation, what the three digits of the results say.
// More than that is no answer of the structure's own but the springs' and
// the rounding's.
inline constexpr double FreeEndAnswerTolerance = 1e-3;
// Springs' forces below this share of the loads are the rounding of the
// solve; where the compliance at a spring is not known, they move nothing
// that could be told from it.
inline constexpr double FreeEndRoundingShare = 1e-12;
// Passes that take the share out, at most; a held structure needs a few.
inline constexpr int MostFreeEndPasses = 40;
// Springs' forces given back that change the share by more than this part of
// it show a structure that carries some of its loads itself: a compliance C
// at a spring of compliance c keeps the part C / (C + c) of what is given
// back (above a resonance, where C is negative, more than was given), so that
// the share changes by about c / C. A mechanism's share stays where it is,
// to the rounding of the solve. Below this change, at C beyond ten thousand
// million times the free-end compliance, the passes stop: the forces they
// would give back outgrow the loads that many times, and the rounding of
// the solve is all they would give back.
inline constexpr double FreeEndShareChange = 1e-10;
// The change that counts with springs of this compliance: it follows their
// stiffness, so that looser springs tell a structure from a mechanism as far
// beyond the normal ones as they are looser.
double LeastShareChange(long double freeEndCompliance);

// The free-end values of every member (and joint sub-model) of a structure.
using FreeEndSet = std::vector<EndValues>;

// The motions of a solve: displacements k, n, b and rotations about k, n, b
// of every node (real parts, then imaginary parts as nodes of their own),
// and the motions below which they are the solve's rounding.
struct PassMotions
{
    std::vector<std::array<double, 6>> Nodes;
    double DisplacementFloor = 0.0; // m
    double RotationFloor = 0.0;     // rad
    // Over which a rotation moves a point: the rounding of large
    // displacements shows in the rotations, and the other way round.
    double Span = 0.0; // m
};

// The largest displacement and rotation of a solve, and the motions below
// which they are its rounding: the floors, and the rounding of each kind
// carried into the other over the span.
struct MotionScale
{
    double Displacement = 0.0;
    double Rotation = 0.0;
    double DisplacementFloor = 0.0;
    double RotationFloor = 0.0;
};
MotionScale ScaleOf(const PassMotions &motions);
// The largest change between two solves' motions, displacements against the
// larger of their largest displacements, rotations against their rotations;
// a change within the rounding of both is none.
double MotionChange(const PassMotions &a, const PassMotions &b);
// The largest compliance at the springs of one member that the sweep knew
// (EndCompliance.h), in its free directions, over the springs' own.
double LocalComplianceRatio(const std::array<EndCompliance, 2> &compliances, const EndFlags &free,
                            long double compliance, long double turnCompliance);

// What the springs' net forces at the two ends of one member move, where the
// sweep knew the structure's compliance at those ends (EndCompliance.h):
// per end the compliance times the net, its displacement part against the
// largest displacement and its rotation part against the largest rotation.
// Infinite where an end carries something and its compliance is not known.
double LocalFreeEndEffect(const EndValues &net, const std::array<EndCompliance, 2> &compliances,
                          const MotionScale &scale);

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
// beyond them, its share and its motions.
struct FreeEndPass
{
    FreeEndSet Net;
    double Share = 0.0;
    // What Net moves, where the caller knows the compliance at every spring
    // (LocalFreeEndEffect), infinite where it knows nothing of it, below 0
    // where the passes are to tell it from their steps alone.
    double Effect = -1.0;
    PassMotions Motions;
    // The compliance at its springs over theirs, where the caller knows it.
    double Compliance = 0.0;
};

// The loads' scales the share is measured against, and the springs'
// compliances.
struct FreeEndScales
{
    double Force = 0.0;  // N, the share's force scale
    double Moment = 0.0; // N*m, its moment scale
    long double Compliance = ComplianceSweep<TComplex>::DefaultFreeEndCompliance;     // m/N
    long double TurnCompliance = ComplianceSweep<TComplex>::DefaultFreeEndCompliance; // rad/(N*m)
};

// What the springs' forces move, as the passes can tell it: any two solves
// of one structure under the same loads differ in their motions by the
// structure's compliance times the difference of their springs' net forces
// (the structure carries the loads less the nets), whatever the springs'
// compliances and the loads given back. Each step between two solves gives
// that compliance along it; the largest seen, times a pass's net, is what
// the net moves.
class SpringCompliance
{
public:
    explicit SpringCompliance(const FreeEndScales &scales);
    // The nets of the first pass: steps that change them by less than a
    // millionth of them are within their rounding and tell nothing.
    void Begin(const FreeEndPass &first);
    void AddStep(const FreeEndPass &a, const FreeEndPass &b);
    // The larger of the pass's own Effect and what the steps tell.
    double EffectOf(const FreeEndPass &pass) const;
    void AddKnown(const FreeEndPass &pass) { AddRatio(pass.Compliance); }
    // The largest compliance at the springs the steps showed, over the
    // springs' own: displacements per force, rotations per moment.
    double Ratio() const { return ratio_; }
    void AddRatio(double ratio);

private:
    double Norm(const FreeEndSet &net) const;
    FreeEndScales scales_;
    // The largest displacement and rotation per weighted net seen.
    double displacementPerNet_ = 0.0;
    double rotationPerNet_ = 0.0;
    double firstNorm_ = 0.0;
    int steps_ = 0;
    double ratio_ = 0.0;
};

// The passes that give the springs' forces back, from a first pass with
// `loads`; none where it leaves them nothing measurable (its share and what
// its net moves both within their limits). `reference` is another solve of
// the same loads (one with looser springs), a first step for what the nets
// move. `solve` is called with the loads of each further pass.
//
// The first further pass gives the springs' forces back (loads + net); each
// later one extrapolates along the last two passes (Anderson's method of
// depth one), which goes the whole way at once where the net falls by a
// steady factor from pass to pass, and is dropped for the springs' forces
// themselves, from the best pass, when it does not lower the share (by more
// than a thousandth). Where the share falls slowly along the last step, or
// the springs' forces given back change the nets (by more than leastChange)
// without lowering the share, the structure carries its loads itself, only
// in many ways at once or too loosely (or above a resonance) for these
// passes: the extrapolation then goes along up to sixteen steps between
// passes, with complex factors where the values are complex, and is dropped
// only after three passes in a row that lowered neither the share nor the
// weighted net. The passes end below FreeEndShareGoal with what the net
// moves below FreeEndEffectGoal, when the springs' forces given back change
// nothing (a mechanism) or fail after the deep extrapolation, or after
// mostPasses. Forces and moments weigh as their shares of the loads. Passes
// that end with something measurable left begin once more from `fallback`
// where there is one: loads that should leave the springs nothing, found
// another way; and where those end so too, GMRES on the linear map from the
// loads given back to the nets goes on from the best pass.
struct FreeEndOutcome
{
    FreeEndSet Loads; // of the pass that left the least to the springs
    double Share = 0.0;
    // What its net moves, against the largest motions (FreeEndPass::Effect).
    double Effect = 0.0;
    // The largest compliance at the springs the passes saw, over theirs.
    double Compliance = 0.0;
    bool LastWasBest = false; // the last pass solved was the one with Loads
    bool GaveBack = false;    // passes were solved after the first
    // The first pass's springs moved or carried something measurable: their
    // forces had to be given back, and the answer is checked against a solve
    // with looser springs (Change).
    bool Needed = false;
    // How much that answer differs from the looser springs' (MotionChange);
    // below 0 while it is not compared.
    double Change = -1.0;
    // Its springs keep nothing measurable, as the passes tell it.
    bool Carried() const { return Share <= FreeEndShareLimit && Effect <= FreeEndAnswerTolerance; }
    // Where it had to be checked, the looser springs give the same answer:
    // the answer is the structure's.
    bool Accepted() const
    {
        if (!(Share <= FreeEndShareLimit)) return false;
        if (!Needed) return Effect <= FreeEndAnswerTolerance;
        return Change >= 0 && Change <= FreeEndAnswerTolerance;
    }
    // Whether the answer is to be checked against looser springs.
    bool ToCheck() const { return Needed && Share <= FreeEndShareLimit; }
};
FreeEndOutcome TakeOutFreeEndShare(const FreeEndSet &loads, FreeEndPass first,
                                   const FreeEndScales &scales, int mostPasses,
                                   const std::function<FreeEndPass(const FreeEndSet &)> &solve,
                                   double leastChange = FreeEndShareChange,
                                   const FreeEndSet *fallback = nullptr,
                                   const FreeEndPass *reference = nullptr);

// The loads with their force parts times forceFactor and their moment parts
// times momentFactor.
FreeEndSet ScaledEndValues(const FreeEndSet &values, long double forceFactor,
                           long double momentFactor);
