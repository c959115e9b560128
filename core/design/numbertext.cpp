#include "numbertext.h"

#include "texts.h"

#include <algorithm>
#include <cmath>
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

std::string czechFixed(double value, int decimals)
{
    if (std::isnan(value))
        return std::string(UndefinedNumber);
    if (!(std::abs(value) < 1e15))
        return czechNumber(value);
    char plain[48];
    std::snprintf(plain, sizeof plain, "%.*f", decimals, value);
    const std::string text = plain;
    const std::size_t digitsStart = text.find_first_of("0123456789");
    const std::size_t wholeEnd = std::min(text.find('.'), text.size());
    std::string czech;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > digitsStart && i < wholeEnd && (wholeEnd - i) % 3 == 0)
            czech += "\u00A0";
        czech += text[i] == '.' ? ',' : text[i];
    }
    // A value that rounds to zero is no negative number.
    if (czech.starts_with('-') && czech.find_first_of("123456789") == std::string::npos)
        czech.erase(0, 1);
    return czech;
}
