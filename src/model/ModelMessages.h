// Texts of the model's own refusals, in the three languages of the program.
// The checks of the beam run use the shared language table; these are the
// messages for input that the runs refuse outright.
#pragma once

#include <QString>

enum class ModelMessage {
    InvalidFrequency, // %1: the text of the frequency or the step
    MissingGeometry,  // %1: section, %2: member
    ElementCount,     // %1: section, %2: member
    NegativeLength,   // %1: section, %2: member
    StandardShape,    // %1: section, %2: member
    NegativeMass,
};

// The text in language 1 German, 2 English, 3 Russian; any other index reads
// English, as the language table does.
QString ModelMessageText(int uiLanguage, ModelMessage message);
