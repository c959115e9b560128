#include "windowframe.h"

#include <QWidget>
#include <QWindow>

namespace {
constexpr int widestFrame = 100;
} // namespace

std::optional<QMargins> windowFrame(const QWidget &window)
{
    if (!window.isVisible() || !window.windowHandle())
        return std::nullopt;
    const QMargins frame = window.windowHandle()->frameMargins();
    const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0
        && frame.bottom() >= 0 && frame.left() <= widestFrame && frame.top() <= widestFrame
        && frame.right() <= widestFrame && frame.bottom() <= widestFrame;
    if (frame.isNull() || !plausible)
        return std::nullopt;
    return frame;
}
