// The presentation view's layout on the screens of a classroom, which both front ends lay their
// view out by: the scales of the controls and of the plot, the form's corner, the plot's place and
// the place of the control that ends the view.
#include "presentation.h"

#include <doctest/doctest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The table's rounding: scales to ten decimal places, places to four, in logical pixels.
bool nearScale(double value, double expected)
{
    return std::abs(value - expected) <= 1e-10;
}

bool nearPlace(double value, double expected)
{
    return std::abs(value - expected) <= 1e-4;
}

bool nearRect(const LogicalRect &r, const LogicalRect &expected)
{
    return nearPlace(r.left, expected.left) && nearPlace(r.top, expected.top)
        && nearPlace(r.width, expected.width) && nearPlace(r.height, expected.height);
}

struct Screen
{
    const char *name;
    double width;
    double height;
    double controls;
    double plot;
    LogicalPoint origin;
    LogicalRect plotPlace;
    LogicalRect endPlace;
};

// clang-format off
const std::vector<Screen> screens = {
    // The whole form fits the height less the margins, 1064 / 581 of its pixels; centred across.
    {"1920 x 1080", 1920, 1080, 1.8313253012, 1.8313253012, {58.0723, -65.2530},
        {819.9036, 8, 1027.3735, 1056.6747}, {87.3735, 755.1807, 236.2410, 45.7831}},
    {"1366 x 768", 1366, 768, 1.2943201377, 1.2943201377, {45.5473, -43.7728},
        {583.9845, 8, 726.1136, 746.8227}, {66.2565, 536.0826, 166.9673, 32.3580}},
    // 4 : 3 and 5 : 4: the plot takes 84 % of the height, the controls the rest of the width.
    {"1024 x 768", 1024, 768, 0.9332572128, 1.1180589255, {0.5339, 24.1097},
        {388.7689, 61.44, 627.2311, 645.12}, {15.4661, 442.2089, 120.3902, 23.3314}},
    {"1280 x 1024", 1280, 1024, 1.0482645190, 1.4907452340, {-0.3861, 39.9894},
        {435.6919, 81.92, 836.3081, 860.16}, {16.3861, 509.6119, 135.2261, 26.2066}},
    // Upright: the plot across the width less the margins, the form above it.
    {"1080 x 1920 upright", 1080, 1920, 1.3797834577, 1.8966131907, {-3.0383, -47.1913},
        {8, 817.6542, 1064, 1094.3458}, {19.0383, 570.9517, 177.9921, 34.4946}},
    {"800 x 600", 800, 600, 0.7205287661, 0.8734835355, {2.2358, 19.1788},
        {301.9757, 48, 490.0243, 504}, {13.7642, 341.9757, 92.9482, 18.0132}},
    {"3840 x 2160", 3840, 2160, 3.6901893287, 3.6901893287, {102.5818, -139.6076},
        {1637.7005, 8, 2070.1962, 2129.2392}, {161.6248, 1513.5972, 476.0344, 92.2547}},
};
// clang-format on

} // namespace

TEST_CASE("the presentation view on the screens of a classroom")
{
    for (const Screen &screen : screens) {
        INFO(screen.name);
        const PresentationLayout view = presentationLayout(screen.width, screen.height);
        CHECK(nearScale(view.controls, screen.controls));
        CHECK(nearScale(view.plot, screen.plot));
        CHECK(view.text == view.controls);
        CHECK(nearPlace(view.origin.x, screen.origin.x));
        CHECK(nearPlace(view.origin.y, screen.origin.y));
        CHECK(nearRect(view.plotPlace, screen.plotPlace));
        CHECK(nearRect(view.endPlace, screen.endPlace));
    }
}

// Where the fonts are made for 192 dpi the window is laid out at twice its size, and so is the view
// on a screen of twice the pixels; the texts' points grow only by the view's own scale.
TEST_CASE("the presentation view at the layout scale of the fonts' density")
{
    const PresentationLayout plain = presentationLayout(1920, 1080);
    const PresentationLayout dense = presentationLayout(3840, 2160, 2);
    CHECK(dense.controls == 2 * plain.controls);
    CHECK(dense.plot == 2 * plain.plot);
    CHECK(dense.text == plain.text);
    CHECK(dense.origin.x == 2 * plain.origin.x);
    CHECK(dense.origin.y == 2 * plain.origin.y);
    for (const auto &[a, b] :
        {std::pair{dense.plotPlace, plain.plotPlace}, std::pair{dense.endPlace, plain.endPlace}}) {
        CHECK(a.left == 2 * b.left);
        CHECK(a.top == 2 * b.top);
        CHECK(a.width == 2 * b.width);
        CHECK(a.height == 2 * b.height);
    }
}
