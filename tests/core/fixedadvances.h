#pragma once

#include "textadvances.h"

#include <string_view>

// Advances of a face whose every character is six tenths of its height wide, as a sans-serif
// face's digits are about, for tests of the core's layout without a front end.
class FixedAdvances final : public TextAdvances
{
protected:
    double measure(std::string_view text, double size) override
    {
        double characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return 0.6 * size * characters;
    }
};
