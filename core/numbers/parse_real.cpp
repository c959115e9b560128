#include "parse_real.h"

#include "pow10_tables.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

FloatOverflow::FloatOverflow()
    : std::overflow_error("extended overflow")
{ }

namespace {

// A combined exponent this far out gives infinity or zero whatever the digits.
constexpr std::int64_t exponentLimit = 5120;

// Exponent digits stop adding up once the exponent is this large: it is then past the limit
// whatever the fraction digits of any text shorter than a terabyte take off, and the sum never
// overflows.
constexpr std::int64_t exponentCap = std::int64_t(1) << 40;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

Extended checked(Extended v)
{
    if (isinf(v))
        throw FloatOverflow();
    return v;
}

// Scales by 1e|e| in the order 1e(i), 1e(32 j), 1e(512 k); |e| < 5120.
Extended scale(Extended acc, std::int64_t e)
{
    const bool divide = e < 0;
    const std::int64_t n = divide ? -e : e;
    const Extended factors[] = {powersOfTen::ones[n % 32],
        n / 32 % 16 ? powersOfTen::thirtyTwos[n / 32 % 16 - 1] : Extended(1),
        n / 512 ? powersOfTen::fiveTwelves[n / 512 - 1] : Extended(1)};
    for (Extended f : factors) {
        if (f != 1)
            acc = checked(divide ? acc / f : acc * f);
    }
    return acc;
}

} // namespace

ParseResult ParseReal(std::string_view text)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    // While the accumulator is a whole number below 2^64, acc * 10 + d is exact in the extended
    // arithmetic: a 64-bit integer gives the same value faster, and the extended one takes over
    // from the first digit that would leave that range.
    std::uint64_t whole = 0;
    bool extended = false;
    Extended acc = 0;

    auto atEnd = [&] { return i >= length; };
    auto accumulator = [&] { return extended ? acc : Extended(whole); };
    auto fail = [&] {
        constexpr std::size_t maxPos = std::numeric_limits<int>::max();
        return ParseResult{accumulator(), static_cast<int>(std::min(i + 1, maxPos))};
    };
    auto readDigits = [&] {
        constexpr std::uint64_t wholeLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
        std::size_t count = 0;
        for (; !atEnd() && isDigit(text[i]); ++i, ++count) {
            if (!extended && whole <= wholeLimit) {
                whole = whole * 10 + std::uint64_t(text[i] - '0');
                continue;
            }
            if (!extended) {
                acc = whole;
                extended = true;
            }
            acc = checked(acc * 10 + (text[i] - '0'));
        }
        return count;
    };

    while (!atEnd() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (!atEnd() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (atEnd())
        return fail();

    readDigits();
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
    if (!atEnd() && text[i] == '.') {
        ++i;
        fractionDigits = static_cast<std::int64_t>(readDigits());
    }
    if (!atEnd()) {
        if (text[i] != 'E' && text[i] != 'e')
            return fail();
        ++i;
        bool negativeExponent = false;
        if (!atEnd() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (atEnd() || !isDigit(text[i]))
            return fail();
        for (; !atEnd() && isDigit(text[i]); ++i) {
            if (exponent < exponentCap)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (!atEnd())
            return fail();
        if (negativeExponent)
            exponent = -exponent;
    }

    const std::int64_t e = exponent - fractionDigits;
    Extended value;
    if (e >= exponentLimit)
        value = Extended::infinity();
    else if (e <= -exponentLimit)
        value = 0;
    else
        value = scale(accumulator(), e);
    return {negative ? -value : value, 0};
}

double StoreDouble(Extended v)
{
    // The largest double plus half its last place: from there on rounding to double overflows
    // (the tie rounds up, as the largest double's significand is odd).
    constexpr Extended firstOverflow = Extended(std::numeric_limits<double>::max()) + 0x1p970;
    if (isfinite(v) && abs(v) >= firstOverflow)
        throw FloatOverflow();
    return v.toDouble();
}
