// The twelve result quantities in check-box order (Wn, Vb, Mb, Nn, Wb, Vn,
// Mn, Nb, Vk, Mk, Wk, Nk), numbered 1 to 12, and where their values are kept.
#pragma once

#include "ProgramSettings.h"
#include "ResultRecords.h"

#include <QString>
#include <array>

// Quantities of one kind share a diagram scale.
enum class QuantityKind { Displacement, Rotation, Moment, Force };

struct QuantityInfo
{
    QuantityKind Kind;
    int Component; // 0 k, 1 n, 2 b
};

inline constexpr int QuantityWn = 1;
inline constexpr int QuantityVb = 2;
inline constexpr int QuantityMb = 3;
inline constexpr int QuantityNn = 4;
inline constexpr int QuantityWb = 5;
inline constexpr int QuantityVn = 6;
inline constexpr int QuantityMn = 7;
inline constexpr int QuantityNb = 8;
inline constexpr int QuantityVk = 9;
inline constexpr int QuantityMk = 10;
inline constexpr int QuantityWk = 11;
inline constexpr int QuantityNk = 12;

// Quantity 1..12.
QuantityInfo QuantityOf(int quantity);
// The quantity of a kind and component k, n, b.
int QuantityNumber(QuantityKind kind, int component);
// "m", "rad", "N*m" or "N".
QString QuantityUnit(int quantity);
// The check boxes' hints: their captions while no result is shown.
QString DefaultQuantityHint(int quantity);

// The snapshot block of the quantity's kind.
const TXYFBlock &SnapshotBlock(const TXYF &snapshot, int quantity);
double SnapshotReal(const TXYF &snapshot, int quantity);
double SnapshotPhase(const TXYF &snapshot, int quantity);
double SnapshotMagnitude(const TXYF &snapshot, int quantity);

// The static pass's value of the quantity: forces and rotations are kept in
// the first record, moments and displacements in the second.
double StaticValue(const TQTR &forceRotation, const TQTR &momentDisplacement, int quantity);

double Max3(double a, double b, double c);
