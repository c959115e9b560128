#pragma once

#include "extended.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

// Extended values by their bits, for exact expectations and readable failures.
struct ExtendedBits
{
    std::uint16_t signExponent;
    std::uint64_t significand;

    Extended value() const { return Extended::fromBits(signExponent, significand); }
    friend bool operator==(const ExtendedBits &, const ExtendedBits &) = default;
};

inline ExtendedBits bitsOf(Extended x)
{
    return {x.signExponent(), x.significand()};
}

inline std::string hex(ExtendedBits b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04X %016" PRIX64, b.signExponent, b.significand);
    return text;
}

inline std::string hex(Extended x)
{
    return hex(bitsOf(x));
}

inline std::string hex(double d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIX64, __builtin_bit_cast(std::uint64_t, d));
    return text;
}

// The default NaN of an invalid operation: negative, quiet, no payload.
inline constexpr ExtendedBits realIndefinite{0xFFFF, 0xC000000000000000};
