// A profile opened in the profile editor alone, as the command line starts
// it, on the offscreen platform: the time from the show until the editor has
// shown the profile and let its events through, and the process's peak
// memory. Each profile opens in a process of its own, so that its peak is
// its own.
//
//   profile_open --write DIR       writes the benchmark profiles into DIR
//   profile_open FILE...           opens each file and prints the figures
//   profile_open --case FILE       one file in this process
//
// It reports figures and never judges them.
#include "ProfileExchange.h"
#include "ProfileHost.h"
#include "TProfil.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Records the editor's messages instead of showing a box that waits.
class RecordingHost : public SilentProfileHost
{
public:
    void ShowMessage(const QString &text, const QString &) override { Messages.append(text); }
    QStringList Messages;
};

// A free profile: a massive fragment of `points` straight rows around a
// circle. The largest that the memory a calculation may take admits has
// 21,399 points.
QByteArray FreeProfile(int points)
{
    QByteArray text = "&-HxB 400x400;3\nFr-1-M0;0;0;0;5;5;1\n0;S;100;0;-;-\n";
    for (int j = 1; j < points; ++j) {
        const double angle = 6.283185307179586 * j / points;
        text += QByteArray::number(j) + ";G;" + QByteArray::number(100 * std::cos(angle), 'f', 3) +
                ';' + QByteArray::number(100 * std::sin(angle), 'f', 3) + ";-;-\n";
    }
    return text + "Fr-end\n** Pr-end **\n";
}

// A thin-walled fragment of `arcs` arcs of `sweep` degrees, each around
// the point (1, 0) from its start.
QByteArray ArcProfile(int arcs, int sweep)
{
    QByteArray text = "&-HxB 400x400;3\nFr-1-L0;0;0;0;5;5;1\n0;S;0;0;-;-\n";
    for (int j = 1; j <= arcs; ++j)
        text += QByteArray::number(j) + ";D;1;0;" + QByteArray::number(sweep) + ";1\n";
    return text + "Fr-end\n** Pr-end **\n";
}

// Short rows, as many as fit into the file size limit.
QByteArray LimitProfile()
{
    QByteArray text = "&-HxB 400x400;3\nFr-1-M0;0;0;0;5;5;1\n0;S;0;0;-;-\n";
    const QByteArray row = "1;G;1;1;-;-\n";
    while (text.size() + row.size() + 24 <= (qsizetype{32} << 20))
        text += row;
    return text + "Fr-end\n** Pr-end **\n";
}

int Write(const QString &dir)
{
    const std::pair<const char *, QByteArray> profiles[] = {
        {"free-1000.kztp", FreeProfile(1000)},         {"free-5000.kztp", FreeProfile(5000)},
        {"free-20000.kztp", FreeProfile(20000)},       {"free-21399.kztp", FreeProfile(21399)},
        {"arcs-200000.kztp", ArcProfile(200000, 350)}, {"limit-32MiB.kztp", LimitProfile()},
    };
    for (const auto &[name, text] : profiles) {
        QFile file(dir + u'/' + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::cerr << "cannot write " << file.fileName().toStdString() << "\n";
            return 2;
        }
    }
    return 0;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The processor time of this process so far: on a machine shared with other
// work steadier than the time on the clock.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Prints the seconds from the editor's show, the processor's seconds of
// them, the seconds from the process's start (as the command line opens a
// profile), the peak in MB and what the editor shows.
int RunCase(int argc, char **argv, const QString &fileName, Clock::time_point processStart)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProfileExchange exchange;
    RecordingHost host;
    TProfil editor(exchange);
    editor.SetHost(&host);
    editor.SetMainFormSize(1400, 900);
    editor.SetUiLanguage(2);
    exchange.ProfileCallerMode = ProfileCaller::Alone;
    exchange.ProfileFileToOpen = fileName;

    const double startProcessor = ProcessorSeconds();
    const auto start = Clock::now();
    editor.show();
    // The activation runs when the event loop comes round; what it posts
    // (the rows' paint and layout) is let through as well.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double processor = ProcessorSeconds() - startProcessor;

    const ProfileContent &profile = editor.Document().Profile;
    size_t rows = 0;
    for (const auto &points : profile.PointTables)
        rows += points.size();
    const double fromStart = std::chrono::duration<double>(Clock::now() - processStart).count();
    std::printf("%.3f s (processor %.3f s, from the start %.3f s)  %ld MB  ", seconds, processor,
                fromStart, PeakKilobytes() / 1024);
    if (!host.Messages.isEmpty())
        std::printf("refused: %s\n", host.Messages.join(u' ').toStdString().c_str());
    else
        std::printf("%zu rows in %d fragments\n", rows, profile.FragmentCount());
    editor.SetHost(nullptr);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const auto processStart = Clock::now();
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0)
        return Write(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--case") == 0)
        return RunCase(argc, argv, QString::fromLocal8Bit(argv[2]), processStart);
    if (argc < 2) {
        std::cerr << "usage: profile_open --write DIR | FILE...\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::printf("%s: ", argv[i]);
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            char caseFlag[] = "--case";
            char *childArgs[] = {argv[0], caseFlag, argv[i], nullptr};
            execv("/proc/self/exe", childArgs);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("failed\n");
    }
    return 0;
}
