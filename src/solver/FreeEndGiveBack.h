// The weak springs a sweep starts its free ends with (ComplianceSweep::
// FreeEndCompliance) are a device of the calculation: their forces are no
// part of the answer. Given back as loads g on the free ends, the springs'
// nets N(g) (their forces beyond g) are affine in g, N(g) = N(0) + A g, and
// the answer is the solve whose nets vanish. GiveBackFreeEnds solves that
// one linear problem by GMRES on the nets: each probe is a solve with loads
// given back (where the caller keeps a factorization, a right-hand side), its
// first probe gives the springs' forces back themselves, so that a structure
// far stiffer than the springs (A = -1) costs one probe.
//
// With G the structure's compliance where the springs act (without them) and
// c theirs, A = -(1 + G / c)^-1: a structure far more compliant than the
// springs gives back forces far larger than the nets it starts from, and the
// rounding of its solve, carried through that compliance, moves its answer
// (RoundingEffect). A direction that nothing but the springs holds (G
// infinite) keeps its net whatever is given back: a mechanism.
#pragma once

#include "ComplianceSweep.h"

#include <functional>
#include <utility>
#include <vector>

// Six values at each end of every member (and joint sub-model) of a
// structure.
using FreeEndSet = std::vector<EndValues>;
// Per member, which directions of its ends start free.
using FreeEndFlags = std::vector<EndFlags>;

// a + s * b; what one of them lacks counts as zero.
FreeEndSet CombinedEndValues(const FreeEndSet &a, long double s, const FreeEndSet &b);

// The magnitudes of the force part and of the moment part of six values.
std::pair<double, double> EndMagnitudes(const std::array<TComplex, 6> &values);

// The loads applied to a structure, and the span over which a force lost at
// one end changes the moments at another: what the springs' nets are
// measured against.
struct AppliedLoads
{
    double Force = 0.0;  // N: sum of the magnitudes of node and span forces
    double Moment = 0.0; // N*m: of the applied moments
    double Span = 0.0;   // m

    // The loads of the records 0 .. last that are no joint nodes (a joint
    // node's loads are the actions of its joints); Span grows to the
    // largest station.
    void Add(const ElementRecords &records, int last);
    // Forces, and moments, of the loads or of what holds the structure
    // (the largest force and moment it carries, `carried`), the larger:
    // a structure moved by its supports alone carries what they move it by.
    double ForceScale() const;
    double MomentScale() const;
    // The inner forces and moments a solve found, as the least the scales
    // take.
    double CarriedForce = 0.0;
    double CarriedMoment = 0.0;
};

// The larger of the springs' net forces and moments against the scales
// (sums of the magnitudes of their vectors): what share of the loads the
// springs keep.
double SpringShare(const FreeEndSet &net, double forceScale, double momentScale);

// Displacements k, n, b and rotations about k, n, b of the nodes a caller
// sees (for a harmonic solve the imaginary parts as nodes of their own).
using NodeMotions = std::vector<std::array<double, 6>>;

// What a solve gives that the give-back reads: the springs' nets, and the
// motions of the nodes the caller sees, in a layout of the caller's that
// stays the same from probe to probe.
struct SpringProbe
{
    FreeEndSet Net;
    NodeMotions Motions;
    // The motions of a harmonic solve: the real parts of every node, then
    // the imaginary parts.
    bool Harmonic = false;
};

struct SpringScales
{
    double Force = 0.0;  // N: nets weigh as shares of these
    double Moment = 0.0; // N*m
    long double Compliance = ComplianceSweep<TComplex>::DefaultFreeEndCompliance;     // m/N
    long double TurnCompliance = ComplianceSweep<TComplex>::DefaultFreeEndCompliance; // rad/(N*m)
};

// The weighted norm of a set: forces as shares of the force scale, moments
// of the moment scale.
double WeightedNorm(const FreeEndSet &values, const SpringScales &scales);

// The rounding of a solve's nets, as a share of the loads and of the forces
// given back: the solve divides in double precision.
inline constexpr double NetRounding = 1e-15;
// Nets the give-back leaves above this many times their rounding could not
// be brought to zero: nothing but the springs holds them.
inline constexpr double IrreducibleNet = 1e3;
// Springs whose forces move less than this part of the largest displacement
// and rotation, and carry less than this share of the loads, leave the first
// solve's answer: giving them back would change no printed digit.
inline constexpr double FreeEndGiveBackLimit = 1e-6;
// What the springs may change of an answer, through the rounding or through
// nets they keep: a tenth of a per cent of its largest displacement or
// rotation, what the three digits of the results say.
inline constexpr double FreeEndAnswerTolerance = 1e-3;
// Along a direction nothing but the springs holds, where the loads leave it,
// the springs place the structure; springs this much looser along the axes
// and about them would place it elsewhere. Where that moves it by more than
// this part of its largest motion, the answer is the springs'.
inline constexpr long double LooserAlong = 100.0L;
inline constexpr long double LooserAbout = 10.0L;
inline constexpr double PlacedFreely = 0.1;

struct GiveBack
{
    // The loads given back that leave the springs the least.
    FreeEndSet Loads;
    int Probes = 0;
    // The weighted norms of the nets at 0 and, as the probes tell it, at
    // Loads; and of Loads.
    double Initial = 0.0;
    double Residual = 0.0;
    double LoadsNorm = 0.0;
    // The directions the probes found compliant: along each, how many times
    // more compliant the structure is than the springs (1 / the singular
    // value of A - 1, in the weighted norm), and the weighted sizes of the
    // force part and of the moment part of its unit vector. Directions that
    // nothing but the springs holds are not among them.
    struct Compliant
    {
        double Ratio = 0.0;
        double Force = 0.0;
        double Moment = 0.0;
    };
    std::vector<Compliant> Compliance;
    // The directions nothing but the springs holds, as orthonormal vectors,
    // one per free motion.
    std::vector<FreeEndSet> Free;
    // The largest Ratio of those: 1 + it is how much a net is amplified.
    double LargestRatio() const;
    // A lower bound of |G| / c over every direction probed (at least 0).
    double ComplianceRatio = 0.0;
    // The motions that Loads change, and the nets the springs keep with
    // them, as the probes tell them.
    NodeMotions MotionChange;
    FreeEndSet Kept;
};

// GMRES on A g = -N(0) from g = 0, `first` being the solve at g = 0, over
// the free directions `free`: each probe solves with the loads it is given.
// It stops where the nets are down to their rounding, where a probe adds no
// direction, where the nets stop falling, or after mostProbes probes; no
// load is given back along a direction whose nets a probe does not change
// (nothing but the springs holds it). Then Arnoldi's process from a start
// spread over every free direction tells how compliant the structure is in
// the directions the loads did not reach.
// `probe` solves with each of the load sets it is given, in one go where
// the structure can: the first probes of the two processes go together.
using SpringProber = std::function<std::vector<SpringProbe>(const std::vector<FreeEndSet> &)>;
// A prober that solves with one load set after the other.
SpringProber OneAtATime(std::function<SpringProbe(const FreeEndSet &)> probe);
GiveBack GiveBackFreeEnds(const SpringProbe &first, const FreeEndFlags &free,
                          const SpringScales &scales, const SpringProber &probe, int mostProbes);

// The largest motions of a solve: displacements and rotations.
struct MotionScale
{
    double Displacement = 0.0; // m
    double Rotation = 0.0;     // rad
};
MotionScale LargestMotions(const NodeMotions &motions);
// The largest motions of a solve, each at least a thousandth of what the
// other kind moves over the span: a structure that only shifts (or only
// turns) is judged against what it does move, and a turn that moves no
// point by more than that part of the largest displacement changes nothing
// of the answer.
MotionScale FlooredMotions(const MotionScale &largest, double span);
// The real (or imaginary) parts of motions six by six, a node to each six.
NodeMotions MotionRows(const std::vector<TComplex> &motion, bool imaginary);
// The motions of several members (or sub-models) one after the other.
NodeMotions AllMotions(const std::vector<NodeMotions> &models);

// How much the rounding of the nets (NetRounding, of the loads and of the
// forces given back), carried through the structure's compliance where the
// springs act, could change the answer: against its largest displacement
// and its largest rotation.
// With freeHeldLoosely, the directions the probes found held by nothing are
// held by something too soft for them to tell: as compliant as that.
double RoundingEffect(const GiveBack &giveBack, const SpringScales &scales,
                      const MotionScale &largest, double span, bool freeHeldLoosely = false);
// Whether nets the springs keep past the give-back (their weighted norm)
// are more than the rounding of the solve (of the loads and of the loads
// given back, loadsNorm): they could not be brought to zero.
bool IrreducibleNets(double keptNorm, double loadsNorm);
// What such nets move where nothing but the springs holds them, against the
// largest motions of the member (or sub-model) they act on: kept[i] on the
// model whose motions are models[i], or the answer's largest where it has
// none.
double KeptNetEffect(const FreeEndSet &kept, const SpringScales &scales,
                     const std::vector<NodeMotions> &models, double span);

// A structure's solve with its free-end springs' forces given back, as the
// calculation that made it judges it.
struct FreeEndAnswer
{
    SpringScales Scales;
    double Span = 0.0; // m
    // What share of the loads the springs carried in the first solve.
    double FirstShare = 0.0;
    // The give-back; nothing where the springs carried nothing.
    GiveBack Back;
    // Whether the results that count were solved with loads given back (else
    // they are the first solve's, whose springs moved and carried nothing
    // measurable); those loads, and the nets the springs kept in that solve.
    bool GaveBack = false;
    FreeEndSet Loads;
    FreeEndSet Net;
    // The nets the springs keep past the give-back (Net where the loads were
    // given back, else as the probes tell them), and their weighted norm.
    FreeEndSet KeptNets;
    double KeptNorm = 0.0;
    // Whether the structure with its springs and members stiff holds some of
    // the directions the probes found held by nothing: they are held, only
    // too loosely to be told, and the structure is too flexible.
    bool FreeHeldLoosely = false;
    // What the rounding, carried through the structure's compliance, and
    // what nets the springs keep could change of the answer (against its
    // largest displacement or rotation).
    double Rounding = 0.0;
    double KeptChange = 0.0;
    // How far looser springs would move it along directions nothing but the
    // springs holds, against its largest motions (SpringsPlaceFreely).
    double Placed = 0.0;

    // From the motions of the results that count, per member.
    void Judge(const std::vector<NodeMotions> &models);
    // Neither changes the answer by more than FreeEndAnswerTolerance.
    bool Accepted() const;
    // The larger of the two: what a refusal names.
    double Change() const;
    // The nets kept could not be brought to zero and move the answer.
    bool KeepsNets() const;
    // Something only the springs hold moves the answer: nets they keep, or
    // where they place the structure along a free direction.
    bool HeldByNothing() const;
};

// Whether the springs' first nets, or what giving them back moves
// (GiveBack::MotionChange against the first solve's largest motions), are
// measurable.
bool GivingBackMatters(const FreeEndSet &first, const GiveBack &giveBack,
                       const SpringScales &scales, const MotionScale &largest);

// How far springs looser along and about the axes (LooserAlong,
// LooserAbout) would move a structure along the directions nothing but its
// springs holds (GiveBack::Free), from where the springs' forces at its
// answer place it, against its largest motions (each at least a thousandth
// of what the other kind moves over the span).
double SpringsPlaceFreely(const GiveBack &giveBack, const FreeEndSet &springForces,
                          const SpringScales &scales, const MotionScale &largest, double span);

// Loads that move what only the springs hold, many times as far as the
// answer moves (largest): those given back, with the nets the springs keep
// (kept) many times over where they could not be brought to zero, else
// loads along every free direction.
FreeEndSet LoadsMovingFreely(const GiveBack &giveBack, const FreeEndSet &loads,
                             const FreeEndSet &kept, const SpringScales &scales,
                             const MotionScale &largest);

// The loads with their force parts times forceFactor and their moment parts
// times momentFactor.
FreeEndSet ScaledEndValues(const FreeEndSet &values, long double forceFactor,
                           long double momentFactor);
