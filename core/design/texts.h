#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The forms of a noun after a number, as Czech chooses them (czechCount): after 1; after 2, 3 and
// 4; after a number with a fraction; after any other (0, 5 and on, 21 and 22 as well).
struct CountForms
{
    std::string_view one;
    std::string_view few;
    std::string_view fraction;
    std::string_view other;
};

// Every text the program shows besides the designed form's own, each a constant by its name.
#define UI_TEXT(name, text) inline constexpr std::string_view name = text;
#define UI_COUNT(name, one, few, fraction, other)                                                  \
    inline constexpr CountForms name = {one, few, fraction, other};
#include "texts.def"
#undef UI_TEXT
#undef UI_COUNT

// The title of the message boxes: the program's file name without its directory, cut at its first
// ".", every letter after the first in lower case.
std::string applicationTitle(std::string_view programPath);

// The text with "%1", "%2", ... replaced by the arguments in order, in one pass: an argument that
// holds a "%2" itself is left as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

// Every text by the name of its constant, for a front end that takes them as data (the page); the
// forms after a number only the core fills in.
struct NamedText
{
    std::string_view name;
    std::string_view text;
};
std::span<const NamedText> namedTexts();
