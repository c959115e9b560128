// The notes that a command which shows nothing else has acted: at the bottom of the window, gone
// by themselves after their time, and heard by a screen reader.
#include "driving.h"
#include "expected.h"
#include "formdesign.h"
#include "program.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What a screen reader's hook hears, out of the program's process: each event and its window.
std::vector<std::pair<DWORD, HWND>> heard;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD)
{
    if (object == OBJID_CLIENT)
        heard.emplace_back(event, window);
}

bool wasHeard(DWORD event, HWND window)
{
    return std::find(heard.begin(), heard.end(), std::pair(event, window)) != heard.end();
}

// The window's note showing this text, or nullptr.
HWND shownNote(const Program &program, const std::wstring &text)
{
    for (HWND c = GetWindow(program.window(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (className(c) == L"Static" && IsWindowVisible(c) && windowText(c) == text)
            return c;
    }
    return nullptr;
}

} // namespace

TEST_CASE("a new speed's note shows at the bottom of the window, is heard, and goes by itself")
{
    Program program;
    DWORD process = 0;
    GetWindowThreadProcessId(program.window(), &process);
    heard.clear();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE,
        EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, hear, process, 0, WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook);
    program.activate(program.window());
    program.key('R', {VK_MENU});
    const std::wstring text = widen(fillIn(SpeedAnnouncement, {"2×"}));
    HWND note = nullptr;
    REQUIRE(waitUntil([&] { return (note = shownNote(program, text)) != nullptr; }));
    const auto shown = std::chrono::steady_clock::now();
    RECT client{}, place = screenRect(note);
    GetClientRect(program.window(), &client);
    MapWindowPoints(nullptr, program.window(), reinterpret_cast<POINT *>(&place), 2);
    CHECK(std::abs((place.left + place.right) - client.right) <= 1);
    CHECK(place.bottom == client.bottom - 24);
    CHECK(place.right - place.left > 40);
    CHECK(program.accessibleName(note) == text);
    // The note reads it; the plot, whose value it is too, says it no second time.
    CHECK(waitUntil([&] {
        return wasHeard(EVENT_OBJECT_NAMECHANGE, note)
            && wasHeard(EVENT_OBJECT_LIVEREGIONCHANGED, note);
    }));
    CHECK(!wasHeard(EVENT_OBJECT_LIVEREGIONCHANGED, program.control("Image1")));
    CHECK(program.plotValue() == text);
    REQUIRE(waitUntil([&] { return !IsWindowVisible(note); }, std::chrono::seconds(10)));
    CHECK(std::chrono::steady_clock::now() - shown
        >= std::chrono::milliseconds(NoteDurationMs - 100));
    UnhookWinEvent(hook);
}

TEST_CASE("a copy's note says the picture is on the clipboard")
{
    Program program;
    ok(program, L"6", L"20");
    REQUIRE(waitForPicture(program, expectedPicture("6", "20", 1)) == 0);
    program.activate(program.window());
    program.key('C', {VK_MENU});
    CHECK(waitUntil([&] { return shownNote(program, widen(PictureCopied)) != nullptr; }));
}
