/*
 * Formats the result table: a header naming each shown quantity, and rows holding the element
 * number, x, y and a real and imaginary part per quantity. Quantities maps the check-box numbers
 * 1..12 to a result kind and a k, n or b component, and RecordResult and SnapshotBlock pick the
 * matching block in an element record or a TXYF snapshot. SourceFor decides from frame mode,
 * static loads, Mode and ResultViewIndex whether the numbers come from the records,
 * ResultSnapshot, the current member's snapshot row or the static pass. ValuePair reads them
 * there, rebuilding real and imaginary parts from a snapshot's phase and magnitude. AppendFileRows
 * writes the same text for the file, formatting record rows directly.
 */
#include "ResultTable.h"

#include "Model.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

enum class Kind { Forces, Moments, Displacements, Rotations };

// Components as the records hold them.
constexpr size_t K = 0, N = 1, B = 2;

// Name is the column heading; Component indexes k, n or b in the chosen result block.
struct Quantity
{
    const char *Name;
    Kind Result;
    size_t Component;
};

// In the order of the main window's result check boxes.
constexpr std::array<Quantity, ResultQuantityCount> Quantities{{
    {"Wn", Kind::Displacements, N},
    {"Vb", Kind::Rotations, B},
    {"Mb", Kind::Moments, B},
    {"Nn", Kind::Forces, N},
    {"Wb", Kind::Displacements, B},
    {"Vn", Kind::Rotations, N},
    {"Mn", Kind::Moments, N},
    {"Nb", Kind::Forces, B},
    {"Vk", Kind::Rotations, K},
    {"Mk", Kind::Moments, K},
    {"Wk", Kind::Displacements, K},
    {"Nk", Kind::Forces, K},
}};

constexpr int HeaderWidth = 225;
constexpr int ColumnWidth = 175;

const QString CoordinatePattern = QStringLiteral("0.000");
const QString ValuePattern = QStringLiteral("0.00e+00");

// The Rotations case leaves the switch for the return after it, so any value not handled also
// reads the rotations and the function returns a reference on every path.
const TCan &RecordResult(const TLR &record, Kind kind)
{
    switch (kind) {
    case Kind::Forces:
        return record.NodeForces;
    case Kind::Moments:
        return record.NodeMoments;
    case Kind::Displacements:
        return record.NodeDisplacements;
    case Kind::Rotations:
        break;
    }
    return record.NodeRotations;
}

const TXYFBlock &SnapshotBlock(const TXYF &snapshot, Kind kind)
{
    switch (kind) {
    case Kind::Forces:
        return snapshot.Forces;
    case Kind::Moments:
        return snapshot.Moments;
    case Kind::Displacements:
        return snapshot.Displacements;
    case Kind::Rotations:
        break;
    }
    return snapshot.Rotations;
}

// One quantity's real and imaginary part, right-aligned in 15 and 10 characters.
void FormatResultPair(QString &text, long double u, long double v, const NumberLocale &locale)
{
    text += FormatNumberField(ValuePattern, 7, static_cast<double>(u), locale).rightJustified(15);
    text += FormatNumberField(ValuePattern, 7, static_cast<double>(v), locale).rightJustified(10);
}

// Bounds-checked access: a negative index or one past the end gives nullptr, which the callers
// turn into zeros or a fallback row.
template <class Rows> const typename Rows::value_type *Entry(const Rows &rows, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(index)];
}

} // namespace

ResultTable::ResultTable(const Model &model) : ResultTable(model, model.Beam.Built().Records) {}

QString ResultQuantityName(int quantity)
{
    // Check-box numbers start at 1 and the table at 0: quantity 3 reads Quantities[2], "Mb".
    if (quantity < 1 || quantity > ResultQuantityCount) return {};
    return QLatin1String(Quantities[static_cast<size_t>(quantity - 1)].Name);
}

std::pair<long double, long double> PolarToCartesian(long double a, long double phi)
{
    // Undoes ComplexToPolar: a = 2 and phi = pi give x = -2 and, from the rounding of sin(pi), a
    // tiny y that the threshold below sets to 0.
    const long double x = a * std::cos(phi);
    long double y = a * std::sin(phi);
    // What is left of a whole or half turn is noise, not an imaginary part.
    if (std::fabs(y) < 1e-11L) y = 0.0L;
    return {x, y};
}

bool ResultTable::Shown(int quantity, bool AllColumns) const
{
    // AllColumns shows every quantity whatever the check boxes say.
    return AllColumns || m_.View.ResultCheckBoxes[static_cast<size_t>(quantity)];
}

A_Str ResultTable::BuildResultHeaderLine(bool AllColumns) const
{
    A_Str line{HeaderWidth, QStringLiteral("     n     x        y")};
    for (int q = 1; q <= ResultQuantityCount; ++q) {
        if (!Shown(q, AllColumns)) continue;
        // The 18 blanks depend on q == 1 and not on being the first shown, so with quantity 1
        // hidden the first shown name still gets 23.
        line.Text += QString(q == 1 ? 18 : 23, u' ') + ResultQuantityName(q);
        line.Width += ColumnWidth;
    }
    return line;
}

ResultSource ResultTable::SourceFor(int Mode) const
{
    // In a frame, Mode 1 reads the current member's snapshot row and any other Mode the records,
    // whatever ResultViewIndex holds.
    if (m_.Store.FrameMode)
        return Mode == 1 ? ResultSource::MemberResultSnapshot : ResultSource::ElementRecords;
    // Without static loads, or with Mode 0, the records are read; only otherwise does
    // ResultViewIndex choose: 1 the static pass, 2 the member row, anything else ResultSnapshot.
    if (!m_.State.StaticLoadsPresent || Mode == 0) return ResultSource::ElementRecords;
    switch (ResultViewIndex) {
    case 1:
        return ResultSource::StaticResults;
    case 2:
        return ResultSource::MemberResultSnapshot;
    default:
        return ResultSource::ResultSnapshot;
    }
}

int ResultTable::LastRow(int Count, int Mode) const
{
    const ResultSnapshots &results = m_.Results;
    size_t rows = records_.size();
    switch (SourceFor(Mode)) {
    case ResultSource::ElementRecords:
        break;
    case ResultSource::ResultSnapshot:
        rows = std::min(rows, results.ResultSnapshot.size());
        break;
    case ResultSource::MemberResultSnapshot: {
        const auto *row = Entry(results.MemberResultSnapshots, m_.Store.CurrentMember);
        rows = row ? std::min(rows, row->size()) : 0;
        break;
    }
    case ResultSource::StaticResults:
        rows = std::min({rows, results.StaticForceRotationResults.size(),
                         results.StaticMomentDisplacementResults.size()});
        break;
    }
    // Capped by both the records and the source, minus one for the last index: Count 50 with 40
    // records and a ResultSnapshot of 30 gives 29, and an empty source gives -1.
    return std::min(Count, static_cast<int>(rows) - 1);
}

std::pair<long double, long double> ResultTable::ValuePair(int Point, ResultSource source,
                                                           int quantity) const
{
    // quantity must lie in 1..12, since it indexes Quantities without a check.
    const Quantity &q = Quantities[static_cast<size_t>(quantity - 1)];
    const ResultSnapshots &results = m_.Results;
    const TXYF *snapshot = nullptr;
    switch (source) {
    case ResultSource::ElementRecords: {
        const TLR *record = Entry(records_, Point);
        if (!record) return {};
        const TComplex &z = RecordResult(*record, q.Result)[q.Component];
        return {z.Re, z.Im};
    }
    case ResultSource::ResultSnapshot:
        snapshot = Entry(results.ResultSnapshot, Point);
        break;
    case ResultSource::MemberResultSnapshot:
        if (const auto *row = Entry(results.MemberResultSnapshots, m_.Store.CurrentMember))
            snapshot = Entry(*row, Point);
        break;
    case ResultSource::StaticResults: {
        // Forces and rotations are kept in one row, moments and displacements
        // in the other; the second three of a row are the rotations or
        // displacements.
        const bool forceRow = q.Result == Kind::Forces || q.Result == Kind::Rotations;
        const bool secondHalf = q.Result == Kind::Rotations || q.Result == Kind::Displacements;
        // For example, Vb (a rotation, component b) reads StaticForceRotationResults[Point][3 +
        // 2], and Mb reads StaticMomentDisplacementResults[Point][2].
        const TQTR *row = Entry(forceRow ? results.StaticForceRotationResults
                                         : results.StaticMomentDisplacementResults,
                                Point);
        if (!row) return {};
        return {(*row)[(secondHalf ? 3 : 0) + q.Component], 0.0L};
    }
    }
    if (!snapshot) return {};
    const TXYFBlock &block = SnapshotBlock(*snapshot, q.Result);
    // Snapshots keep the phase at 3 + c and the magnitude at 6 + c, so the imaginary part can only
    // be rebuilt from these two and not read directly.
    return PolarToCartesian(block[6 + q.Component], block[3 + q.Component]);
}

QString ResultTable::BuildResultRowLine(int Point, int Mode, bool AllColumns) const
{
    const TLR *record = Entry(records_, Point);
    const ResultSource source = SourceFor(Mode);
    // A record read from the records source takes the direct path; otherwise x and y come from the
    // record if there is one, or are zero, and ValuePair gives zeros where the source holds no
    // entry.
    if (record && source == ResultSource::ElementRecords)
        return RecordRowLine(Point, *record, AllColumns);
    return RowLine(Point, record ? record->Coordinates : TA_3{}, AllColumns,
                   [&](int quantity) { return ValuePair(Point, source, quantity); });
}

QString ResultTable::RecordRowLine(int Point, const TLR &record, bool AllColumns) const
{
    return RowLine(Point, record.Coordinates, AllColumns, [&](int quantity) {
        const Quantity &q = Quantities[static_cast<size_t>(quantity - 1)];
        const TComplex &z = RecordResult(record, q.Result)[q.Component];
        return std::pair{z.Re, z.Im};
    });
}

void ResultTable::AppendFileRows(QByteArray &out, int FirstRow, int LastRow) const
{
    const NumberLocale &locale = m_.Locale;
    // The fields of RowLine, their patterns read once.
    const NumberFieldWriter coordinate(CoordinatePattern, 5, 9, locale);
    const NumberFieldWriter real(ValuePattern, 7, 15, locale);
    const NumberFieldWriter imaginary(ValuePattern, 7, 10, locale);
    // The source is decided once for Mode 0; a row without a record, or any row when the source is
    // not the records, falls back to BuildResultRowLine with all columns.
    const bool fromRecords = SourceFor(0) == ResultSource::ElementRecords;
    for (int point = std::max(0, FirstRow); point <= LastRow; ++point) {
        const TLR *record = Entry(records_, point);
        if (!record || !fromRecords) {
            out += BuildResultRowLine(point, 0, true).toUtf8();
            out += '\n';
            continue;
        }
        char number[16];
        // The row number is right-aligned in six characters, as rightJustified(6) does in RowLine:
        // point 42 gives four blanks and then "42".
        const auto end = std::to_chars(number, number + sizeof number, point).ptr;
        for (auto i = end - number; i < 6; ++i)
            out += ' ';
        out.append(number, end - number);
        // As in RowLine, only x and y are written, then every quantity's real and imaginary part
        // through the writers set up above.
        for (size_t j = 0; j < 2; ++j)
            coordinate.Append(out, record->Coordinates[j]);
        for (int quantity = 1; quantity <= ResultQuantityCount; ++quantity) {
            const Quantity &q = Quantities[static_cast<size_t>(quantity - 1)];
            const TComplex &z = RecordResult(*record, q.Result)[q.Component];
            real.Append(out, static_cast<double>(z.Re));
            imaginary.Append(out, static_cast<double>(z.Im));
        }
        out += '\n';
    }
}

QString ResultTable::RowLine(int Point, const TA_3 &coordinates, bool AllColumns,
                             const ValuePairOf &valuePair) const
{
    const NumberLocale &locale = m_.Locale;
    // Number in 6 characters and x and y in 9 each; then, for each shown quantity, the pair
    // through FormatResultPair.
    QString text = QString::number(Point).rightJustified(6);
    for (size_t j = 0; j < 2; ++j)
        text += FormatNumberField(CoordinatePattern, 5, coordinates[j], locale).rightJustified(9);
    for (int q = 1; q <= ResultQuantityCount; ++q) {
        if (!Shown(q, AllColumns)) continue;
        const auto [u, v] = valuePair(q);
        FormatResultPair(text, u, v, locale);
    }
    return text;
}
