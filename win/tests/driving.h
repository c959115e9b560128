#pragma once

#include "program.h"
#include "wide.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What the tests do with the program again and again: type the fields and press OK, read a box and
// answer it, hold a sign or a picture against the system's or the core's.

// Types the texts into the two fields from the keyboard, then clicks OK.
void ok(const Program &program, const std::wstring &angle, const std::wstring &coefficient);

// A box as it shows: its title, its text, its buttons' captions, and its sign, if any.
struct ShownBox
{
    HWND window = nullptr;
    std::wstring title;
    std::wstring text;
    std::vector<std::wstring> buttons;
    HWND sign = nullptr;
};
ShownBox waitForBox(const Program &program);

// Answers the open box with a key, and waits until it has gone.
void answer(const Program &program, const ShownBox &box, WORD key,
    std::initializer_list<WORD> modifiers = {});

// The application title, as the task bar's button shows it.
std::wstring title(const Program &program);

// Whether the box's sign shows as the system's icon, drawn as the box draws it.
bool showsSign(HWND sign, LPCWSTR icon);

bool centredOnScreen(HWND window);

// Whether a popup menu shows.
bool menuOpen();

// Wide texts in a failed check's message, as UTF-8.
#include <doctest/doctest.h>
namespace doctest {
template<>
struct StringMaker<std::wstring>
{
    static String convert(const std::wstring &text) { return ("\"" + narrow(text) + "\"").c_str(); }
};
} // namespace doctest
