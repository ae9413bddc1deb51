/*
 * Table-driven checks of ParseCommandLine. Each case gives arguments and a current folder, then
 * states the expected run mode, whether arguments count, the project file and its folder, the
 * window caption, and whether a profile opens the editor alone.
 */
#include "CommandLine.h"
#include "ModelState.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase
{
    // The lambda at the end of the instantiation uses this as the generated test's name, so each
    // name must be unique and consist of letters, digits and underscores.
    const char *name;
    QStringList arguments;
    // Relative arguments are resolved against this folder; every case uses Home.
    QString currentFolder;
    // False with no argument and when a profile is opened alone, true otherwise. It is true even
    // for a name that is neither project nor profile, such as notes.txt.
    bool hasArguments;
    // In these cases RunBatch comes only with exactly two arguments whose second is "&". A third
    // argument, or any other second one, gives RunInteractive.
    int runMode;
    // The absolute project path. It is empty for a profile and for a name with no ".kzt" mark
    // after its first character. The mark is case-sensitive, so A.KZT is no project.
    QString fileName;
    // The project's folder with a trailing slash, for example /data/ for /data/a.kztr.
    QString workDir;
    // The folder without its slash, then " - ", then the file; batch cases add " - Test A". It is
    // checked only when fileName is set.
    QString caption;
    bool profileAlone;
    // Set, together with profileAlone, only for a profile given alone. A profile given with "&" is
    // dropped, and both stay empty.
    QString profileFile;
};

class CommandLineTable : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTable, GivesRunModeFolderAndCaption)
{
    const CommandLineCase &c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments, c.currentFolder);
    EXPECT_EQ(line.HasArguments, c.hasArguments);
    EXPECT_EQ(line.RunMode, c.runMode);
    // IsBatch has to agree with RunMode in every case.
    EXPECT_EQ(line.IsBatch(), c.runMode == RunBatch);
    // Compared as std::string so that a mismatch prints the paths readably.
    EXPECT_EQ(line.FileName.toStdString(), c.fileName.toStdString());
    EXPECT_EQ(line.WorkDir.toStdString(), c.workDir.toStdString());
    if (!c.fileName.isEmpty()) {
        EXPECT_EQ(line.Caption().toStdString(), c.caption.toStdString());
    }
    EXPECT_EQ(line.ProfileAlone, c.profileAlone);
    EXPECT_EQ(line.ProfileFile.toStdString(), c.profileFile.toStdString());
}

// Relative cases resolve against this folder; for example, ../c.kzt gives /home/u/c.kzt with
// workDir /home/u/.
const QString Home = QStringLiteral("/home/u/work");

// The last ".kzt" in the file's own name decides its kind. a.kztp.kzt ends on a project mark,
// a.kztp.bak on a profile mark and a.kzt.bak on a project mark, so the first and last are projects
// and the middle one is a profile. A folder's name never counts: p.kztr inside old.kztp.d is a
// project, x.kztp inside p.kzt is a profile, and notes inside x.kzt.d is neither. A mark that
// starts the name, as in .kztp or /data/.kzt, makes the file neither.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTable,
    testing::Values(
        CommandLineCase{"Batch",
                        {"/data/a.kztr", "&"},
                        Home,
                        true,
                        RunBatch,
                        "/data/a.kztr",
                        "/data/",
                        "/data - /data/a.kztr - Test A",
                        false,
                        ""},
        CommandLineCase{"PlainOpen",
                        {"/data/a.kzt"},
                        Home,
                        true,
                        RunInteractive,
                        "/data/a.kzt",
                        "/data/",
                        "/data - /data/a.kzt",
                        false,
                        ""},
        CommandLineCase{"SecondNotAmpersand",
                        {"/data/a.kzt", "x"},
                        Home,
                        true,
                        RunInteractive,
                        "/data/a.kzt",
                        "/data/",
                        "/data - /data/a.kzt",
                        false,
                        ""},
        CommandLineCase{"ThreeArguments",
                        {"/data/a.kzt", "&", "y"},
                        Home,
                        true,
                        RunInteractive,
                        "/data/a.kzt",
                        "/data/",
                        "/data - /data/a.kzt",
                        false,
                        ""},
        // A relative path is taken against the current folder, so that its
        // folder is never empty.
        CommandLineCase{"RelativeBatch",
                        {"rel/b.kzt", "&"},
                        Home,
                        true,
                        RunBatch,
                        "/home/u/work/rel/b.kzt",
                        "/home/u/work/rel/",
                        "/home/u/work/rel - /home/u/work/rel/b.kzt - Test A",
                        false,
                        ""},
        CommandLineCase{"RelativeBare",
                        {"b.kztr"},
                        Home,
                        true,
                        RunInteractive,
                        "/home/u/work/b.kztr",
                        "/home/u/work/",
                        "/home/u/work - /home/u/work/b.kztr",
                        false,
                        ""},
        CommandLineCase{"RelativeUp",
                        {"../c.kzt"},
                        Home,
                        true,
                        RunInteractive,
                        "/home/u/c.kzt",
                        "/home/u/",
                        "/home/u - /home/u/c.kzt",
                        false,
                        ""},
        CommandLineCase{"ProfileRelative",
                        {"x.kztp"},
                        Home,
                        false,
                        RunInteractive,
                        "",
                        "",
                        "",
                        true,
                        "/home/u/work/x.kztp"},
        // The batch mode opens no editor: a profile is no project.
        CommandLineCase{
            "ProfileWithBatch", {"/p/x.kztp", "&"}, Home, true, RunBatch, "", "", "", false, ""},
        // The last ".kzt" of the name decides: a project once named as a
        // profile is a project, a profile's backup a profile.
        CommandLineCase{"ProjectNamedAfterAProfile",
                        {"/data/a.kztp.kzt", "&"},
                        Home,
                        true,
                        RunBatch,
                        "/data/a.kztp.kzt",
                        "/data/",
                        "/data - /data/a.kztp.kzt - Test A",
                        false,
                        ""},
        CommandLineCase{"ProfileBackup",
                        {"/data/a.kztp.bak"},
                        Home,
                        false,
                        RunInteractive,
                        "",
                        "",
                        "",
                        true,
                        "/data/a.kztp.bak"},
        CommandLineCase{"ProfileBackupWithBatch",
                        {"/data/a.kztp.bak", "&"},
                        Home,
                        true,
                        RunBatch,
                        "",
                        "",
                        "",
                        false,
                        ""},
        // The mark must not stand first: neither a profile nor a project.
        CommandLineCase{
            "ProfileMarkFirst", {".kztp"}, Home, true, RunInteractive, "", "", "", false, ""},
        CommandLineCase{
            "ProjectMarkFirstBatch", {".kzt", "&"}, Home, true, RunBatch, "", "", "", false, ""},
        CommandLineCase{
            "NotAProjectBatch", {"notes.txt", "&"}, Home, true, RunBatch, "", "", "", false, ""},
        CommandLineCase{"UpperCaseIsNoProject",
                        {"/data/A.KZT"},
                        Home,
                        true,
                        RunInteractive,
                        "",
                        "",
                        "",
                        false,
                        ""},
        // Only the file's own name counts, not its folder's.
        CommandLineCase{"ProjectInProfileNamedFolder",
                        {"/data/old.kztp.d/p.kztr", "&"},
                        Home,
                        true,
                        RunBatch,
                        "/data/old.kztp.d/p.kztr",
                        "/data/old.kztp.d/",
                        "/data/old.kztp.d - /data/old.kztp.d/p.kztr - Test A",
                        false,
                        ""},
        CommandLineCase{"NotesInProjectNamedFolder",
                        {"x.kzt.d/notes", "&"},
                        Home,
                        true,
                        RunBatch,
                        "",
                        "",
                        "",
                        false,
                        ""},
        CommandLineCase{"ProfileInProjectNamedFolder",
                        {"/p.kzt/x.kztp"},
                        Home,
                        false,
                        RunInteractive,
                        "",
                        "",
                        "",
                        true,
                        "/p.kzt/x.kztp"},
        CommandLineCase{"MarkFirstInItsFolder",
                        {"/data/.kzt", "&"},
                        Home,
                        true,
                        RunBatch,
                        "",
                        "",
                        "",
                        false,
                        ""},
        CommandLineCase{"MoreAfterTheMark",
                        {"/data/a.kzt.bak"},
                        Home,
                        true,
                        RunInteractive,
                        "/data/a.kzt.bak",
                        "/data/",
                        "/data - /data/a.kzt.bak",
                        false,
                        ""},
        CommandLineCase{"NoArgument", {}, Home, false, RunInteractive, "", "", "", false, ""}),
    [](const testing::TestParamInfo<CommandLineCase> &info) { return info.param.name; });

} // namespace
