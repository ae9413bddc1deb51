// A frame's members are swept and its joint system eliminated on several
// threads: the result file must be the one thread's byte for byte, a refusal
// the same message, and the model's host is called from the calling thread
// alone, the progress in member order.
#include "BenchModels.h"
#include "CalculationSession.h"
#include "Model.h"
#include "WorkerPool.h"
#include "support/ProjectTestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Remembers the thread that constructed it, and each overridden host callback compares the current
// thread with it and counts any mismatch; Steps counts only the progress calls.
class ThreadCheckingHost : public RecordingHost
{
public:
    void stepProgress() override
    {
        Check();
        ++Steps;
    }
    void layoutResultsBox() override { Check(); }
    void processEvents() override { Check(); }
    void drawBeamScheme(double) override { Check(); }
    void setMemberColours(bool) override { Check(); }

    int Steps = 0;
    // Atomic because a callback made from a worker thread would increment it while others may too;
    // Steps stays a plain int and is read only after the run.
    std::atomic<int> FromOtherThreads{0};

private:
    void Check()
    {
        if (std::this_thread::get_id() != caller_) ++FromOtherThreads;
    }
    // Set at construction, so the host must be built on the thread that starts the calculation, as
    // Calculate does.
    std::thread::id caller_ = std::this_thread::get_id();
};

struct Outcome
{
    bool Written = false;
    QByteArray Result;
    QString Error;
    std::vector<RecordingHost::Message> Messages;
    int Steps = 0;
};

Outcome Calculate(const QByteArray &project, const QString &name, int threads)
{
    SetWorkerThreads(threads);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    WriteFileBytes(path, project);
    ThreadCheckingHost host;
    Model model;
    model.SetHost(&host);
    Outcome outcome;
    const RunOutcome run = CalculationSession(model).CalculateToResultFile(path);
    outcome.Written = run.Done;
    // Past the first line, which names the file in its folder.
    if (outcome.Written) {
        const QByteArray result = ReadFileBytes(ResultTextFile::ResultFileName(path));
        // The temporary folder differs on every call, so comparing whole files would never match.
        outcome.Result = result.mid(result.indexOf('\n'));
    }
    outcome.Error = run.Reason();
    outcome.Messages = host.Messages;
    outcome.Steps = host.Steps;
    // Detached before returning so the model holds no pointer to the host while either is
    // destroyed.
    model.SetHost(nullptr);
    // EXPECT rather than ASSERT because a gtest ASSERT can only return from a void function.
    EXPECT_EQ(host.FromOtherThreads.load(), 0) << name.toStdString() << " on " << threads;
    return outcome;
}

TEST(FrameThreads, ResultFilesAndRefusalsAreTheOneThreads)
{
    // The destructor puts the worker-thread setting back even when an ASSERT below leaves the test
    // early.
    struct ForcedThreads
    {
        ~ForcedThreads() { SetWorkerThreads(0); }
    } reset;
    std::vector<std::pair<QString, QByteArray>> frames;
    for (const QString &fixture :
         {QStringLiteral("branches/RingFrameHarmonic.kztr"),
          QStringLiteral("branches/RingFrameStatic.kztr"),
          QStringLiteral("frames/PostAndRing.kztr"),
          QStringLiteral("frames/ThreeMembersAtOnePoint.kztr"),
          QStringLiteral("frames/ThreeMembersWrongJoint.kztr"),
          QStringLiteral("refused/FreeFrame.kztr"), QStringLiteral("refused/MembersApart.kztr")})
        frames.emplace_back(fixture.section(u'/', 1),
                            ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/") + fixture));
    for (const auto &model : benchmodels::AllBenchModels(false))
        if (model.Name == QStringLiteral("FrameGrid10Joints.kztr") ||
            model.Name == QStringLiteral("FrameGrid50Joints.kztr"))
            frames.emplace_back(model.Name, model.Project);
    // Seven fixtures plus the two bench models; a renamed bench model would otherwise drop out
    // unnoticed.
    ASSERT_EQ(frames.size(), 9u);

    for (const auto &[name, project] : frames) {
        SCOPED_TRACE(name.toStdString());
        // The one-thread run is the reference that the 3- and 8-thread runs must match.
        const Outcome one = Calculate(project, name, 1);
        for (const int threads : {3, 8}) {
            const Outcome several = Calculate(project, name, threads);
            EXPECT_EQ(several.Written, one.Written) << threads;
            // Compared with EXPECT_TRUE so a failure reports only the thread count, not the files'
            // bytes.
            EXPECT_TRUE(several.Result == one.Result) << threads << " threads: another file";
            EXPECT_EQ(several.Error, one.Error) << threads;
            // ASSERT so the loop below never indexes past the shorter message list.
            ASSERT_EQ(several.Messages.size(), one.Messages.size()) << threads;
            for (size_t i = 0; i < one.Messages.size(); ++i)
                EXPECT_EQ(several.Messages[i].Text, one.Messages[i].Text) << threads;
            EXPECT_EQ(several.Steps, one.Steps) << threads;
        }
    }
}

} // namespace
