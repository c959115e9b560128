#include "inputlink.h"

#include "utf8.h"

namespace {

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

void appendEncoded(std::string &out, std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The text of one value: escapes decoded, any other byte as it is, "&" and "=" not at all.
std::optional<std::string> decoded(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '&' || c == '=')
            return std::nullopt;
        if (c != '%') {
            text += c;
            continue;
        }
        if (i + 2 >= value.size())
            return std::nullopt;
        const int high = hexValue(value[i + 1]);
        const int low = hexValue(value[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        text += char(high << 4 | low);
        i += 2;
    }
    if (text.size() > LinkTextLimit || !wellFormedUtf8(text))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> linkFragment(const OkTexts &texts)
{
    if (texts.angle.size() > LinkTextLimit || texts.coefficient.size() > LinkTextLimit)
        return std::nullopt;
    std::string fragment = "fi=";
    appendEncoded(fragment, texts.angle);
    fragment += "&a=";
    appendEncoded(fragment, texts.coefficient);
    return fragment;
}

std::optional<OkTexts> parseLinkFragment(std::string_view fragment)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    // A fragment longer than two texts at the limit, every byte escaped, is not read at all.
    if (fragment.size() > 2 * 3 * LinkTextLimit + 6 || !fragment.starts_with("fi="))
        return std::nullopt;
    fragment.remove_prefix(3);
    const std::size_t separator = fragment.find("&a=");
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string> angle = decoded(fragment.substr(0, separator));
    const std::optional<std::string> coefficient = decoded(fragment.substr(separator + 3));
    if (!angle || !coefficient)
        return std::nullopt;
    return OkTexts{*angle, *coefficient};
}
