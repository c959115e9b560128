#include "decimaltext.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// A finite value in decimal: 0.digits × 10^point, with its sign. The digits have no leading or
// trailing zeros; zero has none at all.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int point = 0;
};

constexpr std::uint32_t Billion = 1000000000;

// The decimal digits of v, with leading zeros up to `width` of them.
void appendDigits(std::string &text, std::uint32_t v, int width)
{
    char digits[10];
    int n = 0;
    for (; v || n < width; v /= 10)
        digits[n++] = char('0' + v % 10);
    while (n > 0)
        text += digits[--n];
}

// A whole number in base 10^9, least significant part first.
class BigDecimal
{
public:
    explicit BigDecimal(std::uint64_t v)
    {
        for (; v; v /= Billion)
            m_parts.push_back(std::uint32_t(v % Billion));
    }

    // Each part times a factor below 2^32, plus the carry, stays below 2^64.
    void multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &part : m_parts) {
            const std::uint64_t t = part * factor + carry;
            part = std::uint32_t(t % Billion);
            carry = t / Billion;
        }
        for (; carry; carry /= Billion)
            m_parts.push_back(std::uint32_t(carry % Billion));
    }

    // Times base^n, in factors of base^chunk and then one of what is left.
    void multiplyByPower(std::uint64_t base, int chunk, int n)
    {
        std::uint64_t big = 1;
        for (int i = 0; i < chunk; ++i)
            big *= base;
        for (; n >= chunk; n -= chunk)
            multiply(big);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= base;
        multiply(rest);
    }

    std::string digits() const
    {
        std::string text;
        for (std::size_t i = m_parts.size(); i-- > 0;)
            appendDigits(text, m_parts[i], i + 1 < m_parts.size() ? 9 : 1);
        return text;
    }

private:
    std::vector<std::uint32_t> m_parts;
};

// Zero has no digits, and its point is 0.
void stripTrailingZeros(DecimalDigits &d)
{
    const std::size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty())
        d.point = 0;
}

// Keeps the first `keep` digits and rounds off the others, to nearest, ties to even. With none
// kept, the value lies below one unit of the last place kept: it rounds to that unit or to zero.
DecimalDigits rounded(DecimalDigits d, int keep)
{
    if (keep >= int(d.digits.size()))
        return d;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return d;
    }
    const std::string_view dropped = std::string_view(d.digits).substr(std::size_t(keep));
    const bool odd = keep > 0 && (d.digits[std::size_t(keep) - 1] - '0') % 2 == 1;
    const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string_view::npos;
    const bool up = dropped[0] > '5' || (dropped[0] == '5' && (beyondHalf || odd));
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[std::size_t(i)] == '9'; --i)
            d.digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            d.digits.insert(0, 1, '1');
            ++d.point;
        }
    }
    stripTrailingZeros(d);
    return d;
}

// The digits with the point where it falls, a 0 before it where it comes first, and at least
// `decimals` digits after it.
std::string positional(const DecimalDigits &d, int decimals)
{
    const std::string &digits = d.digits;
    const int size = int(digits.size());
    std::string whole = "0";
    if (d.point > 0) {
        whole = digits.substr(0, std::size_t(std::min(d.point, size)));
        whole.append(std::size_t(std::max(d.point - size, 0)), '0');
    }
    std::string fraction;
    if (d.point < size)
        fraction = d.point < 0 ? std::string(std::size_t(-d.point), '0') + digits
                               : digits.substr(std::size_t(d.point));
    fraction.append(std::size_t(std::max(decimals - int(fraction.size()), 0)), '0');
    return fraction.empty() ? whole : whole + "." + fraction;
}

// An infinity or a NaN as printf writes them.
std::string nonFinite(Extended x)
{
    return std::string(signbit(x) ? "-" : "") + (isinf(x) ? "inf" : "nan");
}

// The exact decimal value of a finite value.
DecimalDigits exactDecimal(Extended x)
{
    const softextended::Finite f = softextended::unpack({x.signExponent(), x.significand()});
    DecimalDigits d;
    d.negative = f.negative;
    BigDecimal whole(f.significand);
    // m 2^e, and for a negative e m 5^-e / 10^-e, in factors of 2^31 or 5^13, below 2^32.
    if (f.exponent >= 0)
        whole.multiplyByPower(2, 31, f.exponent);
    else
        whole.multiplyByPower(5, 13, -f.exponent);
    d.digits = whole.digits();
    d.point = int(d.digits.size()) + std::min(f.exponent, 0);
    stripTrailingZeros(d);
    return d;
}

} // namespace

std::string generalText(Extended x, int precision)
{
    if (!isfinite(x))
        return nonFinite(x);
    const DecimalDigits d = rounded(exactDecimal(x), precision);
    std::string text = d.negative ? "-" : "";
    if (d.digits.empty())
        return text + "0";
    // The exponent that %e would write; %g writes it only outside [-4, precision).
    const int exponent = d.point - 1;
    if (exponent >= -4 && exponent < precision)
        return text + positional(d, 0);
    text += d.digits[0];
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    appendDigits(text, std::uint32_t(exponent < 0 ? -exponent : exponent), 2);
    return text;
}

std::string fixedText(Extended x, int decimals)
{
    if (!isfinite(x))
        return nonFinite(x);
    DecimalDigits d = exactDecimal(x);
    const int keep = d.point + decimals;
    d = rounded(std::move(d), keep);
    return (d.negative ? "-" : "") + positional(d, decimals);
}
