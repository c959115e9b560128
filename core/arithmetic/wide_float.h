#pragma once

#include "soft_extended.h"

#include <bit>
#include <cstdint>

// The intermediate format of the sine and cosine: a 128-bit significand with a plain int exponent,
// twice the extended precision and no range limit that their arguments can reach. Each operation
// truncates, losing at most a few units of 2^-127 relative to its result; a series of a few dozen
// such steps is then rounded once to the extended type.
struct WideConstant
{
    std::uint64_t high;
    std::uint64_t low;
    int exponent;
};

struct WideFloat
{
    using u128 = softextended::u128;

    // +-significand * 2^exponent, the significand's top bit set, or zero.
    bool negative = false;
    int exponent = 0;
    u128 significand = 0;

    static constexpr WideFloat normalised(bool negative, int exponent, u128 m)
    {
        if (m == 0)
            return {};
        const int shift = 127 - softextended::leadingBit(m);
        return {negative, exponent - shift, m << shift};
    }

    static constexpr WideFloat of(WideConstant c)
    {
        return {false, c.exponent, (u128(c.high) << 64) | c.low};
    }

    static constexpr WideFloat ofExtended(softextended::Bits b)
    {
        const softextended::Finite f = softextended::unpack(b);
        return normalised(f.negative, f.exponent, f.significand);
    }

    constexpr softextended::Bits toExtended() const
    {
        return softextended::roundPack(negative, exponent, significand);
    }

    constexpr WideFloat operator-() const { return {!negative, exponent, significand}; }

    friend constexpr WideFloat operator*(WideFloat a, WideFloat b)
    {
        if (a.significand == 0 || b.significand == 0)
            return {};
        const u128 mask = ~std::uint64_t(0);
        const u128 ah = a.significand >> 64, al = a.significand & mask;
        const u128 bh = b.significand >> 64, bl = b.significand & mask;
        const u128 hl = ah * bl, lh = al * bh;
        const u128 middle = (hl & mask) + (lh & mask) + ((al * bl) >> 64);
        const u128 high = ah * bh + (hl >> 64) + (lh >> 64) + (middle >> 64);
        return normalised(a.negative != b.negative, a.exponent + b.exponent + 128, high);
    }

    friend constexpr WideFloat operator+(WideFloat a, WideFloat b)
    {
        if (b.significand == 0)
            return a;
        if (a.significand == 0)
            return b;
        if (a.exponent < b.exponent
            || (a.exponent == b.exponent && a.significand < b.significand)) {
            const WideFloat t = a;
            a = b;
            b = t;
        }
        const int d = a.exponent - b.exponent;
        const u128 small = d >= 128 ? 0 : b.significand >> d;
        if (a.negative != b.negative)
            return normalised(a.negative, a.exponent, a.significand - small);
        const u128 sum = a.significand + small;
        if (sum < a.significand)
            return {a.negative, a.exponent + 1, (sum >> 1) | (u128(1) << 127)};
        return {a.negative, a.exponent, sum};
    }

    friend constexpr WideFloat operator-(WideFloat a, WideFloat b) { return a + -b; }
};
