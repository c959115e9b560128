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

// A control of the window as designed, by its name.
const ControlLayout &controlLayout(const char *name);

// The controls that take the keyboard focus, in tab order.
std::span<const char *const> formTabChain();

// What a screen reader says of a control: its name (nullptr where its own text, or for a field its
// label's text, serves) and a description (nullptr for the plot, whose description follows what
// it shows).
struct ControlAccessibility
{
    const char *name;
    const char *accessibleName;
    const char *description;
};
std::span<const ControlAccessibility> formAccessibility();

// Labels and the fields they name.
struct Buddy
{
    const char *label;
    const char *field;
};
std::span<const Buddy> formBuddies();

// The window as designed: font, outer size and the interval of the animation timer.
inline constexpr const char *WindowCaption = "Archimédova spirála";
inline constexpr int WindowPointSize = 8;
inline constexpr int WindowOuterWidth = 1003;
inline constexpr int WindowOuterHeight = 670;
inline constexpr int TimerIntervalMs = 100;
