/*
 * Decides whether a static member is only moved as a whole by its supports and, if so, which
 * quantities it shows. The elements up to lastElement are scanned in order. Any load or
 * foundation, a support without a motion or a motion without a support, an all-zero motion, or a
 * motion differing from the first one makes every quantity shown. Otherwise all three
 * displacements are shown, plus each rotation that some support prescribes.
 */
#include "RigidStaticMotion.h"

#include "ResultQuantities.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

using Motion = std::array<double, 6>;

// Takes the first six values; missing ones stay 0. Slots 0..2 are displacements and 3..5 are
// rotations.
Motion MotionOf(const TLR &record)
{
    Motion motion{};
    const std::vector<double> &values = record.SupportMotions.Values;
    std::copy_n(values.begin(), std::min<size_t>(values.size(), 6), motion.begin());
    return motion;
}

bool IsLoaded(const TLR &record)
{
    const auto nonZero = [](double v) { return v != 0.0; };
    // Node loads count only through their real parts. The Present flag must also be set.
    if (record.NodeLoads.Present &&
        std::any_of(record.NodeLoads.Values.begin(), record.NodeLoads.Values.end(),
                    [](const TComplex &z) { return z.Re != 0.0L; }))
        return true;
    return record.SpanLoads.Present &&
           std::any_of(record.SpanLoads.Values.begin(), record.SpanLoads.Values.end(), nonZero);
}

// An elastic foundation holds the member back where its supports move it.
bool IsBedded(const TLR &record)
{
    // A block is stiff when the first entry of any axis row is non-zero.
    const auto stiff = [](const TD_U &block) {
        return std::any_of(block.Axes.begin(), block.Axes.end(),
                           [](const std::array<double, 2> &row) { return row[0] != 0.0; });
    };
    // Foundation's Present flag gates the rotational block as well.
    return record.Foundation.Present && (stiff(record.Foundation) || stiff(record.RotFoundation));
}

// The same motion as the first one: equal displacements, and each rotation
// either 0 or equal.
bool MatchesFirst(const Motion &motion, const Motion &first)
{
    // For example, a first motion (0.01,0,0, 0,0,0.002) is matched by (0.01,0,0, 0,0,0), but not
    // by (0.02,0,0, 0,0,0.002).
    for (size_t j = 0; j < 3; ++j)
        if (motion[j] != first[j]) return false;
    for (size_t j = 3; j < 6; ++j)
        if (motion[j] != 0.0 && motion[j] != first[j]) return false;
    return true;
}

} // namespace

std::array<bool, ResultQuantityCount> StaticShownQuantities(const ElementRecords &records,
                                                            int lastElement)
{
    // Returned by every early exit.
    std::array<bool, ResultQuantityCount> all{};
    all.fill(true);
    // Clamped to the records. An empty list or a negative lastElement skips the loop and shows
    // all.
    const int last = std::min(lastElement, static_cast<int>(records.size()) - 1);
    std::optional<Motion> first;
    std::array<bool, 3> rotated{};
    for (int e = 0; e <= last; ++e) {
        const TLR &record = records[static_cast<size_t>(e)];
        if (IsLoaded(record) || IsBedded(record)) return all;
        const bool moved = record.SupportMotions.Present;
        // A support without a prescribed motion, or a motion without a support, rules out rigid
        // motion.
        if (moved != record.Support.Present) return all;
        if (!moved) continue;
        const Motion motion = MotionOf(record);
        if (std::all_of(motion.begin(), motion.end(), [](double v) { return v == 0.0; }))
            return all;
        // The first moved element sets the reference. Later rotations may only be 0 or equal to
        // it.
        if (!first)
            first = motion;
        else if (!MatchesFirst(motion, *first))
            return all;
        for (size_t j = 0; j < 3; ++j)
            rotated[j] = rotated[j] || motion[3 + j] != 0.0;
    }
    // Without a prescribed motion nothing moves the member as a whole.
    if (!first) return all;

    // Starts with nothing shown. For example, rotations only in slot 5 show Wk, Wn, Wb and Vb.
    std::array<bool, ResultQuantityCount> shown{};
    for (int c = 0; c < 3; ++c) {
        shown[static_cast<size_t>(QuantityNumber(QuantityKind::Displacement, c) - 1)] = true;
        if (rotated[static_cast<size_t>(c)])
            shown[static_cast<size_t>(QuantityNumber(QuantityKind::Rotation, c) - 1)] = true;
    }
    return shown;
}
