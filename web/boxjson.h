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

// What shows over the plot: {"shapes": [{"kind", "under", "colour", "points", ...}],
// "thinnestLine", "boxLineHeight", "outsideReadout"}, the shapes as overlayShapes() gives them, in
// plot pixels, and the read-out where it shows outside the plot (else empty).
std::string overlayJson(const PlotOverlay &overlay);

// The table of values: {"title", "caption", "columns": [text], "rows": [[text]], "stepLabel",
// "steps": [text], "step": n, "note", "copy", "close"}.
std::string tableJson(const ValueTable &table);
