/*
 * Lists the result table of the context's model as text lines in a scrollable list and saves those
 * lines as a text file. Both fills rebuild the list through FillLines, which builds a ResultTable
 * for the rG_R choice and returns the header's pixel width. FillResultList then sizes and places
 * the window by that width, while RefillResultList only switches the horizontal scroll bar.
 * FormResize lays out the scroll area, list and buttons after each fill and each resize, and key
 * presses on the window or any of its four controls reach FormKeyDown.
 */
#include "TSSS.h"

#include "LanguageTexts.h"

#include "EventGuard.h"
#include "HelpPage.h"
#include "Model.h"
#include "ProjectFileText.h"
#include "ResultTable.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int InitialWidth = 640;
constexpr int InitialHeight = 480;
// Below the list: the row of buttons.
constexpr int ButtonBand = 50;

// Gives the first selected file, or an empty string when the dialog is cancelled or returns no
// file; sb_SClick then saves nothing.
QString DefaultChooser(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

TSSS::TSSS(DialogContext &context, QWidget *parent)
    : QDialog(parent), sB(new QScrollArea(this)), LB(new QListWidget), sb_S(new QPushButton(this)),
      sb_D(new QPushButton(this)), sD(new QFileDialog(this)), context_(context),
      chooseFile_(DefaultChooser)
{
    setObjectName(QStringLiteral("TSSS"));
    setWindowTitle(QStringLiteral("Result"));
    resize(InitialWidth, InitialHeight);

    sB->setObjectName(QStringLiteral("sB"));
    // The list keeps the width FillLines gives it rather than the viewport's, so a table wider
    // than the window scrolls sideways; only the fills switch that scroll bar on.
    sB->setWidgetResizable(false);
    sB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    LB->setObjectName(QStringLiteral("LB"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    LB->setFont(font);
    QPalette colours = LB->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    LB->setPalette(colours);
    LB->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; }"));
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB->resize(InitialWidth, InitialHeight - ButtonBand);
    sB->setWidget(LB);

    sb_S->setObjectName(QStringLiteral("sb_S"));
    sb_S->setText(QStringLiteral("Speichern"));
    sb_S->setAutoDefault(false);
    connect(sb_S, &QPushButton::clicked, this,
            [this] { RunGuarded(Messages(), [this] { sb_SClick(); }); });

    sb_D->setObjectName(QStringLiteral("sb_D"));
    sb_D->setText(QStringLiteral("Drucken"));
    sb_D->setAutoDefault(false);
    sb_D->setVisible(false);
    connect(sb_D, &QPushButton::clicked, this,
            [this] { RunGuarded(Messages(), [this] { sb_DClick(); }); });

    sD->setObjectName(QStringLiteral("sD"));
    sD->setAcceptMode(QFileDialog::AcceptSave);
    sD->setFileMode(QFileDialog::AnyFile);
    sD->setDefaultSuffix(QStringLiteral("txt"));
    sD->setNameFilter(QStringLiteral("Balken Result File (*.txt)"));

    // The window sees every key first, whichever control has the focus.
    for (QWidget *control : {static_cast<QWidget *>(LB), static_cast<QWidget *>(sB),
                             static_cast<QWidget *>(sb_S), static_cast<QWidget *>(sb_D)})
        control->installEventFilter(this);

    FormResize();
}

// The window takes the header's width plus 8, capped at the screen width minus 10, and is placed
// 10 pixels from the top and right. On a 1920-pixel screen a 1000-pixel header gives width 1008 at
// x 902. A 2000-pixel header gives width 1910 at x 0 with the scroll bar on. Without any screen,
// 660 stands for the screen width.
void TSSS::FillResultList(int Count, bool AllColumns)
{
    const int headerWidth = FillLines(Count, AllColumns);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : InitialWidth + 20;
    const bool tooWide = headerWidth > screenWidth - 10;
    const int width = tooWide ? screenWidth - 10 : headerWidth + 8;
    sB->setHorizontalScrollBarPolicy(tooWide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    resize(width, height());
    move(screenWidth - width - 10, 10);

    // Called directly because a hidden window gets its resize event only when it is shown, and the
    // layout must match the new width at once.
    FormResize();
    update();
    sb_S->move(width - sb_S->width() - 20, sb_S->y());
    sb_D->move(sb_S->x() - sb_D->width() - 10, sb_S->y());
}

// With the window 640 wide, a header of 633 pixels turns the scroll bar on and one of 632 turns it
// off, the same 8-pixel margin FillResultList adds.
void TSSS::RefillResultList(int Count, bool AllColumns)
{
    const int headerWidth = FillLines(Count, AllColumns);
    // A table wider than the window as it stands scrolls within it.
    const bool tooWide = headerWidth > width() - 8;
    sB->setHorizontalScrollBarPolicy(tooWide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FormResize();
    update();
}

// The list is cleared first, so a fill with nothing to list leaves it empty, yet it still takes
// the header's width. With lastRow 3 it holds the header, an empty line and rows 0 to 3, six items
// in all.
int TSSS::FillLines(int Count, bool AllColumns)
{
    LB->clear();
    const Model &model = context_.TheModel;
    ResultViewIndex = model.View.rG_R;
    ResultTable table(model);
    table.ResultViewIndex = ResultViewIndex;
    const A_Str header = table.BuildResultHeaderLine(AllColumns);
    LB->resize(header.Width, LB->height());

    // Only records whose values exist are listed: before any calculation
    // there are none, and the list stays empty.
    const int lastRow = table.LastRow(Count, 1);
    if (lastRow >= 0) {
        QStringList lines{header.Text, QString()};
        for (int point = 0; point <= lastRow; ++point)
            lines.append(table.BuildResultRowLine(point, 1, AllColumns));
        LB->addItems(lines);
    }
    return header.Width;
}

void TSSS::ClearResultList()
{
    if (LB->count() > 0) LB->clear();
}

// The file is asked for before the list is checked. FillLines leaves either no line or at least
// three, so the count test stops only an empty list. Lines are written in list order, and a write
// error is shown in the model's language.
void TSSS::sb_SClick()
{
    const QString fileName = chooseFile_ ? chooseFile_(*sD) : QString();
    if (fileName.isEmpty() || LB->count() <= 1) return;
    QStringList lines;
    lines.reserve(LB->count());
    for (int row = 0; row < LB->count(); ++row)
        lines.append(LB->item(row)->text());
    if (const auto error = WriteProjectFileLines(fileName, lines))
        ReportSaveError(error->Message(context_.TheModel.State.LanguageIndex));
}

void TSSS::ReportSaveError(const QString &message)
{
    Messages().ask(message, windowTitle(), PromptButtons::Ok);
}

Prompt &TSSS::Messages()
{
    return context_.TheModel.Host();
}

bool TSSS::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_F1:
        OpenHelpPage(context_.TheModel.State.LanguageIndex, context_.Desktop);
        return true;
    default:
        return false;
    }
}

// At height 480 the scroll area is 430 high and the buttons sit at y 445. The list also loses both
// frame widths and, when the bar is on, the scroll bar's height, so its last row is not hidden
// under the bar. std::max keeps heights at zero in a very small window.
void TSSS::FormResize()
{
    const int clientHeight = height();
    sB->setGeometry(0, 0, width(), std::max(0, clientHeight - ButtonBand));
    const QScrollBar *bar = sB->horizontalScrollBar();
    const int barHeight =
        sB->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? bar->sizeHint().height() : 0;
    LB->resize(LB->width(), std::max(0, sB->height() - 2 * sB->frameWidth() - barHeight));
    LB->update();
    sb_S->move(width() - sb_S->width() - 20, clientHeight - 35);
    sb_D->move(sb_S->x() - sb_D->width() - 10, sb_S->y());
}

void TSSS::keyPressEvent(QKeyEvent *event)
{
    bool handled = false;
    RunGuarded(Messages(), [&] { handled = FormKeyDown(event->key()); });
    if (handled) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSSS::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

// Returning true consumes Esc or F1 before the focused list or button can act on it; other events
// and keys go on to QDialog's filter.
bool TSSS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    bool handled = false;
    RunGuarded(Messages(), [&] { handled = FormKeyDown(static_cast<QKeyEvent *>(event)->key()); });
    return handled || QDialog::eventFilter(watched, event);
}

void TSSS::ApplyLanguage(int lang)
{
    sb_S->setText(LanguageText(lang, TextId::Save));
    setWindowTitle(LanguageText(lang, TextId::Results));
}
