#pragma once

#include <span>
#include <string_view>

// The main window as designed, as plain data that every front end lays out from: the controls with
// their places, texts and fonts, the tab order, what screen readers say of each, and the texts of
// the fields the commands read.

// The two input fields the commands read: the angle and the coefficient.
enum class Field { Angle, Coefficient };

enum class FontColor { WindowText, Red };

// What a control is: the plot area, a label, a group box, an edit field or a push button.
enum class ControlKind { Image, Label, GroupBox, Edit, Button };

// Left and top within the parent's client area, in pixels at 96 dpi.
struct DesignedRect
{
    int left;
    int top;
    int width;
    int height;
    bool operator==(const DesignedRect &) const = default;
};

// One control: its place within its parent, its text and its own font size in points (0 where it
// takes its parent's font).
struct ControlDesign
{
    const char *name;
    ControlKind kind;
    const char *parent; // nullptr for the window itself
    DesignedRect geometry;
    const char *text;
    int pointSize;
    FontColor color;
};

// The controls in creation order.
std::span<const ControlDesign> formControls();

// A control by its name; throws std::invalid_argument for a name the form does not have.
const ControlDesign &controlDesign(std::string_view name);

// The plot area: the control of kind Image.
const ControlDesign &plotDesign();

// What the controls on the window itself cover, the plot's place included: 8, 40 to 977, 621.
DesignedRect formExtent();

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

// The edit field that holds each of the commands' fields: Edit1 the angle, Edit2 the coefficient.
const char *fieldControl(Field field);

// Where the tip's read-out shows where the plot shows too small for it over the plot: in the column
// of controls, below End and the place of the presentation view's control, across the column.
inline constexpr DesignedRect ReadoutLinePlace{16, 484, 385, 112};

// The window as designed: caption, font, outer size and the interval of the animation timer.
inline constexpr const char *WindowCaption = "Archimédova spirála";
// The program's short name, where a system shows it under the program's icon.
inline constexpr const char *ShortName = "Spirála";
inline constexpr int WindowPointSize = 8;
inline constexpr int WindowOuterWidth = 1003;
inline constexpr int WindowOuterHeight = 670;
inline constexpr int TimerIntervalMs = 100;
// How long a note that a command has acted shows before it goes by itself.
inline constexpr int NoteDurationMs = 2500;
