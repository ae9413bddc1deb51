// The filters of the project file dialogs as the toolkit takes them.
#include "ProjectFileDialogs.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectFileDialogs, FilterPairsBecomeNameFiltersInBothCases)
{
    struct Case
    {
        QString filter;
        QStringList expected;
    };
    // Each pattern gains its case twin, so "*.kzt" becomes "*.kzt *.KZT" even when given
    // upper-case; each description|patterns pair makes one filter, and empty text or text without
    // "|" makes none.
    for (const Case &c : {Case{"RahmenFile(*.kztr)|*.kztr", {"RahmenFile (*.kztr *.KZTR)"}},
                          Case{"Balken-Dateien (*.kzt)|*.KZT", {"Balken-Dateien (*.kzt *.KZT)"}},
                          Case{"Strevik|*.kzt;*.kztr", {"Strevik (*.kzt *.KZT *.kztr *.KZTR)"}},
                          Case{"A|*.a|B|*.b", {"A (*.a *.A)", "B (*.b *.B)"}}, Case{"", {}},
                          Case{"no pattern", {}}})
        EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(ProjectFileDialogs, AChosenFileIsWhereTheDialogStartsNext)
{
    FileDialogState dialog;
    // The chosen path's folder becomes InitialDir.
    RememberChosenFile(dialog, "/data/frames/a.kztr");
    EXPECT_EQ(dialog.FileName, QStringLiteral("/data/frames/a.kztr"));
    EXPECT_EQ(dialog.InitialDir, QStringLiteral("/data/frames"));
}

} // namespace
