#include "ProjectFileText.h"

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

bool IsBlank(const QString &line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t') return false;
    }
    return true;
}

} // namespace

std::optional<ProjectFileError> ReadProjectFileLines(const QString &fileName,
                                                     std::vector<ProjectFileLine> &lines)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ProjectFileError{
            fileName, 0, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ProjectFileError{
            fileName, 0, QStringLiteral("the file cannot be read (%1)").arg(file.errorString())};

    const QStringList texts = DecodeText(bytes).split(u'\n');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString text = texts[i];
        if (text.endsWith(u'\r')) text.chop(1);
        if (IsBlank(text)) continue;
        lines.push_back({static_cast<int>(i + 1), text});
    }
    return std::nullopt;
}

std::optional<ProjectFileError> WriteProjectFileLines(const QString &fileName,
                                                      const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return ProjectFileError{
            fileName, 0, QStringLiteral("the file cannot be written (%1)").arg(file.errorString())};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return ProjectFileError{fileName, 0,
                                QStringLiteral("the file cannot be written (%1)").arg(reason)};
    }
    if (!file.commit())
        return ProjectFileError{
            fileName, 0, QStringLiteral("the file cannot be written (%1)").arg(file.errorString())};
    return std::nullopt;
}
