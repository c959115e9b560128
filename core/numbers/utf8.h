#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One character of UTF-8: its code point and how many bytes it takes.
struct Utf8Char
{
    char32_t code;
    std::size_t length;
};

// The character the bytes at `at` start, where they are well-formed UTF-8: no stray or missing
// continuation byte, no overlong form, no surrogate, nothing beyond U+10FFFF. Nothing otherwise.
std::optional<Utf8Char> utf8CharAt(std::string_view text, std::size_t at);

bool wellFormedUtf8(std::string_view text);

// Appends a character below U+0800, as the one or two bytes UTF-8 writes it in.
void appendUtf8(std::string &text, char32_t c);
