#pragma once

#include "soft_extended.h"

#include <cstdint>
#include <cstring>

// The x87 unit's own values, for comparing with the software type on x86-64.
static_assert(__LDBL_MANT_DIG__ == 64, "these checks compare with the x87 extended format");

inline long double toX87(softextended::Bits b)
{
    long double v = 0;
    std::memcpy(&v, &b.significand, 8);
    std::memcpy(reinterpret_cast<char *>(&v) + 8, &b.signExponent, 2);
    return v;
}

inline softextended::Bits fromX87(long double v)
{
    softextended::Bits b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const char *>(&v) + 8, 2);
    return b;
}

// The unit's own truncation (fisttp), with its integer indefinite for a NaN or a value out of
// range, which a C++ conversion leaves undefined.
inline std::int64_t x87Truncate(long double v)
{
    std::int64_t result;
    asm("fisttpll %0" : "=m"(result) : "t"(v) : "st");
    return result;
}
