#pragma once

#include "commands.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The plot's menu in the order it shows: commands, and nothing for a separator. A front end shows
// the items whose commands it offers.
std::span<const std::optional<Command>> menuLayout();

// An item as it shows now: its command (nothing for a separator), its text (a command may read
// otherwise while its state holds: "Pokračovat" for a pause), whether it can act, whether it is on,
// and a Choices item's choices with the one in force on. The rest of its facts are its row's.
struct MenuEntry
{
    struct Choice
    {
        Command command;
        std::string_view text;
        bool checked;
        bool operator==(const Choice &) const = default;
    };
    std::optional<Command> command;
    std::string_view text;
    bool available = false;
    bool checked = false;
    std::vector<Choice> choices;
    bool operator==(const MenuEntry &) const = default;

    bool separator() const { return !command; }
    const CommandRow &row() const { return commandRow(*command); }
};
