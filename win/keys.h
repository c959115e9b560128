#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

// A key as portable key-sequence text ("Alt+P", "Ctrl+Shift+C", "F11") as an accelerator for the
// command `id`: modifiers Ctrl, Shift and Alt (in any order), then one letter, digit, F1 ... F24,
// Esc or Menu. Nothing for any other text.
std::optional<ACCEL> acceleratorOf(std::string_view keys, WORD id);
