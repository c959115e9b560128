// Extended arithmetic by exact bits: rounding at ties and carries, gradual underflow, overflow,
// the x87's NaN rules, and the conversions. The same rows hold on the x87 unit and in software.
#include "bits.h"
#include "extended.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <limits>

namespace {

// The first field holds the sign in bit 15 and an exponent biased by 0x3FFF, and the second holds
// the significand with its integer bit written out at bit 63. A normal value is significand *
// 2^(exponent - 0x3FFF - 63), so threeQuarters is 1.5 * 2^-1.
constexpr ExtendedBits one{0x3FFF, 0x8000000000000000};
constexpr ExtendedBits two{0x4000, 0x8000000000000000};
constexpr ExtendedBits half{0x3FFE, 0x8000000000000000};
constexpr ExtendedBits threeQuarters{0x3FFE, 0xC000000000000000};
constexpr ExtendedBits zero{0x0000, 0};
constexpr ExtendedBits minusZero{0x8000, 0};
constexpr ExtendedBits infinity{0x7FFF, 0x8000000000000000};
constexpr ExtendedBits minusInfinity{0xFFFF, 0x8000000000000000};
// The highest finite exponent field is 0x7FFE, because 0x7FFF is kept for infinities and NaNs.
constexpr ExtendedBits largest{0x7FFE, 0xFFFFFFFFFFFFFFFF};
constexpr ExtendedBits smallestNormal{0x0001, 0x8000000000000000};
// Exponent field 0 is scaled like field 1, so the lowest significand bit alone is worth 2^(-16382
// - 63) = 2^-16445.
constexpr ExtendedBits smallestSubnormal{0x0000, 0x0000000000000001};
// Bit 62 marks a NaN as quiet. The small payloads 5 and 9 show which operand a result came from.
constexpr ExtendedBits quietNaN5{0x7FFF, 0xC000000000000005};
constexpr ExtendedBits minusQuietNaN5{0xFFFF, 0xC000000000000005};
constexpr ExtendedBits minusQuietNaN9{0xFFFF, 0xC000000000000009};
// With bit 62 clear and a nonzero payload the NaN is signaling. Quietening sets that bit and keeps
// the rest, which turns this value into quietNaN5.
constexpr ExtendedBits signalingNaN5{0x7FFF, 0x8000000000000005};
constexpr ExtendedBits signalingNaN9{0x7FFF, 0x8000000000000009};

// Operands and result are kept as bits so that a row can state the sign of a zero, a NaN payload
// or an encoding that no arithmetic would produce, such as an unnormal.
struct ArithmeticRow
{
    const char *name;
    char op;
    ExtendedBits a;
    ExtendedBits b;
    ExtendedBits expected;
};

// Exponent fields place the second operand against the last place of the first. The last place of
// 1 is 2^-63, so field 0x3FBF, which is 0x3FFF - 64, gives 2^-64, exactly half of it. In the same
// way the last place of the largest value is 2^16320, and field 0x7FBE gives 2^16319, the tie that
// overflows, while the value just under it leaves the largest unchanged.
const ArithmeticRow arithmeticRows[] = {
    {"1 + 2^-64 is a tie and stays at the even 1", '+', one, {0x3FBF, 0x8000000000000000}, one},
    {"1 + 3 * 2^-64 is a tie and rounds up to even", '+', one, {0x3FC0, 0xC000000000000000},
        {0x3FFF, 0x8000000000000002}},
    {"a tie below 2 carries into the next binade", '+', {0x3FFF, 0xFFFFFFFFFFFFFFFF},
        {0x3FBF, 0x8000000000000000}, two},
    {"just above a tie rounds up", '+', one, {0x3FBF, 0x8000000000000001},
        {0x3FFF, 0x8000000000000001}},
    {"cancellation is exact", '-', {0x3FFF, 0x8000000000000001}, one, {0x3FC0, 0x8000000000000000}},
    {"x - x is +0", '-', one, one, zero},
    {"-0 + -0 is -0", '+', minusZero, minusZero, minusZero},
    {"-0 - +0 is -0", '-', minusZero, zero, minusZero},
    {"a far smaller operand only rounds", '-', one, {0x0000, 0x0000000000000001}, one},
    {"a difference just below a power of two", '-', one, {0x3FBF, 0x8000000000000001},
        {0x3FFE, 0xFFFFFFFFFFFFFFFF}},
    {"(2^32 + 1)^2 is a tie and stays even", '*', {0x401F, 0x8000000080000000},
        {0x401F, 0x8000000080000000}, {0x403F, 0x8000000100000000}},
    {"(2^32 + 1)(2^32 + 3) is a tie and rounds up to even", '*', {0x401F, 0x8000000080000000},
        {0x401F, 0x8000000180000000}, {0x403F, 0x8000000200000002}},
    {"half the smallest subnormal is a tie and rounds to 0", '*', smallestSubnormal, half, zero},
    {"three quarters of the smallest subnormal round up to it", '*', smallestSubnormal,
        threeQuarters, smallestSubnormal},
    {"half the smallest normal is an exact subnormal", '*', smallestNormal, half,
        {0x0000, 0x4000000000000000}},
    {"a subnormal result rounds at its own last place", '*', {0x0001, 0x8000000000000003}, half,
        {0x0000, 0x4000000000000002}},
    {"a subnormal sum that reaches the normals", '+', {0x0000, 0x7FFFFFFFFFFFFFFF},
        smallestSubnormal, smallestNormal},
    {"twice the largest overflows to infinity", '*', largest, two, infinity},
    {"the largest plus half its last place is a tie that overflows", '+', largest,
        {0x7FBE, 0x8000000000000000}, infinity},
    {"the largest plus less than half its last place stays", '+', largest,
        {0x7FBD, 0xFFFFFFFFFFFFFFFF}, largest},
    {"1/3 rounds up", '/', one, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
    {"2/3 rounds up", '/', two, {0x4000, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    {"1/10 rounds down", '/', one, {0x4002, 0xA000000000000000}, {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
    {"a quotient among the subnormals", '/', smallestNormal, {0x4000, 0xC000000000000000},
        {0x0000, 0x2AAAAAAAAAAAAAAB}},
    {"a quotient past the largest is infinite", '/', largest, half, infinity},
    {"1 / -0 is -infinity", '/', one, minusZero, minusInfinity},
    {"infinity / infinity is the default NaN", '/', infinity, minusInfinity, realIndefinite},
    {"0 / 0 is the default NaN", '/', zero, minusZero, realIndefinite},
    {"infinity - infinity is the default NaN", '-', infinity, infinity, realIndefinite},
    {"0 * infinity is the default NaN", '*', minusZero, infinity, realIndefinite},
    {"infinity + finite is infinity", '+', minusInfinity, largest, minusInfinity},
    {"finite / infinity is a signed 0", '/', one, minusInfinity, minusZero},
    {"a quiet NaN passes through", '+', quietNaN5, one, quietNaN5},
    {"a NaN keeps its sign through subtraction", '-', one, minusQuietNaN5, minusQuietNaN5},
    {"a signaling NaN is quietened", '*', signalingNaN5, one, quietNaN5},
    {"of two NaNs the larger significand wins", '+', quietNaN5, minusQuietNaN9, minusQuietNaN9},
    {"of equal significands the positive NaN wins", '-', minusQuietNaN5, quietNaN5, quietNaN5},
    {"a quiet NaN wins over a signaling one", '/', signalingNaN9, minusQuietNaN5, minusQuietNaN5},
    {"of two signaling NaNs the larger wins, quietened", '+', signalingNaN5, signalingNaN9,
        {0x7FFF, 0xC000000000000009}},
    {"an unnormal is refused", '+', {0x3FFF, 0x4000000000000000}, one, realIndefinite},
    {"a pseudo-infinity is refused", '*', {0x7FFF, 0}, one, realIndefinite},
    {"a pseudo-denormal counts as exponent 1", '*', {0x0000, 0x8000000000000001}, one,
        {0x0001, 0x8000000000000001}},
};

// Maps a row's character to the operator under test, keeping a on the left, which matters for -
// and /.
Extended apply(char op, Extended a, Extended b)
{
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    // Any character other than +, - and * ends up here and divides, so a new operation in the
    // table needs its own case.
    default:
        return a / b;
    }
}

} // namespace

// One loop serves the whole table, and CHECK lets it go on after a failing row, so a single run
// reports each mismatch.
TEST_CASE("arithmetic rounds and propagates as the x87 unit")
{
    for (const ArithmeticRow &row : arithmeticRows) {
        INFO("row: " << row.name);
        // The comparison is on the hex text because == cannot serve here: a NaN is unequal to
        // itself, and -0 equals +0.
        CHECK(hex(apply(row.op, row.a.value(), row.b.value())) == hex(row.expected));
    }
}

TEST_CASE("a chain of operations and negation")
{
    // The steps give 15, 45, 44 and 11, all exact. As 11 is 1.375 * 2^3, its exponent field is
    // 0x3FFF + 3 = 0x4002 and its significand starts 0xB0.
    const Extended x = ((Extended(10) + 5) * 3 - 1) / 4;
    CHECK(hex(x) == hex(ExtendedBits{0x4002, 0xB000000000000000})); // 11
    CHECK(hex(-x) == hex(ExtendedBits{0xC002, 0xB000000000000000}));
    // Negation must flip the sign bit alone, for NaNs and zeros too. Subtracting from 0 would not
    // do: 0 - 0 is +0, and subtraction leaves a NaN's sign as it was.
    CHECK(hex(-quietNaN5.value()) == hex(minusQuietNaN5));
    CHECK(hex(-zero.value()) == hex(minusZero));
}

// These checks use the operators themselves, since equality and order differ from a comparison of
// bits for NaNs, zeros and pseudo-denormals.
TEST_CASE("comparisons follow IEEE: NaNs unordered, -0 equal to +0")
{
    const Extended nan = quietNaN5.value();
    CHECK_FALSE(nan == nan);
    CHECK(nan != nan);
    CHECK_FALSE(nan < one.value());
    // Being false together with the < check above, this rules out computing >= as the negation of
    // <.
    CHECK_FALSE(nan >= one.value());
    CHECK_FALSE(one.value() > nan);
    CHECK(minusZero.value() == zero.value());
    CHECK_FALSE(minusZero.value() < zero.value());
    CHECK(smallestSubnormal.value() < smallestNormal.value());
    CHECK(-largest.value() > minusInfinity.value());
    // For two negative values the larger magnitude is the smaller value, so the order of the bits
    // has to be reversed.
    CHECK(Extended(-3) < Extended(-2.5));
    CHECK(Extended(0.5) <= half.value());
    // A pseudo-denormal equals the normal value of the same bits.
    CHECK(Extended::fromBits(0x0000, 0x8000000000000001)
        == Extended::fromBits(0x0001, 0x8000000000000001));
}

// The predicates are tried on both sides of their borders: the largest finite value against
// infinity, and infinity against a NaN, which share exponent field 0x7FFF and differ only in the
// significand.
TEST_CASE("classification")
{
    CHECK(isnan(quietNaN5.value()));
    CHECK(isnan(realIndefinite.value()));
    CHECK_FALSE(isnan(infinity.value()));
    CHECK(isinf(minusInfinity.value()));
    CHECK_FALSE(isinf(largest.value()));
    CHECK(isfinite(smallestSubnormal.value()));
    CHECK_FALSE(isfinite(infinity.value()));
    CHECK_FALSE(isfinite(quietNaN5.value()));
    CHECK(signbit(minusZero.value()));
    // signbit reads the bit itself, so it also answers for a NaN and for -0, where a test for < 0
    // would be false.
    CHECK(signbit(minusQuietNaN5.value()));
    CHECK_FALSE(signbit(zero.value()));
    CHECK(hex(abs(minusInfinity.value())) == hex(infinity));
}

namespace {

// The expected double is stored as its raw 64 bits, which can express a NaN payload and a negative
// zero exactly.
struct ToDoubleRow
{
    const char *name;
    ExtendedBits from;
    std::uint64_t expected;
};

// A normal double keeps 53 of the 64 significand bits, so the low 11 are rounded away: one unit
// kept is 0x800 and a tie is 0x400. Thus 0x...0400 goes down to the even 1, and 0x...0C00, one and
// a half units, goes up to two. NaN payloads shift by the same 11 bits, so 0x800 becomes 1. Below
// 2^-1022 fewer bits remain and the rounding place moves up.
const ToDoubleRow toDoubleRows[] = {
    {"1 + 2^-53 is a tie and stays at the even 1", {0x3FFF, 0x8000000000000400},
        0x3FF0000000000000},
    {"1 + 3 * 2^-53 is a tie and rounds up to even", {0x3FFF, 0x8000000000000C00},
        0x3FF0000000000002},
    {"just above the tie rounds up", {0x3FFF, 0x8000000000000401}, 0x3FF0000000000001},
    {"a tie below 2 carries into the next binade", {0x3FFF, 0xFFFFFFFFFFFFFC00},
        0x4000000000000000},
    {"the smallest double subnormal", {0x3BCD, 0x8000000000000000}, 0x0000000000000001},
    {"half the smallest double subnormal is a tie and rounds to 0", {0x3BCC, 0x8000000000000000},
        0x0000000000000000},
    {"just above half of it rounds up", {0x3BCC, 0x8000000000000001}, 0x0000000000000001},
    {"a double subnormal rounds at its own last place", {0xBC00, 0xC000000000000123},
        0x800C000000000000},
    {"an extended subnormal is a signed 0", {0x8000, 0x0000000000000001}, 0x8000000000000000},
    {"2^1024 overflows to infinity", {0x43FF, 0x8000000000000000}, 0x7FF0000000000000},
    {"the largest double plus half its last place overflows", {0x43FE, 0xFFFFFFFFFFFFFC00},
        0x7FF0000000000000},
    {"infinity", minusInfinity, 0xFFF0000000000000},
    {"a NaN keeps the high bits of its payload", {0x7FFF, 0xC000000000000800}, 0x7FF8000000000001},
    {"a signaling NaN is quietened", {0xFFFF, 0x8000000000001000}, 0xFFF8000000000002},
    {"the default NaN", realIndefinite, 0xFFF8000000000000},
};

} // namespace

TEST_CASE("conversion to double rounds to nearest even")
{
    for (const ToDoubleRow &row : toDoubleRows) {
        INFO("row: " << row.name);
        // The cast turns the stored bits into a double without any conversion of value, and both
        // sides are then compared as text, so NaN rows and signed zeros are checked too.
        CHECK(hex(row.from.value().toDouble()) == hex(__builtin_bit_cast(double, row.expected)));
    }
}

namespace {

// The input is an Extended, so a row can give either a plain double literal or exact bits.
struct TruncateRow
{
    const char *name;
    Extended from;
    std::int64_t expected;
};

// Out-of-range input and NaNs give this value, which is also the correct result for -2^63, so the
// result alone does not tell the two apart.
constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();

// At exponent field 0x403E the last significand bit is worth 1, so the significand is the integer
// itself and 0x8000000000000001 is the first magnitude past 2^63. One field lower it counts
// halves: 0xFFFFFFFFFFFFFFFE stands for 2^63 - 1, the largest result.
const TruncateRow truncateRows[] = {
    {"2.9 is cut to 2", 2.9, 2},
    {"-2.9 is cut to -2", -2.9, -2},
    {"0.5 is cut to 0", 0.5, 0},
    {"-0.5 is cut to 0", -0.5, 0},
    {"the largest 64-bit integer", Extended::fromBits(0x403D, 0xFFFFFFFFFFFFFFFE),
        std::numeric_limits<std::int64_t>::max()},
    {"-2^63 fits", Extended::fromBits(0xC03E, 0x8000000000000000),
        std::numeric_limits<std::int64_t>::min()},
    {"2^63 is out of range", Extended::fromBits(0x403E, 0x8000000000000000), indefinite},
    {"-2^63 - 2 is out of range", Extended::fromBits(0xC03E, 0x8000000000000001), indefinite},
    {"infinity", Extended::infinity(), indefinite},
    {"NaN", realIndefinite.value(), indefinite},
    {"a subnormal", Extended::fromBits(0x8000, 1), 0},
};

} // namespace

TEST_CASE("truncation towards zero to a 64-bit integer")
{
    for (const TruncateRow &row : truncateRows) {
        INFO("row: " << row.name);
        CHECK(row.from.truncate() == row.expected);
    }
}

TEST_CASE("conversions from double and from integers are exact")
{
    // The 53 bits of the double nearest 0.1 are widened with 11 zero bits. The result therefore
    // differs from 1/10 divided in extended precision, which ends in CCCD.
    CHECK(hex(Extended(0.1)) == hex(ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCD000}));
    CHECK(hex(Extended(-0.0)) == hex(minusZero));
    // The smallest double subnormal lies well inside the extended normal range, so the conversion
    // has to shift its single bit up to the integer bit and lower the exponent to match.
    CHECK(hex(Extended(0x1p-1074)) == hex(ExtendedBits{0x3BCD, 0x8000000000000000}));
    CHECK(hex(Extended(std::numeric_limits<double>::max()))
        == hex(ExtendedBits{0x43FE, 0xFFFFFFFFFFFFF800}));
    CHECK(hex(Extended(std::numeric_limits<double>::infinity())) == hex(infinity));
    // A double NaN's payload moves to the high significand bits, quietened.
    CHECK(hex(Extended(__builtin_bit_cast(double, std::uint64_t(0xFFF0000000000001))))
        == hex(ExtendedBits{0xFFFF, 0xC000000000000800}));
    // The magnitude 2^63 does not fit in a signed 64-bit integer, so the conversion cannot rely on
    // negating the argument as one.
    CHECK(hex(Extended(std::numeric_limits<std::int64_t>::min()))
        == hex(ExtendedBits{0xC03E, 0x8000000000000000}));
    // All 64 bits are ones and fill the significand exactly, so nothing is rounded; a path through
    // double would give 2^64.
    CHECK(hex(Extended(std::numeric_limits<std::uint64_t>::max()))
        == hex(ExtendedBits{0x403E, 0xFFFFFFFFFFFFFFFF}));
    CHECK(hex(Extended(-1)) == hex(ExtendedBits{0xBFFF, 0x8000000000000000}));
    // Zero has no leading one to normalise and needs the all-zero encoding.
    CHECK(hex(Extended(0)) == hex(zero));
}

// The tables of constants are built at compile time.
static_assert((Extended(1) + Extended(2)).toDouble() == 3);
// A failure here stops the build instead of failing a test, and so does any step that cannot be
// evaluated in a constant expression.
static_assert(Extended::fromBits(0x3FFE, 0x8000000000000000).toDouble() == 0.5);
static_assert(Extended::fromBits(0x0000, 0x0000000000000001) > 0);
// 1/3 rounds up to the significand 0xAAAAAAAAAAAAAAAB. Three times that is 2^65 + 1, and rounding
// to 64 bits drops the final 1, which leaves exactly 1.
static_assert(Extended(1) / 3 * 3 == 1);
