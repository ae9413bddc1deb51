// The whole calculation in process through the calculation session, as the
// batch mode runs it: read the project, calculate, write the result file; and the result file
// alone. Each case runs in a process of its own, so that its peak memory is its own.
//
//   calculation_run [--repeat N] [--program PATH] [CASE...]
//       runs every case (or the ones named) N times (default 5) and prints
//       the median time and the peak memory, for a frame also how often
//       its joint system was eliminated and solved again for another
//       right-hand side; with --program also the program's batch run of
//       each model from start to exit
//   calculation_run --case NAME    one case in this process
//   calculation_run --models DIR   writes the benchmark models into DIR
//
// It reports figures and never judges them.
#include "BenchModels.h"
#include "CalculationSession.h"
#include "Model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The result file alone: of the 10k-element static beam, calculated once.
const QString ResultFileCase = QStringLiteral("ResultFile10k");
// The joint system alone: of the 200-joint frame, calculated once.
const QString JointSystemCase = QStringLiteral("JointSystem200");

std::vector<benchmodels::BenchModel> Models()
{
    return benchmodels::AllBenchModels(true);
}

QString WriteModel(const QString &dir, const benchmodels::BenchModel &model)
{
    const QString path = dir + u'/' + model.Name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(model.Project) != model.Project.size()) {
        std::cerr << "cannot write " << path.toStdString() << "\n";
        std::exit(2);
    }
    return path;
}

const benchmodels::BenchModel *FindModel(const std::vector<benchmodels::BenchModel> &models,
                                         const QString &name)
{
    for (const auto &model : models)
        if (QFileInfo(model.Name).completeBaseName() == name) return &model;
    return nullptr;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One case in this process; prints "seconds peak-kB".
int RunCase(const QString &name)
{
    const auto models = Models();
    QTemporaryDir dir;
    const bool resultFileOnly = name == ResultFileCase;
    const bool jointSystemOnly = name == JointSystemCase;
    const auto *model = FindModel(models, resultFileOnly    ? QStringLiteral("Beam10000Static")
                                          : jointSystemOnly ? QStringLiteral("FrameGrid200Joints")
                                                            : name);
    if (!model) {
        std::cerr << "no case " << name.toStdString() << "\n";
        return 2;
    }
    const QString path = WriteModel(dir.path(), *model);
    Model m;
    const auto start = Clock::now();
    bool written = CalculationSession(m).CalculateToResultFile(path).Done;
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (resultFileOnly && written) {
        // The quickest of five writes: the file alone is short.
        for (int i = 0; i < 5; ++i) {
            const auto again = Clock::now();
            m.ResultFile.WriteResultTextFile(m.Beam.Built(), 0);
            const double once = std::chrono::duration<double>(Clock::now() - again).count();
            seconds = i == 0 ? once : std::min(seconds, once);
        }
        written = m.ResultFile.Written();
    }
    if (jointSystemOnly && written) {
        int sides = 0;
        for (const wU &side : m.Solver.JointUnknowns)
            sides += side.Duplicate ? 0 : 1;
        const auto again = Clock::now();
        m.Solver.SolveGlobalSystem(sides);
        seconds = std::chrono::duration<double>(Clock::now() - again).count();
    }
    if (!written) {
        std::cerr << name.toStdString() << ": no result file\n";
        return 1;
    }
    std::printf("%.6f %ld %d %d\n", seconds, PeakKilobytes(), m.Solver.JointSolves.Eliminations,
                m.Solver.JointSolves.RightHandSides);
    return 0;
}

struct Measured
{
    double Seconds = 0;
    long PeakKb = 0;
    bool Ok = false;
    // Of a frame in process: the joint system's eliminations and further
    // right-hand sides.
    int Eliminations = 0;
    int RightHandSides = 0;
};

// Runs argv as a child; its wall time, peak memory and its first output line.
Measured RunChild(const std::vector<std::string> &args, bool timeInside)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char *> argv;
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Measured m;
    m.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    m.PeakKb = usage.ru_maxrss;
    m.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (timeInside && m.Ok) {
        double inside = 0;
        long peak = 0;
        if (std::sscanf(output.c_str(), "%lf %ld %d %d", &inside, &peak, &m.Eliminations,
                        &m.RightHandSides) >= 2)
            m.Seconds = inside;
    }
    return m;
}

Measured Median(std::vector<Measured> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const Measured &a, const Measured &b) { return a.Seconds < b.Seconds; });
    Measured m = runs[runs.size() / 2];
    for (const Measured &run : runs)
        m.Ok = m.Ok && run.Ok;
    return m;
}

void PrintRow(const std::string &what, const Measured &m)
{
    if (!m.Ok)
        std::printf("%-42s %12s\n", what.c_str(), "failed");
    else if (m.Eliminations == 0)
        std::printf("%-42s %10.1f ms %9.1f MB\n", what.c_str(), m.Seconds * 1e3,
                    static_cast<double>(m.PeakKb) / 1024.0);
    else
        std::printf("%-42s %10.1f ms %9.1f MB %4d elimination(s) %4d right-hand side(s)\n",
                    what.c_str(), m.Seconds * 1e3, static_cast<double>(m.PeakKb) / 1024.0,
                    m.Eliminations, m.RightHandSides);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<QString> names;
    int repeat = 5;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--case" && i + 1 < argc) return RunCase(QString::fromLocal8Bit(argv[i + 1]));
        if (arg == "--models" && i + 1 < argc) {
            QDir().mkpath(QString::fromLocal8Bit(argv[i + 1]));
            for (const auto &model : Models())
                WriteModel(QString::fromLocal8Bit(argv[i + 1]), model);
            return 0;
        }
        if (arg == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--program" && i + 1 < argc) {
            program = argv[++i];
        } else {
            names.push_back(QString::fromLocal8Bit(argv[i]));
        }
    }
    const auto models = Models();
    if (names.empty()) {
        for (const auto &model : models)
            names.push_back(QFileInfo(model.Name).completeBaseName());
        names.push_back(ResultFileCase);
        names.push_back(JointSystemCase);
    }

    const std::string self =
        QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    std::printf("In process (read, calculate, write the result file), median of %d:\n", repeat);
    for (const QString &name : names) {
        std::vector<Measured> runs;
        for (int r = 0; r < repeat; ++r)
            runs.push_back(RunChild({self, "--case", name.toStdString()}, true));
        PrintRow(name.toStdString(), Median(runs));
    }
    if (program.empty()) return 0;

    // The program's batch run from start to exit, on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir;
    std::printf("\nBatch runs of %s, median of %d:\n", program.c_str(), repeat);
    for (const QString &name : names) {
        const auto *model = FindModel(models, name);
        if (!model) continue;
        const std::string path = WriteModel(dir.path(), *model).toStdString();
        std::vector<Measured> runs;
        for (int r = 0; r < repeat; ++r)
            runs.push_back(RunChild({program, path, "&"}, false));
        PrintRow(name.toStdString(), Median(runs));
    }
    return 0;
}
