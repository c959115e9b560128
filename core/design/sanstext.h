#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts as the program's sans-serif face sets them, Liberation Sans, whose advances are Arial's:
// what the core lays out for print, so that every front end breaks and places the texts alike.

// The face's name, as a front end asks its system for it.
inline constexpr std::string_view SansFace = "Liberation Sans";

// How far the UTF-8 text advances, in ems, without kerning. A character the table does not hold
// counts as wide as an M.
double sansAdvance(std::string_view utf8, bool bold = false);

// The text broken into lines at its spaces, each at most `width` ems wide; a word wider than that
// stands on a line of its own.
std::vector<std::string> sansLines(std::string_view utf8, double width, bool bold = false);
