#pragma once

#include <string>

// The designed form and the program's texts as one JSON object, for the page to build its
// controls from and show: caption, boxes' title, font, timer interval, the controls in creation
// order with their kinds, the tab chain, what screen readers say of each control, the labels'
// fields, the fields the commands read, the commands by their numbers, the designed control that
// gives each, the plot's menu, the session's kinds of change, and every text by its name.
std::string formJson();
