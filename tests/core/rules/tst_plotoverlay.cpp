// What shows over the plot: the tip's position read out in Czech, and the polar grid's circles,
// rays and labels.
#include "fixedadvances.h"
#include "numbertext.h"
#include "overlayshapes.h"
#include "plotoverlay.h"

#include <doctest/doctest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double largest = std::numeric_limits<double>::max();

} // namespace

TEST_CASE("the tip's position: its angle in degrees and radians, and r = a·φ with a")
{
    struct Row
    {
        const char *name;
        SpiralState state;
        const char *readout;
    };
    const std::vector<Row> rows = {
        {"800 and 20, complete", {800, 20, 134},
            "φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 px"},
        {"at the centre", {800, 20, 0}, "φ = 0° = 0,00 rad   r = 20 · 0,00 = 0,0 px"},
        {"a negative a", {360, -10, 60}, "φ = 360° = 6,28 rad   r = -10 · 6,28 = -62,8 px"},
        {"a = 0", {60, 0, 10}, "φ = 60° = 1,05 rad   r = 0 · 1,05 = 0,0 px"},
        {"a fraction of a", {800, 0.5, 100}, "φ = 600° = 10,47 rad   r = 0,5 · 10,47 = 5,2 px"},
        {"without end", {inf, 20, 300},
            "φ = 1\u00A0800° = 31,42 rad   r = 20 · 31,42 = 628,3 px   (roste bez konce)"},
        {"the largest a", {800, largest, 1},
            "φ = 6° = 0,10 rad   r = 1,79769313486232E+308 · 0,10 = 1,88253984863075E+307 px"},
        {"a step of a huge angle", {1e300, 20, 1e15},
            "φ = 6E+15° = 104\u00A0719\u00A0755\u00A0119\u00A0659,78 rad   r = 20 · "
            "104\u00A0719\u00A0755\u00A0119\u00A0659,78 = 2,0943951023932E+15 px"},
        {"an infinite a at the centre", {800, inf, 0},
            "φ = 0° = 0,00 rad   r = nekonečno · 0,00 = nedefinováno px"},
        {"an a whose r is beyond a double", {800, 1e308, 35},
            "φ = 210° = 3,67 rad   r = 1E+308 · 3,67 = 3,66519142918809E+308 px"},
        {"a negative one", {800, -1e308, 35},
            "φ = 210° = 3,67 rad   r = -1E+308 · 3,67 = -3,66519142918809E+308 px"},
        {"an infinite a", {800, inf, 35},
            "φ = 210° = 3,67 rad   r = nekonečno · 3,67 = nekonečno px"},
        {"a negative infinite a", {800, -inf, 35},
            "φ = 210° = 3,67 rad   r = -nekonečno · 3,67 = -nekonečno px"},
        {"an infinite angle", {inf, 20, 35},
            "φ = 210° = 3,67 rad   r = 20 · 3,67 = 73,3 px   (roste bez konce)"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(positionReadout(row.state) == row.readout);
    }
}

TEST_CASE("numbers with a fixed number of decimals, as Czech text reads them")
{
    struct Row
    {
        double value;
        int decimals;
        const char *text;
    };
    const std::vector<Row> rows = {
        {14.0324, 2, "14,03"},
        {280.649, 1, "280,6"},
        {-0.04, 1, "0,0"},
        {1200.5, 1, "1\u00A0200,5"},
        {-1234567.891, 2, "-1\u00A0234\u00A0567,89"},
        {0, 2, "0,00"},
        {2e15, 1, "2E+15"},
        {-inf, 1, "-nekonečno"},
    };
    for (const Row &row : rows) {
        INFO(row.value);
        CHECK(czechFixed(row.value, row.decimals) == row.text);
    }
}

TEST_CASE("the polar grid: circles 50 px apart to the farthest corner, rays every 30 degrees")
{
    const PlotOverlay overlay = plotOverlay({800, 20, 50}, {561, 577}, true, false);
    CHECK(overlay.grid);
    CHECK(!overlay.position);
    CHECK(overlay.centre == PlotPoint{280, 288});
    CHECK(overlay.circles == std::vector<float>{50, 100, 150, 200, 250, 300, 350, 400});
    REQUIRE(overlay.rays.size() == 12);
    // At 0, 90, 180 and 270 degrees, y upwards: the middle of each edge.
    CHECK(overlay.rays[0] == PlotPoint{561, 288});
    CHECK(overlay.rays[3] == PlotPoint{280, 0});
    CHECK(overlay.rays[6] == PlotPoint{0, 288});
    CHECK(overlay.rays[9] == PlotPoint{280, 577});
    // At 30 degrees it leaves by the right edge, 280 / sqrt 3 above the centre; at 60 by the top.
    CHECK(overlay.rays[1].x == 561);
    CHECK(overlay.rays[1].y == doctest::Approx(288 - 281 / std::sqrt(3.0)));
    CHECK(overlay.rays[2].y == 0);
    std::vector<std::string> labels;
    for (const OverlayLabel &label : overlay.labels)
        labels.push_back(label.text);
    CHECK(labels
        == std::vector<std::string>{"50 px", "100 px", "150 px", "200 px", "250 px", "300 px",
            "350 px", "400 px", "30°", "60°", "90°", "120°", "150°", "180°", "210°", "240°", "270°",
            "300°", "330°"});
    for (const OverlayLabel &label : overlay.labels) {
        INFO(label.text);
        if (label.text.ends_with("°")) {
            CHECK(label.at.x > 0);
            CHECK(label.at.x < 561);
            CHECK(label.at.y > 0);
            CHECK(label.at.y < 577);
        }
    }
}

TEST_CASE("the tip and its radius over the plot")
{
    const PlotOverlay overlay = plotOverlay({800, 20, 134}, {561, 577}, false, true);
    CHECK(overlay.position);
    CHECK(overlay.tip == PlotPoint{309, 9});
    CHECK(overlay.readout == positionReadout({800, 20, 134}));
    CHECK(overlay.circles.empty());
}

// What every front end paints: the grid's circles, rays and labels under the picture, then the
// tip's radius, its dot and the read-out in its box over it, all round the middle of the centre's
// pixel.
TEST_CASE("the overlay as the shapes a front end paints")
{
    const PlotOverlay overlay = plotOverlay({800, 20, 134}, {561, 577}, true, true);
    FixedAdvances advances;
    const std::vector<OverlayShape> shapes = overlayShapes(overlay, advances);
    const std::size_t grid = overlay.circles.size() + overlay.rays.size() + overlay.labels.size();
    REQUIRE(shapes.size() == grid + 3);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        CHECK(shapes[i].underPicture == (i < grid));
    const OverlayShape &circle = shapes.front();
    CHECK(circle.kind == OverlayShape::Circle);
    CHECK(circle.points == std::vector<PlotPoint>{{280.5f, 288.5f}});
    CHECK(circle.radius == 50);
    const OverlayShape &ray = shapes[overlay.circles.size()];
    CHECK(ray.kind == OverlayShape::Line);
    CHECK(ray.points == std::vector<PlotPoint>{{280.5f, 288.5f}, overlay.rays.front()});
    const OverlayShape &radius = shapes[grid];
    CHECK(radius.kind == OverlayShape::Line);
    CHECK(radius.points == std::vector<PlotPoint>{{280.5f, 288.5f}, {309.5f, 9.5f}});
    CHECK(shapes[grid + 1].kind == OverlayShape::Dot);
    const OverlayShape &readout = shapes.back();
    CHECK(readout.kind == OverlayShape::Text);
    CHECK(readout.text == overlay.readout);
    CHECK(readout.boxed);
    CHECK(readout.points == std::vector<PlotPoint>{{6, 6}});
    CHECK(overlayShapes(plotOverlay({800, 20, 134}, {561, 577}, false, false), advances).empty());
}
