// The program's own sine and cosine by exact bits. Each expected value is the correctly rounded
// extended value, from a 113-bit binary128 sine and cosine rounded to 64 bits.
#include "bits.h"
#include "extended_trig.h"

#include <doctest/doctest.h>

namespace {

// One argument carries both expected results, because a single sinCos call returns the pair.
struct TrigRow
{
    const char *name;
    ExtendedBits x;
    ExtendedBits sin;
    ExtendedBits cos;
};

// The rows run from the smallest subnormal to the largest finite value. At 2^-40 the terms after
// the first fall below half a last place, so sine returns x and cosine 1. The neighbours around
// 0.75 differ by one last place in x and in sine, but not in cosine. The hardest rows lie next to
// multiples of pi/2: at the extended nearest pi/2 the cosine is about -2^-65, and 64 correct bits
// of it need the reduced argument to about 2^-130.
const TrigRow trigRows[] = {
    {"1", {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xD76AA47848677021}, {0x3FFE, 0x8A51407DA8345C92}},
    {"-1", {0xBFFF, 0x8000000000000000}, {0xBFFE, 0xD76AA47848677021},
        {0x3FFE, 0x8A51407DA8345C92}},
    {"0.5", {0x3FFE, 0x8000000000000000}, {0x3FFD, 0xF57743A2582F7F44},
        {0x3FFE, 0xE0A94032DBEA7CEE}},
    {"just below 0.75", {0x3FFE, 0xBFFFFFFFFFFFFFFF}, {0x3FFE, 0xAE7FE0B5FC786B2D},
        {0x3FFE, 0xBB4FF632A908F73F}},
    {"0.75", {0x3FFE, 0xC000000000000000}, {0x3FFE, 0xAE7FE0B5FC786B2E},
        {0x3FFE, 0xBB4FF632A908F73F}},
    {"2^-40", {0x3FD7, 0x8000000000000000}, {0x3FD7, 0x8000000000000000},
        {0x3FFF, 0x8000000000000000}},
    {"smallest subnormal", {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001},
        {0x3FFF, 0x8000000000000000}},
    {"3, near pi", {0x4000, 0xC000000000000000}, {0x3FFC, 0x9081C36DB6AADA79},
        {0xBFFE, 0xFD7025F42F2E9308}},
    {"the angle of 15 pieces, near pi/2", {0x3FFF, 0xC90FDAA22168C500},
        {0x3FFF, 0x8000000000000000}, {0xBFC9, 0xB2CECE675D1FC8F9}},
    {"the angle of 30 pieces, near pi", {0x4000, 0xC90FDAA22168C500}, {0xBFCA, 0xB2CECE675D1FC8F9},
        {0xBFFF, 0x8000000000000000}},
    {"the angle of 10^6 pieces", {0x400F, 0xCC87E0A7C2D1A911}, {0xBFFE, 0xDDB3D742C53D25C7},
        {0xBFFD, 0xFFFFFFFFF626C118}},
    {"the angle of 2^53 pieces", {0x4030, 0xD6774F9BDF5EB000}, {0xBFFD, 0x81A5A411B033B128},
        {0xBFFE, 0xF7A826D316E4580C}},
    {"1e22", {0x4048, 0x878678326EAC9000}, {0xBFFE, 0xDA29D5BB5F9CB87D},
        {0x3FFE, 0x85F167780E479C9A}},
    {"2^64", {0x403F, 0x8000000000000000}, {0x3FF9, 0xC151A988C3C9E92F},
        {0xBFFE, 0xFFEDBFD1FF1A6A7A}},
    {"1e300", {0x43E3, 0xBF21E44003ACE000}, {0xBFFE, 0xD160B580871C2B72},
        {0xBFFE, 0x934C81156E260612}},
    {"the largest extended", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0xFDFD9D4B6D0E5F7C},
        {0xBFFC, 0x800BBD0061D4F543}},
    {"-1.5 * 2^16000", {0xFE7F, 0xC000000000000000}, {0x3FFE, 0xEADB23A529EC78A9},
        {0xBFFD, 0xCBC05894520A387A}},
    {"the extended nearest pi", {0x4000, 0xC90FDAA22168C235}, {0xBFBE, 0xECE675D1FC8F8CBB},
        {0xBFFF, 0x8000000000000000}},
    {"the extended nearest pi/2", {0x3FFF, 0xC90FDAA22168C235}, {0x3FFF, 0x8000000000000000},
        {0xBFBD, 0xECE675D1FC8F8CBB}},
};

} // namespace

// There is no tolerance: a result one unit off in the last place fails, since the bits are
// compared as text.
TEST_CASE("sine and cosine are correctly rounded")
{
    for (const TrigRow &row : trigRows) {
        INFO("row: " << row.name);
        const SinCos both = sinCos(row.x.value());
        CHECK(hex(both.sin) == hex(row.sin));
        CHECK(hex(both.cos) == hex(row.cos));
    }
}

// The two calls are compared with each other and not with the table, so this checks symmetry
// separately from accuracy. It can hold bit for bit because rounding to nearest treats both signs
// alike.
TEST_CASE("sine is odd and cosine even, at every size of argument")
{
    for (const TrigRow &row : trigRows) {
        INFO("row: " << row.name);
        const SinCos plus = sinCos(row.x.value());
        const SinCos minus = sinCos(-row.x.value());
        CHECK(hex(minus.sin) == hex(-plus.sin));
        CHECK(hex(minus.cos) == hex(plus.cos));
    }
}

TEST_CASE("signed zeros, infinities and NaNs")
{
    CHECK(hex(sinCos(Extended(0)).sin) == hex(ExtendedBits{0x0000, 0}));
    // Sine keeps the sign of a zero argument. Only the bits show this, as == takes both zeros for
    // equal.
    CHECK(hex(sinCos(Extended(-0.0)).sin) == hex(ExtendedBits{0x8000, 0}));
    CHECK(hex(sinCos(Extended(-0.0)).cos) == hex(ExtendedBits{0x3FFF, 0x8000000000000000}));
    // Both infinities, a quiet NaN with a payload and a negative signaling NaN must all give the
    // same default NaN. This differs from the arithmetic operators, which pass a NaN operand's
    // payload on.
    const Extended nonFinite[] = {Extended::infinity(), -Extended::infinity(),
        Extended::fromBits(0x7FFF, 0xC000000000000005),
        Extended::fromBits(0xFFFF, 0x8000000000000001)};
    for (Extended x : nonFinite) {
        // These inputs have no names, so a failure is identified by the argument's bits.
        INFO(hex(x));
        CHECK(hex(sinCos(x).sin) == hex(realIndefinite));
        CHECK(hex(sinCos(x).cos) == hex(realIndefinite));
    }
}
