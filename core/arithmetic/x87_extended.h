#pragma once

#include "soft_extended.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The x87 80-bit extended format where long double is that format (x86-64 with gcc or clang): the
// x87 unit computes, behind the same interface as SoftExtended.
class X87Extended
{
public:
    constexpr X87Extended() = default;
    constexpr X87Extended(double d)
        : m_v(d)
    { }
    template<std::integral T>
    constexpr X87Extended(T v)
        : m_v(v)
    { }

    // In a constant expression only canonical finite values and infinities are taken, and a NaN
    // loses its payload.
    static constexpr X87Extended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        if (std::is_constant_evaluated())
            return of(constantFromBits(signExponent, significand));
        struct
        {
            std::uint64_t significand;
            std::uint16_t signExponent;
        } bits{significand, signExponent};
        long double v = 0;
        std::memcpy(&v, &bits, 10);
        return of(v);
    }
    std::uint16_t signExponent() const
    {
        std::uint16_t se;
        std::memcpy(&se, reinterpret_cast<const char *>(&m_v) + 8, 2);
        return se;
    }
    std::uint64_t significand() const
    {
        std::uint64_t sig;
        std::memcpy(&sig, &m_v, 8);
        return sig;
    }

    constexpr double toDouble() const { return static_cast<double>(m_v); }
    // The unit's integer indefinite, the most negative integer, for a NaN or a value outside the
    // 64-bit range.
    constexpr std::int64_t truncate() const
    {
        constexpr long double limit = 0x1p63L;
        if (!(m_v < limit && m_v >= -limit))
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(m_v);
    }

    friend constexpr X87Extended operator+(X87Extended a, X87Extended b)
    {
        return of(a.m_v + b.m_v);
    }
    friend constexpr X87Extended operator-(X87Extended a, X87Extended b)
    {
        return of(a.m_v - b.m_v);
    }
    friend constexpr X87Extended operator*(X87Extended a, X87Extended b)
    {
        return of(a.m_v * b.m_v);
    }
    friend constexpr X87Extended operator/(X87Extended a, X87Extended b)
    {
        return of(a.m_v / b.m_v);
    }
    constexpr X87Extended operator-() const { return of(-m_v); }

    friend constexpr bool operator==(X87Extended a, X87Extended b) { return a.m_v == b.m_v; }
    friend constexpr std::partial_ordering operator<=>(X87Extended a, X87Extended b)
    {
        return a.m_v <=> b.m_v;
    }

    constexpr bool isNaN() const { return m_v != m_v; }
    constexpr bool isInfinite() const
    {
        return m_v == __builtin_huge_vall() || m_v == -__builtin_huge_vall();
    }
    constexpr bool isNegative() const
    {
        // A constant NaN's sign cannot be read; run time reads the bit.
        if (std::is_constant_evaluated())
            return m_v < 0 || (m_v == 0 && 1 / m_v < 0);
        return __builtin_signbit(m_v);
    }

private:
    static constexpr X87Extended of(long double v)
    {
        X87Extended x;
        x.m_v = v;
        return x;
    }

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

    long double m_v = 0;
};
