// The page's test build: what the core has drawn on the plot since the last fill of the whole area,
// as the plot area keeps it to draw the picture again, which the browser tests read as
// globalThis.spirala.drawing() (drawinghook.js): for each operation its kind ("line" or "fill"),
// pen width, colour 0xRRGGBB and its two points. The shapes the page paints over the plot now are
// globalThis.spirala.overlay(), the page's own call.
#include "pagedevice.h"
#include "session.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

namespace {

std::string drawing;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char *spirala_drawing()
{
    drawing = "[";
    for (const PlotOperation &op : pageSession().plot().keptDrawing().operations()) {
        char entry[160];
        std::snprintf(entry, sizeof entry, "%s[\"%s\",%u,%u,%.9g,%.9g,%.9g,%.9g]",
            drawing.size() > 1 ? "," : "", op.kind == PlotOperation::Line ? "line" : "fill",
            unsigned(op.width), unsigned(op.colour), double(op.from.x), double(op.from.y),
            double(op.to.x), double(op.to.y));
        drawing += entry;
    }
    drawing += "]";
    return drawing.c_str();
}
