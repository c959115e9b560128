#pragma once

#include "command.h"

#include <span>
#include <string_view>

// One item of the plot's menu: its command, its text and its key as portable key-sequence text
// ("Ctrl+Shift+C"; empty where it has none). The key works wherever the front end takes keys, also
// with the menu closed.
struct MenuItem
{
    Command command;
    std::string_view text;
    std::string_view keys;
};

// The plot's menu, in the order it shows. A front end shows the items whose commands it offers.
std::span<const MenuItem> plotMenu();
