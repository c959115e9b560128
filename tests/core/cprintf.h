#pragma once

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>
#ifndef _WIN32
#include <locale.h>
#endif

// snprintf in the C locale, whatever locale the process runs in; up to 6,000 bytes, room for any
// long double in %f. On Windows mingw-w64's own printf, which knows the x87 long double that the
// system's C library does not; the tests run in the C locale there.
template<typename... Args>
std::string cPrintf(const char *format, Args... args)
{
    std::vector<char> text(6000);
#ifdef _WIN32
    __mingw_snprintf(text.data(), text.size(), format, args...);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t before = uselocale(c);
    std::snprintf(text.data(), text.size(), format, args...);
    uselocale(before);
#endif
    return text.data();
}
