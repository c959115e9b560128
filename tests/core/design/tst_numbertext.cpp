// Number texts: printf's own in the C locale, computed without the C library, against the C
// library's in the C locale; the Czech forms of the read-out and the messages, huge and infinite
// values among them; and the forms of a noun after a count. The whole suite also runs in locales
// whose decimal point is a comma (tests/core/CMakeLists.txt), which none of these may follow.
#include "bits.h"
#include "cprintf.h"
#include "decimaltext.h"
#include "numbertext.h"
#include "splitmix.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

const double inf = std::numeric_limits<double>::infinity();

// A double of any bits but a NaN's: every exponent, subnormals and infinities included.
double anyDouble(SplitMix &r)
{
    for (;;) {
        const double d = __builtin_bit_cast(double, r.next());
        if (!std::isnan(d))
            return d;
    }
}

} // namespace

TEST_CASE("printf's %g and %f, exactly as the C library writes them in the C locale")
{
    SplitMix r{20260114};
    for (int i = 0; i < 20000; ++i) {
        // Short mantissas as well, which end in ties.
        double d = anyDouble(r);
        if (i % 4 == 0)
            d = double(r.next() >> r.below(64)) / double(1 << r.below(12));
        const int precision = 1 + int(r.below(17));
        const int decimals = int(r.below(21));
        INFO(hex(d), " %.", precision, "g / %.", decimals, "f");
        CHECK(generalText(d, precision) == cPrintf("%.*g", precision, d));
        CHECK(fixedText(d, decimals) == cPrintf("%.*f", decimals, d));
    }
}

TEST_CASE("ties round to even, on the exact value")
{
    struct Row
    {
        double value;
        int decimals;
        const char *fixed;
    };
    const std::vector<Row> rows = {
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        // As doubles, 0.15 is a little less than 0.15, 0.45 a little more, 0.25 exactly 0.25.
        {0.15, 1, "0.1"},
        {0.45, 1, "0.5"},
        {0.25, 1, "0.2"},
        {-0.04, 1, "-0.0"},
        {9.96, 1, "10.0"},
        {999.96, 1, "1000.0"},
        {0, 3, "0.000"},
        {5e-324, 2, "0.00"},
    };
    for (const Row &row : rows) {
        INFO(row.value, " to ", row.decimals);
        CHECK(fixedText(row.value, row.decimals) == row.fixed);
    }
    CHECK(generalText(9.9999999999999995, 15) == "10");
    CHECK(generalText(0.000123456789012345678, 15) == "0.000123456789012346");
    CHECK(generalText(-0.0, 15) == "-0");
    CHECK(generalText(1e15, 15) == "1e+15");
    CHECK(generalText(999999999999999.5, 15) == "1e+15");
}

#if __LDBL_MANT_DIG__ == 64
// The extended values themselves, against the C library's long double, which has their format
// here: the whole range, beyond a double's and to its subnormals.
TEST_CASE("extended values as printf writes a long double of the same bits")
{
    SplitMix r{4932};
    for (int i = 0; i < 3000; ++i) {
        const bool wide = i % 3 == 0;
        const unsigned exponent = wide ? r.below(0x7FFF) : 16383 - 1100 + r.below(2200);
        const std::uint64_t significand
            = exponent == 0 ? r.next() >> 1 : r.next() | std::uint64_t(1) << 63;
        const ExtendedBits bits{std::uint16_t(exponent | (r.chance(2) ? 0x8000 : 0)), significand};
        long double v;
        std::memcpy(&v, &bits.significand, 8);
        std::memcpy(reinterpret_cast<char *>(&v) + 8, &bits.signExponent, 2);
        const int precision = 1 + int(r.below(21));
        INFO(hex(bits), " %.", precision, "Lg");
        CHECK(generalText(bits.value(), precision) == cPrintf("%.*Lg", precision, v));
        if (!wide) {
            const int decimals = int(r.below(25));
            CHECK(fixedText(bits.value(), decimals) == cPrintf("%.*Lf", decimals, v));
        }
    }
}
#endif

TEST_CASE("huge, infinite and undefined numbers as Czech text reads them")
{
    const Extended beyondDouble = Extended(std::numeric_limits<double>::max()) * 20;
    struct Row
    {
        const char *name;
        Extended value;
        const char *number;
        const char *fixed;
    };
    const std::vector<Row> rows = {
        {"beyond a double", beyondDouble, "3,59538626972463E+309", "3,59538626972463E+309"},
        {"the largest extended", Extended::fromBits(0x7FFE, ~std::uint64_t(0)),
            "1,18973149535723E+4932", "1,18973149535723E+4932"},
        {"the smallest extended", Extended::fromBits(0, 1), "3,64519953188247E-4951", "0,0"},
        {"infinite", inf, "nekonečno", "nekonečno"},
        {"negative infinite", -inf, "-nekonečno", "-nekonečno"},
        {"no number", Extended(inf) * 0, "nedefinováno", "nedefinováno"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(czechNumber(row.value) == row.number);
        CHECK(czechFixed(row.value, 1) == row.fixed);
    }
    CHECK(czechDegrees(1128) == "1\u00A0128°");
}

TEST_CASE("a count takes the form of its noun that Czech takes after it")
{
    struct Row
    {
        double count;
        const char *ticks;
        const char *bytes;
    };
    const std::vector<Row> rows = {
        {1, "1 kroku", "1 bajt"},
        {2, "2 krocích", "2 bajty"},
        {4, "4 krocích", "4 bajty"},
        {5, "5 krocích", "5 bajtů"},
        {0, "0 krocích", "0 bajtů"},
        {21, "21 krocích", "21 bajtů"},
        {22, "22 krocích", "22 bajtů"},
        {100, "100 krocích", "100 bajtů"},
        {1000, "1\u00A0000 krocích", "1\u00A0000 bajtů"},
        {1.5, "1,5 kroku", "1,5 bajtu"},
        {-1, "-1 kroku", "-1 bajt"},
    };
    for (const Row &row : rows) {
        INFO(row.count);
        CHECK(czechCount(row.count, AnimationTicks) == row.ticks);
        CHECK(czechCount(row.count, LinkTextBytes) == row.bytes);
    }
}

// The number texts do not follow the C library's locale, which the desktop's application object
// sets from the environment: in a run whose locale writes a decimal comma, printf does, the core
// does not.
TEST_CASE("the number texts of every locale are the same")
{
    const bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    CHECK(std::string(printed) == (comma ? "2,5" : "2.5"));
    CHECK(plainNumber(12.5) == "12.5");
    CHECK(generalText(1e20, 15) == "1e+20");
    CHECK(fixedText(14.0324, 2) == "14.03");
    CHECK(czechFixed(280.649, 1) == "280,6");
}
