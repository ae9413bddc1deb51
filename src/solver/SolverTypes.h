// Value types of the beam solver: extended-precision complex numbers and the
// small records that element records and the joint bookkeeping are built from.
#pragma once

#include "ComplexArithmetic.h"

#include <array>
#include <cstdint>
#include <vector>

// Components k, n, b of one vector quantity at a node.
using TCan = std::array<TComplex, 3>;

using TA_3 = std::array<double, 3>;

struct TF_3
{
    bool Present = false;
    TA_3 Values{};
};

struct Td_R
{
    bool Present = false;
    std::vector<double> Values;
};

struct Td_Q
{
    bool Present = false;
    std::vector<TComplex> Values;
};

// Point support (TD_C) and added mass (TD_M): rows k, n, b and rotations about k, n, b.
struct TD_C
{
    bool Present = false;
    std::vector<std::array<double, 5>> Axes;
    std::vector<std::array<double, 2>> Turns;
};
using TD_M = TD_C;

// Sprung mass: rows k, n, b with six columns.
struct TD_A
{
    bool Present = false;
    std::vector<std::array<double, 6>> Axes;
};

// Elastic foundation: rows of (stiffness, damping factor).
struct TD_U
{
    bool Present = false;
    std::vector<std::array<double, 2>> Axes;
};

// A point on a member.
struct G_Punkt
{
    int32_t Member = 0;
    double Position = 0.0;
    double AngleOffset = 0.0;
    int32_t Partner = 0;
};

// Node part of an element record.
struct TKno
{
    bool IsJoint = false;
    uint16_t Member = 0;
    int16_t JointIndex = 0;
    uint16_t PartnerMember = 0;
    uint16_t PartnerJoint = 0;
    G_Punkt Point;
};

struct Zz
{
    int16_t First = 0;
    int16_t Second = 0;
};

// One joint node taking part in the frame's joint system.
struct wU
{
    Zz Side;
    Zz Opposite;
    bool Duplicate = false;
    uint16_t LastIndex = 0;
    Zz Matrices;
};

// Complex matrix held row by row.
using vPO = std::vector<std::vector<TComplex>>;
