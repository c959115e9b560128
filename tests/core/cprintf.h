#pragma once

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <string>
#include <vector>

// snprintf in the C locale, whatever locale the process runs in; up to 6,000 bytes, room for any
// long double in %f.
template<typename... Args>
std::string cPrintf(const char *format, Args... args)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t before = uselocale(c);
    std::vector<char> text(6000);
    std::snprintf(text.data(), text.size(), format, args...);
    uselocale(before);
    return text.data();
}
