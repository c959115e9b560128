// libFuzzer target for ParseReal. The oracle states the accepted syntax on its own, as regular
// expressions, and checks the error position, the value returned on failure, and the value on
// success against the C library's correctly rounded conversion and the exponent limits.
#include "parse_real.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

namespace {

// A whole number: blanks, a sign, at least one more character, digits, a fraction, an exponent.
const std::regex number(R"(^ *[+-]?(?=[\s\S])[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?$)");
// A text that some continuation could still make a number.
const std::regex viable(R"(^ *[+-]?[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]*)?$)");

void check(bool ok, const char *what, std::string_view text)
{
    if (ok)
        return;
    std::fprintf(stderr, "oracle: %s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

// The oracle works with the C library's extended type, the x87 format on x86-64.
static_assert(LDBL_MANT_DIG == 64, "the oracle compares with the x87 extended format");

long double toLongDouble(Extended x)
{
    const std::uint64_t significand = x.significand();
    const std::uint16_t signExponent = x.signExponent();
    long double v = 0;
    std::memcpy(&v, &significand, 8);
    std::memcpy(reinterpret_cast<char *>(&v) + 8, &signExponent, 2);
    return v;
}

long double cStrtold(const std::string &text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c);
}

bool close(long double value, long double expected)
{
    return std::fabs(value - expected) <= 1e-15L * std::fabs(expected) + 4 * LDBL_TRUE_MIN;
}

// The parts of a text as the syntax reads them: sign, mantissa digits (both sides of "."),
// fraction digit count and exponent, each as far as they go.
struct Parts
{
    bool negative = false;
    std::string digits;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
};

Parts split(std::string_view text)
{
    Parts p;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        p.negative = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        p.digits += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++p.fractionDigits)
            p.digits += text[i];
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            p.exponent
                = std::min<std::int64_t>(p.exponent * 10 + (text[i] - '0'), std::int64_t(1) << 40);
        if (negative)
            p.exponent = -p.exponent;
    }
    return p;
}

long double wholeNumber(const std::string &digits)
{
    return digits.empty() ? 0.0L : cStrtold(digits);
}

bool nearOverflow(long double v)
{
    return std::isinf(v) || std::fabs(v) >= 0.999L * LDBL_MAX;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const bool valid = std::regex_match(text, number);
    const Parts parts = split(text);

    long double value;
    int errorPos;
    try {
        const ParseResult r = ParseReal(text);
        value = toLongDouble(r.value);
        errorPos = r.ErrorPos;
    } catch (const FloatOverflow &) {
        // Either the digits alone leave the extended range while they are read, or a valid
        // number below the infinity limit is too large.
        const std::int64_t e = parts.exponent - parts.fractionDigits;
        const bool digitsOverflow = nearOverflow(wholeNumber(parts.digits));
        const bool valueOverflows = valid && e < 5120 && nearOverflow(cStrtold(text));
        check(digitsOverflow || valueOverflows, "overflow for a number within range", text);
        return 0;
    }

    check(!std::isnan(value), "NaN", text);
    check((errorPos == 0) == valid, "ErrorPos 0 exactly for valid texts", text);
    if (!valid) {
        const std::size_t pos = static_cast<std::size_t>(errorPos);
        check(pos >= 1 && pos <= size + 1, "ErrorPos within 1 ... length + 1", text);
        const std::string before = text.substr(0, pos - 1);
        check(std::regex_match(before, viable), "text before ErrorPos fits the syntax", text);
        if (pos <= size)
            check(!std::regex_match(text.substr(0, pos), viable),
                "character at ErrorPos fits the syntax", text);
        // On failure: every mantissa digit before the bad character, one whole number, unsigned.
        const Parts read = split(before);
        const long double expected = wholeNumber(read.digits);
        const bool exact = read.digits.find_first_not_of('0') == std::string::npos
            || read.digits.size() - read.digits.find_first_not_of('0') <= 19;
        check(exact ? value == expected : close(value, expected), "value on failure", text);
        return 0;
    }

    const std::int64_t e = parts.exponent - parts.fractionDigits;
    check(std::signbit(value) == parts.negative, "sign", text);
    if (e >= 5120) {
        check(std::isinf(value), "infinite from 5120 on", text);
    } else if (e <= -5120) {
        check(value == 0, "zero from -5120 down", text);
    } else {
        const long double expected = cStrtold(text);
        check(std::isfinite(value), "finite below the limit", text);
        check(nearOverflow(expected) ? nearOverflow(value) : close(value, expected), "value", text);
    }
    return 0;
}
