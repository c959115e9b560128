#pragma once

#include <QRect>

#include <span>

enum class FontColor { WindowText, Red };

// One control of the main window as designed: its place within its parent's client area, its text
// and its own font size in points (0 where the control takes its parent's font).
struct ControlLayout
{
    const char *name;
    const char *parent; // nullptr for the window itself
    QRect geometry;
    const char *text;
    int pointSize;
    FontColor color;
};

// Every control of the window, in creation order.
std::span<const ControlLayout> formLayout();
const ControlLayout &controlLayout(const char *name);

// The controls that take the keyboard focus, in tab order.
std::span<const char *const> formTabChain();

// The window as designed: font, outer size and the interval of the animation timer.
inline constexpr const char *WindowCaption = "Archimédova spirála";
inline constexpr int WindowPointSize = 8;
inline constexpr int WindowOuterWidth = 1003;
inline constexpr int WindowOuterHeight = 670;
inline constexpr int TimerIntervalMs = 100;
