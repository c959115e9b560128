#include "driving.h"

#include <doctest/doctest.h>

#include <cstdlib>

void ok(const Program &program, const std::wstring &angle, const std::wstring &coefficient)
{
    program.activate(program.window());
    REQUIRE(waitUntil([&] { return program.focus() == program.control("Edit1"); }));
    program.type(angle);
    for (int i = 0; i < 3; ++i)
        program.key(VK_TAB);
    REQUIRE(waitUntil([&] { return program.focus() == program.control("Edit2"); }));
    program.type(coefficient);
    REQUIRE(waitUntil([&] { return windowText(program.control("Edit2")) == coefficient; }));
    program.press("Button1");
}

ShownBox waitForBox(const Program &program)
{
    ShownBox box;
    REQUIRE(waitUntil([&] { return (box.window = program.box()) != nullptr; }));
    box.title = windowText(box.window);
    for (HWND c = GetWindow(box.window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (className(c) == L"Button")
            box.buttons.push_back(windowText(c));
        else if (GetWindowLongW(c, GWL_STYLE) & SS_ICON)
            box.sign = c;
        else
            box.text = windowText(c);
    }
    return box;
}

void answer(
    const Program &program, const ShownBox &box, WORD key, std::initializer_list<WORD> modifiers)
{
    program.activate(box.window);
    program.key(key, modifiers);
    REQUIRE(waitUntil([&] { return !IsWindow(box.window); }));
}

std::wstring title(const Program &program)
{
    return windowText(program.application());
}

bool showsSign(HWND sign, LPCWSTR icon)
{
    const Pixels shown = capture(sign);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader
        = {sizeof(BITMAPINFOHEADER), shown.width, -shown.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all{0, 0, shown.width, shown.height};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    const HICON system = static_cast<HICON>(
        LoadImageW(nullptr, icon, IMAGE_ICON, shown.width, shown.height, LR_SHARED));
    DrawIconEx(memory, 0, 0, system, shown.width, shown.height, 0, nullptr, DI_NORMAL);
    GdiFlush();
    bool same = true;
    const auto *drawn = static_cast<const std::uint32_t *>(bits);
    for (std::size_t i = 0; i < shown.data.size(); ++i)
        same = same && (drawn[i] & 0xFFFFFF) == shown.data[i];
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return same;
}

bool centredOnScreen(HWND window)
{
    const RECT r = screenRect(window);
    const int dx = (r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
    const int dy = (r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
    return std::abs(dx) <= 1 && std::abs(dy) <= 1;
}

bool menuOpen()
{
    const HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu);
}
