#pragma once

#include <string>

// The designed form and the texts of its boxes as one JSON object, for the page to build its
// controls from: caption, font, timer interval, the controls in creation order, the tab chain,
// what screen readers say of each control, the labels' fields, the quit question and the picture
// commands.
std::string formJson();
