#pragma once

#include <QMarginsF>
#include <QObject>

#include <functional>

class FrameWatcher;
class QWidget;

// Calls a window's placement at the two moments it is needed: at its first show, before it is
// mapped, with the best guess of its frame; and once more when its real frame first becomes known,
// if that differs from the guess. After that the window is left to the user and the window manager.
// The frame is the window manager's on X11, announced after mapping; elsewhere it is the program's
// own (Qt's decorations on Wayland) and known once the window is mapped.
class WindowPlacer : public QObject
{
public:
    using Placement = std::function<void(QMarginsF frame)>;
    WindowPlacer(QWidget &window, Placement placement);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void frameKnown(QMarginsF frame);

    QWidget &m_window;
    Placement m_placement;
    FrameWatcher *m_watcher; // until the frame is known
    QMarginsF m_guess;
    bool m_shown = false;
};
