// Only regular files are read, and only up to the size whose text fits the
// calculation's memory: a link to a device, a named pipe or a folder is
// refused at once (nothing waits, nothing grows), a file over the limit
// before a byte of it is read.
#include "LanguageTexts.h"
#include "RegularFile.h"
#include "TextFileLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class RegularFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void Write(const char *name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(RegularFileTest, ReadsARegularFileWholeAlsoThroughALink)
{
    Write("a.kzt", "E1;\r\n#0\n");
    Write("empty.kzt", "");
    ASSERT_TRUE(QFile::link(Path("a.kzt"), Path("link.kzt")));
    for (const char *name : {"a.kzt", "link.kzt"}) {
        SCOPED_TRACE(name);
        QByteArray bytes;
        EXPECT_EQ(ReadRegularFile(Path(name), bytes, LargestReadFileBytes, LanguageEnglish),
                  std::nullopt);
        EXPECT_EQ(bytes, QByteArray("E1;\r\n#0\n"));
        QStringList lines;
        EXPECT_EQ(ReadTextFileLines(Path(name), lines, LanguageEnglish), std::nullopt);
        EXPECT_EQ(lines, (QStringList{"E1;", "#0", ""}));
    }
    QByteArray bytes = "left over";
    EXPECT_EQ(ReadRegularFile(Path("empty.kzt"), bytes, LargestReadFileBytes, LanguageEnglish),
              std::nullopt);
    EXPECT_TRUE(bytes.isEmpty());
}

// Each is refused by what it is, after following links, without waiting:
// a named pipe nobody writes to would block an ordinary open for ever, a
// device would be read until the memory is gone.
TEST_F(RegularFileTest, RefusesWhatIsNoRegularFileAtOnce)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.kzt"));
    ASSERT_EQ(::mkfifo(Path("pipe.kzt").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero.kzt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), Path("random.kztp")));
    ASSERT_TRUE(QFile::link(Path("pipe.kzt"), Path("to-pipe.kzt")));
    ASSERT_TRUE(QFile::link(Path("none.kzt"), Path("dangling.kzt")));
    const struct
    {
        const char *name;
        const char *why;
    } cases[] = {
        {"folder.kzt", "it is a folder, not a regular file"},
        {"pipe.kzt", "it is a named pipe, not a regular file"},
        {"to-pipe.kzt", "it is a named pipe, not a regular file"},
        {"zero.kzt", "it is a device, not a regular file"},
        {"random.kztp", "it is a device, not a regular file"},
        {"none.kzt", "the file cannot be opened (No such file or directory)"},
        {"dangling.kzt", "the file cannot be opened (No such file or directory)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines{"left over"};
        const auto reason = ReadTextFileLines(Path(c.name), lines, LanguageEnglish);
        ASSERT_TRUE(reason.has_value());
        EXPECT_TRUE(reason->contains(QLatin1String(c.why))) << reason->toStdString();
        EXPECT_TRUE(lines.isEmpty());
    }
}

// The size is judged before anything is read; the limit itself is allowed.
TEST_F(RegularFileTest, RefusesAFileOverTheLimitBeforeReadingIt)
{
    Write("ten.kzt", "0123456789");
    QByteArray bytes;
    EXPECT_EQ(ReadRegularFile(Path("ten.kzt"), bytes, 10, LanguageEnglish), std::nullopt);
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    const auto reason = ReadRegularFile(Path("ten.kzt"), bytes, 9, LanguageEnglish);
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains("it holds more than 9 bytes, the most the program reads"))
        << reason->toStdString();
    EXPECT_TRUE(bytes.isEmpty());

    // A file one byte over the program's limit (sparse: it takes no room).
    {
        QFile huge(Path("huge.kzt"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(LargestReadFileBytes + 1));
    }
    QStringList lines;
    const auto refused = ReadTextFileLines(Path("huge.kzt"), lines, LanguageEnglish);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QStringLiteral("more than %1 bytes").arg(LargestReadFileBytes)))
        << refused->toStdString();
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
