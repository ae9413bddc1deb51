/*
 * Turns a result that is not finite, or the largest displacement of an answer that grows without
 * bound, into a refusal text through NotFiniteText. NonFiniteResult walks records 0..last for four
 * node quantities and stops at the first bad component. The two UnboundedResult forms share
 * Largest and DisplacementText: one reads complex displacements from records, the other real
 * values from member snapshots and sums the station along the nodes.
 */
#include "FiniteResults.h"

#include "RefusalTexts.h"

#include <array>
#include <cmath>

namespace {

bool IsFinite(const TComplex &z)
{
    // A NaN or infinity in either part makes the whole value not finite.
    return std::isfinite(z.Re) && std::isfinite(z.Im);
}

} // namespace

std::optional<QString> NonFiniteResult(int language, const ElementRecords &records, int last,
                                       int member)
{
    struct Quantity
    {
        TCan TLR::*Values;
        char Letter;
    };
    // Each entry reads one TCan of a record through a member pointer; its letter and the component
    // letter name the quantity, e.g. NodeMoments component 1 gives "Mn".
    static const std::array<Quantity, 4> quantities{{{&TLR::NodeDisplacements, 'W'},
                                                     {&TLR::NodeRotations, 'V'},
                                                     {&TLR::NodeMoments, 'M'},
                                                     {&TLR::NodeForces, 'N'}}};
    static const char components[] = {'k', 'n', 'b'};
    // A last beyond the records stops at their end; a negative last scans nothing and yields
    // nullopt.
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &record = records[static_cast<size_t>(e)];
        for (const Quantity &quantity : quantities) {
            const TCan &values = record.*quantity.Values;
            for (size_t c = 0; c < values.size(); ++c) {
                if (IsFinite(values[c])) continue;
                const QString name =
                    QString(QLatin1Char(quantity.Letter)) + QLatin1Char(components[c]);
                return NotFiniteText(language, member, name, record.Station);
            }
        }
    }
    return std::nullopt;
}

namespace {

// Where the largest displacement lies.
struct Largest
{
    // Starting at -1 lets the first magnitude, even 0, win; with no records at all the text names
    // "Wn" at station 0.
    double Magnitude = -1.0;
    int Member = 0;
    size_t Component = 1;
    double Station = 0.0;
};

QString DisplacementText(int language, const Largest &largest)
{
    static const char components[] = {'k', 'n', 'b'};
    const QString name = QStringLiteral("W") + QLatin1Char(components[largest.Component]);
    return NotFiniteText(language, largest.Member, name, largest.Station);
}

} // namespace

QString UnboundedResult(int language, const ElementRecords &records, int last, int member)
{
    Largest largest;
    largest.Member = member;
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &record = records[static_cast<size_t>(e)];
        for (size_t c = 0; c < 3; ++c) {
            const double magnitude = GetComplexModulus(record.NodeDisplacements[c]);
            // The negated comparison skips NaN magnitudes and keeps the first of equal maxima.
            if (!(magnitude > largest.Magnitude)) continue;
            largest = {magnitude, member, c, record.Station};
        }
    }
    return DisplacementText(language, largest);
}

QString UnboundedResult(int language, const std::vector<std::vector<TXYF>> &members)
{
    Largest largest;
    for (size_t m = 0; m < members.size(); ++m) {
        double station = 0.0;
        for (size_t e = 0; e < members[m].size(); ++e) {
            const TXYF &snapshot = members[m][e];
            if (e > 0) {
                const auto &a = members[m][e - 1].Node;
                const auto &b = snapshot.Node;
                // Straight-line distance between consecutive nodes, e.g. nodes (0,0,0) then
                // (3,4,0) put the second at station 5.
                station += std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
            }
            for (size_t c = 0; c < 3; ++c) {
                // The magnitudes follow the real parts and the phases.
                const double magnitude = std::fabs(snapshot.Displacements[6 + c]);
                if (!(magnitude > largest.Magnitude)) continue;
                // The member named is the index of the snapshot list.
                largest = {magnitude, static_cast<int>(m), c, station};
            }
        }
    }
    return DisplacementText(language, largest);
}
