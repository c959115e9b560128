// The plot's menu and the keys of its items: opened by a right click, Shift+F10 and the menu key,
// its items' keys with the menu closed, pause, step, speed, and what a screen reader is told.
#include "driving.h"
#include "expected.h"
#include "program.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The angle the plot's description says is drawn: "... nakreslená do 96° ...".
int drawnDegrees(const std::wstring &description)
{
    const std::size_t at = description.find(L" do ");
    return at == std::wstring::npos ? -1 : std::stoi(description.substr(at + 4));
}

void startDrawing(const Program &program)
{
    ok(program, L"800", L"20");
    REQUIRE(waitUntil([&] { return drawnDegrees(program.plotDescription()) > 0; }));
}

} // namespace

TEST_CASE("the plot's menu opens with a right click, Shift+F10 and the menu key")
{
    Program program;
    startDrawing(program);
    program.click(program.control("Image1"), {100, 100}, true);
    REQUIRE(waitUntil(menuOpen));
    program.key(VK_ESCAPE);
    REQUIRE(waitUntil([] { return !menuOpen(); }));
    program.activate(program.window());
    program.key(VK_F10, {VK_SHIFT});
    REQUIRE(waitUntil(menuOpen));
    // Its first item pauses the drawing.
    program.key(VK_DOWN);
    program.key(VK_RETURN);
    REQUIRE(waitUntil([] { return !menuOpen(); }));
    CHECK(waitUntil(
        [&] { return program.plotValue().starts_with(widen(PausedAnnouncement.substr(0, 20))); }));
    program.activate(program.window());
    program.key(VK_APPS);
    REQUIRE(waitUntil(menuOpen));
    program.key(VK_ESCAPE);
    REQUIRE(waitUntil([] { return !menuOpen(); }));
}

TEST_CASE("with the menu closed: Alt+P pauses, Alt+K steps one piece, Alt+P goes on, Alt+R speeds")
{
    Program program;
    startDrawing(program);
    program.activate(program.window());
    program.key('P', {VK_MENU});
    REQUIRE(waitUntil(
        [&] { return program.plotValue().starts_with(widen(PausedAnnouncement.substr(0, 20))); }));
    const int paused = drawnDegrees(program.plotDescription());
    // Each step adds one piece, and nothing else is drawn meanwhile.
    for (int steps = 1; steps <= 2; ++steps) {
        program.key('K', {VK_MENU});
        CHECK(waitUntil(
            [&] { return drawnDegrees(program.plotDescription()) == paused + 6 * steps; }));
    }
    program.key('P', {VK_MENU});
    CHECK(waitUntil([&] { return program.plotValue() == widen(ContinuedAnnouncement); }));
    program.key('R', {VK_MENU});
    CHECK(
        waitUntil([&] { return program.plotValue() == widen(fillIn(SpeedAnnouncement, {"2×"})); }));
    CHECK(waitForPicture(program, expectedPicture("800", "20", 134)) == 0);
    CHECK(program.plotDescription() == widen(fillIn(PlotComplete, {"804°"})));
    // Alt+N draws the same spiral again from the start.
    program.key('N', {VK_MENU});
    CHECK(waitUntil([&] { return drawnDegrees(program.plotDescription()) < 804; }));
    CHECK(waitForPicture(program, expectedPicture("800", "20", 134)) == 0);
}

// What a screen reader's hook hears of the plot, out of the program's process.
std::vector<DWORD> heard;

TEST_CASE("the plot's description follows what it shows, for screen readers")
{
    Program program;
    DWORD process = 0;
    GetWindowThreadProcessId(program.window(), &process);
    heard.clear();
    const HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
        [](HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG, DWORD, DWORD) {
            if (object == OBJID_CLIENT)
                heard.push_back(event);
        },
        process, 0, WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook);
    CHECK(program.plotDescription() == widen(PlotEmpty));
    ok(program, L"-100", L"20");
    CHECK(waitUntil([&] { return program.plotDescription() == widen(PlotAxes); }));
    program.press("Button3");
    CHECK(waitUntil([&] { return program.plotDescription() == widen(PlotHidden); }));
    CHECK(waitUntil([] {
        return std::find(heard.begin(), heard.end(), DWORD(EVENT_OBJECT_DESCRIPTIONCHANGE))
            != heard.end();
    }));
    UnhookWinEvent(hook);
}
