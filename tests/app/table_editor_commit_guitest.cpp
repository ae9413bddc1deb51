// The table editor's OK through the main window's edit command: supports
// and loads changed in the editor and its dialogs go into the model and the
// beam is calculated with them, against beam theory.
#include "../dialogs/support/DialogTestKit.h"
#include "../mainwindow/support/StartupFixture.h"
#include "CellGrid.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "QtPrinters.h"
#include "TDEingabe.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A single-beam project of these records, viewed as the examples are and
// calculated statically.
QString WriteProject(const TempProgramFolder &folder, const QStringList &records)
{
    QDir().mkpath(folder.Path() + QStringLiteral("/data"));
    const QString path = folder.Path() + QStringLiteral("/data/OnFoundation.kzt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QString text = QStringLiteral("E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n");
    for (const QString &record : records)
        text += record + u'\n';
    text += QStringLiteral("K  Simply supported on an elastic foundation.\n#0\n");
    file.write(text.toUtf8());
    return path;
}

class TableEditorCommit : public ::testing::Test
{
protected:
    void Start(const QString &project)
    {
        forms.emplace(LanguageEnglish, folder.Options({project}));
        forms->F_1.FormShow();
        forms->Context().Modal = modal.Call();
        ASSERT_TRUE(forms->F_1.sB_3->isEnabled());
    }

    Model &TheModel() { return forms->TheModel(); }

    // The editor as the user finds it: the active window.
    static TBearbeiten &Active(QDialog &shown)
    {
        auto &editor = static_cast<TBearbeiten &>(shown);
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        return editor;
    }

    // Wn at the node of a record.
    double Wn(size_t record)
    {
        return std::fabs(static_cast<double>(
            forms->TheModel().Beam.Built().Records.at(record).NodeDisplacements[1].Re));
    }

    TempSettings settings;
    TempProgramFolder folder;
    ScriptedModal modal;
    std::optional<ProgramForms> forms;
};

// Cantilever L 3 m clamped at 0, EI = 2.1e11 * 1.943e-5, GA = 8.1e10 *
// 2.85e-3: the tip load is deleted and P = 5000 N added at a = 1.5 m. Tip:
// Pa^2(3L - a)/6EI + Pa/GA = 3.479e-3 m; under the load Pa^3/3EI + Pa/GA =
// 1.411e-3 m. Twelve elements lump the flexibility well within 0.3 %.
TEST_F(TableEditorCommit, ALoadMovedInTheEditorIsCalculated)
{
    Start(folder.CopyExample(QStringLiteral("Cantilever.kzt")));
    modal.Then([&](QDialog &shown) {
        TBearbeiten &editor = Active(shown);
        editor.LoadCell(0, 3)->setFocus();
        editor.Del_B->click();
        editor.Q_b1->click();
        editor.b1->click();
    });
    modal.ThenOk([&](QDialog &) {
        forms->Belastung.eL_0->setText(QStringLiteral("1.5"));
        forms->Belastung.eL_02->setText(QStringLiteral("5000"));
    });
    forms->F_1.sB_3->click();
    EXPECT_EQ(modal.Shown, 2);

    const QStringList &records = TheModel().Store.SectionRecords(0)[0];
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[3], "0;q;1.5;0;5000;0;A;");
    EXPECT_TRUE(TheModel().State.Calculated);

    const double P = 5000, L = 3, a = 1.5;
    const double EI = 2.1e11 * 1.943e-5, GA = 8.1e10 * 2.85e-3;
    const double tip = P * a * a * (3 * L - a) / (6 * EI) + P * a / GA;
    const double under = P * a * a * a / (3 * EI) + P * a / GA;
    EXPECT_NEAR(tip, 3.479e-3, 1e-6);
    EXPECT_NEAR(Wn(12), tip, 3e-3 * tip);
    EXPECT_NEAR(Wn(6), under, 3e-3 * under);
}

// Simply supported L 4 m on a foundation of k (N/m)/m, 1000 N at midspan,
// EI = 2.1e11 * 1e-5, shear rigid: w = (P beta / 2k)(sinh bL - sin bL) /
// (cosh bL + cos bL) with beta^4 = k / 4EI. Forty elements lump the
// foundation within 0.3 %.
class FoundationCommit : public TableEditorCommit
{
protected:
    static QStringList Records(const QString &foundation)
    {
        return {"0;0;4;0;0;0;0;40;7850;2.1e11;1e20;0;0;",
                "0;J;1e-2;0;1e-5;1e-5;0;0;0;0;1;",
                "0;6;0;1e99;1e99;1e99;1e99;0;0;",
                "0;6;4;0;1e99;1e99;1e99;0;0;",
                foundation,
                "0;q;2;0;1000;0;"};
    }
};

TEST_F(FoundationCommit, AFoundationChangedInTheGridIsCalculated)
{
    Start(WriteProject(folder, Records("0;9;0;0;1e6;0;0;0;0;0;1e6;0;0;0;0;")));
    modal.Then([&](QDialog &shown) {
        TBearbeiten &editor = Active(shown);
        QLineEdit *cn = editor.SupportCell(2, 3);
        cn->setFocus();
        cn->setText(QStringLiteral("2.1e6"));
        editor.b1->click();
    });
    forms->F_1.sB_3->click();
    EXPECT_EQ(TheModel().Store.SectionRecords(0)[0][4], "0;9;0;0;2.1e6;0;0;0;0;0;2.1e6;0;0;0;0;");

    const double P = 1000, L = 4, k = 2.1e6, EI = 2.1e11 * 1e-5;
    const double beta = std::pow(k / (4 * EI), 0.25);
    const double bl = beta * L;
    const double w =
        P * beta / (2 * k) * (std::sinh(bl) - std::sin(bl)) / (std::cosh(bl) + std::cos(bl));
    EXPECT_NEAR(w, 1.814e-4, 1e-7);
    EXPECT_NEAR(Wn(20), w, 3e-3 * w);
}

TEST_F(FoundationCommit, AVaryingFoundationKeepsItsEndValues)
{
    const QString varying = "0;9;0;0;2.1e6;0;0;0;0;0;0;0;0;0;0;";
    Start(WriteProject(folder, Records(varying)));
    ASSERT_TRUE(TheModel().Beam.Recalculate());
    const double unedited = Wn(20);
    ASSERT_GT(unedited, 0.0);

    modal.Then([&](QDialog &shown) {
        TBearbeiten &editor = Active(shown);
        QLineEdit *load = editor.LoadCell(0, 3);
        load->setFocus();
        load->setText(QStringLiteral("1e3"));
        editor.b1->click();
    });
    forms->F_1.sB_3->click();
    const QStringList &records = TheModel().Store.SectionRecords(0)[0];
    EXPECT_EQ(records[4], varying);
    EXPECT_EQ(records[5], "0;q;2;0;1e3;0;A;");
    EXPECT_TRUE(TheModel().State.Calculated);
    EXPECT_NEAR(Wn(20), unedited, 1e-9 * unedited);
}

} // namespace
