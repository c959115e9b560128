#pragma once

#include <QAbstractNativeEventFilter>
#include <QMarginsF>
#include <QObject>
#include <QRect>

#include <functional>

class QWidget;
struct xcb_connection_t;

// The one placement rule of the program's windows. The outer rectangle, frame included, of size
// `outer` sits in the middle of `area`, never above or left of it; it is no larger than
// `available` (the available area of a screen) and is moved, where needed, to lie within it.
// Returns the window's own geometry inside `frame`: it starts at a whole logical pixel, which a
// frame of a fraction of one pushes right or down, and gets what the frame leaves, rounded down,
// so that window and frame never outgrow the outer rectangle.
QRect centredGeometry(QSize outer, const QRect &area, const QRect &available, QMarginsF frame);

// The same within the available area of the screen under the middle of `area`.
QRect centredGeometry(QSize outer, const QRect &area, QMarginsF frame);

// A dialog of the window, at its size with its frame, in the middle of its parent's screen (its
// own where it has no parent) rather than over its parent.
QRect screenCentredGeometry(const QWidget &dialog, QMarginsF frame);

// Places a top-level window at its first show, before it is mapped, with the best guess of its
// frame; and once more when the window system first tells the real frame, if that differs from the
// guess and the window is still in its normal state. After that the window is the user's and the
// window manager's: moves, resizes, maximise and restore all stand.
class WindowPlacer : public QObject, public QAbstractNativeEventFilter
{
public:
    // The window's geometry for a given frame.
    using Placement = std::function<QRect(QMarginsF frame)>;

    WindowPlacer(QWidget &window, Placement placement);

    // To be called from the window's showEvent, once its own class has made its size final.
    void shown();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    void frameKnown(QMarginsF frame);

    QWidget &m_window;
    Placement m_placement;
    QMarginsF m_guess;
    bool m_placed = false;
    xcb_connection_t *m_x11 = nullptr; // while it waits for the window manager's word
};
