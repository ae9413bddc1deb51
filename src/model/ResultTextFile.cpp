#include "ResultTextFile.h"

#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectJointLine.h"
#include "RegularFile.h"
#include "ResultFileError.h"
#include "ResultTable.h"
#include "TextFileLines.h"
#include "WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace {

// The project file name up to and including the "." before its extension.
QString NameStem(const QString &projectFileName)
{
    const qsizetype slash = projectFileName.lastIndexOf(u'/');
    const qsizetype dot = projectFileName.lastIndexOf(u'.');
    if (dot > slash) return projectFileName.left(dot + 1);
    return projectFileName + u'.';
}

// Both names made absolute, and compared as the files they are when both
// exist (a link, "." or ".." in a path).
bool IsSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.absoluteFilePath() == second.absoluteFilePath()) return true;
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

[[noreturn]] void RefuseProjectFile(const QString &fileName)
{
    throw ResultFileError(fileName,
                          QStringLiteral("the result file would replace the project file itself"));
}

// A result path that is a symbolic link: writing through it would replace
// whatever file it points to (a shared or unpacked project folder could
// steer the results onto any file the user may write), so such a file is
// refused and the link and its target stay as they are.
bool IsSymbolicLink(const QString &fileName)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(fileName).constData(), &status) == 0 &&
           S_ISLNK(status.st_mode);
}

// The lines of an existing file as this writer wrote them: UTF-8, each
// followed by LF. A file that does not exist holds none. They are kept as
// they are written again: UTF-8, each followed by LF.
QByteArray ReadExistingLines(const QString &fileName)
{
    if (!QFile::exists(fileName)) return {};
    QByteArray bytes;
    // The writer's other reasons are English as well.
    if (const auto reason = ReadRegularFile(fileName, bytes, LargestReadFileBytes, LanguageEnglish))
        throw ResultFileError(fileName, *reason);
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    // The LF after the last line leaves an empty piece behind it.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QByteArray text;
    for (QString &line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        text += line.toUtf8();
        text += '\n';
    }
    return text;
}

} // namespace

ResultTextFile::ResultTextFile(Model &model) : m_(model) {}

ResultTextFile::~ResultTextFile() = default;

QString ResultTextFile::ResultFileName(const QString &projectFileName)
{
    if (projectFileName.isEmpty()) return {};
    return NameStem(projectFileName) + QStringLiteral("txt");
}

bool ResultTextFile::OverwritesProject(const QString &projectFileName)
{
    return IsSameFile(ResultFileName(projectFileName), projectFileName);
}

void ResultTextFile::WriteResultTextFile(const BuiltBeam &beam, int State, BlocksToCome toCome)
{
    const QString fileName = ResultFileName(m_.State.CurrentFileName);
    if (fileName.isEmpty()) {
        m_.State.ResultFileState = 1;
        return;
    }
    if (IsSameFile(fileName, m_.State.CurrentFileName)) RefuseProjectFile(fileName);
    RefuseLink(fileName);
    // State 0 always starts the file, head included: the runs pass 0 only to
    // their first call, which in a frame whose first member was refused is
    // not member 0's. Lines left from a run that broke off are dropped.
    if (State == 0)
        StartFile(fileName);
    else if (!open_ || fileName_ != fileName)
        AppendToFile(fileName);

    WriteMemberRecords(State);
    WriteJointLines();
    WriteResultTable(beam);
    AppendLine(QString());
    m_.State.ResultFileState = 1;

    if (toCome == BlocksToCome::None && (!m_.Store.FrameMode || IsLastListedMember())) Close();
}

void ResultTextFile::FinishResultTextFile()
{
    if (open_) Close();
}

void ResultTextFile::AbandonResultTextFile()
{
    if (!open_) return;
    open_ = false;
    text_.clear();
    DiscardSpill();
}

void ResultTextFile::AppendLine(const QString &line)
{
    text_ += line.toUtf8();
    text_ += '\n';
}

void ResultTextFile::AppendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        AppendLine(line);
}

void ResultTextFile::StartFile(const QString &fileName)
{
    fileName_ = fileName;
    open_ = true;
    written_ = false;
    text_.clear();
    DiscardSpill();
    AppendLines(
        {QStringLiteral(" File - ") + NameStem(m_.State.CurrentFileName), QString(),
         QStringLiteral(" Oscillation frequency - ") + m_.View.eW + QStringLiteral("rad/sec"),
         QString()});
    if (m_.Store.FrameMode) {
        AppendLine(QStringLiteral(" Rahmen - ") + m_.Store.FrameViewRecord);
        AppendLines(m_.Store.ProjectComments);
    }
}

void ResultTextFile::AppendToFile(const QString &fileName)
{
    // Read before anything changes, so a file that cannot be read leaves the
    // writer as it was.
    QByteArray text = ReadExistingLines(fileName);
    DiscardSpill();
    fileName_ = fileName;
    text_ = std::move(text);
    open_ = true;
}

void ResultTextFile::WriteMemberRecords(int State)
{
    const int member = m_.Store.CurrentMember;
    const QString heading = QStringLiteral("# - BT_") + QString::number(member);
    const bool known = member >= 0 && member < m_.Store.MemberCount();
    const bool staticPass = State == 0;
    if (m_.State.StaticLoadsPresent && !staticPass) {
        AppendLine(heading +
                   QStringLiteral("  Oscillations regarding the position of static equilibrium"));
        return;
    }
    if (m_.State.StaticLoadsPresent) {
        AppendLine(heading + QStringLiteral("  Only static deformations"));
        AppendLine(QString());
    } else {
        AppendLine(heading);
        AppendLine(QString());
        if (known) AppendLine(m_.Store.MemberViewRecords(member));
    }
    if (!known) return;
    for (const QStringList &section : m_.Store.SectionRecords(member))
        AppendLines(section);
    AppendLines(m_.Store.MemberComments(member));
}

void ResultTextFile::WriteJointLines()
{
    const int member = m_.Store.CurrentMember;
    if (!m_.Store.FrameMode || member < 0 || member >= m_.Store.MemberCount()) return;
    // Mirrors ("#") and a ring's joints ("##") belong to other lines.
    for (const TGL &joint : m_.Store.MemberJoints(member)) {
        if (!joint.Name.startsWith(u'#')) AppendLine(FormatJointLine(joint, m_.Locale));
    }
}

void ResultTextFile::WriteResultTable(const BuiltBeam &beam)
{
    const ResultTable table(m_, beam.Records);
    const int last = beam.LastElement;
    AppendLine(QString());
    AppendLine(table.BuildResultHeaderLine(true).Text);
    AppendLine(QString());
    const int lastRow = table.LastRow(last, 0);
    // A row holds 24 numbers in 15 or 10 characters each; the rows go into
    // the temporary file a few thousand at a time.
    constexpr int ChunkRows = 4096;
    for (int first = 0; first <= lastRow; first += ChunkRows) {
        const int chunkLast = std::min(lastRow, first + ChunkRows - 1);
        text_.reserve(text_.size() + (static_cast<qsizetype>(chunkLast - first) + 1) * 330);
        table.AppendFileRows(text_, first, chunkLast);
        Spill();
    }
}

void ResultTextFile::Spill()
{
    constexpr qsizetype SpillBytes = qsizetype{1} << 20;
    if (text_.size() < SpillBytes || fileName_.isEmpty()) return;
    if (!spill_) {
        // No temporary file beside the file: the bytes stay in memory, and
        // the file is written (or refused) in one piece as ever.
        if (IsSymbolicLink(fileName_)) return;
        auto file = std::make_unique<WholeFileWriter>(fileName_);
        if (file->Open()) return;
        spill_ = std::move(file);
    }
    // A failure is kept by the writer and reported when the file is complete.
    (void)spill_->Write(text_);
    text_.resize(0);
}

void ResultTextFile::DiscardSpill()
{
    spill_.reset();
}

void ResultTextFile::RefuseLink(const QString &fileName) const
{
    if (!IsSymbolicLink(fileName)) return;
    throw ResultFileError(fileName, LanguageText(m_.State.LanguageIndex, TextId::ResultFileLink));
}

bool ResultTextFile::IsLastListedMember() const
{
    // The closing members the frame calculation adds for rings are not listed.
    const auto &members = m_.Store.Members;
    const auto listed =
        std::count_if(members.begin(), members.end(), [](const ModelMember &member) {
            return !member.ViewRecord.startsWith(u'=');
        });
    return m_.Store.CurrentMember >= listed - 1;
}

void ResultTextFile::Close()
{
    open_ = false;
    if (held_) {
        waiting_ = true;
        return;
    }
    Commit();
}

void ResultTextFile::Commit()
{
    waiting_ = false;
    const QByteArray text = std::exchange(text_, {});
    // Dropped unwritten however this ends, unless it is committed below.
    const std::unique_ptr<WholeFileWriter> spill = std::move(spill_);
    written_ = false;
    // Whoever asked for this file, it never takes the place of its project,
    // nor is it written through a link.
    if (IsSameFile(fileName_, m_.State.CurrentFileName)) RefuseProjectFile(fileName_);
    RefuseLink(fileName_);
    if (spill) {
        std::optional<QString> error = spill->Write(text);
        if (!error) error = spill->Commit();
        if (error) throw ResultFileError(fileName_, *error);
    } else if (const auto error = WriteTextFileBytes(fileName_, text)) {
        throw ResultFileError(fileName_, *error);
    }
    written_ = true;
    writtenFileName_ = fileName_;
    if (m_.State.RunMode == RunBatch) m_.Host().terminate();
}

void ResultTextFile::Hold()
{
    held_ = true;
}

void ResultTextFile::ReleaseHeld()
{
    held_ = false;
    if (waiting_) Commit();
}

void ResultTextFile::DropHeld()
{
    held_ = false;
    if (!waiting_) return;
    waiting_ = false;
    text_.clear();
    DiscardSpill();
}
