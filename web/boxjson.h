#pragma once

#include "boxdesign.h"

#include <string>

// A box's design as the page shows it: {"title", "text", "icon": "stop" | "warning" | "question" |
// null, "buttons": [{"answer": n, "caption"}], "default": n, "cancel": n}, with each answer as its
// number.
std::string boxJson(const BoxDesign &box);
