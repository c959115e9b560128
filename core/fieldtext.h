#pragma once

#include <string>
#include <string_view>

// A field's UTF-8 text as the single-byte string the conversion reads, one byte for each
// character. Only ASCII can belong to a number, so every other character (and every byte that is
// not well-formed UTF-8) becomes a "?", which fits nowhere in the syntax: error positions count
// characters, as the user sees them.
std::string fieldText(std::string_view utf8);
