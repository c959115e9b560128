#include "texts.h"

#include "utf8.h"

namespace {

// The small letter of a capital from Latin-1 and Latin Extended-A, which hold the letters of the
// Central European languages; any other character is its own.
char32_t lowerCase(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs each capital with the small letter after it: from U+0100 with the
    // capitals on even code points, from U+0139 on odd ones, from U+014A on even ones again and
    // from U+0179 on odd ones. U+0130 and U+0131 (the Turkish dotted and dotless i) pair with no
    // neighbour.
    const bool evenCapitals
        = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1))
        return c + 1;
    return c;
}

const NamedText texts[] = {
#define UI_TEXT(name, text) {#name, name},
#define UI_COUNT(name, one, few, fraction, other)
#include "texts.def"
#undef UI_TEXT
#undef UI_COUNT
};

} // namespace

std::span<const NamedText> namedTexts()
{
    return texts;
}

std::string applicationTitle(std::string_view programPath)
{
    std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<Utf8Char> c = utf8CharAt(name, i);
        const std::size_t length = c ? c->length : 1;
        // The first character keeps its case; later ones of one or two bytes lose it. Bytes that
        // are not UTF-8 stay as they are.
        if (i > 0 && c && c->code < 0x800)
            appendUtf8(title, lowerCase(c->code));
        else
            title.append(name.substr(i, length));
        i += length;
    }
    return title;
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n
            = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : arguments.size();
        if (text[i] == '%' && n < arguments.size()) {
            filled += arguments.begin()[n];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
