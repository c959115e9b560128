// The window as designed: its place and size, every control's, the fonts' colour, the focus, the
// tab order and the keys that do nothing, and what screen readers hear of each control.
#include "driving.h"
#include "expected.h"
#include "formdesign.h"
#include "program.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

RECT clientRect(const Program &program, HWND control)
{
    RECT r = screenRect(control);
    MapWindowPoints(nullptr, program.window(), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

} // namespace

TEST_CASE("the window opens centred on the desktop at its designed size, titled as designed")
{
    Program program;
    const RECT outer = screenRect(program.window());
    CHECK(outer.right - outer.left == WindowOuterWidth);
    CHECK(outer.bottom - outer.top == WindowOuterHeight);
    // The virtual desktop of the tests' X server is 1280 x 800.
    CHECK(outer.left == (1280 - WindowOuterWidth) / 2);
    CHECK(outer.top == (800 - WindowOuterHeight) / 2);
    CHECK(windowText(program.window()) == widen(WindowCaption));
    // The task bar's button is the application's, titled by the program's file name.
    REQUIRE(program.application());
    // On Windows' task bar a window has a button when it is visible, owned by none and no tool
    // window: the application's window has it, the main window, owned by it, has none.
    CHECK(IsWindowVisible(program.application()));
    CHECK(!GetWindow(program.application(), GW_OWNER));
    CHECK((GetWindowLongW(program.application(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0);
    CHECK((GetWindowLongW(program.window(), GWL_EXSTYLE) & WS_EX_APPWINDOW) == 0);
    const std::wstring file = programPath.substr(programPath.find_last_of(L'\\') + 1);
    CHECK(windowText(program.application()) == widen(applicationTitle(narrow(file))));
}

TEST_CASE("every control at its designed place and size")
{
    Program program;
    for (const ControlDesign &design : formControls()) {
        CAPTURE(std::string(design.name));
        const HWND control = program.control(design.name);
        REQUIRE(control);
        RECT designed{design.geometry.left, design.geometry.top,
            design.geometry.left + design.geometry.width,
            design.geometry.top + design.geometry.height};
        if (design.parent) {
            const DesignedRect &p = controlDesign(design.parent).geometry;
            OffsetRect(&designed, p.left, p.top);
        }
        const RECT shown = clientRect(program, control);
        CHECK(shown.left == designed.left);
        CHECK(shown.top == designed.top);
        // A label takes its text's size where the font runs wider.
        if (design.kind == ControlKind::Label) {
            CHECK(shown.right >= designed.right);
            CHECK(shown.bottom >= designed.bottom);
        } else {
            CHECK(shown.right == designed.right);
            CHECK(shown.bottom == designed.bottom);
        }
    }
}

TEST_CASE("the prompt is red on the button face, and the plot shows the background until OK")
{
    Program program;
    const std::uint32_t face = [] {
        const COLORREF c = GetSysColor(COLOR_BTNFACE);
        return std::uint32_t(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
    }();
    int red = 0, background = 0, pixels = 0;
    // The window paints in its own time after it shows.
    CHECK(waitUntil([&] {
        const Pixels prompt = capture(program.control("Label1"));
        red = background = 0;
        pixels = int(prompt.data.size());
        for (std::uint32_t p : prompt.data) {
            red += p == 0xFF0000;
            background += p == face;
        }
        return red > 50 && background > pixels / 2;
    }));
    CAPTURE(red);
    CAPTURE(background);
    REQUIRE(waitUntil([&] {
        for (std::uint32_t p : capture(program.control("Image1")).data) {
            if (p != face)
                return false;
        }
        return true;
    }));
}

TEST_CASE("the focus starts in the angle field and Tab runs angle, OK, New input, a, End")
{
    Program program;
    program.activate(program.window());
    REQUIRE(waitUntil([&] { return program.focus() == program.control("Edit1"); }));
    program.type(L"800");
    for (const char *name : {"Button1", "Button3", "Edit2", "Button2", "Edit1"}) {
        CAPTURE(std::string(name));
        program.key(VK_TAB);
        CHECK(waitUntil([&] { return program.focus() == program.control(name); }));
    }
    // Entering a field from the keyboard selects its whole text, so that typing replaces it.
    const LRESULT selection = SendMessageW(program.control("Edit1"), EM_GETSEL, 0, 0);
    CHECK(LOWORD(selection) == 0);
    CHECK(HIWORD(selection) == 3);
    program.key(VK_TAB, {VK_SHIFT});
    CHECK(waitUntil([&] { return program.focus() == program.control("Button2"); }));
}

TEST_CASE("Enter and Esc in a field start no command")
{
    Program program;
    program.activate(program.window());
    REQUIRE(waitUntil([&] { return program.focus() == program.control("Edit1"); }));
    program.type(L"800");
    program.key(VK_RETURN);
    program.key(VK_ESCAPE);
    // The keys are taken in turn: once the next text shows, the two before it have been handled.
    program.type(L"7");
    REQUIRE(waitUntil([&] { return windowText(program.control("Edit1")) == L"8007"; }));
    CHECK(!program.box());
    const Pixels plot = capture(program.control("Image1"));
    CHECK(plot.at(280, 288) != 0xFFFF00);
}

TEST_CASE("screen readers hear each control's Czech name, the plot's too")
{
    Program program;
    for (const ControlAccessibility &a : formAccessibility()) {
        CAPTURE(std::string(a.name));
        std::string expected = a.accessibleName ? a.accessibleName : controlDesign(a.name).text;
        for (const Buddy &buddy : formBuddies()) {
            if (!a.accessibleName && std::string_view(buddy.field) == a.name)
                expected = controlDesign(buddy.label).text;
        }
        CHECK(program.accessibleName(program.control(a.name)) == widen(expected));
    }
}

TEST_CASE("the client scrolls when smaller than the form, to the plot only while it shows")
{
    Program program;
    const auto style = [&] { return GetWindowLongW(program.window(), GWL_STYLE); };
    const auto place = [&](const char *name) { return clientRect(program, program.control(name)); };
    const RECT endBefore = place("Button2");
    // Enlarging moves nothing, and shows no scroll bar.
    SetWindowPos(program.window(), nullptr, 0, 0, 1200, 780, SWP_NOMOVE | SWP_NOZORDER);
    REQUIRE(waitUntil([&] {
        return screenRect(program.window()).right - screenRect(program.window()).left == 1200;
    }));
    CHECK(place("Button2").left == endBefore.left);
    CHECK(place("Button2").top == endBefore.top);
    CHECK((style() & (WS_HSCROLL | WS_VSCROLL)) == 0);
    // Narrower than the plot's right edge, lower than the form's bottom: both bars.
    SetWindowPos(program.window(), nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER);
    CHECK(waitUntil(
        [&] { return (style() & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL); }));
    // Without the plot the form ends at 406 pixels: the horizontal bar goes.
    program.press("Button3");
    CHECK(waitUntil([&] { return (style() & (WS_HSCROLL | WS_VSCROLL)) == WS_VSCROLL; }));
}

TEST_CASE("the program carries its icon, 32 x 32 in 16 colours, and its version")
{
    const HMODULE module = LoadLibraryExW(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    REQUIRE(module);
    const HRSRC group = FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    REQUIRE(group);
    // The icon group's header, then one entry: width, height, colours, reserved, planes, bits.
    const auto *bytes = static_cast<const BYTE *>(LockResource(LoadResource(module, group)));
    REQUIRE(bytes);
    CHECK(bytes[4] == 1);
    CHECK(bytes[6] == 32);
    CHECK(bytes[7] == 32);
    CHECK(bytes[8] == 16);
    CHECK(bytes[12] == 4);
    FreeLibrary(module);

    DWORD ignored = 0;
    std::vector<BYTE> version(GetFileVersionInfoSizeW(programPath.c_str(), &ignored));
    REQUIRE(!version.empty());
    REQUIRE(GetFileVersionInfoW(programPath.c_str(), 0, DWORD(version.size()), version.data()));
    const auto text = [&](const wchar_t *name) {
        wchar_t *value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040504B0\\") + name;
        VerQueryValueW(version.data(), path.c_str(), reinterpret_cast<void **>(&value), &length);
        return value ? std::wstring(value) : std::wstring();
    };
    CHECK(text(L"FileDescription") == widen(WindowCaption));
    CHECK(text(L"CompanyName") == L"the Spirála developers");
    CHECK(!text(L"ProductVersion").empty());
}
