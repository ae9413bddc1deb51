/*
 * Maps quantity numbers 1..12 to a kind and a component k, n or b, and finds their values in the
 * result records. Every lookup clamps the number into range. Harmonic snapshot blocks hold real
 * parts in slots 0..2, phases in 3..5 and magnitudes in 6..8, indexed by component. Static values
 * are split over two records by kind.
 */
#include "ResultQuantities.h"

#include <algorithm>
#include <cstddef>

namespace {

// Table order is check-box order: entry i is quantity i + 1. Each kind appears once with each of
// components 0, 1 and 2.
constexpr std::array<QuantityInfo, ResultQuantityCount> Quantities{{
    {QuantityKind::Displacement, 1}, // Wn
    {QuantityKind::Rotation, 2},     // Vb
    {QuantityKind::Moment, 2},       // Mb
    {QuantityKind::Force, 1},        // Nn
    {QuantityKind::Displacement, 2}, // Wb
    {QuantityKind::Rotation, 1},     // Vn
    {QuantityKind::Moment, 1},       // Mn
    {QuantityKind::Force, 2},        // Nb
    {QuantityKind::Rotation, 0},     // Vk
    {QuantityKind::Moment, 0},       // Mk
    {QuantityKind::Displacement, 0}, // Wk
    {QuantityKind::Force, 0},        // Nk
}};

constexpr std::array<const char *, ResultQuantityCount> Hints{
    "Wn'=", "Vb =", "Mb =", "Nn =", "Wb =", "Vn =", "Mn =", "Nb =", "Vk =", "Mk =", "Wk =", "Nk ="};

// Clamps rather than failing: 0 reads Wn and 13 reads Nk.
size_t Index(int quantity)
{
    return static_cast<size_t>(std::clamp(quantity, 1, ResultQuantityCount) - 1);
}

size_t Component(int quantity)
{
    return static_cast<size_t>(QuantityOf(quantity).Component);
}

} // namespace

QuantityInfo QuantityOf(int quantity)
{
    return Quantities[Index(quantity)];
}

// A linear search over the table. Every kind/component pair with component 0..2 exists, so 0 comes
// back only for other components. For example, (Rotation, 1) is entry 5, which is Vn = 6.
int QuantityNumber(QuantityKind kind, int component)
{
    for (size_t i = 0; i < Quantities.size(); ++i)
        if (Quantities[i].Kind == kind && Quantities[i].Component == component)
            return static_cast<int>(i) + 1;
    return 0;
}

QString QuantityUnit(int quantity)
{
    // Force and any value outside the enum fall through to "N".
    switch (QuantityOf(quantity).Kind) {
    case QuantityKind::Displacement:
        return QStringLiteral("m");
    case QuantityKind::Rotation:
        return QStringLiteral("rad");
    case QuantityKind::Moment:
        return QStringLiteral("N*m");
    case QuantityKind::Force:
        break;
    }
    return QStringLiteral("N");
}

QString DefaultQuantityHint(int quantity)
{
    return QLatin1String(Hints[Index(quantity)]);
}

const TXYFBlock &SnapshotBlock(const TXYF &snapshot, int quantity)
{
    switch (QuantityOf(quantity).Kind) {
    case QuantityKind::Displacement:
        return snapshot.Displacements;
    case QuantityKind::Rotation:
        return snapshot.Rotations;
    case QuantityKind::Moment:
        return snapshot.Moments;
    case QuantityKind::Force:
        break;
    }
    return snapshot.Forces;
}

double SnapshotReal(const TXYF &snapshot, int quantity)
{
    // For example, Mb (Moment, component 2) reads slot 2 here, phase slot 5 and magnitude slot 8.
    return SnapshotBlock(snapshot, quantity)[Component(quantity)];
}

double SnapshotPhase(const TXYF &snapshot, int quantity)
{
    return SnapshotBlock(snapshot, quantity)[3 + Component(quantity)];
}

double SnapshotMagnitude(const TXYF &snapshot, int quantity)
{
    return SnapshotBlock(snapshot, quantity)[6 + Component(quantity)];
}

double StaticValue(const TQTR &forceRotation, const TQTR &momentDisplacement, int quantity)
{
    // For example, Wk (Displacement, component 0) reads momentDisplacement[3].
    const size_t c = Component(quantity);
    switch (QuantityOf(quantity).Kind) {
    case QuantityKind::Force:
        return static_cast<double>(forceRotation[c]);
    case QuantityKind::Rotation:
        return static_cast<double>(forceRotation[3 + c]);
    case QuantityKind::Moment:
        return static_cast<double>(momentDisplacement[c]);
    case QuantityKind::Displacement:
        break;
    }
    return static_cast<double>(momentDisplacement[3 + c]);
}

double Max3(double a, double b, double c)
{
    return std::max({a, b, c});
}
