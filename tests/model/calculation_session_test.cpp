// The calculation session: the outcome of a run says why it gave up and
// what it names, the run itself shows nothing, and the view a call is given
// is the one its run reads.
#include "CalculationSession.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "OutcomeChecks.h"
#include "support/ProjectTestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CalculationSessionTest : public testing::Test
{
protected:
    QString Copy(const QString &group, const QString &name)
    {
        const QString path = dir.filePath(name);
        WriteFileBytes(path,
                       ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/") + group + u'/' + name));
        return path;
    }
    void SetUp() override { model.SetHost(&host); }
    void TearDown() override { model.SetHost(nullptr); }

    QTemporaryDir dir;
    RecordingHost host;
    Model model;
    CalculationSession session{model};
};

// Refused frames and beams, and a file that is no project: each outcome
// carries its message and the file, and nothing reaches the screen.
TEST_F(CalculationSessionTest, ARefusalIsTheOutcomeAndShowsNothing)
{
    struct Case
    {
        const char *group;
        const char *name;
        bool captioned; // a run's refusal, shown under "Please check"
    };
    for (const Case &c :
         {Case{"refused", "MembersApart.kztr", true}, Case{"refused", "Frequency1e300.kzt", true},
          Case{"refused", "NulInALine.kzt", false}}) {
        SCOPED_TRACE(c.name);
        host.Messages.clear();
        const QString path = Copy(QLatin1String(c.group), QLatin1String(c.name));
        const RunOutcome run = session.CalculateToResultFile(path);
        EXPECT_FALSE(run.Done);
        EXPECT_FALSE(run.Message.isEmpty());
        EXPECT_EQ(run.File, path);
        EXPECT_EQ(!run.Caption.isEmpty(), c.captioned) << run.Caption.toStdString();
        EXPECT_TRUE(host.Messages.empty()) << host.Messages.front().Text.toStdString();
        EXPECT_FALSE(QFile::exists(ResultTextFile::ResultFileName(path)));
    }
}

// What the caller's step returns after the read is the view the run reads:
// a frequency that is no number there refuses the run, whatever the file held.
TEST_F(CalculationSessionTest, TheRunReadsTheViewItIsGiven)
{
    class NoNumberFrequency : public SessionSteps
    {
    public:
        ViewState ShowRead(const ViewState &read) override
        {
            ViewState view = read;
            view.eW = QStringLiteral("x");
            return view;
        }
    } steps;
    for (const QString &name :
         {QStringLiteral("Cantilever.kzt"), QStringLiteral("TwoStoreyFrame.kztr")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        WriteFileBytes(path, ReadFileBytes(ExamplesFolder() + u'/' + name));
        const RunOutcome run = session.OpenAndCalculate(path, ViewState{}, steps);
        EXPECT_FALSE(run.Done);
        EXPECT_EQ(run.Message,
                  LanguageText(model.State.LanguageIndex, TextId::InvalidFrequency).arg("x"));
        EXPECT_TRUE(host.Messages.empty());
    }
}

// A frame calculated anew searches its joint candidates anew, as the window
// shows them after every calculation.
TEST_F(CalculationSessionTest, AFrameCalculatedAnewSearchesItsCandidatesAnew)
{
    const QString path = Copy(QStringLiteral("frames"), QStringLiteral("PostAndRing.kztr"));
    ASSERT_TRUE(Done(session.CalculateToResultFile(path)));
    EXPECT_FALSE(session.RefreshJointCandidates(model.View).empty());
    ASSERT_TRUE(model.Joints.CandidateSearchRan);
    EXPECT_TRUE(Done(session.RecalculateFrame(model.View)));
    EXPECT_FALSE(model.Joints.CandidateSearchRan);
}

} // namespace
