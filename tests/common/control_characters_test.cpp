// Text from a file in a message: control characters shown as escapes.
#include "ControlCharacters.h"
#include "NumberFormatError.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlCharacters, AreShownAsEscapes)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("plain; text"), QStringLiteral("plain; text")},
        {QString::fromUtf16(u"a\u0000b", 3), QStringLiteral("a\\x00b")},
        {QStringLiteral("\t\r\n"), QStringLiteral("\\x09\\x0D\\x0A")},
        {QString::fromUtf16(u"\u007F\u0085\u009F"), QStringLiteral("\\x7F\\x85\\x9F")},
        // Printable characters and the backslash itself stay.
        {QStringLiteral("\\x00 Länge µ"), QStringLiteral("\\x00 Länge µ")},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(EscapeControlCharacters(text), shown) << shown.toStdString();
}

// The message of a number that is none holds all of the text, also after a NUL.
TEST(ControlCharacters, ANumberErrorIsNotCutAtANul)
{
    const NumberFormatError error(QString::fromUtf16(u"12\u0000x", 4), "number");
    EXPECT_STREQ(error.what(), "\"12\\x00x\" is not a valid number");
    EXPECT_EQ(error.text().size(), 4);
}

} // namespace
