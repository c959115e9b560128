#pragma once

#include "commands.h"

#include <string>

// The designed form and the program's texts as one JSON object, for the page to build its
// controls from and show: caption, boxes' title, font, timer interval, the controls in creation
// order with their kinds, the tab chain, what screen readers say of each control, the labels'
// fields, the fields the commands read, the commands by their names and their rows by their
// numbers, the designed control that gives each, the session's kinds of change, and the texts the
// page itself shows, by the names of their constants.
std::string formJson();

// The program's names as a system shows an installed app, for the installable page's manifest:
// its name, the window's caption, and its short name.
std::string appJson();

// A command's kind in the menu as the page names it.
inline const char *menuKindName(MenuKind kind)
{
    switch (kind) {
    case MenuKind::Action:
        break;
    case MenuKind::Toggle:
        return "toggle";
    case MenuKind::Choices:
        return "choices";
    case MenuKind::Choice:
        return "choice";
    case MenuKind::None:
        return "none";
    }
    return "action";
}
