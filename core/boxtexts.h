#pragma once

#include <string_view>

// The question that End asks before the program ends, and its box's title.
inline constexpr std::string_view QuitQuestion = "Opravdu chcete skončit?";
inline constexpr std::string_view QuitTitle = "Confirm";
