#include "numbertext.h"

#include <algorithm>
#include <cstdio>

std::string plainNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string czechNumber(double value)
{
    const std::string plain = plainNumber(value);
    const bool exponent = plain.find('e') != std::string::npos;
    const std::size_t digitsStart = plain.find_first_of("0123456789");
    const std::size_t wholeEnd
        = std::min(plain.find_first_not_of("0123456789", digitsStart), plain.size());
    std::string text;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (!exponent && i > digitsStart && i < wholeEnd && (wholeEnd - i) % 3 == 0)
            text += "\u00A0";
        text += c == '.' ? ',' : c == 'e' ? 'E' : c;
    }
    return text;
}
