/*
 * Maps each ModelMessage to its three fixed texts and returns the one for the interface language.
 * TextsOf holds the table as a switch with one array per message, and ModelMessageText picks a
 * column of that array by language index. The %1 and %2 placeholders stay unfilled here.
 */
#include "ModelMessages.h"

#include "LanguageTexts.h"

#include <array>

namespace {

using Texts = std::array<const char16_t *, 3>;

// The array order is German, English, Russian, and ModelMessageText reads the columns by these
// positions 0, 1 and 2.
Texts TextsOf(ModelMessage message)
{
    switch (message) {
    case ModelMessage::InvalidFrequency:
        return {u"\"%1\" ist keine gultige Frequenz", u"\"%1\" is not a valid frequency",
                u"\"%1\" не является допустимой частотой"};
    case ModelMessage::MissingGeometry:
        return {u"Bestandteil %1 des Balkens %2 hat keine Geometrie",
                u"Section %1 of member %2 has no geometry record",
                u"Участок %1 балки %2 не имеет геометрии"};
    case ModelMessage::ElementCount:
        return {u"Bestandteil %1 des Balkens %2: die Anzahl der Elemente muss mindestens 1 sein",
                u"Section %1 of member %2: the number of elements must be at least 1",
                u"Участок %1 балки %2: число элементов должно быть не меньше 1"};
    case ModelMessage::NegativeLength:
        return {u"Bestandteil %1 des Balkens %2: die Lange darf nicht negativ sein",
                u"Section %1 of member %2: the length must not be negative",
                u"Участок %1 балки %2: длина не может быть отрицательной"};
    case ModelMessage::StandardShape:
        return {u"Bestandteil %1 des Balkens %2: die Werte des Standardquerschnitts konnen "
                u"nicht berechnet werden",
                u"Section %1 of member %2: the values of its standard cross-section cannot be "
                u"computed",
                u"Участок %1 балки %2: характеристики стандартного сечения не могут быть "
                u"вычислены"};
    case ModelMessage::NegativeMass:
        return {u"Die Masse des Balkens ist negativ: bitte die Dichte prufen",
                u"The mass of the member is negative: please check the density",
                u"Масса балки отрицательна: проверьте плотность"};
    }
    // A value outside the enumerators leaves the switch without a return, so it gets three empty
    // texts and the caller receives an empty QString.
    return {u"", u"", u""};
}

} // namespace

QString ModelMessageText(int uiLanguage, ModelMessage message)
{
    const Texts texts = TextsOf(message);
    // Only the German and Russian constants pick their own column; -1 (no language chosen yet) and
    // any other index read English.
    switch (uiLanguage) {
    case LanguageGerman:
        return QString::fromUtf16(texts[0]);
    case LanguageRussian:
        return QString::fromUtf16(texts[2]);
    default:
        return QString::fromUtf16(texts[1]);
    }
}
