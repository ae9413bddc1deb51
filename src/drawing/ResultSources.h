// The values behind the result diagrams and maxima, per element of a member:
// the harmonic snapshot H of the member, and in a single beam the static
// pass T and the harmonic response S about the static position (zero in a
// frame). Reads only rows and elements that exist: a missing one counts 0.
#pragma once

#include "ResultRecords.h"
#include "SchemeView.h"

class Model;
struct ViewState;

// Display modes: the sum of static and harmonic parts, the static part
// alone, the harmonic part alone.
inline constexpr int ModeSum = 1;
inline constexpr int ModeStatic = 2;
inline constexpr int ModeHarmonic = 3;

class ResultSources
{
public:
    // Animate with Phase (radians) gives the response at the instant
    // omega t = Phase instead of the real parts.
    ResultSources(const Model &model, const ViewState &view, bool Animate, double Phase);

    // Value of quantity Q (1..12) at element e of the current member.
    double EvaluateResultAt(int Mode, int Q, int e) const;

    // Magnitudes of quantity Q at element e of a member: A static plus
    // harmonic, B static, C harmonic. Wn while cb_KN is not ticked is the
    // in-plane displacement, Wn and Wk together.
    ResultMaxima ElementQuantityExtremes(int Q, int member, int e) const;
    // Largest of these over the member; zeros for fewer than two elements.
    ResultMaxima ComputeQuantityExtremes(int Q, int member) const;

    // The member's snapshot row; nullptr when it has none.
    const std::vector<TXYF> *HarmonicRow(int member) const;

private:
    const TXYF *Harmonic(int member, int e) const;
    const TXYF *Shifted(int e) const;
    double Static(int Q, int e) const;
    double Instant(const TXYF *snapshot, int Q) const;

    const Model &model_;
    bool animate_;
    double phase_;
    bool inPlaneWn_;
};
