#pragma once

#include "decimaltext.h"

#include <string>
#include <string_view>
#include <utility>

// JSON for the page, and for the tests that read the core's tables: strings, objects and arrays
// written as text.

// The value in `width` lower-case hexadecimal digits: for escapes and colours, without printf,
// which the page then does without.
inline std::string hexDigits(unsigned value, int width)
{
    std::string digits(std::size_t(width), '0');
    for (int i = width; i-- > 0; value >>= 4)
        digits[std::size_t(i)] = "0123456789abcdef"[value & 0xF];
    return digits;
}

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 passed through.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u" + hexDigits(static_cast<unsigned char>(c), 4);
        } else {
            out += c;
        }
    }
    return out + '"';
}

// A JSON number that reads back as the same double, written by the core as printf's "%.17g" would,
// so that the page links no printf.
inline std::string decimal(double value)
{
    return generalText(value, 17);
}

inline std::string quotedOrNull(const char *text)
{
    return text ? quoted(text) : "null";
}

// A JSON object or array of the parts, comma-separated.
class Joined
{
public:
    Joined(char open, char close)
        : m_text(1, open)
        , m_close(close)
    { }
    Joined &add(const std::string &part)
    {
        if (m_text.size() > 1)
            m_text += ',';
        m_text += part;
        return *this;
    }
    Joined &add(std::string_view name, const std::string &value)
    {
        return add(quoted(name) + ":" + value);
    }
    // Room for this many characters, where the text is known to grow long.
    void reserve(std::size_t size) { m_text.reserve(size); }
    std::string text() const & { return m_text + m_close; }
    std::string text() &&
    {
        m_text += m_close;
        return std::move(m_text);
    }

private:
    std::string m_text;
    char m_close;
};

inline Joined object()
{
    return Joined('{', '}');
}

inline Joined array()
{
    return Joined('[', ']');
}
