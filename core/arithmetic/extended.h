#pragma once

#include "soft_extended.h"

#include <compare>
#include <concepts>
#include <cstdint>

// The program's arithmetic is the x87 80-bit extended format: 64-bit significand with an explicit
// integer bit, 15-bit exponent, round to nearest even, gradual underflow, overflow to infinity.
// Where long double is that format (x86-64 with gcc or clang) the x87 unit computes; elsewhere, or
// with SPIRALA_SOFT_EXTENDED, SoftExtended does, with the same results bit for bit.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && !defined(SPIRALA_SOFT_EXTENDED)
#include "x87_extended.h"
using ExtendedValue = X87Extended;
inline constexpr bool extendedIsX87 = true;
#else
using ExtendedValue = SoftExtended;
inline constexpr bool extendedIsX87 = false;
#endif

class Extended
{
public:
    constexpr Extended() = default;
    // Both conversions are exact: a double and a 64-bit integer fit the 64-bit significand.
    constexpr Extended(double d)
        : m_v(d)
    { }
    template<std::integral T>
    constexpr Extended(T v)
        : m_v(v)
    { }

    // The value with these bits: the sign and 15-bit exponent, and the significand with its
    // integer bit. In a constant expression the x87 unit's type takes canonical finite values and
    // infinities only, and a NaN there loses its payload.
    static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        return Extended(ExtendedValue::fromBits(signExponent, significand));
    }
    std::uint16_t signExponent() const { return m_v.signExponent(); }
    std::uint64_t significand() const { return m_v.significand(); }

    static constexpr Extended infinity()
    {
        return fromBits(softextended::maxExponent, softextended::integerBit);
    }

    // Rounded to nearest, ties to even; overflow gives infinity.
    constexpr double toDouble() const { return m_v.toDouble(); }
    // Cut towards zero. A NaN or a value outside the 64-bit range gives the most negative
    // integer, as the x87 unit's integer indefinite.
    constexpr std::int64_t truncate() const { return m_v.truncate(); }

    friend constexpr Extended operator+(Extended a, Extended b) { return Extended(a.m_v + b.m_v); }
    friend constexpr Extended operator-(Extended a, Extended b) { return Extended(a.m_v - b.m_v); }
    friend constexpr Extended operator*(Extended a, Extended b) { return Extended(a.m_v * b.m_v); }
    friend constexpr Extended operator/(Extended a, Extended b) { return Extended(a.m_v / b.m_v); }
    constexpr Extended operator-() const { return Extended(-m_v); }

    // IEEE comparisons: a NaN is unordered with everything, itself included; -0 equals +0.
    friend constexpr bool operator==(Extended a, Extended b) { return a.m_v == b.m_v; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b)
    {
        return a.m_v <=> b.m_v;
    }

    friend constexpr bool isnan(Extended x) { return x.m_v.isNaN(); }
    friend constexpr bool isinf(Extended x) { return x.m_v.isInfinite(); }
    friend constexpr bool isfinite(Extended x) { return !isnan(x) && !isinf(x); }
    friend constexpr bool signbit(Extended x) { return x.m_v.isNegative(); }
    friend constexpr Extended abs(Extended x) { return signbit(x) ? -x : x; }

private:
    constexpr explicit Extended(ExtendedValue v)
        : m_v(v)
    { }

    ExtendedValue m_v = 0;
};
