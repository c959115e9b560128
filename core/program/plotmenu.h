#pragma once

#include "command.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One item of the plot's menu as designed: what it is, its command, its text and its key as
// portable key-sequence text ("Alt+C"; empty where it has none), and a further key where the
// platform leaves that to the program: the desktop's own keys for such a command, which a browser
// keeps for itself (Ctrl+S saves the page, Ctrl+Shift+C opens its inspector, F11 its full screen).
// A key works wherever the front end takes keys, also with the menu closed. The items of a Choices
// item are its command's choices (the speeds), and its key gives the next one.
struct MenuItem
{
    enum Kind : std::uint8_t { Action, Toggle, Choices, Separator } kind;
    Command command;
    std::string_view text;
    std::string_view keys;
    std::string_view alsoKeys = {};
};

// The plot's menu, in the order it shows. A front end shows the items whose commands it offers.
std::span<const MenuItem> plotMenu();

// An item as it shows now: its text (a toggle's command may read otherwise while it is on:
// "Pokračovat" for a pause), whether it can act, whether it is on, and a Choices item's choices
// with the one in force on.
struct MenuEntry
{
    struct Choice
    {
        Command command;
        std::string_view text;
        bool checked;
        bool operator==(const Choice &) const = default;
    };
    MenuItem::Kind kind;
    Command command;
    std::string_view text;
    std::string_view keys;
    std::string_view alsoKeys;
    bool available;
    bool checked;
    std::vector<Choice> choices;
    bool operator==(const MenuEntry &) const = default;
};
