/*
 * Turns a SectionFault into a message in the user's language. TextOf maps each fault kind to its
 * text id. SectionFaultText fills that text's %1, %2 and %3 markers from the fault's shape code,
 * its row or dimension caption, and the field that did not convert.
 */
#include "SectionFault.h"

#include "LanguageTexts.h"

namespace {

TextId TextOf(SectionFaultKind kind)
{
    switch (kind) {
    case SectionFaultKind::None:
        break;
    case SectionFaultKind::RowNotANumber:
        return TextId::FaultRowNotANumber;
    case SectionFaultKind::ArcBeyondFullTurn:
        return TextId::FaultArcBeyondFullTurn;
    case SectionFaultKind::UnknownShape:
        return TextId::FaultUnknownShape;
    case SectionFaultKind::NegativeDimension:
        return TextId::FaultNegativeDimension;
    case SectionFaultKind::ZeroDimension:
        return TextId::FaultZeroDimension;
    case SectionFaultKind::HoleTooWide:
        return TextId::FaultHoleTooWide;
    case SectionFaultKind::BoreTooWide:
        return TextId::FaultBoreTooWide;
    case SectionFaultKind::SlotTooShort:
        return TextId::FaultSlotTooShort;
    case SectionFaultKind::FlatsTooFarApart:
        return TextId::FaultFlatsTooFarApart;
    case SectionFaultKind::NoArea:
        return TextId::FaultNoArea;
    case SectionFaultKind::NoStiffness:
        return TextId::FaultNoStiffness;
    case SectionFaultKind::NotFinite:
        return TextId::FaultNotFinite;
    case SectionFaultKind::ProfileNotFinite:
        return TextId::FaultProfileNotFinite;
    }
    // None has no text of its own. It, and any value outside the enum, end on the overflow text,
    // but SectionFaultText returns before asking for None.
    return TextId::FaultNotFinite;
}

} // namespace

QString SectionFaultText(int uiLanguage, const SectionFault &fault)
{
    if (!fault) return {};
    QString message = LanguageText(uiLanguage, TextOf(fault.Kind));
    // Only the markers a text holds are filled, in order, so that a field
    // text holding "%1" is never read as a marker.
    message.replace(QStringLiteral("%1"), QString::number(fault.Shape));
    // %2 takes the row when one is set (Row >= 0), otherwise the dimension caption. Row 4 gives
    // "4"; Row -1 with Dimension "h2" gives "h2".
    message.replace(QStringLiteral("%2"),
                    fault.Row >= 0 ? QString::number(fault.Row) : fault.Dimension);
    message.replace(QStringLiteral("%3"), fault.Text);
    return message;
}
