// Reads the lines of a project file (*.kzt single beam, *.kztr frame) into a
// staging copy of the model and the controls. Nothing here touches the open
// project: the caller commits the staged copy once Read has returned.
//
// File layout: blocks separated by lines "#". A block whose first line begins
// with "R" is the frame header (frame view record and project comments "T");
// every other block is a member: its view record "E", its section records
// ("<section index>;<kind>;..."), profile lines "~" after a "J" record,
// comment lines "K" and, in a frame, joint lines "*". The last line "#0" or
// "#1" holds the state of cb_CK.
#pragma once

#include "LanguageTexts.h"
#include "ModelStore.h"
#include "NumberLocale.h"
#include "ProjectFileText.h"
#include "ViewState.h"

#include <QString>
#include <utility>
#include <vector>

// Why a file cannot be read; Line is 0 when no single line is to blame.
struct ProjectReadFailure
{
    int Line = 0;
    QString Problem;
};

class ProjectReader
{
public:
    // store: empty for a whole project, a copy of the open model when the
    // file's members are appended. view: the controls as the read starts.
    // language: the index the refusals are said in.
    ProjectReader(ModelStore store, ViewState view, const NumberLocale &locale, bool wholeProject,
                  bool applyFrequency, int language);

    // Reads the lines, upgrades old records, applies the view record and, for
    // a frame, collects the joints with their mirrors and commits the master
    // copy. Throws ProjectReadFailure; the staged copy is then unusable.
    void Read(const std::vector<ProjectFileLine> &lines);

    // One member block into member Store.CurrentMember. False when it held
    // joint lines of the obsolete format, which are not read.
    bool ParseMemberBlock(const std::vector<ProjectFileLine> &block);

    // Straight sections with a negative length turn round (L := -L, W :=
    // W + 180), arcs with a negative angle lose its sign; every record of the
    // staged model is looked at. Returns the number of records corrected.
    int CorrectNegativeLengths();

    ModelStore Store;
    ViewState View;

    // A frame header was read: member edit mode ends.
    bool FrameHeaderRead = false;
    // Joint lines of the obsolete format were skipped.
    bool ObsoleteJointLines = false;
    // Records whose negative length or angle was corrected.
    int CorrectedRecords = 0;

private:
    // A refusal in the reader's language.
    QString Text(TextId message) const;

    struct ReadJoint
    {
        int Member;
        size_t Index;
        int Line;
    };

    void ProcessBlock(const std::vector<ProjectFileLine> &block);
    void ReadFrameHeader(const std::vector<ProjectFileLine> &block);
    QString MoveIntoView(const ProjectFileLine &line) const;
    void ReadSectionRecord(const ProjectFileLine &line);
    void AppendToCurrentSection(const ProjectFileLine &line, const QString &record);
    void CheckJoints() const;
    // The active joints read from the block of their higher member, with
    // their lines; those the mirrors did not replace are refused.
    std::vector<std::pair<TGL, int>> JointsInHigherBlocks() const;
    void CheckJointsPaired(const std::vector<std::pair<TGL, int>> &backward) const;
    void CheckProfileSizes() const;

    struct ReadProfile
    {
        int Member;
        size_t Section;
        int Line; // the profile's first line
    };

    const NumberLocale &locale_;
    int language_;
    bool wholeProject_;
    bool applyFrequency_;
    // Members of the open model before an appending read: the member numbers
    // of the file's joint lines count from here.
    int firstMember_;
    int membersRead_ = 0;
    std::vector<ReadJoint> readJoints_;
    std::vector<ReadProfile> readProfiles_;

    // State of the member block being parsed.
    bool sectionStarted_ = false;
    QString sectionIndex_;
    bool sectionHasValues_ = false;
};
