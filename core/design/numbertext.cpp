#include "numbertext.h"

#include "decimaltext.h"

#include <algorithm>

namespace {

// The digits a Czech reader expects of a number printf writes: a comma for the point, groups of
// three in the whole part unless there is an exponent, and a capital E.
std::string czechFromPlain(const std::string &plain)
{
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

} // namespace

std::string plainNumber(double value)
{
    return generalText(value, 15);
}

std::string czechNumber(Extended value)
{
    if (isnan(value))
        return std::string(UndefinedText);
    if (isinf(value))
        return (signbit(value) ? "-" : "") + std::string(InfinityText);
    return czechFromPlain(generalText(value, 15));
}

std::string czechFixed(Extended value, int decimals)
{
    if (!(abs(value) < 1e15))
        return czechNumber(value);
    std::string text = czechFromPlain(fixedText(value, decimals));
    // A value that rounds to zero is no negative number.
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string czechDegrees(Extended value)
{
    return czechNumber(value) + "°";
}

// The form follows the number as it is written: the fraction's wherever a decimal comma shows,
// any other's for 1E+20.
std::string czechCount(double count, const CountForms &forms)
{
    const std::string number = czechNumber(count);
    const std::string_view digits = std::string_view(number).substr(number.starts_with('-'));
    std::string_view form = forms.other;
    if (number.find(',') != std::string::npos)
        form = forms.fraction;
    else if (digits == "1")
        form = forms.one;
    else if (digits == "2" || digits == "3" || digits == "4")
        form = forms.few;
    return number + " " + std::string(form);
}
