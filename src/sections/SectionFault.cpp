#include "SectionFault.h"

#include "LanguageTexts.h"

#include <array>

namespace {

using Texts = std::array<const char16_t *, 3>;

// %1 shape code, %2 dimension or row, %3 field text.
Texts TextsOf(SectionFaultKind kind)
{
    switch (kind) {
    case SectionFaultKind::None:
        break;
    case SectionFaultKind::RowNotANumber:
        return {u"Zeile %2 der Punkttabelle: \"%3\" ist keine Zahl",
                u"Row %2 of the point table: \"%3\" is not a number",
                u"Строка %2 таблицы точек: \"%3\" не является числом"};
    case SectionFaultKind::ArcBeyondFullTurn:
        return {u"Zeile %2 der Punkttabelle: der Bogenwinkel %3 ist größer als 360 Grad",
                u"Row %2 of the point table: the arc angle %3 is more than 360 degrees",
                u"Строка %2 таблицы точек: угол дуги %3 больше 360 градусов"};
    case SectionFaultKind::UnknownShape:
        return {u"Querschnittsform %1 gibt es nicht", u"There is no cross-section shape %1",
                u"Формы сечения %1 не существует"};
    case SectionFaultKind::NegativeDimension:
        return {u"Querschnittsform %1: das Maß %2 darf nicht negativ sein",
                u"Cross-section shape %1: the dimension %2 must not be negative",
                u"Форма сечения %1: размер %2 не может быть отрицательным"};
    case SectionFaultKind::ZeroDimension:
        return {u"Querschnittsform %1: das Maß %2 muss größer als 0 sein",
                u"Cross-section shape %1: the dimension %2 must be greater than 0",
                u"Форма сечения %1: размер %2 должен быть больше 0"};
    case SectionFaultKind::HoleTooWide:
        return {u"Querschnittsform %1: das Loch %2 ist breiter als das Rechteck",
                u"Cross-section shape %1: the hole %2 is wider than the rectangle",
                u"Форма сечения %1: отверстие %2 шире прямоугольника"};
    case SectionFaultKind::BoreTooWide:
        return {u"Querschnittsform %1: der Innendurchmesser %2 muss kleiner als der "
                u"Außendurchmesser sein",
                u"Cross-section shape %1: the inner diameter %2 must be smaller than the outer "
                u"diameter",
                u"Форма сечения %1: внутренний диаметр %2 должен быть меньше наружного"};
    case SectionFaultKind::SlotTooShort:
        return {u"Querschnittsform %1: die Länge %2 darf nicht kleiner als die Breite sein",
                u"Cross-section shape %1: the length %2 must not be smaller than the width",
                u"Форма сечения %1: длина %2 не может быть меньше ширины"};
    case SectionFaultKind::FlatsTooFarApart:
        return {u"Querschnittsform %1: der Abstand %2 der Abflachungen ist größer als der "
                u"Durchmesser",
                u"Cross-section shape %1: the distance %2 of the flats is larger than the "
                u"diameter",
                u"Форма сечения %1: расстояние %2 между лысками больше диаметра"};
    case SectionFaultKind::NoArea:
        return {u"Querschnittsform %1: diese Maße ergeben keine Fläche",
                u"Cross-section shape %1: these dimensions give no area",
                u"Форма сечения %1: эти размеры не дают площади"};
    case SectionFaultKind::NoStiffness:
        return {u"Querschnittsform %1: diese Maße ergeben kein positives Trägheitsmoment",
                u"Cross-section shape %1: these dimensions give no positive moment of inertia",
                u"Форма сечения %1: эти размеры не дают положительного момента инерции"};
    case SectionFaultKind::NotFinite:
        return {u"Querschnittsform %1: diese Maße ergeben keine endlichen Werte",
                u"Cross-section shape %1: these dimensions give no finite values",
                u"Форма сечения %1: эти размеры не дают конечных значений"};
    case SectionFaultKind::ProfileNotFinite:
        return {u"Die Werte des Profils sind nicht endlich",
                u"The values of the profile are not finite", u"Характеристики профиля не конечны"};
    }
    return {u"", u"", u""};
}

} // namespace

QString SectionFaultText(int uiLanguage, const SectionFault &fault)
{
    const Texts texts = TextsOf(fault.Kind);
    const char16_t *text = texts[1];
    if (uiLanguage == LanguageGerman) text = texts[0];
    if (uiLanguage == LanguageRussian) text = texts[2];
    QString message = QString::fromUtf16(text);
    // Only the markers a text holds are filled, in order, so that a field
    // text holding "%1" is never read as a marker.
    message.replace(QStringLiteral("%1"), QString::number(fault.Shape));
    message.replace(QStringLiteral("%2"),
                    fault.Row >= 0 ? QString::number(fault.Row) : fault.Dimension);
    message.replace(QStringLiteral("%3"), fault.Text);
    return message;
}
