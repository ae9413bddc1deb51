/*
 * Picks one of three fixed wordings of a frame-calculation message by interface language: German
 * and Russian for their language constants, English for every other index, with %1 and %2 left for
 * the caller to fill.
 */
#include "FrameRunMessages.h"

#include "LanguageTexts.h"

QString FrameMessageText(int uiLanguage, FrameMessage message)
{
    const char16_t *german = u"";
    const char16_t *english = u"";
    const char16_t *russian = u"";
    switch (message) {
    case FrameMessage::JointOffMember:
        german = u"Das Gelenk bei %1 m liegt auf keinem Bestandteil des Balkens %2";
        english = u"The joint at %1 m lies on no section of member %2";
        russian = u"Шарнир в точке %1 м не лежит ни на одном участке балки %2";
        break;
    }
    switch (uiLanguage) {
    case LanguageGerman:
        return QString::fromUtf16(german);
    case LanguageRussian:
        return QString::fromUtf16(russian);
    default:
        return QString::fromUtf16(english);
    }
}
