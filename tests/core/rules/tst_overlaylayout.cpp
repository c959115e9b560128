// Where the overlay's texts go: no text over another, none outside the plot where it has a box, the
// grid's labels moved in along their rays or left out where a box is, the mark's read-out beside
// it, the legend in the bottom right corner with each kept spiral's look.
#include "fixedadvances.h"
#include "overlayshapes.h"
#include "plotoverlay.h"

#include <doctest/doctest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const PixelSize plot{561, 577};

std::shared_ptr<const std::vector<KeptSpiral>> fourKept()
{
    std::vector<KeptSpiral> kept;
    for (int i = 0; i < KeptSpiralLimit; ++i)
        kept.push_back({{{{280, 288}, {300, 300}, {320, 280}}},
            "a = " + std::to_string(10 * (i + 1)) + ", φ = 800°", (i + 2) % KeptSpiralLimit});
    return std::make_shared<const std::vector<KeptSpiral>>(std::move(kept));
}

// Everything at once over the spiral of `state`, as the plot shows at `scale`: the grid, the tip,
// four kept spirals, the mark at n pieces and the spacing through it.
PlotOverlay everything(const SpiralState &state, double n, double scale = 1)
{
    PlotOverlay overlay = plotOverlay(state, plot, true, true, {false, scale});
    overlay.kept = fourKept();
    overlay.mark = plotMark(state, n, plot);
    overlay.spacing = turnSpacing(state, n, plot);
    return overlay;
}

std::vector<TextBox> boxesOf(const std::vector<OverlayShape> &shapes)
{
    std::vector<TextBox> boxes;
    for (const OverlayShape &shape : shapes) {
        if (shape.kind == OverlayShape::Text)
            boxes.push_back(textBox(shape));
        // The legend's texts lie in its box, over which nothing else lies.
        if (shape.kind == OverlayShape::Box)
            boxes.push_back(
                {shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y});
    }
    return boxes;
}

bool inside(const TextBox &box)
{
    return box.left >= 0 && box.top >= 0 && box.right <= plot.width && box.bottom <= plot.height;
}

} // namespace

// The mark at each vertex of 800 and 20 and of 720 and -20 in turn, near the read-out at the tip,
// and wherever the spiral runs under the grid's labels: each text keeps clear of every other, only
// the legend's own lie in the legend's box. As designed, and on a phone upright, where the texts
// are larger in the plot's pixels and the read-out's lines are outside it.
TEST_CASE("no label lies under the read-out, the legend or the mark")
{
    FixedAdvances advances;
    for (const double scale : {1.0, 388.0 / 561})
        for (const SpiralState state : {SpiralState{800, 20, 134}, SpiralState{720, -20, 120}}) {
            for (double n = 0; n <= state.step; ++n) {
                INFO(scale, ": ", state.a, " at ", n);
                const std::vector<OverlayShape> shapes
                    = overlayShapes(everything(state, n, scale), advances);
                std::vector<TextBox> boxes;
                for (const OverlayShape &shape : shapes) {
                    if (shape.kind != OverlayShape::Text && shape.kind != OverlayShape::Box)
                        continue;
                    if (shape.text.find("φ = 800°") != std::string::npos
                        && shape.text.starts_with("a"))
                        continue;
                    boxes.push_back(boxesOf({shape}).front());
                    if (shape.boxed)
                        CHECK(inside(boxes.back()));
                }
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                        INFO(i, " and ", j);
                        CHECK(!boxes[i].overlaps(boxes[j]));
                    }
            }
        }
}

// At 90 and 120 degrees the grid's labels meet the read-out over the top left corner: they move in
// along their rays, just below it, and none is left out.
TEST_CASE("the labels under the read-out move in along their rays")
{
    FixedAdvances advances;
    const PlotOverlay overlay = plotOverlay({800, 20, 134}, plot, true, true);
    const std::vector<OverlayShape> shapes = overlayShapes(overlay, advances);
    std::vector<OverlayShape> labels;
    for (const OverlayShape &shape : shapes) {
        if (shape.kind == OverlayShape::Text && shape.underPicture)
            labels.push_back(shape);
    }
    REQUIRE(labels.size() == overlay.labels.size());
    const TextBox readout = textBox(shapes.back());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const OverlayLabel &label = overlay.labels[i];
        INFO(label.text);
        CHECK(labels[i].text == label.text);
        const bool moved = label.text == "90°" || label.text == "120°";
        CHECK((labels[i].points.front() == label.at) == !moved);
        if (moved) {
            CHECK(textBox(labels[i]).top >= readout.bottom);
            CHECK(textBox(labels[i]).top < readout.bottom + 4);
        }
    }
}

TEST_CASE("the legend: in the bottom right corner, each kept spiral's look and entry")
{
    FixedAdvances advances;
    PlotOverlay overlay = plotOverlay({800, 20, 134}, plot, false, false);
    overlay.kept = fourKept();
    const std::vector<OverlayShape> shapes = overlayShapes(overlay, advances);
    std::vector<const OverlayShape *> kept, box, samples, entries;
    for (const OverlayShape &shape : shapes) {
        if (shape.kind == OverlayShape::Line && shape.underPicture)
            kept.push_back(&shape);
        else if (shape.kind == OverlayShape::Box)
            box.push_back(&shape);
        else if (shape.kind == OverlayShape::Line)
            samples.push_back(&shape);
        else if (shape.kind == OverlayShape::Text)
            entries.push_back(&shape);
    }
    REQUIRE(kept.size() == 4);
    REQUIRE(box.size() == 1);
    REQUIRE(samples.size() == 4);
    REQUIRE(entries.size() == 4);
    CHECK(box[0]->points.back() == PlotPoint{555, 571});
    for (int i = 0; i < 4; ++i) {
        const KeptSpiral &spiral = (*overlay.kept)[std::size_t(i)];
        const KeptLook &look = KeptLooks[spiral.look];
        INFO(spiral.legend);
        // Under the picture, as the grid: the spiral drawn now lies over every kept one.
        CHECK(kept[i]->points == spiral.lines.front());
        CHECK(kept[i]->colour == look.colour);
        CHECK(kept[i]->dashes == dashesOf(look));
        CHECK(kept[i]->width == 2);
        CHECK(samples[i]->colour == look.colour);
        CHECK(samples[i]->dashes == dashesOf(look));
        CHECK(entries[i]->text == spiral.legend);
        // One under the other, in the order they were kept.
        CHECK(entries[i]->points.front().y == samples[i]->points.front().y);
        if (i > 0)
            CHECK(entries[i]->points.front().y > entries[i - 1]->points.front().y);
        CHECK(textBox(*entries[i]).right <= box[0]->points.back().x);
    }
}

// Four looks, told apart by colour and, in greyscale, by their lines: solid, dashed, dotted and
// dash-dot.
TEST_CASE("the kept spirals' looks differ in colour and in line")
{
    for (int i = 0; i < KeptSpiralLimit; ++i)
        for (int j = i + 1; j < KeptSpiralLimit; ++j) {
            CHECK(KeptLooks[i].colour != KeptLooks[j].colour);
            CHECK(dashesOf(KeptLooks[i]) != dashesOf(KeptLooks[j]));
        }
    CHECK(dashesOf(KeptLooks[0]).empty());
    CHECK(dashesOf(KeptLooks[3]).size() == 4);
}
