// Joints made, edited, deleted and corrected on the scheme of the offscreen
// main window: a click near a joint's hit-test pixel, the joint menu, the
// joint dialog and the questions played by a script, and the project as it
// is saved afterwards.
#include "../dialogs/support/DialogTestKit.h"
#include "Colors.h"
#include "ImageView.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "SchemeColours.h"
#include "TDEingabe.h"
#include "TF_1.h"
#include "TGelenk.h"
#include "support/MemberListFixture.h"
#include "support/StartupFixture.h"
#include "support/WindowDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The cantilever of two members: P = 1000 N at L = 4 m, joined at a = 2 m.
constexpr double P = 1000.0;
constexpr double L = 4.0;
constexpr double a = 2.0;
constexpr double EI = 2.1e11 * 6.6667e-5;
constexpr double GA = 8.1e10 * 0.02;

class JointWindow : public ::testing::Test
{
protected:
    // The window opened on a frame of tests/data/frames, copied into a folder
    // of its own.
    void Open(const QString &fixture)
    {
        const QString dir = folder.Path() + QStringLiteral("/data");
        QDir().mkpath(dir);
        project = dir + u'/' + fixture;
        ASSERT_TRUE(QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/frames/") + fixture, project));
        model.State.LanguageIndex = LanguageEnglish;
        window = std::make_unique<TF_1>(model, folder.Options({project}), profiles);
        dialogs = std::make_unique<WindowDialogs>(*window, model, profiles, desktop,
                                                  folder.Options({project}), &dialogPrompt);
        window->SetPrompt(&prompt);
        window->SetModalCall(modal.Call());
        window->FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        prompt.Texts.clear();
        prompt.Captions.clear();
    }

    void TearDown() override
    {
        model.State.Modified = false;
        dialogs.reset();
        window.reset();
    }

    uint32_t SchemeColour(QPoint p) const
    {
        return BGRFromColor(window->SchemeImage().pixelColor(p));
    }

    // A click on the scheme; true when the joint menu came up.
    bool ClickScheme(QPoint p)
    {
        QTest::mouseClick(window->Im, Qt::LeftButton, {}, p);
        const bool shown = window->m_G->isVisible();
        window->m_G->hide();
        return shown;
    }

    std::array<bool, 4> MenuItems() const
    {
        return {window->mq1->isEnabled(), window->mq2->isEnabled(), window->mq3->isEnabled(),
                window->mq4->isEnabled()};
    }

    // The joint lines of the project as it is saved now.
    QStringList SavedJointLines()
    {
        const QString saved = folder.Path() + QStringLiteral("/saved.kztr");
        EXPECT_TRUE(model.Files.SaveProject(-1, saved).Written);
        QFile file(saved);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList joints;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (line.startsWith(u'*')) joints.append(line);
        return joints;
    }

    // The deflection along n at the end of the member, after a calculation.
    double TipDeflection(int member) const
    {
        const auto &row = model.Results.MemberResultSnapshots.at(static_cast<size_t>(member));
        return std::fabs(row.back().Displacements[1]);
    }

    // The joint dialog: one column's value typed into a field, then OK.
    void ThenJointValues(TDEingabe *TGelenk::*field, const QString &text, QString *header)
    {
        modal.Then([field, text, header](QDialog &dialog) {
            auto &joint = static_cast<TGelenk &>(dialog);
            if (header) *header = joint.a_1->text();
            (joint.*field)->setText(text);
            joint.b1->click();
        });
    }

    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    ProfileExchange profiles;
    ScriptedModal modal;
    ScriptedPrompt prompt;
    RecordingPrompt dialogPrompt;
    RecordingDesktop desktop;
    QString project;
    std::unique_ptr<TF_1> window;
    std::unique_ptr<WindowDialogs> dialogs;
};

const std::array<bool, 4> CreateOnly{true, false, false, false};
const std::array<bool, 4> EditOrDelete{false, true, true, false};
const std::array<bool, 4> DeleteOrCorrect{false, false, true, true};

// The two members are refused as a mechanism until they are joined; the
// joint made through the dialog with compliances 0 gives the cantilever
// PL^3/3EI + PL/GA, with Ub = 1e-6 rad/Nm the joint's turn adds P(L - a)^2 c.
// The elements' sweep comes within 0.05 % of the beam formula; 0.5 % leaves
// room for the stiffness of the rigid clamp and the joint's sub-model.
TEST_F(JointWindow, CantileverJoinedThroughTheDialog)
{
    Open(QStringLiteral("TwoMemberCantilever.kztr"));
    ASSERT_EQ(model.Store.JointCandidates.size(), 1u);
    const QPoint joint(250, 340);
    EXPECT_EQ(SchemeColour(joint), JointCandidateColour);

    // 4 pixels to the left finds the candidate, 5 do not.
    EXPECT_FALSE(ClickScheme(joint - QPoint(5, 0)));
    ASSERT_TRUE(ClickScheme(joint - QPoint(4, 0)));
    EXPECT_EQ(window->ClickedPoint(), joint);
    EXPECT_EQ(MenuItems(), CreateOnly);

    QString header;
    ThenJointValues(&TGelenk::e1, QStringLiteral("0"), &header);
    window->mq1->trigger();
    EXPECT_TRUE(model.State.Modified);
    EXPECT_EQ(modal.Shown, 1);
    EXPECT_EQ(header, "L0 = 2.000 m     L1 = 0.000 m");
    EXPECT_EQ(dialogs->Dialogs.Gelenk.windowTitle(), "Create Joint");
    EXPECT_EQ(SavedJointLines(),
              QStringList{"*1;L0 = 2.000 m     L1 = 0.000 m;0;L= 2.000e+00;F= 0.000e+00;1;L= "
                          "0.000e+00;F= 0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;"
                          "0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;"
                          "0.000e+00;"});
    ASSERT_TRUE(model.State.FrameResultsValid);
    const double rigid = P * L * L * L / (3 * EI) + P * L / GA;
    EXPECT_NEAR(rigid, 1.526e-3, 1e-6);
    EXPECT_NEAR(TipDeflection(1), rigid, 5e-3 * rigid);

    // The joint is marked where the candidate was: edit or delete.
    EXPECT_EQ(SchemeColour(joint), JointMarkColour);
    ASSERT_TRUE(ClickScheme(joint + QPoint(2, -3)));
    EXPECT_EQ(MenuItems(), EditOrDelete);
    ThenJointValues(&TGelenk::e6, QStringLiteral("1e-6"), &header);
    window->mq2->trigger();
    EXPECT_EQ(header, "L0 = 2.000 m     L1 = 0.000 m");
    EXPECT_EQ(dialogs->Dialogs.Gelenk.windowTitle(), "Edit Joint");
    ASSERT_EQ(SavedJointLines().size(), 1);
    EXPECT_TRUE(SavedJointLines()[0].endsWith(
        "0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;1.000e-06;0.000e+00;0.000e+00;"
        "0.000e+00;0.000e+00;0.000e+00;0.000e+00;"))
        << SavedJointLines()[0].toStdString();
    const double compliant = rigid + P * (L - a) * (L - a) * 1e-6;
    EXPECT_NEAR(compliant, 5.526e-3, 1e-6);
    EXPECT_NEAR(TipDeflection(1), compliant, 5e-3 * compliant);

    // Delete asks once, also with the joint's node listed twice.
    window->Scheme().JointDisplayPoints.push_back(window->Scheme().JointDisplayPoints.front());
    ASSERT_TRUE(ClickScheme(joint));
    EXPECT_EQ(MenuItems(), EditOrDelete);
    window->mq3->trigger();
    EXPECT_EQ(prompt.Texts.size(), 2); // the question, then the mechanism
    EXPECT_EQ(prompt.Texts.value(0), "Delete Joint  ( L0 = 2.000 m     L1 = 0.000 m )");
    EXPECT_EQ(prompt.Captions.value(0), project);
    EXPECT_TRUE(SavedJointLines().isEmpty());
    EXPECT_FALSE(model.State.FrameResultsValid);
    EXPECT_EQ(SchemeColour(joint), JointCandidateColour);
    EXPECT_EQ(modal.Shown, 2);
}

// Create or edit that is cancelled changes nothing; the frame is shown again.
TEST_F(JointWindow, CancelledDialogChangesNothing)
{
    Open(QStringLiteral("TwoMemberCantilever.kztr"));
    ASSERT_TRUE(ClickScheme({250, 340}));
    modal.ThenCancel();
    window->mq1->trigger();
    EXPECT_EQ(modal.Shown, 1);
    EXPECT_TRUE(SavedJointLines().isEmpty());
    EXPECT_EQ(model.Store.JointCandidates.size(), 1u);
    EXPECT_EQ(SchemeColour({250, 340}), JointCandidateColour);
}

// A field that is no number: OK names it, the dialog stays open with what
// was typed, and nothing is stored.
TEST_F(JointWindow, AFieldThatIsNoNumberStoresNothing)
{
    Open(QStringLiteral("TwoMemberCantilever.kztr"));
    ASSERT_TRUE(ClickScheme({250, 340}));
    bool stayedOpen = false;
    QString typed;
    modal.Then([&](QDialog &dialog) {
        auto &joint = static_cast<TGelenk &>(dialog);
        joint.u3->setText(QString());
        joint.e2->setText(QStringLiteral("2e-9"));
        joint.b1->click();
        stayedOpen = joint.isVisible();
        typed = joint.e2->text();
        joint.b2->click();
    });
    window->mq1->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(typed, "2e-9");
    EXPECT_EQ(dialogPrompt.Texts, QStringList{"Eb (2): \"\" is not a valid number."});
    EXPECT_TRUE(SavedJointLines().isEmpty());
    EXPECT_TRUE(model.Store.MemberJoints(0).empty());
}

// Three members meet at one pixel: the dialog waits for a choice, and the
// entry chosen is the joint made, though its position 0.667 is not the
// candidate's 0.6667 and another candidate was clicked last.
TEST_F(JointWindow, SeveralCandidatesAtOnePixelWaitForAChoice)
{
    Open(QStringLiteral("ThreeMembersAtOnePoint.kztr"));
    ASSERT_EQ(model.Store.JointCandidates.size(), 3u);
    ASSERT_TRUE(ClickScheme({350, 340}));
    EXPECT_EQ(MenuItems(), CreateOnly);

    QStringList entries;
    QString header, chosen;
    bool okBeforeChoice = true;
    modal.Then([&](QDialog &dialog) {
        auto &joint = static_cast<TGelenk &>(dialog);
        header = joint.a_1->text();
        okBeforeChoice = joint.b1->isEnabled();
        for (int i = 0; i < joint.CG->count(); ++i)
            entries.append(joint.CG->itemText(i));
        const int entry = joint.CG->findText(QStringLiteral("  0-1    L= 0.667"));
        joint.CG->setCurrentIndex(entry);
        emit joint.CG->activated(entry);
        chosen = joint.a_1->text();
        joint.b1->click();
    });
    window->mq1->trigger();
    EXPECT_EQ(header, "Wehlen GL");
    EXPECT_FALSE(okBeforeChoice);
    EXPECT_EQ(entries,
              (QStringList{"  1-2    L= 0.333", "  0-2    L= 0.667", "  0-1    L= 0.667"}));
    EXPECT_EQ(chosen, "L0 = 0.667 m     L1 = 0.333 m");
    const QStringList joints = SavedJointLines();
    ASSERT_EQ(joints.size(), 1);
    EXPECT_TRUE(joints[0].startsWith("*1;L0 = 0.667 m     L1 = 0.333 m;0;L= 6.667e-01;F= "
                                     "0.000e+00;1;L= 3.333e-01;"))
        << joints[0].toStdString();
    EXPECT_TRUE(model.State.FrameResultsValid);
}

// The joint of the beam and the diagonal was made at 0.300 m, where no
// candidate is: its circle offers delete and correct. The column's
// candidates lie nearer the circle and first in the list, but only the
// beam's and the diagonal's counts.
TEST_F(JointWindow, CorrectTakesACandidateOfTheJointsOwnMembers)
{
    Open(QStringLiteral("ThreeMembersWrongJoint.kztr"));
    ASSERT_EQ(model.Store.JointCandidates.size(), 3u);
    const QPoint node(347, 340);
    EXPECT_EQ(SchemeColour(node), JointCircleCentreColour);
    ASSERT_TRUE(ClickScheme(node + QPoint(1, 1)));
    EXPECT_EQ(window->ClickedPoint(), node);
    EXPECT_EQ(MenuItems(), DeleteOrCorrect);

    prompt.Texts.clear();
    window->mq4->trigger();
    EXPECT_TRUE(prompt.Texts.isEmpty()) << prompt.Texts.join(" | ").toStdString();
    const QStringList joints = SavedJointLines();
    ASSERT_EQ(joints.size(), 1);
    EXPECT_TRUE(joints[0].startsWith("*1;L1 = 0.333 m     L2 = 1.414 m;1;L= 3.333e-01;F= "
                                     "0.000e+00;2;L= 1.414e+00;"))
        << joints[0].toStdString();
    EXPECT_TRUE(model.State.FrameResultsValid);
    EXPECT_EQ(SchemeColour({350, 340}), JointMarkColour);
}

// Without a candidate near the joint's node nothing is corrected.
TEST_F(JointWindow, CorrectWithoutACandidateAsksForAManualCorrection)
{
    Open(QStringLiteral("ThreeMembersWrongJoint.kztr"));
    ASSERT_TRUE(ClickScheme({347, 340}));
    const QStringList before = SavedJointLines();
    model.Store.JointCandidates.clear();
    prompt.Texts.clear();
    model.State.Modified = false;
    window->mq4->trigger();
    EXPECT_FALSE(model.State.Modified) << "no round trip";
    EXPECT_EQ(prompt.Texts, QStringList{"do a manual correction"});
    EXPECT_EQ(prompt.Captions, QStringList{QString()});
    EXPECT_EQ(SavedJointLines(), before);
}

// GL_L: Cancel changes nothing and makes no round trip; OK on a member
// removes the joints that touch it.
TEST_F(JointWindow, DeleteJointsButton)
{
    Open(QStringLiteral("ThreeMembersWrongJoint.kztr"));
    const QStringList before = SavedJointLines();
    ASSERT_EQ(before.size(), 1);
    model.State.Modified = false;

    window->BT_List->setCurrentRow(0);
    prompt.Answers = {PromptResult::Cancel};
    prompt.Texts.clear();
    window->GL_L->click();
    EXPECT_FALSE(model.State.Modified) << "no round trip";
    EXPECT_EQ(prompt.Texts, QStringList{"Delete all GL"});
    EXPECT_EQ(prompt.Captions, QStringList{" GL"});
    EXPECT_EQ(SavedJointLines(), before);

    // The column has no joint: its joints gone, the others stay.
    window->BT_List->setCurrentRow(1);
    prompt.Answers = {PromptResult::Ok};
    prompt.Texts.clear();
    window->GL_L->click();
    EXPECT_EQ(prompt.Texts.value(0), "Delete GL for " + window->BT_List->item(1)->text());
    EXPECT_EQ(SavedJointLines(), before);

    window->BT_List->setCurrentRow(3);
    prompt.Answers = {PromptResult::Ok};
    window->GL_L->click();
    EXPECT_TRUE(model.State.Modified);
    EXPECT_TRUE(SavedJointLines().isEmpty());
    EXPECT_EQ(window->BT_List->currentRow(), 3);
}

// GL_L with all members: OK removes every joint through the round trip.
TEST_F(JointWindow, DeleteAllJoints)
{
    Open(QStringLiteral("ThreeMembersWrongJoint.kztr"));
    ASSERT_EQ(SavedJointLines().size(), 1);
    model.State.Modified = false;
    window->BT_List->setCurrentRow(0);
    prompt.Answers = {PromptResult::Ok};
    window->GL_L->click();
    EXPECT_EQ(prompt.Texts, QStringList{"Delete all GL"});
    EXPECT_TRUE(model.State.Modified);
    EXPECT_TRUE(SavedJointLines().isEmpty());
    EXPECT_EQ(window->BT_List->currentRow(), 0);
}

// Edit at a candidate without a joint, or create where every candidate has
// its joint, opens no dialog and makes no round trip.
TEST_F(JointWindow, NoDialogWithoutAFittingCandidate)
{
    Open(QStringLiteral("TwoMemberCantilever.kztr"));
    ASSERT_TRUE(ClickScheme({250, 340}));
    model.State.Modified = false;
    window->mq2Click();
    EXPECT_EQ(modal.Shown, 0);
    EXPECT_FALSE(model.State.Modified);

    model.Store.JointCandidates[0].Active = true;
    window->mq1Click();
    EXPECT_EQ(modal.Shown, 0);
    EXPECT_FALSE(model.State.Modified);
    EXPECT_TRUE(SavedJointLines().isEmpty());
}

// Away from every joint pixel, or in a single beam, a click shows nothing.
TEST_F(JointWindow, NoMenuAwayFromJoints)
{
    Open(QStringLiteral("TwoMemberCantilever.kztr"));
    EXPECT_FALSE(ClickScheme({100, 340}));
    model.Store.FrameMode = false;
    EXPECT_FALSE(ClickScheme({250, 340}));
    model.Store.FrameMode = true;
}

} // namespace
