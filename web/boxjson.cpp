#include "boxjson.h"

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
