#include "inputlink.h"

#include "utf8.h"

#include <array>
#include <iterator>
#include <utility>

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

// The view's keys in the order a link writes them, after fi and a.
enum Key { Grid, Radians, Position, Speed, Kept, LooksStart };
constexpr std::array<std::string_view, 6> keyNames = {"g", "r", "p", "s", "k", "c"};

// The longest fragment a link is written as: every text at the limit and every byte of it
// escaped, every key of the view and the longest speed. A longer one is not read at all.
constexpr std::size_t escapedText = 3 * LinkTextLimit;
constexpr std::size_t fragmentLimit = std::string_view("fi=&a=").size() + 2 * escapedText
    + std::string_view("&g=1&r=1&p=1&s=0.5&k=").size() + LinkKeptLimit * (2 * escapedText + 1)
    + (LinkKeptLimit - 1) + std::string_view("&c=3").size();

// The pieces of `text` between the separators.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::optional<OkTexts> keptSpiral(std::string_view value)
{
    const std::vector<std::string_view> texts = split(value, ',');
    if (texts.size() != 2)
        return std::nullopt;
    std::optional<std::string> angle = decoded(texts[0]);
    std::optional<std::string> coefficient = decoded(texts[1]);
    if (!angle || !coefficient)
        return std::nullopt;
    return OkTexts{std::move(*angle), std::move(*coefficient)};
}

// The view's key of that name and value, read into `view`; false for any other value.
bool readKey(Key key, std::string_view value, LinkView &view)
{
    switch (key) {
    case Grid:
        view.grid = true;
        return value == "1";
    case Radians:
        view.radians = true;
        return value == "1";
    case Position:
        view.position = true;
        return value == "1";
    case Speed:
        for (int i = 0; i < int(std::size(LinkSpeeds)); ++i) {
            if (i != LinkNormalSpeed && value == LinkSpeeds[i]) {
                view.speed = i;
                return true;
            }
        }
        return false;
    case Kept: {
        const std::vector<std::string_view> spirals = split(value, ';');
        if (spirals.size() > LinkKeptLimit)
            return false;
        for (const std::string_view spiral : spirals) {
            std::optional<OkTexts> texts = keptSpiral(spiral);
            if (!texts)
                return false;
            view.kept.push_back(std::move(*texts));
        }
        return true;
    }
    case LooksStart:
        if (value.size() != 1 || value[0] < '1' || value[0] >= '0' + int(LinkKeptLimit))
            return false;
        view.keptLook = value[0] - '0';
        return view.kept.size() == LinkKeptLimit;
    }
    return false;
}

bool textsFit(const OkTexts &texts)
{
    return texts.angle.size() <= LinkTextLimit && texts.coefficient.size() <= LinkTextLimit;
}

} // namespace

std::optional<std::string> linkFragment(const OkTexts &texts, const LinkView &view)
{
    if (!textsFit(texts) || view.kept.size() > LinkKeptLimit || view.keptLook < 0
        || view.keptLook >= int(LinkKeptLimit)
        || (view.keptLook != 0 && view.kept.size() != LinkKeptLimit))
        return std::nullopt;
    std::string fragment = "fi=";
    appendEncoded(fragment, texts.angle);
    fragment += "&a=";
    appendEncoded(fragment, texts.coefficient);
    const auto key = [&](Key k) {
        fragment += '&';
        fragment += keyNames[k];
        fragment += '=';
    };
    for (const auto &[k, on] : {std::pair{Grid, view.grid}, std::pair{Radians, view.radians},
             std::pair{Position, view.position}}) {
        if (on) {
            key(k);
            fragment += '1';
        }
    }
    if (view.speed != LinkNormalSpeed) {
        key(Speed);
        fragment += LinkSpeeds[std::size_t(view.speed)];
    }
    for (std::size_t i = 0; i < view.kept.size(); ++i) {
        if (!textsFit(view.kept[i]))
            return std::nullopt;
        if (i == 0)
            key(Kept);
        else
            fragment += ';';
        appendEncoded(fragment, view.kept[i].angle);
        fragment += ',';
        appendEncoded(fragment, view.kept[i].coefficient);
    }
    if (view.keptLook != 0) {
        key(LooksStart);
        fragment += char('0' + view.keptLook);
    }
    return fragment;
}

std::optional<Link> parseLinkFragment(std::string_view fragment)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (fragment.size() > fragmentLimit || !fragment.starts_with("fi="))
        return std::nullopt;
    const std::vector<std::string_view> parts = split(fragment, '&');
    if (parts.size() < 2 || !parts[1].starts_with("a="))
        return std::nullopt;
    std::optional<std::string> angle = decoded(parts[0].substr(3));
    std::optional<std::string> coefficient = decoded(parts[1].substr(2));
    if (!angle || !coefficient)
        return std::nullopt;
    Link link{{std::move(*angle), std::move(*coefficient)}, std::nullopt};
    // Each key of the view once at most, in the order written.
    LinkView view;
    std::size_t next = 0;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::size_t equals = parts[i].find('=');
        const std::string_view name = parts[i].substr(0, equals);
        while (next < keyNames.size() && keyNames[next] != name)
            ++next;
        if (equals == std::string_view::npos || next == keyNames.size()
            || !readKey(Key(next), parts[i].substr(equals + 1), view))
            return std::nullopt;
        ++next;
    }
    if (parts.size() > 2)
        link.view = std::move(view);
    return link;
}
