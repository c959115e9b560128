// ParseReal and StoreDouble: the accepted syntax, the error position, the value on failure, exact
// scaled values, the exponent limits, overflow, and the tables of powers of ten.
#include "bits.h"
#include "parse_real.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#if __LDBL_MANT_DIG__ == 64
#include <clocale>
#include <cstdlib>
#include <cstring>
#endif

namespace {

constexpr ExtendedBits infinity{0x7FFF, 0x8000000000000000};
constexpr ExtendedBits minusInfinity{0xFFFF, 0x8000000000000000};
constexpr ExtendedBits zero{0x0000, 0};
constexpr ExtendedBits minusZero{0x8000, 0};

ExtendedBits bitsOfDouble(double d)
{
    return bitsOf(Extended(d));
}

// 1 + 2^-53, halfway between the doubles 1 and 1 + 2^-52.
const std::string doubleMidpointText = "1.00000000000000011102230246251565404236316680908203125";

struct ParseRow
{
    const char *name;
    std::string text;
    ExtendedBits value;
    int errorPos;
};

const std::vector<ParseRow> &parseRows()
{
    static const std::vector<ParseRow> rows = {
        // Plain numbers and the failures a user meets.
        {"whole number", "20", bitsOfDouble(20), 0},
        {"blanks then negative fraction", "  -2.5", bitsOfDouble(-2.5), 0},
        {"exponent", "1.5e2", bitsOfDouble(150), 0},
        {"trailing full stop", "5.", bitsOfDouble(5), 0},
        {"leading full stop", ".5", bitsOfDouble(0.5), 0},
        {"plus sign and capital E", "+25E-1", bitsOfDouble(2.5), 0},
        {"empty", "", zero, 1},
        {"three blanks fail at the end", "   ", zero, 4},
        {"lone minus", "-", zero, 2},
        {"decimal comma stops at 2", "2,5", bitsOfDouble(2), 2},
        {"failure keeps fraction digits unscaled", "1.5x", bitsOfDouble(15), 4},
        {"failure drops the sign", "-3x", bitsOfDouble(3), 3},
        {"trailing blank", "12 ", bitsOfDouble(12), 3},
        {"exponent without digits", "1e", bitsOfDouble(1), 3},
        {"exponent sign without digits", "1e+", bitsOfDouble(1), 4},
        {"letters", "abc", zero, 1},
        {"tab is not skipped", "\t5", zero, 1},
        {"junk after exponent keeps mantissa", "1e5x", bitsOfDouble(1), 4},
        {"second full stop", "1.2.3", bitsOfDouble(12), 4},
        {"non-ASCII byte", "4\xe8", bitsOfDouble(4), 2},

        // Empty mantissas.
        {"lone full stop", ".", zero, 0},
        {"exponent alone", "e5", zero, 0},
        {"negative lone full stop", "-.", minusZero, 0},

        // The limits of the combined exponent decide before the digits do.
        {"zero at the upper limit is infinite", "0e5120", infinity, 0},
        {"sign applied after the limit", "-0e5120", minusInfinity, 0},
        {"lower limit gives zero", "1e-5120", zero, 0},
        {"negative below the lower limit", "-99e-6000", minusZero, 0},
        {"a fraction digit keeps zero below the limit", "0.0e5120", zero, 0},
        {"huge exponent saturates", "1e99999999999999999999", infinity, 0},
        {"huge negative exponent saturates", "1e-99999999999999999999", zero, 0},
        {"many fraction digits with an exponent", "0." + std::string(300, '0') + "1e250",
            {0x3F55, 0xBF8FDB78849A5F97}, 0},

        // Exact results that a wrong table entry or a wrong order of scaling would change.
        {"1e27 is exact", "1e27", {0x4058, 0xCECB8F27F4200F3A}, 0},
        {"1e28 is the nearest extended", "1e28", {0x405C, 0x813F3978F8940984}, 0},
        {"scaled in the order 1e6, 1e160, 1e1536", "705350408714529833e2199",
            {0x5CC3, 0x9428990B87745EE1}, 0},
        {"fraction digits shift the combined exponent", "186230789.054785698e1371",
            {0x51E4, 0xE47B4D110C6C57F4}, 0},
        {"divided in the order 1e14, 1e64, 1e2560", "900416880091005889e-2606",
            {0x1E69, 0xCFC1DF2AE47431F4}, 0},

        // Each digit is one multiplication and one addition, each rounded: not the correctly
        // rounded value of the text.
        {"a double's midpoint is read a little high", doubleMidpointText,
            {0x3FFF, 0x8000000000000401}, 0},
    };
    return rows;
}

} // namespace

TEST_CASE("ParseReal: value and error position")
{
    for (const ParseRow &row : parseRows()) {
        INFO("row: " << row.name);
        const ParseResult r = ParseReal(row.text);
        CHECK(r.ErrorPos == row.errorPos);
        CHECK(hex(r.value) == hex(row.value));
    }
}

TEST_CASE("ParseReal: overflow while converting")
{
    const struct
    {
        const char *name;
        std::string text;
    } rows[] = {
        {"just above the extended range", "1.2e4932"},
        {"combined exponent below the infinity limit", "1e5119"},
        {"fraction makes it finite, then too large", "1.5e5120"},
        {"digits alone leave the range", std::string(4933, '9')},
        {"too many digits before a bad character", std::string(4933, '9') + "x"},
    };
    for (const auto &row : rows) {
        INFO("row: " << row.name);
        CHECK_THROWS_AS(ParseReal(row.text), FloatOverflow);
    }
}

TEST_CASE("StoreDouble: rounding, overflow, infinity and underflow")
{
    const double maxDouble = std::numeric_limits<double>::max();
    const Extended firstOverflow = Extended(maxDouble) + 0x1p970;
    const struct
    {
        const char *name;
        Extended extended;
        bool overflows;
        double stored;
    } rows[] = {
        {"ordinary value rounds", ParseReal("0.1").value, false, 0.1},
        {"a double's midpoint read a little high rounds up", ParseReal(doubleMidpointText).value,
            false, 0x1.0000000000001p0},
        {"largest double", maxDouble, false, maxDouble},
        {"rounds down to the largest double", firstOverflow - 0x1p960, false, maxDouble},
        {"halfway rounds up and overflows", firstOverflow, true, 0},
        {"1e400 overflows", Extended(1e300) * 1e100, true, 0},
        {"-1e400 overflows", Extended(-1e300) * 1e100, true, 0},
        {"infinity passes", Extended::infinity(), false, std::numeric_limits<double>::infinity()},
        {"negative infinity passes", -Extended::infinity(), false,
            -std::numeric_limits<double>::infinity()},
        {"tiny value underflows quietly", Extended(1e-300) * 1e-100, false, 0},
    };
    for (const auto &row : rows) {
        INFO("row: " << row.name);
        if (row.overflows)
            CHECK_THROWS_AS(StoreDouble(row.extended), FloatOverflow);
        else
            CHECK(hex(StoreDouble(row.extended)) == hex(row.stored));
    }
}

namespace {

// The extended value nearest to 10^n, from the exact integer in 32-bit words, least significant
// first: the top 64 bits, rounded half to even on what lies below them.
ExtendedBits nearestPowerOfTen(int n)
{
    std::vector<std::uint32_t> words{1};
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t &w : words) {
            const std::uint64_t t = std::uint64_t(w) * 10 + carry;
            w = std::uint32_t(t);
            carry = t >> 32;
        }
        if (carry)
            words.push_back(std::uint32_t(carry));
    }
    auto bit = [&](int i) { return i >= 0 && (words[i / 32] >> (i % 32)) & 1; };
    int top = 32 * int(words.size()) - 1;
    while (!bit(top))
        --top;
    std::uint64_t significand = 0;
    for (int i = top; i > top - 64; --i)
        significand = significand << 1 | bit(i);
    bool rest = false;
    for (int i = top - 65; i >= 0 && !rest; --i)
        rest = bit(i);
    int exponent = top;
    if (bit(top - 64) && (rest || (significand & 1))) {
        if (++significand == 0) {
            significand = std::uint64_t(1) << 63;
            ++exponent;
        }
    }
    return {std::uint16_t(16383 + exponent), significand};
}

#if __LDBL_MANT_DIG__ == 64
// The C library's correctly rounded conversion, in the "C" locale whatever the environment says.
ExtendedBits cStrtold(const std::string &text)
{
#ifdef _WIN32
    // mingw-w64 has no strtold_l, and nothing in the tests leaves the "C" locale there.
    const long double v = std::strtold(text.c_str(), nullptr);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const long double v = strtold_l(text.c_str(), nullptr, c);
#endif
    ExtendedBits b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const char *>(&v) + 8, 2);
    return b;
}
#endif

} // namespace

// "1e<n>" for a power that sits in one table multiplies 1 by that one entry, which must be the
// extended value nearest to the power.
TEST_CASE("the tables hold the nearest extended values")
{
    std::vector<int> powers;
    for (int i = 0; i < 32; ++i)
        powers.push_back(i);
    for (int j = 1; j < 16; ++j)
        powers.push_back(32 * j);
    for (int k = 1; k < 10; ++k)
        powers.push_back(512 * k);
    for (int power : powers) {
        const std::string text = "1e" + std::to_string(power);
        INFO(text);
        const ParseResult r = ParseReal(text);
        CHECK(r.ErrorPos == 0);
        CHECK(hex(r.value) == hex(nearestPowerOfTen(power)));
#if __LDBL_MANT_DIG__ == 64
        CHECK(hex(r.value) == hex(cStrtold(text)));
#endif
    }
}

TEST_CASE("a megabyte of digits returns at once")
{
    const std::string digits(1 << 20, '7');
    CHECK_THROWS_AS(ParseReal(digits), FloatOverflow);
    const std::string zeros = std::string(1 << 20, '0') + "x";
    const ParseResult r = ParseReal(zeros);
    CHECK(r.ErrorPos == (1 << 20) + 1);
    CHECK(hex(r.value) == hex(zero));
}
