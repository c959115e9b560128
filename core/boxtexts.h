#pragma once

#include <string_view>

// The question that End asks before the program ends, and its box's title.
inline constexpr std::string_view QuitQuestion = "Opravdu chcete skončit?";
inline constexpr std::string_view QuitTitle = "Confirm";

// The boxes' buttons, captioned alike in every language; the letter after "&" presses the button
// from the keyboard.
inline constexpr std::string_view OkCaption = "OK";
inline constexpr std::string_view YesCaption = "&Yes";
inline constexpr std::string_view NoCaption = "&No";
