/*
 * Builds the profile texts the editor tests start from, writes and reads them as files, and counts
 * pixels of one colour in a drawn image. EditorBench owns a temporary folder, an exchange, a
 * scripted host and the editor built on that exchange. Show fills the exchange's caller mode and
 * file before showing the editor. Type, TypeAndReturn and Close each pump the event loop, so the
 * editor's handlers have run before a test checks the document or the host's questions and
 * messages.
 */
#include "EditorBench.h"

#include "Colors.h"
#include "TDEingabe.h"

#include <QFile>
#include <QImage>
#include <QTest>

QStringList RectangleText()
{
    return {"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-", "1;G;60;0;-;-",
            "2;G;60;100;-;-",  "3;G;0;100;-;-",       "4;G;0;0;-;-", "Fr-end",
            "** Pr-end **"};
}

QStringList ChannelText()
{
    return {"&-HxB 100x250;3", "Fr-1-L0;0;0;0;5;5;1", "0;S;0;0;-;-",   "1;G;0;200;-;6",
            "2;G;80;200;-;10", "3;O;0;-;-;0",         "4;G;80;0;-;10", "Fr-end",
            "** Pr-end **"};
}

QStringList StraightProfile(int rows)
{
    QStringList lines{"&-HxB 100x100;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-"};
    // x is j % 50 and y is j / 50, so the points run along rows of 50: j = 49 gives (49, 0), j =
    // 50 gives (0, 1), j = 51 gives (1, 1).
    for (int j = 1; j <= rows; ++j)
        lines << QStringLiteral("%1;G;%2;%3;-;-").arg(j).arg(j % 50).arg(j / 50);
    return lines << "Fr-end"
                 << "** Pr-end **";
}

QStringList ThreeFragmentsText()
{
    QStringList lines{"&-HxB 100x100;3"};
    for (int i = 0; i < 3; ++i) {
        // Each fragment is a 20 x 20 square starting 30 further along x, so fragment 2 spans x 30
        // to 50, with a gap of 10 to each neighbour.
        const int x = 30 * i;
        lines << QStringLiteral("Fr-%1-M0;0;0;0;5;5;1").arg(i + 1)
              << QStringLiteral("0;S;%1;0;-;-").arg(x) << QStringLiteral("1;G;%1;0;-;-").arg(x + 20)
              << QStringLiteral("2;G;%1;20;-;-").arg(x + 20)
              << QStringLiteral("3;G;%1;20;-;-").arg(x) << QStringLiteral("Fr-end");
    }
    lines << "** Pr-end **";
    return lines;
}

void WriteLines(const QString &fileName, const QStringList &lines)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Every line ends with a newline, the last one included, and the text is written as UTF-8.
    file.write((lines.join(u'\n') + u'\n').toUtf8());
}

QByteArray FileBytes(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as an empty array.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

int CountColour(const QImage &image, uint32_t colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (BGRFromRgb(image.pixel(x, y)) == colour) ++count;
    return count;
}

EditorBench::EditorBench()
{
    editor.SetHost(&host);
    editor.SetMainFormSize(1200, 800);
    editor.SetProgramFolder(dir.path());
    editor.SetUiLanguage(2);
}

EditorBench::~EditorBench()
{
    editor.SetHost(nullptr);
}

void EditorBench::Show(ProfileCaller mode, const QString &fileToOpen)
{
    exchange.ProfileCallerMode = mode;
    exchange.ProfileFileToOpen = fileToOpen;
    editor.show();
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Lets the activation and the editor's first events run before the test goes on.
    QCoreApplication::processEvents();
}

int EditorBench::Close()
{
    editor.close();
    QCoreApplication::processEvents();
    // The editor stays visible when the close is cancelled, for example by a save question
    // answered with Cancel; that gives -1 instead of the modal result.
    return editor.isVisible() ? -1 : editor.result();
}

void EditorBench::Type(const QString &cellName, const QString &text)
{
    auto *cell = Find<TDEingabe>(cellName);
    ASSERT_TRUE(cell) << cellName.toStdString();
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, text);
    // Leaving the cell: the focus goes to the parking edit.
    editor.AAA->setFocus();
    // Runs the focus change, so the cell's leave handling is done before Type returns.
    QCoreApplication::processEvents();
}

void EditorBench::TypeAndReturn(const QString &cellName, const QString &text)
{
    auto *cell = Find<TDEingabe>(cellName);
    ASSERT_TRUE(cell) << cellName.toStdString();
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, text);
    QTest::keyClick(cell, Qt::Key_Return);
    QCoreApplication::processEvents();
}

QString EditorBench::PointField(int fragment, int row, int field)
{
    // fragment picks the point table, row the point in it, and field the column of that point.
    return Profile().PointTables.at(fragment).at(row).at(field);
}
