// What shows over the plot: the tip's position read out in Czech, and the polar grid's circles,
// rays and labels.
#include "fixedadvances.h"
#include "numbertext.h"
#include "overlayshapes.h"
#include "plotoverlay.h"
#include "turnspacing.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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
    // The circles beyond 250 px meet the ray of 0 degrees outside the plot: no label there.
    CHECK(labels
        == std::vector<std::string>{"50 px", "100 px", "150 px", "200 px", "250 px", "0°", "30°",
            "60°", "90°", "120°", "150°", "180°", "210°", "240°", "270°", "300°", "330°"});
    for (const OverlayLabel &label : overlay.labels) {
        INFO(label.text);
        if (label.text.ends_with("°")) {
            CHECK(label.at.x > 0);
            CHECK(label.at.x < 561);
            CHECK(label.at.y > 0);
            CHECK(label.at.y < 577);
        }
    }
    // The 0° label at the right edge, below the ray, where the circles' labels are above it.
    const OverlayLabel &zero = overlay.labels[5];
    CHECK(zero.at.x > 500);
    CHECK(zero.at.y > 288);
    CHECK(overlay.labels[4].at.y < 288);
}

TEST_CASE("the rays labelled in radians, as fractions of π in their lowest terms")
{
    const PlotOverlay degrees = plotOverlay({800, 20, 50}, {561, 577}, true, false);
    const PlotOverlay radians = plotOverlay({800, 20, 50}, {561, 577}, true, false, {true, 1});
    REQUIRE(radians.labels.size() == 17);
    std::vector<std::string> labels;
    for (std::size_t i = 5; i < radians.labels.size(); ++i) {
        labels.push_back(radians.labels[i].text);
        // In the same places as the degrees.
        CHECK(radians.labels[i].at == degrees.labels[i].at);
    }
    CHECK(labels
        == std::vector<std::string>{"0", "π/6", "π/3", "π/2", "2π/3", "5π/6", "π", "7π/6", "4π/3",
            "3π/2", "5π/3", "11π/6"});
    CHECK(radians.labels[0].text == "50 px");
    CHECK(radians.rays == degrees.rays);
    // The read-out keeps both units.
    CHECK(plotOverlay({800, 20, 134}, {561, 577}, false, true, {true, 1}).readout
        == positionReadout({800, 20, 134}));
}

// The plot at 388 CSS pixels, as on a phone upright, is 0.69 of a pixel a plot pixel: its texts are
// drawn larger in the plot's pixels, so that they show at 12 px, the legend's, the mark's and the
// spacing's too; the read-out and the spacing's lines go outside.
TEST_CASE("texts over a plot shown small are drawn larger, and the read-out goes outside it")
{
    struct Case
    {
        const char *name;
        double scale;
        double gridLabel;
        std::size_t radiusLabels;
        bool readoutOutside;
    };
    const std::vector<Case> cases = {
        {"as designed", 1, 12, 5, false},
        {"a projector's view", 1.83, 12, 5, false},
        {"a phone upright", 388.0 / 561, 12 * 561 / 388.0, 2, true},
        {"a phone's view sideways", 382.4 / 561, 12 * 561 / 382.4, 2, true},
        {"smaller still", 0.3, 40, 1, true},
    };
    FixedAdvances advances;
    const SpiralState state{800, 20, 134};
    for (const Case &c : cases) {
        INFO(std::string(c.name));
        PlotOverlay overlay = plotOverlay(state, {561, 577}, true, true, {false, c.scale});
        overlay.kept = std::make_shared<const std::vector<KeptSpiral>>(
            std::vector<KeptSpiral>{{{{{280, 288}, {300, 300}}}, "a = 10, φ = 800°", 0}});
        overlay.mark = plotMark(state, 45, {561, 577});
        overlay.spacing = turnSpacing(state, 45, {561, 577});
        CHECK(overlay.readout == positionReadout(state));
        std::size_t radiusLabels = 0;
        for (const OverlayLabel &label : overlay.labels)
            radiusLabels += label.text.ends_with(" px");
        CHECK(radiusLabels == c.radiusLabels);
        const std::vector<OverlayShape> shapes = overlayShapes(overlay, advances);
        std::vector<std::string> texts;
        for (const OverlayShape &shape : shapes) {
            if (shape.kind == OverlayShape::Text) {
                INFO(shape.text);
                texts.push_back(shape.text);
                CHECK(shape.textSize * c.scale >= 12 - 1e-4);
                if (shape.underPicture)
                    CHECK(shape.textSize == doctest::Approx(c.gridLabel));
                // Measured at the size it shows at.
                CHECK(shape.advance == doctest::Approx(advances(shape.text, shape.textSize)));
                // Its box grows with it.
                if (shape.boxed)
                    CHECK(shape.boxPadding / shape.textSize
                        == doctest::Approx(ReadoutMargin / ReadoutTextSize));
            }
            if (shape.kind == OverlayShape::Dot)
                CHECK(shape.radius * c.scale >= CrossingDotRadius - 1e-4);
        }
        const auto shows = [&](const std::string &text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        CHECK(shows(overlay.kept->front().legend));
        CHECK(shows(overlay.mark->readout));
        // Smaller still, the distance, 40 px high, finds no clear place beside its ray.
        CHECK(shows(overlay.spacing->distances.front()) == (c.scale > 0.5));
        // The read-out and the spacing's line show over the plot, or outside it, and not both.
        const std::string outside = outsideReadout(overlay);
        CHECK(shows(overlay.readout) == !c.readoutOutside);
        CHECK(shows(overlay.spacing->lines.front()) == !c.readoutOutside);
        CHECK(outside
            == (c.readoutOutside ? overlay.readout + "\n" + overlay.spacing->lines.front() : ""));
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
