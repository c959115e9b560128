/*
 * Picks changes of one window property out of the raw X11 events and turns them into
 * frameAnnounced signals. The first watcher creates a filter that all watchers share; each joins
 * its list when constructed and leaves it when destroyed. On a matching event the filter reads the
 * property back from the server, scales it to logical pixels, stores it in lastFrame and queues
 * the signal. Without an X11 connection the watchers still exist but stay silent.
 */
#include "framewatcher.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QList>

#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

std::optional<QMarginsF> lastFrame;

#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
// One filter for the whole program, installed with the first watcher on an X11 display.
class FrameExtentsFilter : public QAbstractNativeEventFilter
{
public:
    // Lives as long as the process: it may still be asked for while the last windows go.
    static FrameExtentsFilter *instance()
    {
        // A null result is kept as well: if the first call finds no X11 connection, later calls do
        // not look again.
        static FrameExtentsFilter *const filter = create();
        return filter;
    }

    QList<FrameWatcher *> watchers;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks events sent by another client with SendEvent; masking it lets those
        // match too.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->atom != m_atom || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        for (FrameWatcher *watcher : std::as_const(watchers)) {
            QWidget *window = watcher->window();
            // internalWinId() does not force a native window into being, as winId() would; a
            // widget without one gives 0 and matches no event.
            if (window && window->internalWinId() == change->window) {
                if (const auto frame = readExtents(change->window, window->devicePixelRatioF()))
                    announce(watcher, *frame);
            }
        }
        return false;
    }

private:
    static FrameExtentsFilter *create()
    {
        auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        // Other platforms may answer for X11 without an X connection of their own.
        if (!x11 || !x11->connection())
            return nullptr;
        auto *filter = new FrameExtentsFilter(x11->connection());
        QCoreApplication::instance()->installNativeEventFilter(filter);
        return filter;
    }

public:
    explicit FrameExtentsFilter(xcb_connection_t *connection)
        : m_connection(connection)
    {
        static const char name[] = "_NET_FRAME_EXTENTS";
        const auto cookie = xcb_intern_atom(m_connection, 0, sizeof name - 1, name);
        // The 0 passed for only_if_exists makes the server create the atom if nobody has used the
        // name yet, so the comparison also works for a window manager that starts later.
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr)) {
            m_atom = reply->atom;
            std::free(reply);
        }
    }

private:
    // The four CARDINALs left, right, top, bottom, in device pixels.
    std::optional<QMarginsF> readExtents(xcb_window_t window, qreal ratio) const
    {
        const auto cookie
            = xcb_get_property(m_connection, 0, window, m_atom, XCB_ATOM_CARDINAL, 0, 4);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
            return std::nullopt;
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        // QMarginsF takes left, top, right, bottom, hence the order 0, 2, 1, 3. Extents of 3, 3,
        // 45, 3 at ratio 2 give left 1.5, top 22.5, right 1.5, bottom 1.5.
        return QMarginsF(v[0], v[2], v[1], v[3]) / ratio;
    }

    static void announce(FrameWatcher *watcher, QMarginsF frame)
    {
        lastFrame = frame;
        // Queued so that no slot runs while the filter is still walking its list, where a slot
        // that destroys a watcher would change it. With the watcher as context, the call is
        // dropped if the watcher goes first.
        QMetaObject::invokeMethod(
            watcher, [watcher, frame] { emit watcher->frameAnnounced(frame); },
            Qt::QueuedConnection);
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};
#endif

} // namespace

FrameWatcher::FrameWatcher(QWidget &window)
    : QObject(&window)
    , m_window(&window)
{
#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
    if (FrameExtentsFilter *filter = FrameExtentsFilter::instance())
        filter->watchers.append(this);
#endif
}

FrameWatcher::~FrameWatcher()
{
#if defined(SPIRALA_HAVE_XCB) && QT_CONFIG(xcb)
    if (FrameExtentsFilter *filter = FrameExtentsFilter::instance())
        filter->watchers.removeAll(this);
#endif
}

std::optional<QMarginsF> FrameWatcher::lastAnnounced()
{
    return lastFrame;
}
