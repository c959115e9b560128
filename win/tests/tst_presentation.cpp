// The presentation view: the window without its frame over the whole screen, every control where
// the core's layout puts it for the screen's size, the view's own control, and the way back to the
// window's place and size, maximised where it was.
#include "driving.h"
#include "expected.h"
#include "formdesign.h"
#include "presentation.h"
#include "program.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <cmath>

namespace {

const RECT screen{0, 0, 1280, 800};

bool same(const RECT &a, const RECT &b)
{
    return EqualRect(&a, &b) != FALSE;
}

bool framed(const Program &program)
{
    return (GetWindowLongW(program.window(), GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

bool presenting(const Program &program)
{
    return !framed(program) && same(screenRect(program.window()), screen);
}

// The view's own control, where it shows.
HWND endControl(const Program &program)
{
    for (HWND c = GetWindow(program.window(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (className(c) == L"Button" && IsWindowVisible(c)
            && windowText(c) == widen(EndPresentText))
            return c;
    }
    return nullptr;
}

// Within a pixel of it, as rounded.
bool within1(double shown, double laidOut)
{
    return std::abs(shown - laidOut) <= 1;
}

} // namespace

TEST_CASE("the presentation view fills the screen, laid out by the core, and Esc brings the window "
          "back to its place and size")
{
    Program program;
    ok(program, L"-100", L"20");
    REQUIRE(waitUntil([&] { return program.plotDescription() == widen(PlotAxes); }));
    const RECT before{60, 50, 60 + WindowOuterWidth, 50 + WindowOuterHeight};
    SetWindowPos(program.window(), nullptr, before.left, before.top, before.right - before.left,
        before.bottom - before.top, SWP_NOZORDER | SWP_NOACTIVATE);
    REQUIRE(waitUntil([&] { return same(screenRect(program.window()), before); }));
    program.activate(program.window());
    program.key('F', {VK_CONTROL, VK_SHIFT});
    REQUIRE(waitUntil([&] { return presenting(program); }));
    CHECK((GetWindowLongW(program.window(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == 0);

    const PresentationLayout layout = presentationLayout(1280, 800);
    REQUIRE(waitUntil([&] { return endControl(program) != nullptr; }));
    const RECT end = screenRect(endControl(program));
    CHECK(within1(end.left, layout.endPlace.left));
    CHECK(within1(end.top, layout.endPlace.top));
    CHECK(within1(end.right - end.left, layout.endPlace.width));
    const RECT plot = screenRect(program.control("Image1"));
    CHECK(within1(plot.left, layout.plotPlace.left));
    CHECK(within1(plot.top, layout.plotPlace.top));
    CHECK(within1(plot.right - plot.left, layout.plotPlace.width));
    CHECK(within1(plot.bottom - plot.top, layout.plotPlace.height));
    for (const char *name : {"Button1", "Button2", "Edit1", "Edit2"}) {
        CAPTURE(std::string(name));
        const ControlDesign &d = controlDesign(name);
        DesignedRect onWindow = d.geometry;
        if (d.parent) {
            onWindow.left += controlDesign(d.parent).geometry.left;
            onWindow.top += controlDesign(d.parent).geometry.top;
        }
        const LogicalRect laidOut = layout.place(onWindow);
        const RECT shown = screenRect(program.control(name));
        CHECK(within1(shown.left, laidOut.left));
        CHECK(within1(shown.top, laidOut.top));
        CHECK(within1(shown.right - shown.left, laidOut.width));
        CHECK(within1(shown.bottom - shown.top, laidOut.height));
    }
    // The axes drawn again at the plot's scale, no thinner than 2 of the screen's pixels: the
    // horizontal one covers two rows at least, half way to the plot's right edge.
    Pixels shown;
    int covered = 0;
    REQUIRE(waitUntil([&] {
        shown = capture(program.control("Image1"));
        const int x = int(420.5 * layout.plot), middle = int(288.5 * layout.plot);
        covered = 0;
        for (int y = middle - 3; y <= middle + 3; ++y)
            covered += shown.at(x, y) != 0xFFFFFF;
        return covered >= 2;
    }));
    CAPTURE(covered);

    program.key(VK_ESCAPE);
    CHECK(waitUntil([&] { return framed(program) && same(screenRect(program.window()), before); }));
    CHECK(!endControl(program));
    POINT corner{0, 0};
    ClientToScreen(program.window(), &corner);
    const RECT designed = screenRect(program.control("Image1"));
    CHECK(designed.left - corner.x == plotDesign().geometry.left);
    CHECK(designed.top - corner.y == plotDesign().geometry.top);
    CHECK(designed.right - designed.left == plotDesign().geometry.width);
    CHECK(waitForPicture(program, expectedPicture("-100", "20", 0)) == 0);
}

TEST_CASE("F11 begins the view of a maximised window, whose control ends it with the window "
          "maximised again and the focus where it was")
{
    Program program;
    PostMessageW(program.window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // The window system gives the maximised window its size after the window is maximised.
    const auto maximised = [&] {
        const RECT r = screenRect(program.window());
        return IsZoomed(program.window()) && r.right - r.left > WindowOuterWidth;
    };
    REQUIRE(waitUntil(maximised));
    const RECT maximisedRect = screenRect(program.window());
    program.activate(program.window());
    REQUIRE(waitUntil([&] { return program.focus() == program.control("Edit1"); }));
    program.key(VK_F11);
    REQUIRE(waitUntil([&] { return presenting(program) && endControl(program); }));
    CHECK(!IsZoomed(program.window()));
    program.click(endControl(program));
    CHECK(waitUntil([&] {
        return framed(program) && maximised() && same(screenRect(program.window()), maximisedRect);
    }));
    CHECK(!endControl(program));
    CHECK(program.focus() == program.control("Edit1"));
}
