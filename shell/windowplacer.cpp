#include "windowplacer.h"

#include "framewatcher.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

WindowPlacer::WindowPlacer(QWidget &window, Placement placement)
    : QObject(&window)
    , m_window(window)
    , m_placement(std::move(placement))
{
    window.installEventFilter(this);
    auto *watcher = new FrameWatcher(window);
    connect(watcher, &FrameWatcher::frameAnnounced, this, [this](QMarginsF frame) {
        if (!m_frameKnown) {
            m_frameKnown = true;
            place(frame);
        }
    });
}

bool WindowPlacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || m_frameKnown)
        return false;
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        m_frame = FrameWatcher::lastAnnounced().value_or(QMarginsF());
        m_placement(m_frame);
    } else if (event->type() == QEvent::ShowToParent && m_window.windowHandle()
        && QGuiApplication::platformName() != QLatin1String("xcb")) {
        m_frameKnown = true;
        place(m_window.windowHandle()->frameMargins().toMarginsF());
    }
    return false;
}

// A window the user or the window manager has already maximised, made full screen or minimised
// keeps its state.
void WindowPlacer::place(QMarginsF frame)
{
    if (frame == m_frame || m_window.windowState() != Qt::WindowNoState)
        return;
    m_frame = frame;
    m_placement(frame);
}
