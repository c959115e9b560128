#include "fieldtext.h"

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string fieldText(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        if (lead < 0x80) {
            text += static_cast<char>(lead);
            continue;
        }
        // A lead byte takes up to three continuation bytes with it.
        const std::size_t length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        for (std::size_t n = 0;
             n < length && i < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[i]));
             ++n)
            ++i;
        text += '?';
    }
    return text;
}
