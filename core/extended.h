#pragma once

#include "soft_extended.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The program's arithmetic is the x87 80-bit extended format: 64-bit significand with an explicit
// integer bit, 15-bit exponent, round to nearest even, gradual underflow, overflow to infinity.
// Where long double is that format (x86-64 with gcc or clang) Extended holds a long double and the
// x87 unit computes; elsewhere, or with SPIRALA_SOFT_EXTENDED, it holds a SoftExtended, which
// gives the same results bit for bit.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && !defined(SPIRALA_SOFT_EXTENDED)
#define SPIRALA_EXTENDED_IS_X87 1
#else
#define SPIRALA_EXTENDED_IS_X87 0
#endif

inline constexpr bool extendedIsX87 = SPIRALA_EXTENDED_IS_X87;

class Extended
{
#if SPIRALA_EXTENDED_IS_X87
    using Value = long double;
#else
    using Value = SoftExtended;
#endif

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
    // integer bit. In a constant expression the x87 build takes canonical finite values and
    // infinities only, and a NaN there loses its payload.
    static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
#if SPIRALA_EXTENDED_IS_X87
        if (std::is_constant_evaluated())
            return Extended(constantFromBits(signExponent, significand));
        struct
        {
            std::uint64_t significand;
            std::uint16_t signExponent;
        } bits{significand, signExponent};
        long double v = 0;
        std::memcpy(&v, &bits, 10);
        return Extended(v);
#else
        return Extended(SoftExtended::fromBits(signExponent, significand));
#endif
    }

    std::uint16_t signExponent() const
    {
#if SPIRALA_EXTENDED_IS_X87
        std::uint16_t se;
        std::memcpy(&se, reinterpret_cast<const char *>(&m_v) + 8, 2);
        return se;
#else
        return m_v.signExponent();
#endif
    }
    std::uint64_t significand() const
    {
#if SPIRALA_EXTENDED_IS_X87
        std::uint64_t sig;
        std::memcpy(&sig, &m_v, 8);
        return sig;
#else
        return m_v.significand();
#endif
    }

    static constexpr Extended infinity()
    {
        return fromBits(softextended::maxExponent, softextended::integerBit);
    }

    // Rounded to nearest, ties to even; overflow gives infinity.
    constexpr double toDouble() const
    {
#if SPIRALA_EXTENDED_IS_X87
        return static_cast<double>(m_v);
#else
        return m_v.toDouble();
#endif
    }

    // Cut towards zero. A NaN or a value outside the 64-bit range gives the most negative
    // integer, as the x87 unit's integer indefinite.
    constexpr std::int64_t truncate() const
    {
#if SPIRALA_EXTENDED_IS_X87
        constexpr long double limit = 0x1p63L;
        if (!(m_v < limit && m_v >= -limit))
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(m_v);
#else
        return m_v.truncate();
#endif
    }

    friend constexpr Extended operator+(Extended a, Extended b)
    {
        return Extended(a.m_v + b.m_v);
    }
    friend constexpr Extended operator-(Extended a, Extended b)
    {
        return Extended(a.m_v - b.m_v);
    }
    friend constexpr Extended operator*(Extended a, Extended b)
    {
        return Extended(a.m_v * b.m_v);
    }
    friend constexpr Extended operator/(Extended a, Extended b)
    {
        return Extended(a.m_v / b.m_v);
    }
    constexpr Extended operator-() const
    {
        return Extended(-m_v);
    }

    // IEEE comparisons: a NaN is unordered with everything, itself included; -0 equals +0.
    friend constexpr bool operator==(Extended a, Extended b)
    {
        return a.m_v == b.m_v;
    }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b)
    {
        return a.m_v <=> b.m_v;
    }

    friend constexpr bool isnan(Extended x)
    {
#if SPIRALA_EXTENDED_IS_X87
        return x.m_v != x.m_v;
#else
        return x.m_v.isNaN();
#endif
    }
    friend constexpr bool isinf(Extended x)
    {
#if SPIRALA_EXTENDED_IS_X87
        return x.m_v == __builtin_huge_vall() || x.m_v == -__builtin_huge_vall();
#else
        return x.m_v.isInfinite();
#endif
    }
    friend constexpr bool isfinite(Extended x)
    {
        return !isnan(x) && !isinf(x);
    }
    friend constexpr bool signbit(Extended x)
    {
#if SPIRALA_EXTENDED_IS_X87
        // A constant NaN's sign cannot be read; run time reads the bit.
        if (std::is_constant_evaluated())
            return x.m_v < 0 || (x.m_v == 0 && 1 / x.m_v < 0);
        return __builtin_signbit(x.m_v);
#else
        return x.m_v.isNegative();
#endif
    }
    friend constexpr Extended abs(Extended x)
    {
        return signbit(x) ? -x : x;
    }

private:
    constexpr explicit Extended(Value v)
        : m_v(v)
    { }

#if SPIRALA_EXTENDED_IS_X87
    // Scales the significand by powers of two towards the value's exponent; every step is exact,
    // as the value itself is representable.
    static constexpr long double constantFromBits(
        std::uint16_t signExponent, std::uint64_t significand)
    {
        const bool negative = signExponent & softextended::signBit;
        const int field = signExponent & softextended::maxExponent;
        if (field == softextended::maxExponent) {
            const long double special = significand == softextended::integerBit
                ? __builtin_huge_vall()
                : __builtin_nanl("");
            return negative ? -special : special;
        }
        long double v = static_cast<long double>(significand);
        int exponent = (field == 0 ? 1 : field) - softextended::significandBias;
        for (; exponent >= 1024; exponent -= 1024)
            v *= 0x1p1024L;
        for (; exponent <= -1024; exponent += 1024)
            v *= 0x1p-1024L;
        for (; exponent > 0; --exponent)
            v *= 2;
        for (; exponent < 0; ++exponent)
            v /= 2;
        return negative ? -v : v;
    }
#endif

    Value m_v = 0;
};
