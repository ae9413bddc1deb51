// Keeps the program's windows on the screen that holds them. A dialog larger
// than the screen's free area shows its controls in a scroll area of the
// area's size, a window that may be made smaller is made smaller, and every
// window, its frame included, is moved within the area. A window that fits
// stays as it was designed.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

class QScrollArea;
class QWidget;

// The client size of a window of the designed size in the room: the room,
// less a scroll bar's breadth where the other direction needs no bar.
QSize ScrolledSize(QSize designed, QSize room, int scrollBarExtent);

// Where the frame's top left goes so that it lies within the area, moved as
// little as may be; the area's top left for a frame larger than the area.
QPoint PlacedWithin(const QRect &frame, const QRect &area);

class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Watches every dialog of the application while it lives.
    explicit ScreenFit(QObject *parent = nullptr);
    ~ScreenFit() override;
    ScreenFit(const ScreenFit &) = delete;
    ScreenFit &operator=(const ScreenFit &) = delete;

    // Watches a window that is no dialog (the main window) as well.
    void Watch(QWidget &window);

    // The scroll area that holds the window's controls, once it needed one.
    static QScrollArea *ScrollAreaOf(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool IsWatched(QObject *object) const;
    void Fit(QWidget &window);
    void Shown(QWidget &window);
    void Forget(QObject *window);

    QSet<QObject *> extra_;
    // Windows in their own show handling, which comes before the fit.
    QSet<QObject *> showing_;
    // Windows shown before the window manager gave them their frame.
    QSet<QObject *> awaitingFrame_;
    bool fitting_ = false;
};
