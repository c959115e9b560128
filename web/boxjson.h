#pragma once

#include "boxdesign.h"
#include "overlayshapes.h"
#include "plotmenu.h"
#include "valuetable.h"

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
// "boxPadding"}], "thinnestLine", "boxLineHeight", "outsideReadout"}, each shape with the fields of
// its kind, in plot pixels, and the read-out's lines where they show outside the plot (else empty).
std::string overlayJson(const PlotOverlay &overlay, TextAdvances &advances);

// The table of values: {"title", "caption", "columns": [text], "rows": [[text]], "stepLabel",
// "steps": [text], "step": n, "note", "copy", "close"}.
std::string tableJson(const ValueTable &table);
