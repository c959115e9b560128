// The spiral's tip and the tick's decision: exact pixels, the bound on huge offsets, the mirror
// of a negative coefficient, and the strict comparison fi / 6 > step.
#include "spiral.h"

#include <doctest/doctest.h>

#include <initializer_list>
#include <limits>

namespace {

// The centre of the 561 x 577 plot area.
constexpr int cx = 280;
constexpr int cy = 288;
const double inf = std::numeric_limits<double>::infinity();

struct PointRow
{
    const char *name;
    double n;
    double a;
    PixelPoint point;
};

const PointRow pointRows[] = {
    {"step 0 is the centre", 0, 20, {cx, cy}},
    {"6 degrees", 1, 20, {cx + 2, cy}},
    {"90 degrees: cosine of the rounded angle cut to 0", 15, 20, {cx, cy - 31}},
    {"180 degrees: -62.8 is cut to -62", 30, 20, {cx - 62, cy}},
    {"804 degrees: the tip of an 800 degree spiral", 134, 20, {309, 9}},
    {"zero coefficient stays at the centre", 77, 0, {cx, cy}},
    {"offset of about 1e9 is held at the bound", 1, 1e11, {cx + OffsetBound, cy - OffsetBound}},
    {"1e300 held at the bound", 30, 1e300, {cx - OffsetBound, cy + OffsetBound}},
    {"-1e300 held at the bound", 1, -1e300, {cx - OffsetBound, cy + OffsetBound}},
    {"infinite coefficient at step 0 is the centre", 0, inf, {cx, cy}},
    {"infinite coefficient", 1, inf, {cx + OffsetBound, cy - OffsetBound}},
    {"negative infinite coefficient", 30, -inf, {cx + OffsetBound, cy - OffsetBound}},
};

} // namespace

TEST_CASE("SpiralPoint: exact pixels")
{
    for (const PointRow &row : pointRows) {
        INFO("row: " << row.name);
        const PixelPoint p = SpiralPoint(row.n, row.a, cx, cy);
        CHECK(p.x == row.point.x);
        CHECK(p.y == row.point.y);
    }
}

// Truncation towards zero is symmetric, so -a puts every point exactly opposite the centre.
TEST_CASE("SpiralPoint: a negative coefficient mirrors through the centre")
{
    for (double a : {20.0, 3.7, 150.0}) {
        for (int n = 1; n <= 200; ++n) {
            INFO("a = " << a << ", n = " << n);
            const PixelPoint p = SpiralPoint(n, a, cx, cy);
            const PixelPoint m = SpiralPoint(n, -a, cx, cy);
            REQUIRE(m.x - cx == cx - p.x);
            REQUIRE(m.y - cy == cy - p.y);
        }
    }
}

namespace {

struct StepRow
{
    const char *name;
    double fi;
    double step;
    bool advances;
};

const StepRow stepRows[] = {
    {"fresh spiral", 800, 0, true},
    {"last piece of 800 degrees", 800, 133, true},
    {"800 degrees complete at 134", 800, 134, false},
    {"equal is not greater", 6, 1, false},
    {"just above a multiple of 6", 6.000000000000001, 1, true},
    {"half a degree allows one piece", 0.5, 0, true},
    {"zero angle", 0, 0, false},
    {"negative angle", -100, 0, false},
    {"infinite angle never completes", inf, 1e15, true},
    // fi / 6 = 2^53 + 2 + 2/3, which a double would round to step itself.
    {"the quotient is compared in extended precision", 54043195528445968.0, 9007199254740994.0,
        true},
};

} // namespace

TEST_CASE("advanceStep: one more piece while fi / 6 > step")
{
    for (const StepRow &row : stepRows) {
        INFO("row: " << row.name);
        SpiralState state{row.fi, 20, row.step};
        CHECK(advanceStep(state) == row.advances);
        CHECK(state.step == (row.advances ? row.step + 1 : row.step));
        CHECK(state.fi == row.fi);
    }
}
