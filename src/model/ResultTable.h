// The result table of the member last calculated: a header line and one row
// per element record, as the results window lists it and the result text
// file holds it.
#pragma once

#include "ProgramSettings.h"

#include "ElementRecord.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

class Model;

// One line of the table: its width in pixels and its text.
struct A_Str
{
    int32_t Width = 0;
    QString Text;
};

// "Wn", "Vb", "Mb", "Nn", "Wb", "Vn", "Mn", "Nb", "Vk", "Mk", "Wk", "Nk" for
// the quantities 1..12 in check-box order; empty for any other number.
QString ResultQuantityName(int quantity);

// (a cos phi, a sin phi); a sine part below 1e-11 in magnitude is 0.
std::pair<long double, long double> PolarToCartesian(long double a, long double phi);

// Where the numbers of a row come from.
enum class ResultSource {
    ElementRecords,       // real and imaginary parts of the records' results
    ResultSnapshot,       // about the static equilibrium ("A und S")
    MemberResultSnapshot, // the current member's row of the member snapshots
    StaticResults,        // the static pass ("nur S"); imaginary parts 0
};

class ResultTable
{
public:
    // The table of the member built last (BeamRun::Built), or of the
    // records given.
    explicit ResultTable(const Model &model);
    ResultTable(const Model &model, const ElementRecords &records) : m_(model), records_(records) {}

    // The item of rG_R when the list was filled: 0 "A und S", 1 "nur S",
    // 2 "nur A". It chooses the source of a single beam with static-only
    // loads.
    int ResultViewIndex = 0;

    // "     n     x        y" and, for every quantity shown (all of them, or
    // the ticked ones), its name after 18 blanks (the first) or 23 blanks;
    // 225 pixels plus 175 per quantity.
    A_Str BuildResultHeaderLine(bool AllColumns) const;

    // The row of element record Point: its number, x and y, and per quantity
    // shown the real and imaginary part. Mode 0 reads the element records;
    // Mode 1 the snapshots where the model keeps them (see SourceFor). A
    // record the source does not hold reads as zero.
    QString BuildResultRowLine(int Point, int Mode, bool AllColumns) const;
    // The row of element record Point from the record's own results, as
    // Mode 0 lists it.
    QString RecordRowLine(int Point, const TLR &record, bool AllColumns) const;

    // The rows FirstRow .. LastRow of BuildResultRowLine(Point, 0, true),
    // appended in UTF-8, each with its LF: the result text file's table.
    void AppendFileRows(QByteArray &out, int FirstRow, int LastRow) const;

    ResultSource SourceFor(int Mode) const;

    // The last row 0 .. Count that both the element records and the source
    // of Mode hold; -1 when there is none.
    int LastRow(int Count, int Mode) const;

private:
    using ValuePairOf = std::function<std::pair<long double, long double>(int quantity)>;
    QString RowLine(int Point, const TA_3 &coordinates, bool AllColumns,
                    const ValuePairOf &valuePair) const;
    bool Shown(int quantity, bool AllColumns) const;
    std::pair<long double, long double> ValuePair(int Point, ResultSource source,
                                                  int quantity) const;

    const Model &m_;
    const ElementRecords &records_;
};
