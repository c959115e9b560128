#pragma once

#include "inputcommands.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A link that starts a spiral: the address of the page with the fragment
// "fi=<angle>&a=<coefficient>", each text percent-encoded as UTF-8. Opened, the page puts the texts
// into the fields and presses OK, as if they had been typed.

// The longest text a link may carry in each field, in bytes: far more than any number the fields
// are meant for, and short enough that a link stays a link.
inline constexpr std::size_t LinkTextLimit = 100;

// The fragment, without its "#", for the texts of an OK. Every byte but the letters, digits and
// "-._~" is written as %XX. Nothing where a text is longer than the limit: a link is made only as
// a link is read.
std::optional<std::string> linkFragment(const OkTexts &texts);

// The texts a fragment (with or without its "#") carries. Nothing for a fragment of any other
// form: other names or order, a bad escape, a text that is not UTF-8 or is longer than the limit.
std::optional<OkTexts> parseLinkFragment(std::string_view fragment);
