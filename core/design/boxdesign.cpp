#include "boxdesign.h"

#include "texts.h"

#include <utility>

bool operator==(const BoxButton &a, const BoxButton &b)
{
    return a.answer == b.answer && a.caption == b.caption;
}

BoxDesign okBox(std::string_view title, std::string_view text, BoxIcon icon)
{
    return {std::string(title), std::string(text), icon, {{Answer::Ok, OkCaption}}, Answer::Ok,
        Answer::Ok};
}

BoxDesign quitBox()
{
    return {std::string(QuitTitle), std::string(QuitQuestion), BoxIcon::Question,
        {{Answer::Yes, YesCaption}, {Answer::No, NoCaption}}, Answer::Yes, Answer::No};
}

namespace {

// Whether a link leads into a file (file://), which works only where the same file is opened: a
// phone that scans its code opens nothing.
bool linkIntoFile(std::string_view link)
{
    constexpr std::string_view scheme = "file:";
    if (link.size() < scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = link[i] >= 'A' && link[i] <= 'Z' ? char(link[i] - 'A' + 'a') : link[i];
        if (c != scheme[i])
            return false;
    }
    return true;
}

} // namespace

BoxDesign linkBox(std::string_view link, std::optional<QrModules> code)
{
    const bool intoFile = linkIntoFile(link);
    if (intoFile)
        code.reset();
    std::string text(LinkBoxText);
    text += ' ';
    text += intoFile ? LinkIntoFile : code ? LinkScanText : LinkTooLongForCode;
    return {std::string(LinkBoxTitle), std::move(text), BoxIcon::None,
        {{Answer::Copy, CopyCaption}, {Answer::Close, CloseCaption}}, Answer::Copy, Answer::Close,
        BoxLink{std::string(link), std::move(code), std::string(QrCodeName)}};
}
