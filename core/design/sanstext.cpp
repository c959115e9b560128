#include "sanstext.h"

#include "sansadvances.h"
#include "utf8.h"

#include <algorithm>
#include <iterator>

namespace {

// The advance of an M, for a character the table does not hold.
constexpr double Unknown = 1706.0 / SansUnitsPerEm;

double advanceOf(char32_t c, bool bold)
{
    const auto units = [bold](const SansAdvance &a) {
        return double(bold ? a.bold : a.regular) / SansUnitsPerEm;
    };
    if (c >= SansFirst && c - SansFirst < std::size(SansRun))
        return SansRun[c - SansFirst].regular ? units(SansRun[c - SansFirst]) : Unknown;
    for (const SansFurther &further : SansFurthers) {
        if (further.character == c)
            return units(further.advance);
    }
    return Unknown;
}

} // namespace

double sansAdvance(std::string_view utf8, bool bold)
{
    double advance = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<Utf8Char> c = utf8CharAt(utf8, at);
        advance += advanceOf(c ? c->code : U'\uFFFD', bold);
        at += c ? c->length : 1;
    }
    return advance;
}

std::vector<std::string> sansLines(std::string_view utf8, double width, bool bold)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t space = std::min(utf8.find(' ', at), utf8.size());
        const std::string_view word = utf8.substr(at, space - at);
        at = space + 1;
        if (word.empty())
            continue;
        const std::string longer
            = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && sansAdvance(longer, bold) > width) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}
