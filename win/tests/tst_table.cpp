// The table of values in its own window: the core's table of the spiral drawn, its step chosen
// from the keyboard, its copy on the clipboard as Unicode text, and Esc back to the form.
#include "driving.h"
#include "expected.h"
#include "program.h"
#include "texts.h"
#include "valuetable.h"

#include <windows.h>

#include <commctrl.h>
#include <doctest/doctest.h>

namespace {

HWND childOf(HWND window, const wchar_t *kind, const std::wstring &text = {})
{
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (className(c) == kind && (text.empty() || windowText(c) == text))
            return c;
    }
    return nullptr;
}

void emptyClipboard()
{
    REQUIRE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

std::wstring clipboardText()
{
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// The table's tab-separated text as the clipboard holds it: with Windows' line ends.
std::wstring withLineEnds(const std::string &tabSeparated)
{
    std::wstring text;
    for (const wchar_t c : widen(tabSeparated)) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

} // namespace

TEST_CASE("the table of values shows in its own window, takes a new step and copies its text")
{
    Program program;
    drawComplete(program);
    const SpiralState drawn{800, 20, 134};
    const ValueTable table = valueTable(drawn, NormalTableStep);
    program.activate(program.window());
    program.key('X', {VK_MENU});
    HWND window = nullptr;
    REQUIRE(waitUntil([&] {
        return (window = program.topLevel(L"SpiralaTable", widen(table.title))) != nullptr;
    }));
    const HWND list = childOf(window, WC_LISTVIEWW);
    REQUIRE(list);
    CHECK(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == LRESULT(table.rows.size()));
    const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    CHECK(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0) == LRESULT(table.columns.size()));
    CHECK(childOf(window, L"Static", widen(table.caption)));
    CHECK(program.focus() == list);

    emptyClipboard();
    const HWND copy = childOf(window, L"Button", widen(table.copyCaption));
    REQUIRE(copy);
    program.click(copy);
    CHECK(waitUntil([&] { return clipboardText() == withLineEnds(table.tabSeparated); }));
    CHECK(waitUntil([&] { return program.plotValue() == widen(TableCopied); }));

    // Back from Copy, clicked, the tab order has the list and then the step's choice; the arrow
    // takes the next step, and the table follows it, as does its copy.
    program.activate(window);
    REQUIRE(waitUntil([&] { return program.focus() == copy; }));
    program.key(VK_TAB, {VK_SHIFT});
    REQUIRE(waitUntil([&] { return program.focus() == list; }));
    program.key(VK_TAB, {VK_SHIFT});
    const HWND steps = childOf(window, L"ComboBox");
    REQUIRE(waitUntil([&] { return program.focus() == steps; }));
    program.key(VK_DOWN);
    const ValueTable next = valueTable(drawn, NormalTableStep + 1);
    REQUIRE(next.rows.size() != table.rows.size());
    CHECK(waitUntil(
        [&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == LRESULT(next.rows.size()); }));
    emptyClipboard();
    program.click(copy);
    CHECK(waitUntil([&] { return clipboardText() == withLineEnds(next.tabSeparated); }));

    // Esc hides it and the form has the keys again.
    program.activate(window);
    program.key(VK_ESCAPE);
    CHECK(waitUntil([&] { return !IsWindowVisible(window); }));
    CHECK(waitUntil([&] { return GetForegroundWindow() == program.window(); }));
}
