#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Every text the program shows besides the designed form's own, each a constant by its name.
#define TEXT(name, text) inline constexpr std::string_view name = text;
#include "texts.def"
#undef TEXT

// The title of the message boxes: the program's file name without its directory, cut at its first
// ".", every letter after the first in lower case.
std::string applicationTitle(std::string_view programPath);

// The text with "%1", "%2", ... replaced by the arguments in order, in one pass: an argument that
// holds a "%2" itself is left as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

// Every text by the name of its constant, for a front end that takes them as data (the page).
struct NamedText
{
    std::string_view name;
    std::string_view text;
};
std::span<const NamedText> namedTexts();
