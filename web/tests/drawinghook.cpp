// The page's test build: what the core has drawn on the plot since the last fill of the whole area,
// as the plot area keeps it to draw the picture again, which the browser tests read as
// globalThis.spirala.drawing() (drawinghook.js): for each operation its kind ("line" or "fill"),
// pen width, colour 0xRRGGBB and its two points. The shapes the page paints over the plot now are
// globalThis.spirala.overlay(), the page's own call.
#include "json.h"
#include "pagedevice.h"
#include "session.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

std::string drawing;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char *spirala_drawing()
{
    Joined operations = array();
    for (const PlotOperation &op : pageSession().plot().keptDrawing().operations()) {
        operations.add(array()
                           .add(quoted(op.kind == PlotOperation::Line ? "line" : "fill"))
                           .add(std::to_string(unsigned(op.width)))
                           .add(std::to_string(unsigned(op.colour)))
                           .add(generalText(op.from.x, 9))
                           .add(generalText(op.from.y, 9))
                           .add(generalText(op.to.x, 9))
                           .add(generalText(op.to.y, 9))
                           .text());
    }
    drawing = operations.text();
    return drawing.c_str();
}
