// Line ends, byte-order marks and blank lines that other editors leave in a
// project file read like the plain file.
#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectFile.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the file into a fresh model and returns the model's dump; a failed read returns only its
// English error text, which can never equal a good dump. The file name and working folder are
// cleared first, so the path a file was read from stays out of the comparison.
QStringList DumpAfterOpening(const QString &path)
{
    Model model;
    ProjectFile files(model);
    const ProjectLoadResult read = ShowRead(model, files.OpenProject(path));
    if (!read.Read) return {read.Error->Message(LanguageEnglish)};
    model.State.CurrentFileName.clear();
    model.State.WorkDir.clear();
    return DumpModel(model);
}

TEST(ProjectFileText, OtherLineEndsAndBlankLinesReadLikeThePlainFile)
{
    const QString plain = QDir(ExamplesFolder()).filePath(QStringLiteral("TwoStoreyFrame.kztr"));
    const QByteArray lf = ReadFileBytes(plain);
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QByteArray blankInside = lf;
    // Puts an empty line and a line of spaces between a "#" line and the "E1" record after it.
    blankInside.replace("#\nE1", "#\n\n   \nE1");

    const struct
    {
        const char *what;
        QByteArray bytes;
    } variants[] = {
        {"CR LF", crlf},
        {"byte-order mark", "\xEF\xBB\xBF" + lf},
        {"trailing empty and blank lines", lf + "\n\n   \n\t\n"},
        {"no line end after the last line", lf.chopped(1)},
        {"all of these", "\xEF\xBB\xBF" + crlf + "\r\n  \r\n"},
        {"blank lines between the blocks", blankInside},
    };

    const QStringList expected = DumpAfterOpening(plain);
    // Guards the comparison: the plain file must read fully and list "member 3", or every variant
    // could match an error dump.
    ASSERT_TRUE(expected.contains(QStringLiteral("member 3")));
    QTemporaryDir folder;
    for (const auto &variant : variants) {
        // Each variant overwrites the same file before it is read.
        const QString path = folder.filePath(QStringLiteral("variant.kztr"));
        WriteFileBytes(path, variant.bytes);
        EXPECT_EQ(DumpAfterOpening(path), expected) << variant.what;
    }
}

TEST(ProjectFileText, ALatin1CommentKeepsItsLetters)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.kzt"));
    WriteFileBytes(path, "E300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;\n"
                         "0;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;\n"
                         "K  Tr\xE4ger f\xFCr Br\xFC"
                         "cke\n#0\n");
    Model model;
    ProjectFile files(model);
    ASSERT_TRUE(ShowRead(model, files.OpenProject(path)).Read);
    // The single Latin-1 bytes read as these letters; of the "K  " that starts the record, the K
    // and one space are not kept.
    EXPECT_EQ(model.Store.MemberComments(0),
              QStringList{QStringLiteral(" Tr\u00e4ger f\u00fcr Br\u00fccke")});
    // Saving writes the letters back as UTF-8, two bytes for each.
    ASSERT_TRUE(files.SaveProject(-1, path).Written);
    EXPECT_TRUE(ReadFileBytes(path).contains("K  Tr\xC3\xA4ger f\xC3\xBCr Br\xC3\xBC"
                                             "cke\n"));
}

} // namespace
