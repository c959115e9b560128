#include "formjson.h"

#include "boxtexts.h"
#include "formdesign.h"

#include <charconv>
#include <string_view>

namespace {

// Writes JSON by appending to one string as it goes: no temporary strings, whose clean-up on an
// exception would otherwise make this the largest function of the core's WebAssembly.
class JsonWriter
{
public:
    // The next member's name; its value follows.
    void key(std::string_view name)
    {
        element();
        quoted(name);
        out += ':';
    }

    // Before the next member or element: the comma after the one before.
    void element()
    {
        if (!first)
            out += ',';
        first = false;
    }

    void open(char bracket)
    {
        out += bracket;
        first = true;
    }

    void close(char bracket)
    {
        out += bracket;
        first = false;
    }

    // A JSON string: quotes, backslashes and control characters escaped, UTF-8 passed through.
    void quoted(std::string_view text)
    {
        out += '"';
        for (const char c : text) {
            const auto code = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (code < 0x20) {
                out += "\\u00";
                out += "0123456789abcdef"[code >> 4];
                out += "0123456789abcdef"[code & 15];
            } else {
                out += c;
            }
        }
        out += '"';
    }

    void text(std::string_view name, std::string_view value)
    {
        key(name);
        quoted(value);
    }

    void textOrNull(std::string_view name, const char *value)
    {
        key(name);
        if (value)
            quoted(value);
        else
            out += "null";
    }

    void number(std::string_view name, int value)
    {
        key(name);
        char digits[12];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    void boolean(std::string_view name, bool value)
    {
        key(name);
        out += value ? "true" : "false";
    }

    std::string out;

private:
    bool first = true;
};

// The title of the message boxes. The desktop takes it from its executable's name, every letter
// after the first in lower case; the page's file may carry any name a download or a mail gave it,
// so the page takes the program's own name as that rule writes it.
constexpr const char *ApplicationTitle = "Spirala";

} // namespace

std::string formJson()
{
    JsonWriter json;
    json.open('{');
    json.text("caption", WindowCaption);
    json.text("applicationTitle", ApplicationTitle);
    json.number("pointSize", WindowPointSize);
    json.number("timerInterval", TimerIntervalMs);
    json.key("controls");
    json.open('[');
    for (const ControlDesign &c : formControls()) {
        json.element();
        json.open('{');
        json.text("name", c.name);
        json.textOrNull("parent", c.parent);
        json.number("left", c.geometry.left);
        json.number("top", c.geometry.top);
        json.number("width", c.geometry.width);
        json.number("height", c.geometry.height);
        json.text("text", c.text);
        json.number("pointSize", c.pointSize);
        json.boolean("red", c.color == FontColor::Red);
        json.close('}');
    }
    json.close(']');
    json.key("tabChain");
    json.open('[');
    for (const char *name : formTabChain()) {
        json.element();
        json.quoted(name);
    }
    json.close(']');
    json.key("accessibility");
    json.open('[');
    for (const ControlAccessibility &a : formAccessibility()) {
        json.element();
        json.open('{');
        json.text("name", a.name);
        json.textOrNull("accessibleName", a.accessibleName);
        json.textOrNull("description", a.description);
        json.close('}');
    }
    json.close(']');
    json.key("buddies");
    json.open('[');
    for (const Buddy &b : formBuddies()) {
        json.element();
        json.open('{');
        json.text("label", b.label);
        json.text("field", b.field);
        json.close('}');
    }
    json.close(']');
    json.text("quitTitle", QuitTitle);
    json.text("quitQuestion", QuitQuestion);
    json.text("okCaption", OkCaption);
    json.text("yesCaption", YesCaption);
    json.text("noCaption", NoCaption);
    json.text("copyPicture", CopyPictureText);
    json.text("savePicture", SavePictureText);
    json.close('}');
    return std::move(json.out);
}
