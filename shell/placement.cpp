#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <optional>

#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

// The frame the window system last told of, for any of the program's windows: the best guess for
// the frame of the next one.
std::optional<QMarginsF> lastFrame;

#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
// On X11 the frame is the window manager's, which announces it in the window's _NET_FRAME_EXTENTS
// property once it has put the frame round the window. The property is read here rather than
// Qt's frame margins: those are whole logical pixels, whereas on a scaled screen a frame of whole
// device pixels can be a fraction of a logical one, and the outer size would be off by that
// fraction. Qt sends no event for the property either.

// The program's connection to the X server; none on other platforms, including those that answer
// for X11 without a connection of their own.
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t *connection)
{
    static const xcb_atom_t atom = [connection] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        const auto cookie = xcb_intern_atom(connection, 0, sizeof name - 1, name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

// The four CARDINALs left, right, top, bottom, in device pixels; returned in logical ones.
std::optional<QMarginsF> frameExtents(
    xcb_connection_t *connection, xcb_window_t window, qreal ratio)
{
    const auto cookie = xcb_get_property(
        connection, 0, window, frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QMarginsF(v[0], v[2], v[1], v[3]) / ratio;
}
#endif

} // namespace

QRect centredGeometry(QSize outer, const QRect &area, const QRect &available, QMarginsF frame)
{
    const QSize size = outer.boundedTo(available.size());
    QPoint topLeft(area.left() + std::max(0, (area.width() - size.width()) / 2),
        area.top() + std::max(0, (area.height() - size.height()) / 2));
    topLeft.setX(std::clamp(topLeft.x(), available.left(), available.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), available.top(), available.bottom() + 1 - size.height()));
    const QPoint offset(qCeil(frame.left()), qCeil(frame.top()));
    const QSize inner(qFloor(size.width() - offset.x() - frame.right()),
        qFloor(size.height() - offset.y() - frame.bottom()));
    return {topLeft + offset, inner};
}

QRect centredGeometry(QSize outer, const QRect &area, QMarginsF frame)
{
    const QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return centredGeometry(outer, area, screen->availableGeometry(), frame);
}

QRect screenCentredGeometry(const QWidget &dialog, QMarginsF frame)
{
    const QScreen *screen
        = dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen();
    const QSizeF outer = QSizeF(dialog.size()).grownBy(frame);
    return centredGeometry(
        {qCeil(outer.width()), qCeil(outer.height())}, screen->geometry(), frame);
}

WindowPlacer::WindowPlacer(QWidget &window, Placement placement)
    : QObject(&window)
    , m_window(window)
    , m_placement(std::move(placement))
{ }

void WindowPlacer::shown()
{
    if (m_placed)
        return;
    m_placed = true;
    m_guess = lastFrame.value_or(QMarginsF());
    // The window's own geometry, not its frame's position: Qt keeps the one, whereas it would later
    // overwrite the other with its own, older idea of where the window is.
    m_window.setGeometry(m_placement(m_guess));
#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
    if ((m_x11 = x11Connection())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        return;
    }
#endif
    // Elsewhere the frame is the program's own (Qt's decorations on Wayland) or none, known once
    // the window is shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const QWindow *handle = m_window.windowHandle())
                frameKnown(handle->frameMargins().toMarginsF());
        },
        Qt::QueuedConnection);
}

bool WindowPlacer::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
    if (!m_x11 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    if (change->window != m_window.internalWinId() || change->state != XCB_PROPERTY_NEW_VALUE
        || change->atom != frameExtentsAtom(m_x11))
        return false;
    if (const auto frame = frameExtents(m_x11, change->window, m_window.devicePixelRatioF())) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        m_x11 = nullptr;
        // From the event loop, once Qt has seen the change itself.
        QMetaObject::invokeMethod(
            this, [this, frame = *frame] { frameKnown(frame); }, Qt::QueuedConnection);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

// Unless the user or the window manager has already maximised, made full screen or minimised the
// window.
void WindowPlacer::frameKnown(QMarginsF frame)
{
    lastFrame = frame;
    if (frame != m_guess && m_window.windowState() == Qt::WindowNoState)
        m_window.setGeometry(m_placement(frame));
}
