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
    , m_watcher(new FrameWatcher(window))
{
    window.installEventFilter(this);
    connect(m_watcher, &FrameWatcher::frameAnnounced, this, &WindowPlacer::frameKnown);
}

bool WindowPlacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        m_guess = FrameWatcher::lastAnnounced().value_or(QMarginsF());
        m_placement(m_guess);
    } else if (event->type() == QEvent::ShowToParent && m_window.windowHandle()
        && QGuiApplication::platformName() != QLatin1String("xcb")) {
        frameKnown(m_window.windowHandle()->frameMargins().toMarginsF());
    }
    return false;
}

// The real frame, once: the window is placed again if the guess was wrong, unless the user or the
// window manager has already maximised, made full screen or minimised it; from then on nothing
// here watches it.
void WindowPlacer::frameKnown(QMarginsF frame)
{
    if (!m_watcher)
        return;
    m_window.removeEventFilter(this);
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
    if (frame != m_guess && m_window.windowState() == Qt::WindowNoState)
        m_placement(frame);
}
