// German and English texts are written in Latin letters. A text written in
// one 8-bit code page and read in another shows Cyrillic letters in place of
// umlauts inside Latin words ("Zurьck", "muЯ", " Сorrect ."): no word of the
// sources mixes the two alphabets. Russian texts, inline in the per-language
// branches, are words of Cyrillic letters alone.
#include "QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

bool IsCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

bool IsLatin(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c.unicode() >= 0x00C0 && c.unicode() <= 0x024F);
}

// The words of a line that hold letters of both alphabets.
QStringList MixedWords(const QString &line)
{
    QStringList mixed;
    QString word;
    bool cyrillic = false, latin = false;
    const auto endWord = [&] {
        if (cyrillic && latin) mixed.append(word);
        word.clear();
        cyrillic = latin = false;
    };
    for (const QChar c : line) {
        if (!IsCyrillic(c) && !IsLatin(c)) {
            endWord();
            continue;
        }
        word += c;
        cyrillic = cyrillic || IsCyrillic(c);
        latin = latin || IsLatin(c);
    }
    endWord();
    return mixed;
}

TEST(InlineTexts, NoWordMixesCyrillicAndLatinLetters)
{
    EXPECT_EQ(MixedWords(QStringLiteral("\"Zurьck\" and \" Сorrect .\" but not \"Назад\"")),
              QStringList({"Zurьck", "Сorrect"}));
    int files = 0;
    QDirIterator sources(QStringLiteral(STREVIK_TEST_DATA "/../../src"),
                         {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        ++files;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList mixed = MixedWords(lines[i]);
            EXPECT_TRUE(mixed.isEmpty())
                << path.toStdString() << ":" << i + 1 << ": " << mixed.join(u' ').toStdString();
        }
    }
    EXPECT_GT(files, 100);
}

} // namespace
