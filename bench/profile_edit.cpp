// A profile opened in the profile editor alone on the offscreen platform and
// edited as the user edits it: delete and restore a point, add a point and
// Ctrl+Down near the end of the table, Ctrl+Down on its last row, add a
// point after its first row, then Calculate, and open a second profile over
// it. Each step is timed until the editor has let its events through; the
// process's peak memory follows every step, and whether the table kept its
// scroll position and the cell that had the focus.
//
//   profile_edit FILE [SECOND]           edits FILE, then opens SECOND over it
//   profile_edit --reopen FILE SECOND    opens FILE, then SECOND over it
//   profile_edit --calculate FILE        opens FILE and calculates it as it is
//
// The rows edited lie three rows before the last, as far down as a user
// scrolls. It reports figures and never judges them.
#include "CellGrid.h"
#include "ProfileExchange.h"
#include "ProfileHost.h"
#include "TDEingabe.h"
#include "TProfil.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

class BenchHost : public SilentProfileHost
{
public:
    void ShowMessage(const QString &text, const QString &) override { Messages.append(text); }
    QString ChooseProfileToOpen(const ProfileFileRequest &) override { return OpenName; }
    QStringList Messages;
    QString OpenName;
};

// The processor time of this process so far: on a machine shared with other
// work steadier than the time on the clock.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// As the event loop does once a handler returned: what was posted, rows
// that are to go among it.
void LetEventsThrough()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TDEingabe *Cell(TProfil &editor, int row, int column)
{
    return qobject_cast<TDEingabe *>(editor.sb_S->Cell(row, column));
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Times the step; prints its seconds, the peak so far, the rows and whether
// the scroll position stayed.
void Step(TProfil &editor, const char *name, const std::function<void()> &step)
{
    const int scroll = editor.sb_S->verticalScrollBar()->value();
    const QString focus = FocusName();
    const double startProcessor = ProcessorSeconds();
    const auto start = Clock::now();
    step();
    const double stepSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    LetEventsThrough();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double processor = ProcessorSeconds() - startProcessor;
    const int after = editor.sb_S->verticalScrollBar()->value();
    std::printf("%-31s %7.3f s (step %7.3f s, processor %7.3f s)  peak %5ld MB  rows %6d  scroll "
                "%6d -> %6d  "
                "focus %s -> %s\n",
                name, seconds, stepSeconds, processor, PeakMegabytes(), editor.sb_S->RowCount(),
                scroll, after, qPrintable(focus), qPrintable(FocusName()));
    std::fflush(stdout);
}

// Ctrl+Down as the cell receives it.
void CtrlDown(TProfil &editor, int row)
{
    TDEingabe *cell = Cell(editor, row, 1);
    if (!cell) return;
    cell->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QApplication::sendEvent(cell, &press);
}

// The user scrolls to the row and clicks into its X cell.
void Enter(TProfil &editor, int row)
{
    editor.sb_S->ScrollToRow(row);
    if (TDEingabe *cell = Cell(editor, row, 1)) cell->setFocus();
    LetEventsThrough();
}

// Every value the editor shows of the section.
void PrintValues(TProfil &editor)
{
    std::printf("  %s\n", qPrintable(editor.g_R->title()));
    for (const QLabel *label :
         {editor.A_Ss, editor.A_Jx,  editor.A_Jy, editor.A_Jxy, editor.A_f,  editor.A_Ju,
          editor.A_Jv, editor.A_Jp,  editor.A_xM, editor.A_yM,  editor.L_Ss, editor.L_Jx,
          editor.L_Jy, editor.L_Jxy, editor.L_f,  editor.L_Ju,  editor.L_Jv, editor.L_Jk,
          editor.L_xM, editor.L_yM,  editor.L_xC, editor.L_yC})
        std::printf("  %s\n", qPrintable(label->text()));
}

} // namespace

int main(int argc, char **argv)
{
    const bool reopen = argc == 4 && std::strcmp(argv[1], "--reopen") == 0;
    const bool calculate = argc == 3 && std::strcmp(argv[1], "--calculate") == 0;
    if (argc < 2 || (argc > 3 && !reopen) || (argc == 3 && argv[1][0] == '-' && !calculate)) {
        std::fprintf(stderr, "usage: profile_edit FILE [SECOND] | --reopen FILE SECOND | "
                             "--calculate FILE\n");
        return 2;
    }
    if (reopen || calculate) {
        ++argv;
        --argc;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProfileExchange exchange;
    BenchHost host;
    TProfil editor(exchange);
    editor.SetHost(&host);
    editor.SetMainFormSize(1400, 900);
    editor.SetUiLanguage(2);
    exchange.ProfileCallerMode = ProfileCaller::Alone;
    exchange.ProfileFileToOpen = QString::fromLocal8Bit(argv[1]);

    Step(editor, "open", [&] {
        editor.show();
        editor.activateWindow();
    });
    if (!host.Messages.isEmpty()) {
        std::printf("refused: %s\n", qPrintable(host.Messages.join(u' ')));
        return 1;
    }
    if (calculate) {
        Step(editor, "Calculate", [&] { editor.sb_BClick(); });
        PrintValues(editor);
        editor.SetHost(nullptr);
        return 0;
    }
    if (reopen) {
        host.OpenName = QString::fromLocal8Bit(argv[2]);
        Step(editor, "open the second profile", [&] { editor.sb_OpenClick(); });
        editor.SetHost(nullptr);
        return 0;
    }
    const int rows = editor.sb_S->RowCount();
    const int row = std::max(1, rows - 3);
    Enter(editor, row - 1);

    Step(editor, "delete point (popup)", [&] {
        editor.pSContextPopup(row, QPoint());
        editor.ms2Click();
    });
    Step(editor, "restore point (popup)", [&] {
        editor.pSContextPopup(row, QPoint());
        editor.ms3Click();
    });
    Enter(editor, row - 1);
    Step(editor, "add point (popup), near the end", [&] {
        editor.pSContextPopup(row, QPoint());
        editor.ms1Click();
    });
    Enter(editor, row - 1);
    Step(editor, "Ctrl+Down, near the end", [&] { CtrlDown(editor, row); });
    Step(editor, "Ctrl+Down, last row", [&] { CtrlDown(editor, editor.sb_S->RowCount() - 1); });
    Enter(editor, 0);
    Step(editor, "add point (popup), after row 1", [&] {
        editor.pSContextPopup(1, QPoint());
        editor.ms1Click();
    });
    Step(editor, "Calculate", [&] { editor.sb_BClick(); });
    PrintValues(editor);

    if (argc > 2) {
        host.OpenName = QString::fromLocal8Bit(argv[2]);
        // The edits are dropped, as the question's No would.
        editor.Document().ProfileModified = false;
        Step(editor, "open the second profile", [&] { editor.sb_OpenClick(); });
        if (!host.Messages.isEmpty())
            std::printf("messages: %s\n", qPrintable(host.Messages.join(u' ')));
    }
    editor.SetHost(nullptr);
    return 0;
}
