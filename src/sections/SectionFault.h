// Why a section calculation gave no values. The calculators say what is
// wrong; the caller puts it into words in the user's language.
#pragma once

#include <QString>

enum class SectionFaultKind {
    None,
    RowNotANumber,     // Row: a field of the point table does not convert (Text)
    ArcBeyondFullTurn, // Row: an arc sweeps more than 360 degrees (Text)
    UnknownShape,      // Shape: no standard shape has this code
    NegativeDimension, // Shape, Dimension
    ZeroDimension,     // Shape, Dimension: an outer size of 0
    HoleTooWide,       // Shape 3, Dimension: the hole does not fit the rectangle
    BoreTooWide,       // Shape 6, Dimension: the inner diameter reaches the outer one
    SlotTooShort,      // Shape 7, Dimension: the length is below the width
    FlatsTooFarApart,  // Shape 9, Dimension: the flats lie outside the circle
    NoArea,            // Shape: the dimensions leave no area
    NoStiffness,       // Shape: a second moment or the torsion value is not positive
    NotFinite,         // Shape: a value overflows
    ProfileNotFinite,  // a value of a drawn profile overflows
};

struct SectionFault
{
    SectionFaultKind Kind = SectionFaultKind::None;
    int Shape = 0;     // the shape code
    QString Dimension; // the caption of the dimension ("H", "d", "h2", ...)
    int Row = -1;      // the row of the point table
    QString Text;      // the field that did not convert

    explicit operator bool() const { return Kind != SectionFaultKind::None; }
};

// The fault in language 1 German, 2 English, 3 Russian (any other index reads
// English); empty for no fault.
QString SectionFaultText(int uiLanguage, const SectionFault &fault);
