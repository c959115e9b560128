#pragma once

#include <cstdint>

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
};

inline constexpr int CommandCount = int(Command::SaveAnimation) + 1;
