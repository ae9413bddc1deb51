#include "TextFileLines.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

QString DecodeText(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Files of old versions written on other systems: keep every byte as a
    // character rather than replacing it.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

std::optional<QString> ReadTextFileLines(const QString &fileName, QStringList &lines)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be opened (%1)").arg(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("the file cannot be read (%1)").arg(file.errorString());

    lines = DecodeText(bytes).split(u'\n');
    for (QString &line : lines) {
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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("the file cannot be written (%1)").arg(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("the file cannot be written (%1)").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("the file cannot be written (%1)").arg(file.errorString());
    return std::nullopt;
}
