// Included before everything else in the web build while the core still relies on what
// emscripten 3.1.6's libraries lack or declare in its way.
#pragma once

// Its libc++ has no std::bit_cast; the compiler's built-in does the same.
#include <version>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template<class To, class From>
constexpr To bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

// Its musl declares a function pow10, which the namespace of the conversion's tables would clash
// with: the declaration is read here once, under another name.
#define pow10 libc_pow10
#include <cmath>
#include <math.h>
#undef pow10
