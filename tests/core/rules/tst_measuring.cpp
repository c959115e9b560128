// Values read off the spiral: the vertex nearest to where the user points, what the mark reads, and
// the spacing of the turns along a ray, with where the ray crosses the spiral for each sign of a.
#include "plotmark.h"
#include "plotoverlay.h"
#include "splitmix.h"
#include "turnspacing.h"

#include <doctest/doctest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

const PixelPoint centre{280, 288};
const PixelSize plot{561, 577};

// Every vertex looked at: the nearest, of two as near the later.
double nearestByEveryVertex(const SpiralState &state, PlotPoint at)
{
    double best = 0;
    double bestSquare = std::numeric_limits<double>::infinity();
    for (double n = 0; n <= state.step; ++n) {
        const PixelPoint v = SpiralPoint(n, state.a, centre.x, centre.y);
        const double dx = double(v.x) - at.x;
        const double dy = double(v.y) - at.y;
        const double d = dx * dx + dy * dy;
        if (d <= bestSquare) {
            bestSquare = d;
            best = n;
        }
    }
    return best;
}

// The distance of a point from the ray from the centre to `end`.
double offRay(PlotPoint p, PlotPoint end)
{
    const double ux = end.x - centre.x;
    const double uy = end.y - centre.y;
    return std::abs((p.x - centre.x) * uy - (p.y - centre.y) * ux) / std::hypot(ux, uy);
}

} // namespace

TEST_CASE("the mark at 270 degrees on 800 and 20 reads 4,71 rad and 94,2 px")
{
    const SpiralState state{800, 20, 134};
    const PixelPoint vertex = SpiralPoint(45, 20, centre.x, centre.y);
    CHECK(nearestVertex(state, centre, {vertex.x + 1.5f, vertex.y - 1.0f}) == 45);
    const OverlayMark mark = plotMark(state, 45, plot);
    CHECK(mark.at == PlotPoint{float(vertex.x), float(vertex.y)});
    CHECK(mark.readout == "φ = 270° = 4,71 rad   r = 20 · 4,71 = 94,2 px");
}

// The search goes out both ways from the turn at the point's radius: it finds what a look at every
// vertex finds, wherever the point is, for coefficients large and small, negative, and spirals
// still drawn.
TEST_CASE("the nearest vertex is the one a look at every vertex finds")
{
    const SpiralState spirals[] = {{800, 20, 134}, {800, 20, 17}, {720, -20, 120}, {800, 0.5, 134},
        {1e9, 0.05, 2000}, {800, 150, 134}, {60, 3.7, 10}, {800, 20, 1}};
    SplitMix r{2701};
    for (const SpiralState &state : spirals) {
        INFO(state.a, " ", state.step);
        for (int i = 0; i < 300; ++i) {
            const PlotPoint at{float(r.below(5610)) / 10, float(r.below(5770)) / 10};
            INFO(at.x, " ", at.y);
            CHECK(nearestVertex(state, centre, at) == nearestByEveryVertex(state, at));
        }
    }
}

TEST_CASE("where every vertex is the centre the tip is marked; an infinite a marks the centre")
{
    CHECK(nearestVertex({800, 0, 134}, centre, {10, 10}) == 134);
    CHECK(nearestVertex({800, 1e-3, 134}, centre, {400, 10}) == 134);
    const double inf = std::numeric_limits<double>::infinity();
    CHECK(nearestVertex({800, inf, 134}, centre, {400, 10}) == 0);
    CHECK(nearestVertex({800, 1e300, 134}, centre, {400, 10}) == 0);
}

// The ray through the tip of 800 and 20, at 84 degrees, crosses the spiral drawn at 84, 444 and
// 804 degrees, 2π · 20 apart; through the mark at 270 degrees at 270 and 630.
TEST_CASE("the spacing for a = 20 is 125,7 px at every crossing")
{
    struct Row
    {
        double n;
        std::vector<double> pieces;
    };
    for (const Row &row : {Row{134, {14, 74, 134}}, Row{45, {45, 105}}, Row{60, {60, 120}}}) {
        INFO(row.n);
        const TurnSpacing spacing = turnSpacing({800, 20, 134}, row.n, plot);
        CHECK(spacing.lines == std::vector<std::string>{"vzdálenost závitů 2π · 20 = 125,7 px"});
        REQUIRE(spacing.ray);
        REQUIRE(spacing.crossings.size() == row.pieces.size());
        for (std::size_t i = 0; i < row.pieces.size(); ++i) {
            const PlotPoint c = spacing.crossings[i];
            const PixelPoint drawn = SpiralPoint(row.pieces[i], 20, centre.x, centre.y);
            CHECK(std::hypot(c.x - centre.x, c.y - centre.y)
                == doctest::Approx(tipRadius(row.pieces[i], 20).toDouble()).epsilon(1e-6));
            // On the ray, and within a pixel of the vertex drawn there.
            CHECK(offRay(c, spacing.end) < 1e-3);
            CHECK(std::abs(c.x - drawn.x) < 1);
            CHECK(std::abs(c.y - drawn.y) < 1);
        }
        CHECK(spacing.distances == std::vector<std::string>(row.pieces.size() - 1, "125,7 px"));
        for (std::size_t i = 0; i + 1 < row.pieces.size(); ++i) {
            const PlotPoint a = spacing.crossings[i];
            const PlotPoint b = spacing.crossings[i + 1];
            CHECK(std::hypot(b.x - a.x, b.y - a.y)
                == doctest::Approx(40 * std::numbers::pi).epsilon(1e-6));
            CHECK(spacing.middles[i] == PlotPoint{(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
    }
}

// For a negative a the point of angle φ lies in the direction φ + 180°: the ray through the tip of
// 800 and -20 points to 264 degrees and crosses the spiral where φ is 84, 444 and 804 degrees.
TEST_CASE("for a negative a the ray crosses the spiral at the angles opposite it")
{
    const TurnSpacing spacing = turnSpacing({800, -20, 134}, 134, plot);
    CHECK(spacing.lines
        == std::vector<std::string>{"vzdálenost závitů 2π · |-20| = 125,7 px",
            "a < 0: bod s úhlem φ leží ve směru φ + 180°,",
            "a tak paprsek 264° protíná spirálu u φ = 84°, 444°, 804°"});
    REQUIRE(spacing.crossings.size() == 3);
    const double pieces[] = {14, 74, 134};
    for (int i = 0; i < 3; ++i) {
        const PixelPoint drawn = SpiralPoint(pieces[i], -20, centre.x, centre.y);
        CHECK(std::abs(spacing.crossings[i].x - drawn.x) < 1);
        CHECK(std::abs(spacing.crossings[i].y - drawn.y) < 1);
    }
    // Below and a little left of the centre, at 264 degrees.
    CHECK(spacing.end.y == 577);
    CHECK(spacing.end.x < 280);
    CHECK(spacing.distances == std::vector<std::string>(2, "125,7 px"));
    // More crossings than it names go on with "…"; a mark at the centre before a whole turn is
    // drawn meets none yet.
    CHECK(turnSpacing({1e9, -20, 400}, 400, plot).lines.back()
        == "a tak paprsek 60° protíná spirálu u φ = 240°, 600°, 960°, …");
    CHECK(turnSpacing({300, -20, 50}, 0, plot).lines.back()
        == "a tak paprsek 180° spirálu zatím neprotíná");
}

TEST_CASE("a = 0 has no turns; turns closer than a few pixels are not marked one by one")
{
    const TurnSpacing none = turnSpacing({800, 0, 134}, 134, plot);
    CHECK(!none.ray);
    CHECK(none.crossings.empty());
    CHECK(
        none.lines == std::vector<std::string>{"a = 0: spirála nemá závity, celá leží ve středu"});
    const TurnSpacing close = turnSpacing({1e9, 0.5, 5000}, 5000, plot);
    CHECK(close.ray);
    CHECK(close.crossings.empty());
    CHECK(close.lines == std::vector<std::string>{"vzdálenost závitů 2π · 0,5 = 3,1 px"});
    // An endless spiral's crossings stop at the plot's edge.
    const TurnSpacing endless = turnSpacing({1e9, 20, 100000}, 100000, plot);
    CHECK(endless.crossings.size() == 2);
    CHECK(endless.distances == std::vector<std::string>{"125,7 px"});
}
