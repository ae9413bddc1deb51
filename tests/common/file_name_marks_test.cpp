// A file's kind from its own name: the last ".kzt" in it decides whether it
// is a profile, so a project once named after a profile stays a project.
#include "FileNameMarks.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char *path;
    bool profile;        // as the command line reads it
    bool profileAnyCase; // as the open command reads it
};

TEST(FileNameMarks, TheLastKztMarkDecidesWhetherANameIsAProfile)
{
    const NameCase cases[] = {
        {"a.kztp", true, true},
        {"/data/a.kztp.bak", true, true},
        {"/data/a.kztp.kzt", false, false},
        {"/data/a.kztp.kztr", false, false},
        {"a.kzt.bak", false, false},
        {"a.kztr", false, false},
        {"/old.kztp.d/a.kzt", false, false},
        {"/x.kzt.d/y.kztp", true, true},
        {".kztp", false, false},
        {"/data/.kztp", false, false},
        {"A.KZTP", false, true},
        {"a.KZTP.kzt", false, false},
        {"a.kzt", false, false},
        {"", false, false},
    };
    for (const NameCase &c : cases) {
        const QString path = QString::fromLatin1(c.path);
        EXPECT_EQ(FileNameNamesProfile(path), c.profile) << c.path;
        EXPECT_EQ(FileNameNamesProfile(path, Qt::CaseInsensitive), c.profileAnyCase) << c.path;
    }
}

} // namespace
