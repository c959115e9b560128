#pragma once

#include "boxdesign.h"
#include "overlayshapes.h"
#include "plotmenu.h"

#include <string>
#include <vector>

// A box's design as the page shows it: {"title", "text", "icon": "stop" | "warning" | "question" |
// null, "buttons": [{"answer": n, "caption"}], "default": n, "cancel": n}, with each answer as its
// number.
std::string boxJson(const BoxDesign &box);

// The plot's menu as it shows now: [{"kind": "action" | "toggle" | "choices" | "separator",
// "command": n, "text", "keys", "available", "checked", "choices": [{"command", "text",
// "checked"}]}].
std::string menuJson(const std::vector<MenuEntry> &menu);

// What shows over the plot, as the shapes to paint, its texts measured by `advances`: {"shapes":
// [{"kind": "circle" | "line" | "dot" | "text" | "box", "under", "colour", "points": [[x, y]],
// "width", "dashes": [length], "radius", "text", "size", "advance", "box", "boxOpacity",
// "boxPadding"}], "thinnestLine", "boxLineHeight"}, each shape with the fields of its kind, in plot
// pixels.
std::string overlayJson(const PlotOverlay &overlay, TextAdvances &advances);
