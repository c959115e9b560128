#include "formjson.h"

#include "boxtexts.h"
#include "formdesign.h"

#include <cstdio>
#include <string_view>

namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 passed through.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string quotedOrNull(const char *text)
{
    return text ? quoted(text) : "null";
}

std::string member(std::string_view name, const std::string &value)
{
    return quoted(name) + ":" + value;
}

// The title of the message boxes. The desktop takes it from its executable's name, every letter
// after the first in lower case; the page's file may carry any name a download or a mail gave it,
// so the page takes the program's own name as that rule writes it.
constexpr const char *ApplicationTitle = "Spirala";

} // namespace

std::string formJson()
{
    std::string controls;
    for (const ControlDesign &c : formControls()) {
        if (!controls.empty())
            controls += ',';
        controls += "{" + member("name", quoted(c.name)) + ","
            + member("parent", quotedOrNull(c.parent)) + ","
            + member("left", std::to_string(c.geometry.left)) + ","
            + member("top", std::to_string(c.geometry.top)) + ","
            + member("width", std::to_string(c.geometry.width)) + ","
            + member("height", std::to_string(c.geometry.height)) + ","
            + member("text", quoted(c.text)) + ","
            + member("pointSize", std::to_string(c.pointSize)) + ","
            + member("red", c.color == FontColor::Red ? "true" : "false") + "}";
    }
    std::string tabChain;
    for (const char *name : formTabChain())
        tabChain += (tabChain.empty() ? "" : ",") + quoted(name);
    std::string accessibility;
    for (const ControlAccessibility &a : formAccessibility()) {
        if (!accessibility.empty())
            accessibility += ',';
        accessibility += "{" + member("name", quoted(a.name)) + ","
            + member("accessibleName", quotedOrNull(a.accessibleName)) + ","
            + member("description", quotedOrNull(a.description)) + "}";
    }
    std::string buddies;
    for (const Buddy &b : formBuddies()) {
        if (!buddies.empty())
            buddies += ',';
        buddies += "{" + member("label", quoted(b.label)) + "," + member("field", quoted(b.field))
            + "}";
    }
    return "{" + member("caption", quoted(WindowCaption)) + ","
        + member("applicationTitle", quoted(ApplicationTitle)) + ","
        + member("pointSize", std::to_string(WindowPointSize)) + ","
        + member("timerInterval", std::to_string(TimerIntervalMs)) + ","
        + member("controls", "[" + controls + "]") + "," + member("tabChain", "[" + tabChain + "]")
        + "," + member("accessibility", "[" + accessibility + "]") + ","
        + member("buddies", "[" + buddies + "]") + "," + member("quitTitle", quoted(QuitTitle))
        + "," + member("quitQuestion", quoted(QuitQuestion)) + ","
        + member("okCaption", quoted(OkCaption)) + "," + member("yesCaption", quoted(YesCaption))
        + "," + member("noCaption", quoted(NoCaption)) + ","
        + member("copyPicture", quoted(CopyPictureText)) + ","
        + member("savePicture", quoted(SavePictureText)) + "}";
}
