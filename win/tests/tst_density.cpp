// The form on a screen of 144 pixels per inch (wine's LogPixels in the tests' own prefix): the
// window font grows with the density, every control's place, size and own font with the font's
// text height, the outer size stays, and the plot is drawn sharp at the screen's resolution.
#include "driving.h"
#include "expected.h"
#include "formdesign.h"
#include "plotoverlay.h"
#include "program.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <cmath>

TEST_SUITE("density")
{
    TEST_CASE("at 144 dpi the form grows with its font and the plot stays sharp")
    {
        Program program;
        REQUIRE(GetDpiForWindow(program.window()) == 144);
        const RECT outer = screenRect(program.window());
        CHECK(outer.right - outer.left == WindowOuterWidth);
        CHECK(outer.bottom - outer.top == WindowOuterHeight);
        const RECT plot = screenRect(program.control("Image1"));
        const double scale = double(plot.right - plot.left) / plotDesign().geometry.width;
        CAPTURE(scale);
        CHECK(scale > 1.3);
        CHECK(scale < 1.7);
        POINT corner{0, 0};
        ClientToScreen(program.window(), &corner);
        for (const ControlDesign &design : formControls()) {
            CAPTURE(std::string(design.name));
            double left = design.geometry.left, top = design.geometry.top;
            if (design.parent) {
                left += controlDesign(design.parent).geometry.left;
                top += controlDesign(design.parent).geometry.top;
            }
            const RECT shown = screenRect(program.control(design.name));
            CHECK(std::abs(shown.left - corner.x - left * scale) <= 1);
            CHECK(std::abs(shown.top - corner.y - top * scale) <= 1);
            CHECK(shown.right - shown.left >= design.geometry.width * scale - 1);
            CHECK(shown.bottom - shown.top >= design.geometry.height * scale - 1);
        }
        // Scroll bars show, as the outer size stays.
        CHECK((GetWindowLongW(program.window(), GWL_STYLE) & WS_HSCROLL) != 0);
        CHECK((GetWindowLongW(program.window(), GWL_STYLE) & WS_VSCROLL) != 0);

        ok(program, L"800", L"20");
        CHECK(waitUntil(
            [&] { return program.plotDescription() == widen(fillIn(PlotComplete, {"804°"})); }));
        // The whole plot on the screen: the window enlarged on a screen of 1920 x 1200, which
        // moves nothing. The plot's far corner, which did not show before, shows white once the
        // window has been painted at its new size.
        const auto inClient = [&] {
            RECT r = screenRect(program.control("Image1"));
            MapWindowPoints(nullptr, program.window(), reinterpret_cast<POINT *>(&r), 2);
            return r;
        };
        const RECT before = inClient();
        SetWindowPos(program.window(), nullptr, 0, 0, 1900, 1150, SWP_NOZORDER | SWP_NOACTIVATE);
        Pixels shown;
        const auto at = [&](double x, double y) {
            return shown.at(int((x + 0.5) * scale), int((y + 0.5) * scale));
        };
        REQUIRE(waitUntil([&] {
            shown = capture(program.control("Image1"));
            return at(558, 574) == 0xFFFFFF;
        }));
        const RECT after = inClient();
        CHECK(after.left == before.left);
        CHECK(after.top == before.top);
        // The tip at (309, 9) and the axes near their ends, at the screen's resolution: the
        // spiral's pen and the axes cover their pixels' middles.
        CHECK(at(309, 9) == 0x000000);
        CHECK(at(540, 288) == 0xFFFF00);
        CHECK(at(280, 20) == 0xFFFF00);
        CHECK(at(5, 5) == 0xFFFFFF);
        // The grid and the tip's position over it at the same resolution: the ray of 0 degrees
        // beyond the axis's end and the tip's dot cover their pixels' middles in their colours.
        program.activate(program.window());
        program.key('M', {VK_MENU});
        program.key('O', {VK_MENU});
        CHECK(waitUntil([&] {
            shown = capture(program.control("Image1"));
            return at(558, 288) == GridColour && at(309, 9) == TipColour;
        }));
        // With room enough they go.
        CHECK(waitUntil([&] {
            return (GetWindowLongW(program.window(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == 0;
        }));
    }
}
