#include "boxjson.h"

#include "decimaltext.h"
#include "json.h"

namespace {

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

std::string number(Answer answer)
{
    return std::to_string(int(answer));
}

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

std::string colour(std::uint32_t rgb)
{
    return quoted("#" + hexDigits(rgb & 0xFFFFFF, 6));
}

const char *kindName(MenuItem::Kind kind)
{
    switch (kind) {
    case MenuItem::Action:
        break;
    case MenuItem::Toggle:
        return "toggle";
    case MenuItem::Choices:
        return "choices";
    case MenuItem::Separator:
        return "separator";
    }
    return "action";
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

std::string menuJson(const std::vector<MenuEntry> &menu)
{
    Joined entries = array();
    for (const MenuEntry &entry : menu) {
        Joined choices = array();
        for (const MenuEntry::Choice &choice : entry.choices) {
            choices.add(object()
                            .add("command", std::to_string(int(choice.command)))
                            .add("text", quoted(choice.text))
                            .add("checked", flag(choice.checked))
                            .text());
        }
        entries.add(object()
                        .add("kind", quoted(kindName(entry.kind)))
                        .add("command", std::to_string(int(entry.command)))
                        .add("text", quoted(entry.text))
                        .add("keys", quoted(entry.keys))
                        .add("available", flag(entry.available))
                        .add("checked", flag(entry.checked))
                        .add("choices", choices.text())
                        .text());
    }
    return entries.text();
}

std::string overlayJson(const PlotOverlay &overlay)
{
    Joined circles = array();
    for (const float r : overlay.circles)
        circles.add(number(r));
    Joined rays = array();
    for (const PlotPoint &end : overlay.rays)
        rays.add(point(end));
    Joined labels = array();
    for (const OverlayLabel &label : overlay.labels)
        labels.add(object().add("at", point(label.at)).add("text", quoted(label.text)).text());
    const std::string style = object()
                                  .add("grid", colour(GridColour))
                                  .add("gridLabel", colour(GridLabelColour))
                                  .add("gridLabelSize", number(GridLabelSize))
                                  .add("tip", colour(TipColour))
                                  .add("tipDot", number(TipDotRadius))
                                  .add("readout", colour(ReadoutColour))
                                  .add("readoutBackground", colour(ReadoutBackground))
                                  .add("readoutOpacity", number(ReadoutBackgroundOpacity))
                                  .add("readoutSize", number(ReadoutTextSize))
                                  .add("readoutMargin", number(ReadoutMargin))
                                  .text();
    return object()
        .add("centre", point(overlay.centre))
        .add("grid", flag(overlay.grid))
        .add("circles", circles.text())
        .add("rays", rays.text())
        .add("labels", labels.text())
        .add("position", flag(overlay.position))
        .add("tip", point(overlay.tip))
        .add("readout", quoted(overlay.readout))
        .add("thinnestLine", number(overlay.thinnestLine))
        .add("style", style)
        .text();
}
