/*
 * Turns the session's boxes, menu, overlay and value table into JSON text for the page. Each
 * function builds from the inside out: inner arrays and objects are finished as text first and
 * then added to the outer one as they stand. A value handed to add must therefore already be JSON,
 * so texts pass through quoted once, while numbers, flags and nested parts go in bare. The
 * functions keep no state between calls.
 */
#include "boxjson.h"

#include "decimaltext.h"
#include "formjson.h"
#include "json.h"

namespace {

// The result is finished JSON, a quoted name or a bare null, so callers must not quote it again.
// BoxIcon::None, and a value outside the cases, ends at the null.
std::string iconName(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None:
        break;
    case BoxIcon::Stop:
        return quoted("stop");
    case BoxIcon::Warning:
        return quoted("warning");
    case BoxIcon::Question:
        return quoted("question");
    }
    return "null";
}

// The page hands this same number back through spirala_answer, which compares it with int(Answer).
std::string number(Answer answer)
{
    return std::to_string(int(answer));
}

// Floats such as the dash lengths widen to double and come here too. The value must be finite,
// since JSON has no number for infinity or NaN.
std::string number(double value)
{
    return generalText(value, 9);
}

std::string point(PlotPoint p)
{
    return array().add(number(p.x)).add(number(p.y)).text();
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

// The mask drops whatever lies above the low 24 bits, so 0xFF102030 gives "#102030". Opacity can't
// travel in the colour; a boxed shape sends its own as boxOpacity.
std::string colour(std::uint32_t rgb)
{
    return quoted("#" + hexDigits(rgb & 0xFFFFFF, 6));
}

} // namespace

std::string boxJson(const BoxDesign &box)
{
    Joined buttons = array();
    for (const BoxButton &button : box.buttons) {
        buttons.add(object()
                        .add("answer", number(button.answer))
                        .add("caption", quoted(button.caption))
                        .text());
    }
    return object()
        .add("title", quoted(box.title))
        .add("text", quoted(box.text))
        .add("icon", iconName(box.icon))
        .add("buttons", buttons.text())
        .add("default", number(box.defaultButton))
        .add("cancel", number(box.cancelButton))
        .text();
}

// The whole menu's text in one piece of memory: the first is made as the module is linked, which
// writes the memory it leaves into the module, and the shorter texts it would grow through are
// left there too.
std::string menuJson(const std::vector<MenuEntry> &menu)
{
    // An estimate for each entry, not a limit on it: a menu of 20 entries reserves 2560 at once.
    constexpr std::size_t EntryLength = 128;
    Joined entries = array();
    entries.reserve(menu.size() * EntryLength);
    for (const MenuEntry &entry : menu) {
        Joined choices = array();
        for (const MenuEntry::Choice &choice : entry.choices) {
            choices.add(object()
                            .add("command", std::to_string(int(choice.command)))
                            .add("text", quoted(choice.text))
                            .add("checked", flag(choice.checked))
                            .text());
        }
        // Separators must leave the loop here, because the code below reads the entry's row and
        // dereferences its command.
        if (entry.separator()) {
            entries.add(object().add("kind", quoted("separator")).text());
            continue;
        }
        entries.add(object()
                        .add("kind", quoted(menuKindName(entry.row().kind)))
                        .add("command", std::to_string(int(*entry.command)))
                        .add("text", quoted(entry.text))
                        .add("keys", quoted(entry.row().keys))
                        .add("available", flag(entry.available))
                        .add("checked", flag(entry.checked))
                        .add("choices", choices.text())
                        .text());
    }
    // entries is given up as an rvalue and must not be read after this.
    return std::move(entries).text();
}

// Shapes keep the order overlayShapes gives them. Keys that only some shapes need are left out of
// the others: a circle has both width and radius, a line only width, a dot only radius.
std::string overlayJson(const PlotOverlay &overlay, TextAdvances &advances)
{
    // Indexed by shape.kind, so the names must stand in the order of that enumeration's values; a
    // new kind needs its name here, or the lookup runs past the end.
    static const char *const kinds[] = {"circle", "line", "dot", "text", "box"};
    Joined shapes = array();
    for (const OverlayShape &shape : overlayShapes(overlay, advances)) {
        Joined points = array();
        for (const PlotPoint &p : shape.points)
            points.add(point(p));
        Joined json = object();
        json.add("kind", quoted(kinds[shape.kind]))
            .add("under", flag(shape.underPicture))
            .add("colour", colour(shape.colour))
            .add("points", points.text());
        if (shape.kind == OverlayShape::Circle || shape.kind == OverlayShape::Line)
            json.add("width", number(shape.width));
        // A shape without dashes gets no "dashes" key at all, rather than an empty array.
        if (!shape.dashes.empty()) {
            Joined dashes = array();
            for (const float length : shape.dashes)
                dashes.add(number(length));
            json.add("dashes", dashes.text());
        }
        if (shape.kind == OverlayShape::Circle || shape.kind == OverlayShape::Dot)
            json.add("radius", number(shape.radius));
        if (shape.kind == OverlayShape::Text)
            json.add("text", quoted(shape.text))
                .add("size", number(shape.textSize))
                .add("advance", number(shape.advance));
        // Depends on the boxed flag alone, whatever the shape's kind.
        if (shape.boxed)
            json.add("box", colour(shape.boxColour))
                .add("boxOpacity", number(shape.boxOpacity))
                .add("boxPadding", number(shape.boxPadding));
        shapes.add(json.text());
    }
    return object()
        .add("shapes", shapes.text())
        .add("thinnestLine", number(overlay.thinnestLine))
        .add("boxLineHeight", number(BoxLineHeight))
        .add("outsideReadout", quoted(outsideReadout(overlay)))
        .text();
}

// Cells go out as strings, so the page gets them exactly as the table words them; only "step" is a
// bare number.
std::string tableJson(const ValueTable &table)
{
    // Returns a finished array, which is why its results are added below without quoted: quoting
    // them would turn each list into one string.
    const auto texts = [](const std::vector<std::string> &list) {
        Joined joined = array();
        for (const std::string &text : list)
            joined.add(quoted(text));
        return joined.text();
    };
    Joined rows = array();
    for (const std::vector<std::string> &row : table.rows)
        rows.add(texts(row));
    return object()
        .add("title", quoted(table.title))
        .add("caption", quoted(table.caption))
        .add("columns", texts(table.columns))
        .add("rows", rows.text())
        .add("stepLabel", quoted(table.stepLabel))
        .add("steps", texts(table.steps))
        .add("step", std::to_string(table.step))
        .add("note", quoted(table.note))
        .add("copy", quoted(table.copyCaption))
        .add("close", quoted(table.closeCaption))
        .text();
}
