#pragma once

#include "boxdesign.h"
#include "overlayshapes.h"
#include "plotmenu.h"

#include <string>
#include <vector>

// A box's design as the page shows it: {"title", "text", "icon": "stop" | "warning" | "question" |
// null, "buttons": [{"answer": n, "caption"}], "default": n, "cancel": n, "link": null |
// {"address", "code": null | ["0110…", …], "codeName", "quietZone": n}}, with each answer as its
// number and a QR code's rows of dark ("1") and light ("0") modules.
std::string boxJson(const BoxDesign &box);

// The plot's menu as it shows now: [{"kind": "action" | "toggle" | "choices" | "separator",
// "command": n, "text", "keys", "available", "checked", "choices": [{"command", "text",
// "checked"}]}].
std::string menuJson(const std::vector<MenuEntry> &menu);

// What shows over the plot: {"centre": [x, y], "grid", "circles": [r], "rays": [[x, y]],
// "labels": [{"at": [x, y], "text"}], "position", "tip": [x, y], "readout", "thinnestLine"}, with
// the overlay's colours and sizes, in plot pixels.
std::string overlayJson(const PlotOverlay &overlay);
