// The page's plot area in its test build: the canvas, with a note of what the core has painted on
// it since the bitmap was last made white or filled whole, which the browser tests read as
// globalThis.spirala.drawing(): for each operation its kind ("line" or "fill"), pen width, colour
// 0xRRGGBB and its two points.
#include "pagedevice.h"
#include "webplot.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class RecordingDevice : public WebPlot
{
public:
    RecordingDevice()
    {
        // clang-format off
        EM_ASM({
            globalThis.spirala = Object.freeze({
                drawing: () => JSON.parse(UTF8ToString(Module._spirala_drawing())),
            });
        });
        // clang-format on
    }

    void makeBitmap(PixelSize size, double ratio, bool rescale) override
    {
        m_size = size;
        if (!rescale)
            m_painted.clear();
        WebPlot::makeBitmap(size, ratio, rescale);
    }

    void paint(const PlotOperation &op) override
    {
        if (op.kind == PlotOperation::Fill && op.from.x == 0 && op.from.y == 0
            && op.to.x == m_size.width && op.to.y == m_size.height)
            m_painted.clear();
        m_painted.push_back(op);
        WebPlot::paint(op);
    }

    std::string json() const
    {
        std::string json = "[";
        for (const PlotOperation &op : m_painted) {
            char entry[160];
            std::snprintf(entry, sizeof entry, "%s[\"%s\",%u,%u,%.9g,%.9g,%.9g,%.9g]",
                json.size() > 1 ? "," : "", op.kind == PlotOperation::Line ? "line" : "fill",
                unsigned(op.width), unsigned(op.colour), double(op.from.x), double(op.from.y),
                double(op.to.x), double(op.to.y));
            json += entry;
        }
        return json + "]";
    }

private:
    PixelSize m_size{0, 0};
    std::vector<PlotOperation> m_painted;
};

RecordingDevice &device()
{
    static RecordingDevice plot;
    return plot;
}

std::string drawing;

} // namespace

PlotDevice &pageDevice()
{
    return device();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char *spirala_drawing()
{
    drawing = device().json();
    return drawing.c_str();
}
