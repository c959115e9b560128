#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// What a user asks of the program: the form's three buttons, the plot's menu, and the controls a
// front end adds beside the plot. Every front end sends these to its session; the numbers reach the
// page as data with the designed form.
enum class Command : std::uint8_t {
    Ok,
    NewInput,
    End,
    CopyPicture,
    SavePicture,
    CopyLink,
    Replay,
    SharePicture,
    Present,
    SaveAnimation,
    // The lesson's controls: pause and continue, one step while paused, the speed (the next one,
    // or one of the four), the tip's position and the polar grid shown or not.
    Pause,
    Step,
    Speed,
    SpeedHalf,
    SpeedNormal,
    SpeedDouble,
    SpeedQuadruple,
    ShowPosition,
    ShowGrid,
};

inline constexpr int CommandCount = int(Command::ShowGrid) + 1;

// The speeds the animation runs at: its name and the time between ticks. The second is the designed
// 100 ms, the speed at start; only the time between ticks changes, never a vertex.
struct Speed
{
    Command command;
    std::string_view name;
    int intervalMs;
};
std::span<const Speed> speeds();
inline constexpr int NormalSpeed = 1;
