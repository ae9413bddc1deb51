// The results of a calculated beam or frame at its nodes, by their station
// along the whole beam, for comparing a beam with the same beam split into
// sections and members, and with a model of it.
#pragma once

#include "Model.h"

#include <QString>
#include <complex>
#include <vector>

// Wn and Mb of one record of a member: its node, or a joint node.
struct NodeValue
{
    double Station = 0.0;
    std::complex<double> W;
    std::complex<double> M;
};
using Nodes = std::vector<NodeValue>;

// The calculated results at the records of `member` that stand for a place
// of it (its nodes and joint nodes, not the records that turn the axes
// between sections), its start `offset` along the beam.
Nodes MemberNodes(Model &model, int member, double offset = 0.0);

// A project of tests/data/splits opened and calculated, its members' records
// one after the other along the beam; the run must be done.
Nodes FixtureNodes(const QString &name);

// Where several records stand at one place (sections or members meet, a
// joint node stands there), each takes its share of the place's items (the
// node's masses, its rotational foundation, the joint's action): the moment
// right of them all is the last record's. Whether record k is that one.
bool LastAtPlace(const Nodes &nodes, size_t k);

// The last record at `station`; throws when there is none.
const NodeValue &At(const Nodes &nodes, double station);
