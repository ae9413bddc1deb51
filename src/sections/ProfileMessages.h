// The profile editor's message texts in the three languages, kept in one place.
#pragma once

#include <QString>

enum class ProfileMessage : int {
    SectionCalculationCaption,
    ProfileNotCalculatedMessage,
    CorrectTableMessage,
    ReturnPointMessage,
    TableChangedMessage,
    TypeNotRecommendedMessage,
    ClosedAreasMessage,
};

// The text in the language 1 German, 2 English, 3 Russian; any other
// language index reads the English text.
const QString &ProfileMessageText(int uiLanguage, ProfileMessage message);
