// Texts of the frame calculation: the box of an error that ends the
// calculation (one language only, as the program has always shown it) and
// the refusals of a frame that cannot be calculated, in the three languages.
#pragma once

#include <QString>

inline const QString FrameErrorText = QStringLiteral("Ein Fehler getroffen");
inline const QString FrameErrorCaption = QStringLiteral("Application - Terminate");

enum class FrameMessage {
    JointOffMember, // %1: position of the joint in m, %2: member
};

// The text in language 1 German, 2 English, 3 Russian; any other index reads
// English.
QString FrameMessageText(int uiLanguage, FrameMessage message);
