// The profile editor as the tests drive it: its own exchange, a scripted
// host for its questions, a folder for profile files, and the main window's
// size 1200 x 800.
#pragma once

#include "../../sections/support/ScriptedProfileHost.h"
#include "QtPrinters.h"
#include "TProfil.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

class QImage;

// The 60 x 100 mm rectangle as a file holds it.
QStringList RectangleText();
// A thin-walled channel: web 200 high, flanges 80 wide.
QStringList ChannelText();
// Three massive rectangles side by side.
QStringList ThreeFragmentsText();
// One massive fragment of a start point and `rows` straight rows.
QStringList StraightProfile(int rows);

void WriteLines(const QString &fileName, const QStringList &lines);
QByteArray FileBytes(const QString &fileName);

int CountColour(const QImage &image, uint32_t colour);

struct EditorBench
{
    EditorBench();
    ~EditorBench();

    // As the launcher does: the caller's mode and file, the modal show; the
    // activation runs when the event loop comes round.
    void Show(ProfileCaller mode, const QString &fileToOpen = QString());
    // The close button; returns the modal result, or -1 when the editor stayed.
    int Close();

    template <class W = QWidget> W *Find(const QString &name) const
    {
        return editor.findChild<W *>(name);
    }
    // Leaves the cell with the text typed into it.
    void Type(const QString &cellName, const QString &text);
    // Types the text into the cell and confirms it with Return, which leaves
    // the focus in the cell.
    void TypeAndReturn(const QString &cellName, const QString &text);

    QString File(const QString &name) const { return dir.filePath(name); }
    const ProfileContent &Profile() { return editor.Document().Profile; }
    QString PointField(int fragment, int row, int field);

    QTemporaryDir dir;
    ProfileExchange exchange;
    ScriptedProfileHost host;
    TProfil editor{exchange};
};
