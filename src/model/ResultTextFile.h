// The result text file beside the project, written by the runs in batch mode
// and on F11: a head, then per member its records, joint lines and result
// table.
//
// A file is built across several calls (a frame's members one after the
// other, the static and the dynamic pass of a single beam). Its lines are
// collected and take the place of the old file in one piece when the file is
// complete, so that a failed or broken-off run leaves the old file (or none)
// rather than half a file: in memory, and past a megabyte in a temporary
// file beside it (where one can be made). A file that cannot be written
// raises ResultFileError with the system's reason; so does a result path that
// is a symbolic link, which is never written through.
#pragma once

#include "BuiltBeam.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class Model;
class WholeFileWriter;

// Whether another block of the same file follows the one written: a single
// beam's static pass is followed by its harmonic pass, and the file is whole
// only with both.
enum class BlocksToCome { None, More };

class ResultTextFile
{
public:
    explicit ResultTextFile(Model &model);
    ~ResultTextFile();
    ResultTextFile(const ResultTextFile &) = delete;
    ResultTextFile &operator=(const ResultTextFile &) = delete;

    // Adds the current member's block to the file, its table from the built
    // member's records: State 0 starts the file
    // with its head (the run's first call: the first member written, or the
    // static pass), 1 appends (later members, the dynamic pass). Afterwards the model's result-file
    // state is
    // 1. A single beam's file, and a frame's after its last listed member, is
    // then written, unless more blocks are to come; in batch mode the host is
    // asked to end the program.
    // A project without a file name has no place for the file: nothing is
    // written. Throws ResultFileError when the file cannot be written, its
    // path is a symbolic link, or an existing file to append to cannot be
    // read.
    void WriteResultTextFile(const BuiltBeam &beam, int State,
                             BlocksToCome toCome = BlocksToCome::None);

    // Writes a file whose last member never came (its run was refused); the
    // frame calculation calls it at its end. Nothing happens when no file is
    // being collected. Throws ResultFileError as above.
    void FinishResultTextFile();
    // Forgets a file being collected, unwritten: the run that started it gave
    // up, and the old file stays as it was. Nothing happens when none is.
    void AbandonResultTextFile();

    // The project file name cut after the last "." of its file name, then
    // "txt" ("/data/a.kztr" -> "/data/a.txt"); a name without one gets
    // ".txt". Empty for an empty name.
    static QString ResultFileName(const QString &projectFileName);
    // Whether the result file of the project would be the project file
    // itself (a project named "p.kzt.txt"): both paths made absolute, and
    // compared as the files they are when both exist. Such a file is never
    // written.
    static bool OverwritesProject(const QString &projectFileName);

    // While held, a file that is complete waits in memory instead of being
    // written: a frame's file waits for the check that its results are
    // results. Release writes it (Close as below), Drop forgets it.
    void Hold();
    void ReleaseHeld();
    void DropHeld();

    // A complete file was written since the last one was started.
    bool Written() const { return written_; }
    // The file written last; empty until one is written.
    const QString &WrittenFileName() const { return writtenFileName_; }

private:
    void AppendLine(const QString &line);
    void AppendLines(const QStringList &lines);
    void StartFile(const QString &fileName);
    void AppendToFile(const QString &fileName);
    void WriteMemberRecords(int State);
    void WriteJointLines();
    void WriteResultTable(const BuiltBeam &beam);
    bool IsLastListedMember() const;
    void Close();
    void Commit();
    // Moves the collected bytes into the temporary file once they pass a
    // megabyte; DiscardSpill forgets that file.
    void Spill();
    void DiscardSpill();
    // Throws ResultFileError when the file's path is a symbolic link.
    void RefuseLink(const QString &fileName) const;

    Model &m_;
    // The file being collected and everything it will hold: its lines in
    // UTF-8, each followed by LF.
    QString fileName_;
    QByteArray text_;
    // The bytes before text_, when they were moved out of memory (a failure
    // to write them is reported when the file is complete).
    std::unique_ptr<WholeFileWriter> spill_;
    bool open_ = false;
    bool written_ = false;
    bool held_ = false;
    bool waiting_ = false; // a complete file waits for ReleaseHeld
    QString writtenFileName_;
};
