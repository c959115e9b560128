// The plot area's rules, which every front end gets: when the bitmap is made, what the pen, the
// brush and the position turn each call into, what is cut and dropped, and what is kept to draw
// the picture again at another ratio.
#include "plotarea.h"
#include "recordingplot.h"
#include "spiral.h"

#include <doctest/doctest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A line from `from` to `to` with the pen given.
void drawLine(PlotArea &area, Colour colour, int width, PixelPoint from, PixelPoint to)
{
    area.setPen(colour, width);
    area.moveTo(from);
    area.lineTo(to);
}

// The pieces of a spiral of coefficient a from step 0 to `pieces`, as the tick draws them.
void drawSpiral(PlotArea &area, double a, int pieces)
{
    area.setPen(clBlack, 2);
    for (int n = 0; n < pieces; ++n) {
        area.moveTo(SpiralPoint(n, a, 280, 288));
        area.lineTo(SpiralPoint(n + 1, a, 280, 288));
    }
}

// What a change of ratio paints again: the calls after the new bitmap.
Calls drawnAgain(RecordingPlot &plot, double ratio)
{
    plot.calls.clear();
    plot.device.deviceRatio = ratio;
    plot.area.followRatio();
    return plot.calls;
}

} // namespace

TEST_CASE("the bitmap is made white at the first drawing call, at the size and ratio then")
{
    for (const char *first : {"pen", "brush", "move", "line", "fill"}) {
        INFO(first);
        RecordingPlot plot;
        plot.device.deviceRatio = 1.25;
        CHECK(plot.area.clientSize().width == 561);
        plot.area.setVisible(true);
        CHECK(!plot.area.hasBitmap());
        const std::string call = first;
        if (call == "pen")
            plot.area.setPen(clBlack, 2);
        else if (call == "brush")
            plot.area.setBrush(clWhite);
        else if (call == "move")
            plot.area.moveTo({1, 1});
        else if (call == "line")
            plot.area.lineTo({0, 0});
        else
            plot.area.fillRect(0, 0, 0, 0);
        CHECK(plot.area.hasBitmap());
        CHECK(plot.calls == Calls{"show", "bitmap 561x577 at 1.25", "fill ffffff 0 0 562 578"});
        // A later size of the control does not change it: the bitmap is never remade for it, and
        // the whole area is what it was made with.
        plot.device.size = {100, 100};
        plot.area.setBrush(clWhite);
        plot.area.fillRect(0, 0, 1000, 1000);
        CHECK(plot.calls.back() == "fill ffffff 0 0 561 577");
    }
}

TEST_CASE("a line: the pen's width held to 1 ... 255, its colour, its ends")
{
    struct Row
    {
        const char *name;
        int width;
        const char *call;
    };
    const std::vector<Row> rows = {
        {"1-pixel pen", 1, "line 1 ffff00 10 20 30 40"},
        {"2-pixel pen", 2, "line 2 ffff00 10 20 30 40"},
        {"no width is one pixel", 0, "line 1 ffff00 10 20 30 40"},
        {"a negative width is one pixel", -3, "line 1 ffff00 10 20 30 40"},
        {"the widest pen", 255, "line 255 ffff00 10 20 30 40"},
        {"wider still is the widest", 100000, "line 255 ffff00 10 20 30 40"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        RecordingPlot plot;
        drawLine(plot.area, clYellow, row.width, {10, 20}, {30, 40});
        CHECK(plot.calls == Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", row.call});
    }
}

TEST_CASE("lines go on from where the last one ended; a zero-length line paints nothing")
{
    RecordingPlot plot;
    drawLine(plot.area, clBlack, 2, {5, 5}, {5, 5});
    plot.area.lineTo({7, 5});
    plot.area.lineTo({7, 5});
    plot.area.lineTo({7, 9});
    plot.area.setPen(clYellow, 1);
    plot.area.moveTo({3, 3});
    plot.area.moveTo({4, 4});
    plot.area.lineTo({4, 4});
    plot.area.lineTo({4, 5});
    CHECK(plot.calls
        == Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", "line 2 000000 5 5 7 5",
            "line 2 000000 7 5 7 9", "line 1 ffff00 4 4 4 5"});
}

TEST_CASE("a line is cut to the part near the bitmap, within the pen's width and a pixel more")
{
    const int bound = OffsetBound;
    struct Row
    {
        const char *name;
        int width;
        PixelPoint from;
        PixelPoint to;
        const char *call; // nullptr: nothing is painted
    };
    const std::vector<Row> rows = {
        {"inside: as it is", 2, {0, 0}, {560, 576}, "line 2 000000 0 0 560 576"},
        {"in the margin: as it is", 2, {-3, 288}, {563, 288}, "line 2 000000 -3 288 563 288"},
        {"far right, thin", 1, {280, 288}, {280 + bound, 288}, "line 1 000000 280 288 563 288"},
        {"far right, wide", 2, {280, 288}, {280 + bound, 288}, "line 2 000000 280 288 564 288"},
        {"from far up", 2, {280, 288 - bound}, {280, 288}, "line 2 000000 280 -3 280 288"},
        {"far diagonal, both ends", 1, {280 - bound, 288 + bound}, {280 + bound, 288 - bound},
            "line 1 000000 -2 570 563 5"},
        {"just outside, beside the bitmap", 2, {600, 0}, {600, 576}, nullptr},
        {"far from it, passing by", 2, {-bound, -bound}, {bound, -bound + 100}, nullptr},
        {"in the margin alone", 1, {-2, -2}, {-2, 580}, "line 1 000000 -2 -2 -2 579"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        RecordingPlot plot;
        drawLine(plot.area, clBlack, row.width, row.from, row.to);
        CHECK(plot.calls
            == (row.call ? Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", row.call}
                         : Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578"}));
    }
}

TEST_CASE("a fill is cut to the bitmap, right and bottom edges exclusive")
{
    struct Row
    {
        const char *name;
        int left, top, right, bottom;
        const char *call;
    };
    const std::vector<Row> rows = {
        {"inside", 3, 4, 10, 12, "fill 000000 3 4 10 12"},
        {"over the edges", -5, -5, 600, 600, "fill 000000 0 0 561 577"},
        {"empty", 3, 4, 3, 12, nullptr},
        {"upside down", 10, 12, 3, 4, nullptr},
        {"beside the bitmap", 561, 0, 600, 577, nullptr},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        RecordingPlot plot;
        plot.area.setBrush(clBlack);
        plot.area.fillRect(row.left, row.top, row.right, row.bottom);
        CHECK(plot.calls
            == (row.call ? Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", row.call}
                         : Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578"}));
    }
}

TEST_CASE("a new ratio paints the picture again since the last fill of the whole area")
{
    RecordingPlot plot;
    drawLine(plot.area, clYellow, 1, {551, 288}, {10, 288});
    plot.area.setBrush(clWhite);
    plot.area.fillRect(0, 0, 561, 577);
    drawLine(plot.area, clBlack, 2, {280, 288}, {282, 288});
    plot.area.setBrush(clBlack);
    plot.area.fillRect(1, 1, 3, 3);
    // A line that paints nothing is not kept either.
    drawLine(plot.area, clBlack, 2, {900, 0}, {900, 100});
    plot.area.lineTo({300, 100});
    const Calls again = {"bitmap 561x577 at 3", "fill ffffff 0 0 562 578",
        "fill ffffff 0 0 561 577", "line 2 000000 280 288 282 288", "fill 000000 1 1 3 3",
        "line 2 000000 564 100 300 100"};
    CHECK(drawnAgain(plot, 3) == again);
    // The same ratio again changes nothing; a ratio that is none is not taken.
    CHECK(drawnAgain(plot, 3).empty());
    CHECK(drawnAgain(plot, 0).empty());
    CHECK(drawnAgain(plot, -1).empty());
    // At one device pixel per plot pixel, the exact picture whole; then the operations again.
    CHECK(drawnAgain(plot, 1) == Calls{"bitmap 561x577 at 1", "picture 0 0 561 577"});
    Calls atTwo = again;
    atTwo[0] = "bitmap 561x577 at 2";
    CHECK(drawnAgain(plot, 2) == atTwo);
    // The pen and its place stay as they were: the next piece carries on.
    plot.calls.clear();
    plot.area.lineTo({302, 100});
    CHECK(plot.calls == Calls{"line 2 000000 300 100 302 100"});
}

TEST_CASE("before the bitmap is made, a new ratio is only the one it will be made at")
{
    RecordingPlot plot;
    CHECK(drawnAgain(plot, 2).empty());
    plot.area.moveTo({0, 0});
    CHECK(plot.calls == Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578"});
}

// 8 megapixels hold the plot at a ratio of 5.08: 2851 x 2933 device pixels.
TEST_CASE("a ratio beyond what the bitmap may hold draws at the highest it holds")
{
    RecordingPlot plot;
    plot.device.deviceRatio = 10;
    plot.area.moveTo({0, 0});
    REQUIRE(plot.calls.size() == 2);
    const double highest = plot.area.bitmapRatio();
    CHECK(highest == doctest::Approx(5.0818).epsilon(1e-4));
    CHECK(std::ceil(561 * highest) * std::ceil(577 * highest) <= MaxBitmapPixels);
    drawLine(plot.area, clBlack, 2, {280, 288}, {282, 288});
    // Still beyond it: nothing is drawn again. Below it: drawn again at the device's ratio.
    CHECK(drawnAgain(plot, 25).empty());
    CHECK(drawnAgain(plot, 3)
        == Calls{
            "bitmap 561x577 at 3", "fill ffffff 0 0 562 578", "line 2 000000 280 288 282 288"});
    CHECK(drawnAgain(plot, 6).size() == 3);
    CHECK(plot.area.bitmapRatio() == highest);
    // A small plot takes a high ratio as it is.
    RecordingPlot small;
    small.device.size = {100, 100};
    small.device.deviceRatio = 10;
    small.area.moveTo({0, 0});
    CHECK(small.calls == Calls{"bitmap 100x100 at 10", "fill ffffff 0 0 101 101"});
}

TEST_CASE("an endless spiral keeps only the pieces near the plot")
{
    RecordingPlot plot;
    const int pieces = 3 * int(KeptDrawing::Limit);
    drawSpiral(plot.area, 20, pieces);
    const std::size_t painted = plot.calls.size() - 1;
    CHECK(painted < 1000);
    const Calls again = drawnAgain(plot, 3);
    REQUIRE(again.size() == painted + 1);
    CHECK(again[0] == "bitmap 561x577 at 3");
}

TEST_CASE("beyond the limit the drawing is dropped and the bitmap rescaled, until a whole fill")
{
    RecordingPlot plot;
    plot.area.setPen(clBlack, 2);
    plot.area.moveTo({100, 100});
    for (std::size_t i = 0; i < KeptDrawing::Limit; ++i)
        plot.area.lineTo(i % 2 ? PixelPoint{100, 100} : PixelPoint{120, 110});
    CHECK(drawnAgain(plot, 3).size() == KeptDrawing::Limit + 2);
    plot.area.lineTo({300, 400});
    // The exact picture needs none of it; another ratio rescales.
    CHECK(drawnAgain(plot, 1) == Calls{"bitmap 561x577 at 1", "picture 0 0 561 577"});
    CHECK(drawnAgain(plot, 2) == Calls{"rescale 561x577 at 2"});
    // A fill of part of the area keeps nothing new; a fill of the whole starts the picture again.
    plot.area.setBrush(clWhite);
    plot.area.fillRect(0, 0, 560, 577);
    CHECK(drawnAgain(plot, 3) == Calls{"rescale 561x577 at 3"});
    plot.area.fillRect(0, 0, 561, 577);
    plot.area.lineTo({10, 10});
    CHECK(drawnAgain(plot, 2)
        == Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", "fill ffffff 0 0 561 577",
            "line 2 000000 300 400 10 10"});
}

TEST_CASE("visibility and repaints pass to the device, and the plot area follows what it set")
{
    RecordingPlot plot;
    CHECK(plot.area.isShown());
    plot.area.setVisible(false);
    CHECK(!plot.area.isShown());
    plot.area.refresh();
    plot.area.setVisible(true);
    CHECK(plot.area.isShown());
    CHECK(plot.calls == Calls{"hide", "refresh", "show"});
    CHECK(!plot.area.hasBitmap());
}

TEST_CASE("the band of a 1-pixel line runs from its start pixel's far edge to its end's near edge")
{
    struct Row
    {
        const char *name;
        PlotPoint from;
        PlotPoint to;
        Segment band;
    };
    const std::vector<Row> rows = {
        {"right", {10, 20}, {15, 20}, {10, 20.5, 15, 20.5}},
        {"left", {15, 20}, {10, 20}, {16, 20.5, 11, 20.5}},
        {"down", {10, 20}, {10, 25}, {10.5, 20, 10.5, 25}},
        {"up", {10, 25}, {10, 20}, {10.5, 26, 10.5, 21}},
        {"diagonal down right", {0, 0}, {4, 4}, {0, 0, 4, 4}},
        {"diagonal up left", {4, 4}, {0, 0}, {5, 5, 1, 1}},
        {"steep", {0, 0}, {2, 4}, {0.25, 0, 2.25, 4}},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        const Segment band = thinLineBand({PlotOperation::Line, 1, clYellow, row.from, row.to});
        CHECK(band.x0 == doctest::Approx(row.band.x0));
        CHECK(band.y0 == doctest::Approx(row.band.y0));
        CHECK(band.x1 == doctest::Approx(row.band.x1));
        CHECK(band.y1 == doctest::Approx(row.band.y1));
    }
}
