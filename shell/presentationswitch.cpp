#include "presentationswitch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's Wayland plugin gives a window back from full screen at its earlier size less its
// decorations, which it has taken off once already. Elsewhere the window manager, or Qt itself,
// puts the window back at its size, and the program leaves the geometry to it.
bool givesBackAnotherSize()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

PresentationSwitch::PresentationSwitch(QWidget &window, std::function<void()> settled)
    : QObject(&window)
    , m_window(window)
    , m_settled(std::move(settled))
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(2000);
    connect(&m_patience, &QTimer::timeout, this, &PresentationSwitch::answered);
}

void PresentationSwitch::toggle()
{
    if (waiting()) {
        m_wanted = !m_wanted;
        return;
    }
    // The window system may have put the window full screen, or back, by its own key.
    m_wanted = !m_window.isFullScreen();
    ask(m_wanted);
}

// The window's state before the view is the one the window system last answered with; its normal
// size is the one of the window before the first request of a run of toggles.
void PresentationSwitch::ask(bool fullScreen)
{
    m_asked = fullScreen;
    m_answerSeen = false;
    m_patience.start();
    // The window system's every word on the window's state reaches its QWindow, whether or not
    // it changes what the widget holds.
    if (QWindow *handle = m_window.windowHandle())
        handle->installEventFilter(this);
    if (fullScreen) {
        if (!m_asItWas)
            m_asItWas = AsItWas{m_window.isMaximized(), m_window.normalGeometry().size()};
        m_window.setWindowState(m_window.windowState() | Qt::WindowFullScreen);
        return;
    }
    Qt::WindowStates states = m_window.windowState() & ~Qt::WindowFullScreen;
    // A window manager may take the maximised state off a full-screen window.
    if (m_asItWas)
        states.setFlag(Qt::WindowMaximized, m_asItWas->maximised);
    m_window.setWindowState(states);
}

// The answer is taken up once the widget has heard it too, from the event loop.
bool PresentationSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange || !m_asked || m_answerSeen)
        return false;
    const bool fullScreen = static_cast<QWindow *>(watched)->windowStates() & Qt::WindowFullScreen;
    if (fullScreen != *m_asked)
        return false;
    m_answerSeen = true;
    // The window system gives the window its size right after this word, on its way back.
    if (!fullScreen && !m_wanted && m_asItWas && !m_asItWas->maximised && givesBackAnotherSize())
        m_sizeToRestore = m_asItWas->size;
    QMetaObject::invokeMethod(this, &PresentationSwitch::answered, Qt::QueuedConnection);
    return false;
}

// Answered, or not in time: a window system that refused the request has the last word, and the
// toggles given meanwhile lead on from it.
void PresentationSwitch::answered()
{
    if (!m_asked)
        return;
    const bool asked = *std::exchange(m_asked, {});
    m_patience.stop();
    const bool fullScreen = m_window.isFullScreen();
    if (fullScreen != asked)
        m_wanted = fullScreen;
    if (m_wanted != fullScreen) {
        ask(m_wanted);
        return;
    }
    if (!fullScreen)
        m_asItWas.reset();
    m_settled();
}
