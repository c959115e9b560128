// The exact picture's pixel rules: a thin line's start pixel in and end pixel out, a wide line's
// round ends, a fill's edges, lines from far beyond the picture, and the rectangle each call
// reports as changed.
#include "exactpicture.h"
#include "plotarea.h"
#include "recordingplot.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

// The pixels of a colour, as "x,y" in rows: what a test names in full.
std::vector<std::string> pixelsOf(const ExactPicture &picture, ExactPicture::Index index)
{
    std::vector<std::string> found;
    for (int y = 0; y < picture.size().height; ++y)
        for (int x = 0; x < picture.size().width; ++x)
            if (picture.pixel(x, y) == index)
                found.push_back(std::to_string(x) + "," + std::to_string(y));
    return found;
}

// The smallest rectangle round the pixels that are not white.
PixelRect paintedArea(const ExactPicture &picture)
{
    PixelRect area;
    for (int y = 0; y < picture.size().height; ++y)
        for (int x = 0; x < picture.size().width; ++x)
            if (picture.pixel(x, y) != ExactPicture::White)
                area |= PixelRect{x, y, x + 1, y + 1};
    return area;
}

bool samePixels(const ExactPicture &a, const ExactPicture &b)
{
    return a.pixels() == b.pixels();
}

} // namespace

TEST_CASE("a thin line paints its start pixel and never its end pixel, whichever way it runs")
{
    const PixelPoint deltas[] = {{7, 3}, {3, 7}, {-3, 7}, {-7, 3}, {-7, -3}, {-3, -7}, {3, -7},
        {7, -3}, {5, 0}, {0, 5}, {-5, 0}, {0, -5}, {4, 4}, {-4, 4}, {4, -4}, {-4, -4}, {1, 0}};
    for (const PixelPoint d : deltas) {
        INFO(d.x, ", ", d.y);
        ExactPicture picture({21, 21});
        const PixelPoint to{10 + d.x, 10 + d.y};
        picture.line({10, 10}, to, 1, clBlack);
        CHECK(picture.pixel(10, 10) == ExactPicture::Black);
        CHECK(picture.pixel(to.x, to.y) == ExactPicture::White);
        // One pixel for each step along the longer axis.
        CHECK(pixelsOf(picture, ExactPicture::Black).size()
            == std::size_t(std::max(std::abs(d.x), std::abs(d.y))));
    }
}

TEST_CASE("a thin line's pixels: one per column or row, at the desktop's positions")
{
    ExactPicture picture({12, 6});
    picture.line({1, 1}, {11, 4}, 1, clBlack);
    // Leaning down: the row at each column's middle.
    CHECK(pixelsOf(picture, ExactPicture::Black)
        == std::vector<std::string>{
            "1,1", "2,1", "3,1", "4,2", "5,2", "6,2", "7,2", "8,3", "9,3", "10,3"});
    ExactPicture back({12, 6});
    back.line({11, 4}, {1, 1}, 1, clBlack);
    // The same walk from the top end; the start pixel in, the end pixel out.
    CHECK(pixelsOf(back, ExactPicture::Black)
        == std::vector<std::string>{
            "2,1", "3,1", "4,2", "5,2", "6,2", "7,2", "8,3", "9,3", "10,3", "11,4"});
    ExactPicture up({12, 6});
    up.line({1, 4}, {11, 1}, 1, clBlack);
    // Leaning up: the row at each column's left edge.
    CHECK(pixelsOf(up, ExactPicture::Black)
        == std::vector<std::string>{
            "8,1", "9,1", "10,1", "5,2", "6,2", "7,2", "2,3", "3,3", "4,3", "1,4"});
}

TEST_CASE("a wide pen has round ends that cover both end points")
{
    ExactPicture picture({30, 20});
    picture.line({10, 10}, {20, 10}, 2, clBlack);
    // Two rows about the line, from a pixel before the start to the end's own column.
    CHECK(paintedArea(picture) == PixelRect{9, 9, 21, 11});
    CHECK(pixelsOf(picture, ExactPicture::Black).size() == 24);

    // A diagonal: the four pixels round each end point, and the pixels along it.
    ExactPicture diagonal({30, 20});
    diagonal.line({5, 5}, {8, 8}, 2, clBlack);
    for (const PixelPoint end : {PixelPoint{5, 5}, PixelPoint{8, 8}})
        for (int y = end.y - 1; y <= end.y; ++y)
            for (int x = end.x - 1; x <= end.x; ++x)
                CHECK(diagonal.pixel(x, y) == ExactPicture::Black);
    CHECK(diagonal.pixel(3, 3) == ExactPicture::White);
    CHECK(diagonal.pixel(9, 9) == ExactPicture::White);

    // One pixel long: the pen's ends make a 3 x 2 block.
    ExactPicture dot({10, 10});
    dot.line({4, 4}, {5, 4}, 2, clBlack);
    CHECK(paintedArea(dot) == PixelRect{3, 3, 6, 5});
    CHECK(pixelsOf(dot, ExactPicture::Black).size() == 6);
}

TEST_CASE("a line between the same points paints nothing")
{
    ExactPicture picture({10, 10});
    CHECK(picture.line({4, 4}, {4, 4}, 1, clBlack).empty());
    CHECK(picture.line({4, 4}, {4, 4}, 2, clBlack).empty());
    CHECK(pixelsOf(picture, ExactPicture::White).size() == 100);
}

TEST_CASE("a fill leaves its right and bottom edges and is cut to the picture")
{
    ExactPicture picture({20, 20});
    CHECK(picture.fill(3, 4, 10, 12, clYellow) == PixelRect{3, 4, 10, 12});
    CHECK(pixelsOf(picture, ExactPicture::Yellow).size() == 7 * 8);
    CHECK(picture.pixel(9, 11) == ExactPicture::Yellow);
    CHECK(picture.pixel(10, 11) == ExactPicture::White);
    CHECK(picture.pixel(9, 12) == ExactPicture::White);

    CHECK(picture.fill(-5, 15, 3, 40, clBlack) == PixelRect{0, 15, 3, 20});
    CHECK(picture.fill(30, 0, 40, 5, clBlack).empty());
    CHECK(picture.fill(5, 5, 5, 9, clBlack).empty());
    CHECK(picture.fill(0, 0, 20, 20, clWhite) == PixelRect{0, 4, 10, 20});
    CHECK(pixelsOf(picture, ExactPicture::White).size() == 400);
}

TEST_CASE("a line from far beyond the picture draws the part over it, as a near one would")
{
    const int far = OffsetBound;
    SUBCASE("through the middle, both ends far")
    {
        ExactPicture across({561, 577});
        across.line({280 - far, 288}, {280 + far, 288}, 1, clBlack);
        CHECK(paintedArea(across) == PixelRect{0, 288, 561, 289});
        CHECK(pixelsOf(across, ExactPicture::Black).size() == 561);

        ExactPicture down({561, 577});
        down.line({280, 288 + far}, {280, 288 - far}, 2, clBlack);
        CHECK(paintedArea(down) == PixelRect{279, 0, 281, 577});

        ExactPicture diagonal({561, 577});
        diagonal.line({-far, -far}, {far, far}, 1, clBlack);
        CHECK(pixelsOf(diagonal, ExactPicture::Black).size() == 561);
        CHECK(diagonal.pixel(0, 0) == ExactPicture::Black);
        CHECK(diagonal.pixel(560, 560) == ExactPicture::Black);
    }
    SUBCASE("from the middle, in every direction, to a far end and to one just beyond the edge")
    {
        // The same slope from the same start gives the same walk, however far the end.
        const PixelPoint directions[] = {{3, 1}, {1, 3}, {-1, 3}, {-3, 1}, {7, 5}, {-5, 7}, {1, 0},
            {0, 1}, {-1, 0}, {1, 1}, {-1, 1}, {29, 11}};
        for (const PixelPoint d : directions) {
            for (int width : {1, 2}) {
                INFO(d.x, ", ", d.y, " width ", width);
                const int nearSteps = 600;
                const int farSteps = far / 30;
                ExactPicture nearEnd({561, 577});
                nearEnd.line(
                    {280, 288}, {280 + d.x * nearSteps, 288 + d.y * nearSteps}, width, clBlack);
                ExactPicture farEnd({561, 577});
                farEnd.line(
                    {280, 288}, {280 + d.x * farSteps, 288 + d.y * farSteps}, width, clBlack);
                CHECK(samePixels(nearEnd, farEnd));
                CHECK(!paintedArea(farEnd).empty());
            }
        }
    }
    SUBCASE("a line that passes beside the picture paints nothing")
    {
        ExactPicture picture({561, 577});
        CHECK(picture.line({-far, -10}, {far, -10}, 2, clBlack).empty());
        CHECK(picture.line({-far, far}, {-10, -far}, 1, clBlack).empty());
        CHECK(picture.line({600, -far}, {far, 300}, 2, clBlack).empty());
        CHECK(paintedArea(picture).empty());
    }
}

TEST_CASE("each call reports the rectangle of the pixels it changed")
{
    ExactPicture picture({40, 30});
    CHECK(picture.line({2, 3}, {9, 3}, 1, clBlack) == PixelRect{2, 3, 9, 4});
    // Drawn again in the same colour it changes nothing; in another colour, the same pixels.
    CHECK(picture.line({2, 3}, {9, 3}, 1, clBlack).empty());
    CHECK(picture.line({2, 3}, {9, 3}, 1, clYellow) == PixelRect{2, 3, 9, 4});
    // Over pixels already black, only those it turned black.
    picture.fill(10, 10, 20, 20, clBlack);
    CHECK(picture.line({12, 12}, {25, 12}, 1, clBlack) == PixelRect{20, 12, 25, 13});
    CHECK(picture.line({15, 15}, {18, 15}, 2, clBlack).empty());
    CHECK(picture.line({18, 19}, {22, 19}, 2, clBlack) == PixelRect{20, 18, 23, 20});
}

TEST_CASE("the plot area draws the rules' own points into its picture, before cutting them")
{
    SilentDevice device;
    PlotArea area(device);
    area.setPen(clYellow, 1);
    area.moveTo({551, 288});
    area.lineTo({10, 288});
    // The new bitmap shows the whole picture, then the line what it changed.
    CHECK(device.takeChanged() == PixelRect{0, 0, 561, 577});
    area.lineTo({10, 300});
    CHECK(device.takeChanged() == PixelRect{10, 288, 11, 300});
    // A far end reaches the picture as it is: the same pixels as a line drawn straight into it.
    area.setPen(clBlack, 2);
    area.moveTo({280, 100});
    area.lineTo({280 + 3 * (OffsetBound / 4), 100 + OffsetBound / 4});
    ExactPicture direct({561, 577});
    direct.line({551, 288}, {10, 288}, 1, clYellow);
    direct.line({10, 288}, {10, 300}, 1, clYellow);
    direct.line({280, 100}, {280 + 3 * (OffsetBound / 4), 100 + OffsetBound / 4}, 2, clBlack);
    CHECK(samePixels(area.picture(), direct));
    device.takeChanged();
    // A pen held to the widths the plot area draws; a line of no length draws nothing.
    area.setPen(clBlack, 0);
    area.moveTo({5, 5});
    area.lineTo({9, 5});
    area.lineTo({9, 5});
    CHECK(device.takeChanged() == PixelRect{5, 5, 9, 6});
    area.setBrush(clWhite);
    area.fillRect(0, 0, 561, 577);
    CHECK(paintedArea(area.picture()).empty());
    // Nothing it did not change: a fill over white is not handed on.
    device.takeChanged();
    area.fillRect(3, 3, 9, 9);
    CHECK(device.takeChanged().empty());
}

// The device shows the picture itself at one device pixel per plot pixel, and the operations at
// any other ratio; a ratio of one again shows the picture whole.
TEST_CASE("the exact picture at one device pixel per plot pixel, the operations at others")
{
    RecordingPlot plot;
    plot.device.deviceRatio = 1;
    plot.area.setPen(clYellow, 1);
    plot.area.moveTo({551, 288});
    plot.area.lineTo({10, 288});
    CHECK(plot.calls
        == std::vector<std::string>{
            "bitmap 561x577 at 1", "picture 0 0 561 577", "picture 11 288 552 289"});
    plot.calls.clear();
    plot.device.deviceRatio = 2;
    plot.area.followRatio();
    plot.area.lineTo({10, 300});
    CHECK(plot.calls
        == std::vector<std::string>{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578",
            "line 1 ffff00 551 288 10 288", "line 1 ffff00 10 288 10 300"});
    plot.calls.clear();
    plot.device.deviceRatio = 1;
    plot.area.followRatio();
    CHECK(plot.calls == std::vector<std::string>{"bitmap 561x577 at 1", "picture 0 0 561 577"});
}
