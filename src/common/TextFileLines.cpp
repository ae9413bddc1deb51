/*
 * Reads a whole text file as lines, and writes lines or bytes as a file's complete content.
 * Reading goes through ReadRegularFile and DecodeText before the text is split. Writing joins the
 * lines in UTF-8 and passes the bytes to WholeFileWriter's Open, Write and Commit, in that order.
 */
#include "TextFileLines.h"

#include "RegularFile.h"
#include "WholeFileWriter.h"

#include <QStringDecoder>
#include <utility>

namespace {

QString DecodeText(QByteArray bytes)
{
    // The mark is removed before decoding so that it does not become a character at the start of
    // the first line.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Files of old versions written on other systems: keep every byte as a
    // character rather than replacing it.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

std::optional<QString> ReadTextFileLines(const QString &fileName, QStringList &lines, int language)
{
    // On a refused or failed read the caller gets no lines at all.
    lines.clear();
    QByteArray bytes;
    if (auto reason = ReadRegularFile(fileName, bytes, LargestReadFileBytes, language))
        return reason;

    lines = DecodeText(std::move(bytes)).split(u'\n');
    for (QString &line : lines) {
        // Only a CR right before a LF is cut: "a\r\nb\r\n" gives "a", "b" and "".
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return std::nullopt;
}

std::optional<QString> WriteTextFileLines(const QString &fileName, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return WriteTextFileBytes(fileName, bytes);
}

std::optional<QString> WriteTextFileBytes(const QString &fileName, const QByteArray &bytes)
{
    WholeFileWriter file(fileName);
    if (auto reason = file.Open()) return reason;
    if (auto reason = file.Write(bytes)) return reason;
    return file.Commit();
}
