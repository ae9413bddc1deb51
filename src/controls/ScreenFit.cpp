/*
 * Keeps dialogs, and windows handed to Watch, within the available area of their screen. An
 * application-wide event filter catches each non-spontaneous Show and delivers it itself, so that
 * the window's own show handling sizes the window first. The window is then fitted: one that is
 * too large shrinks towards its smallest size, and a dialog without a layout that cannot shrink
 * enough has its controls moved into a scroll area. The frame is then moved onto the screen. Later
 * resizes of scrolled windows, and the window manager's first framing, trigger a new fit.
 */
#include "ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace {

// ScrollAreaOf finds the area by this name among the window's direct children, so the name is what
// marks a window as already scrolled.
const char AreaName[] = "screenFitArea";
const char ContentName[] = "screenFitContent";
// The client size the window was given with its scroll area; a size the
// window's own code sets differs from it.
const char FittedProperty[] = "screenFitSize";

QMargins FrameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Before the window manager has framed a window, its frame is taken to be
// that of a window it framed already.
QMargins ExpectedFrameMargins(const QWidget &window)
{
    const QMargins own = FrameMargins(window);
    if (!own.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return own;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible()) continue;
        const QMargins framed = FrameMargins(*other);
        if (!framed.isNull()) return framed;
    }
    return own;
}

const QScreen *ScreenOf(const QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().center()))
        return screen;
    if (const QScreen *screen = window.screen()) return screen;
    return QGuiApplication::primaryScreen();
}

bool Fits(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

QSize SmallestSize(const QWidget &window)
{
    QSize smallest = window.minimumSize();
    if (window.layout()) smallest = smallest.expandedTo(window.minimumSizeHint());
    return smallest;
}

// The controls move into one widget of the window's size inside a scroll
// area that fills the window; their places and visibility stay.
QScrollArea *WrapInScrollArea(QWidget &window)
{
    auto *content = new QWidget;
    content->setObjectName(QLatin1String(ContentName));
    // The list is copied before the loop because each setParent takes a child out of the window's
    // children.
    const QObjectList children = window.children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow()) continue;
        const QRect geometry = widget->geometry();
        // Geometry and hidden state are read before setParent, which leaves the widget hidden, and
        // are set again after it.
        const bool hidden = widget->isHidden();
        widget->setParent(content);
        widget->setGeometry(geometry);
        widget->setVisible(!hidden);
    }
    auto *area = new QScrollArea(&window);
    area->setObjectName(QLatin1String(AreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // The area is not resizable, so the content keeps the designed size that Fit gives it and the
    // area scrolls over it.
    area->setWidgetResizable(false);
    area->setWidget(content);
    area->show();
    return area;
}

// The size the window's own code wants: what it set since the last fit, per
// direction, else the size of the controls' widget.
QSize DesignedSize(const QWidget &window, const QScrollArea &area)
{
    const QSize fitted = area.property(FittedProperty).toSize();
    const QSize content = area.widget()->size();
    // For example, with a last fit of 800x600, content of 800x1000 and the window set to 900x600
    // by its own code, the designed size is 900x1000.
    return {window.width() != fitted.width() ? window.width() : content.width(),
            window.height() != fitted.height() ? window.height() : content.height()};
}

} // namespace

QSize ScrolledSize(QSize designed, QSize room, int scrollBarExtent)
{
    QSize size = designed.boundedTo(room);
    // A size that is too tall needs a vertical bar, whose width is added: designed 500x900, room
    // 1000x700 and bar 16 give 516x700.
    if (designed.height() > room.height())
        size.setWidth(std::min(designed.width() + scrollBarExtent, room.width()));
    if (designed.width() > room.width())
        size.setHeight(std::min(designed.height() + scrollBarExtent, room.height()));
    return size;
}

QPoint PlacedWithin(const QRect &frame, const QRect &area)
{
    // The outer max is applied last, so a frame wider than the area keeps its left edge on the
    // area. A frame with left 1800 and width 400, in an area from 0 to 1919, moves to 1520.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

ScreenFit::ScreenFit(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ScreenFit::~ScreenFit()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void ScreenFit::Watch(QWidget &window)
{
    extra_.insert(&window);
    // The entry goes with its window, so a later object at the same address is not taken for it.
    connect(&window, &QObject::destroyed, this, [this](QObject *gone) { extra_.remove(gone); });
}

QScrollArea *ScreenFit::ScrollAreaOf(const QWidget &window)
{
    return window.findChild<QScrollArea *>(QLatin1String(AreaName), Qt::FindDirectChildrenOnly);
}

bool ScreenFit::IsWatched(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow()) return false;
    return qobject_cast<QDialog *>(widget) || extra_.contains(object);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) awaitingFrame_.remove(watched);
    if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Move) return false;
    // showing_ lets the Show that this filter re-sends pass through to the window itself.
    if (showing_.contains(watched) || !IsWatched(watched)) return false;
    auto &window = *static_cast<QWidget *>(watched);

    if (type == QEvent::Show) {
        if (event->spontaneous()) return false;
        // The window places and sizes itself in its own show handling; the
        // fit follows it, before the window appears.
        showing_.insert(watched);
        // The Show is delivered here and then consumed by returning true, so the window gets it
        // once and is fitted before it appears.
        QCoreApplication::sendEvent(watched, event);
        showing_.remove(watched);
        Shown(window);
        return true;
    }
    // A window that resizes itself while it scrolls is fitted again.
    if (type == QEvent::Resize && !fitting_ && window.isVisible() && ScrollAreaOf(window))
        Fit(window);
    // Once the window manager has framed the window, its title bar goes on
    // the screen too.
    if (event->spontaneous() && awaitingFrame_.contains(watched) &&
        !FrameMargins(window).isNull()) {
        awaitingFrame_.remove(watched);
        Fit(window);
    }
    return false;
}

void ScreenFit::Shown(QWidget &window)
{
    Fit(window);
    const bool framed = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
    if (framed && FrameMargins(window).isNull() &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        connect(&window, &QObject::destroyed, this, &ScreenFit::Forget, Qt::UniqueConnection);
        awaitingFrame_.insert(&window);
    }
}

void ScreenFit::Forget(QObject *window)
{
    awaitingFrame_.remove(window);
}

void ScreenFit::Fit(QWidget &window)
{
    const QScreen *screen = ScreenOf(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = ExpectedFrameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    if (room.isEmpty()) return;

    // fitting_ keeps the Resize events sent by the resizes below from starting a nested fit.
    fitting_ = true;
    QScrollArea *scroll = ScrollAreaOf(window);
    const QSize designed = scroll ? DesignedSize(window, *scroll) : window.size();
    if (!scroll && !Fits(designed, room)) {
        const QSize smallest = SmallestSize(window);
        // For example, designed 1200x900, room 1000x700 and smallest 400x300 make the window
        // 1000x700. A smallest size over the room instead wraps a dialog that has no layout and
        // leaves any other window as it is.
        if (Fits(smallest, room))
            window.resize(designed.boundedTo(room).expandedTo(smallest));
        else if (qobject_cast<QDialog *>(&window) && !window.layout())
            scroll = WrapInScrollArea(window);
    }
    if (scroll) {
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        const QSize size = ScrolledSize(designed, room, bar);
        // The content keeps the designed size and the window takes the scrolled size. The recorded
        // size lets DesignedSize tell apart later changes made by the window's own code.
        scroll->widget()->setFixedSize(designed);
        window.setFixedSize(size);
        scroll->setGeometry(0, 0, size.width(), size.height());
        scroll->setProperty(FittedProperty, size);
    }
    fitting_ = false;

    // A window's pos is its frame's top-left, so this rectangle spans the title bar and borders.
    const QRect frameRect(window.pos(), window.size().grownBy(frame));
    const QPoint placed = PlacedWithin(frameRect, area);
    if (placed != frameRect.topLeft()) window.move(placed);
}
