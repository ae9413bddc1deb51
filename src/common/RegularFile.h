// Reading a file of the program's own kinds (projects, profiles, the member
// clipboard, the frame's temporary files, a result file appended to): only a
// regular file is read, and only up to a size whose text fits the
// calculation's memory, so that a link to a device, a named pipe or a huge
// file is refused at once instead of blocking or taking the machine's memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The largest file read, in bytes. A batch run takes about 26 times the size
// of its project's text (the text, its lines, the records and what the
// calculation builds from them), so a project of 32 MiB stays within the
// 1 GiB a calculation may take.
inline constexpr int64_t LargestReadFileBytes = int64_t{32} << 20; // 33,554,432

// Why `fileName` is not read, in the language with that index: it cannot be
// opened (the system's reason), it is no regular file after following links
// (a folder, a device, a named pipe, a socket), or it holds more than `limit`
// bytes. nullopt when the file was read whole into `bytes`. Never waits on a
// pipe or device: the file is opened without blocking and judged by what was
// opened, not by its name.
std::optional<QString> ReadRegularFile(const QString &fileName, QByteArray &bytes, int64_t limit,
                                       int language);

// The system's text for an error number (strerror), e.g. "No space left on
// device".
QString SystemErrorText(int error);
