#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

// Tells a top-level widget when the window manager announces the frame it puts round it: the
// _NET_FRAME_EXTENTS property on X11. The announcement comes as a property change that Qt itself
// sends no event for, so a window that waited for one of its own events could wait forever.
// Other platforms announce nothing: there the compositor places windows, or the frame is the
// program's own.
class FrameWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FrameWatcher(QWidget &window);
    ~FrameWatcher() override;

    // The frame last announced for any of the program's windows: the best guess for the frame of
    // a window that is about to be shown.
    static std::optional<QMarginsF> lastAnnounced();

    QWidget *window() const { return m_window; }

signals:
    // In the window's logical pixels, exact: a frame of odd device pixels is a fraction of a
    // logical one. Delivered from the event loop, after Qt has seen the change.
    void frameAnnounced(QMarginsF frame);

private:
    QPointer<QWidget> m_window;
};
