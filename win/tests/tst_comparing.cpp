// Comparing and measuring on the screen: spirals kept over the plot in their colours and lines
// under the spiral drawn now, a mark placed by a click on the nearest vertex and moved by the
// command table's keys.
#include "driving.h"
#include "expected.h"
#include "keptspiral.h"
#include "offered.h"
#include "overlayshapes.h"
#include "plotmenu.h"
#include "program.h"
#include "spiral.h"
#include "texts.h"

#include <doctest/doctest.h>

namespace {

// Chooses a command's item in the plot's menu from the keyboard, as the items show on Windows:
// those the program offers, the separators skipped by the arrow keys.
void choose(const Program &program, Command command)
{
    int downs = 0;
    for (const std::optional<Command> &item : menuLayout()) {
        if (!item || !windowsOffers(commandRow(*item).needs))
            continue;
        ++downs;
        if (*item == command)
            break;
    }
    program.activate(program.window());
    program.key(VK_F10, {VK_SHIFT});
    REQUIRE(waitUntil(menuOpen));
    for (int i = 0; i < downs; ++i)
        program.key(VK_DOWN);
    program.key(VK_RETURN);
    REQUIRE(waitUntil([] { return !menuOpen(); }));
}

// OK with 800 and `a`, drawn to its end.
void drawn(const Program &program, const wchar_t *a)
{
    ok(program, L"800", a);
    const std::wstring complete = widen(fillIn(PlotComplete, {"804°"}));
    REQUIRE(waitUntil([&] { return program.plotDescription().starts_with(complete); }));
}

// The four pixels round a grid point (x, y), the pixels' corner that a vertex's pen of two pixels
// is centred on.
template<typename F>
void aroundCorner(int x, int y, F each)
{
    for (int dy = -1; dy <= 0; ++dy)
        for (int dx = -1; dx <= 0; ++dx)
            each(x + dx, y + dy);
}

struct Vertices
{
    int painted = 0; // one of the four pixels in the kept spiral's colour exactly
    int clear = 0; // all four left white
    int elsewhere = 0; // neither
};

// The vertices of the spiral 800 and `a` that lie on the white of `picture`, as `shown` shows
// them in `colour`.
Vertices keptVertices(
    const Pixels &shown, const ExactPicture &picture, double a, std::uint32_t colour)
{
    Vertices v;
    for (int n = 1; n <= 134; ++n) {
        const PixelPoint p = SpiralPoint(n, a, 280, 288);
        if (p.x < 1 || p.y < 1 || p.x >= shown.width || p.y >= shown.height)
            continue;
        bool white = true, painted = false, clear = true;
        aroundCorner(p.x, p.y, [&](int x, int y) {
            white = white && picture.pixel(x, y) == ExactPicture::White;
            painted = painted || shown.at(x, y) == colour;
            clear = clear && shown.at(x, y) == 0xFFFFFF;
        });
        if (!white)
            continue;
        painted ? ++v.painted : clear ? ++v.clear : ++v.elsewhere;
    }
    return v;
}

int count(const Pixels &shown, std::uint32_t colour)
{
    int n = 0;
    for (const std::uint32_t p : shown.data)
        n += p == colour;
    return n;
}

} // namespace

TEST_CASE("kept spirals show under the spiral drawn now, each in its colour and its line")
{
    Program program;
    drawn(program, L"20");
    choose(program, Command::Compare);
    program.press("Button3");
    drawn(program, L"-20");
    choose(program, Command::Compare);
    program.press("Button3");
    drawn(program, L"10");
    const ExactPicture picture = expectedPicture("800", "10", 134);
    const std::uint32_t solid = KeptLooks[0].colour, dashed = KeptLooks[1].colour;
    Pixels shown;
    REQUIRE(waitUntil([&] {
        shown = capture(program.control("Image1"));
        return count(shown, solid) > 0 && count(shown, dashed) > 0;
    }));
    // The solid line covers every vertex off the picture's lines; the dashed one leaves its gaps.
    const Vertices first = keptVertices(shown, picture, 20, solid);
    CHECK(first.painted > 60);
    CHECK(first.clear == 0);
    CHECK(first.elsewhere == 0);
    const Vertices second = keptVertices(shown, picture, -20, dashed);
    CHECK(second.painted > 20);
    CHECK(second.clear > 5);
    // The spiral drawn now and the axes lie over them.
    int covered = 0;
    for (int y = 0; y < picture.size().height; ++y)
        for (int x = 0; x < picture.size().width; ++x)
            covered += picture.pixel(x, y) == ExactPicture::Black && shown.at(x, y) != 0x000000;
    CHECK(covered == 0);
    // And they go, leaving the picture alone.
    choose(program, Command::ClearCompared);
    CHECK(waitForPicture(program, picture) == 0);
}

TEST_CASE("a click on the plot marks the nearest vertex, and Alt+, and Alt+. move the mark")
{
    struct Case
    {
        int n;
        POINT offset;
    };
    const Case cases[] = {{45, {2, -1}}, {100, {-3, 2}}, {12, {1, 1}}};
    Program program;
    drawComplete(program);
    const auto marked = [&](int n) {
        const PixelPoint p = SpiralPoint(n, 20, 280, 288);
        const std::wstring note = widen(fillIn(MarkNote, {vertexReadout(n, 20)}));
        return waitUntil([&] {
            return program.plotValue() == note
                && capture(program.control("Image1")).at(p.x, p.y) == MarkColour;
        });
    };
    for (const Case &c : cases) {
        CAPTURE(c.n);
        const PixelPoint p = SpiralPoint(c.n, 20, 280, 288);
        program.click(program.control("Image1"), {p.x + c.offset.x, p.y + c.offset.y});
        CHECK(marked(c.n));
        program.activate(program.window());
        program.key(VK_OEM_PERIOD, {VK_MENU});
        CHECK(marked(c.n + 1));
        program.key(VK_OEM_COMMA, {VK_MENU});
        program.key(VK_OEM_COMMA, {VK_MENU});
        CHECK(marked(c.n - 1));
    }
    // The right button opens the menu and leaves the mark.
    const PixelPoint other = SpiralPoint(60, 20, 280, 288);
    program.click(program.control("Image1"), {other.x, other.y}, true);
    REQUIRE(waitUntil(menuOpen));
    program.key(VK_ESCAPE);
    REQUIRE(waitUntil([] { return !menuOpen(); }));
    CHECK(marked(cases[std::size(cases) - 1].n - 1));
}
