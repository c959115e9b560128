#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

// The window full screen, which the window shows as the presentation view, and back as it was:
// maximised if it was, else at its place and size. The window system answers each request in its
// own time, and a program busy laying the view out may read the answer only once the window system
// has done everything; so one request is out at a time, and the toggles given meanwhile decide the
// next one: any number of them ends where a single toggle (an odd number) or none would.
class PresentationSwitch : public QObject
{
public:
    // `settled` is called when the window's state stands after a wait, for the window to follow.
    PresentationSwitch(QWidget &window, std::function<void()> settled);

    void toggle();
    // Whether a request waits for the window system's answer: what the window system says of the
    // window's state meanwhile is a step on the way, not to be followed.
    bool waiting() const { return m_asked.has_value(); }
    // The size to give the window once, as it is given back from full screen at another.
    std::optional<QSize> takeSizeToRestore() { return std::exchange(m_sizeToRestore, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ask(bool fullScreen);
    void answered();

    QWidget &m_window;
    std::function<void()> m_settled;
    // Where the toggles so far lead: full screen or not.
    bool m_wanted = false;
    // What the request out asks for: full screen or not.
    std::optional<bool> m_asked;
    bool m_answerSeen = false;
    // A window system that gives no answer, as X without a window manager, is not waited for long.
    QTimer m_patience;
    struct AsItWas
    {
        bool maximised;
        QSize size;
    };
    // The window before the view, from the first request for the view until the window is back.
    std::optional<AsItWas> m_asItWas;
    std::optional<QSize> m_sizeToRestore;
};
