#pragma once

#include <string>

// The page's number for "no report" where a command hands back the kind of report it stopped at.
inline constexpr int NoReport = 0;

// The designed form and the program's texts as one JSON object, for the page to build its
// controls from and show: caption, boxes' title, font, timer interval, the controls in creation
// order with their kinds, the tab chain, what screen readers say of each control, the labels'
// fields, the fields the commands read, the kinds of report, and every text by its name.
std::string formJson();
