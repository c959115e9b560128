#include "formjson.h"

#include "formdesign.h"
#include "json.h"
#include "plotcommands.h"
#include "texts.h"

namespace {

const char *kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Image:
        return "image";
    case ControlKind::Label:
        return "label";
    case ControlKind::GroupBox:
        return "groupBox";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::Button:
        return "button";
    }
    return "label";
}

} // namespace

std::string formJson()
{
    Joined controls = array();
    for (const ControlDesign &c : formControls()) {
        controls.add(object()
                         .add("name", quoted(c.name))
                         .add("kind", quoted(kindName(c.kind)))
                         .add("parent", quotedOrNull(c.parent))
                         .add("left", std::to_string(c.geometry.left))
                         .add("top", std::to_string(c.geometry.top))
                         .add("width", std::to_string(c.geometry.width))
                         .add("height", std::to_string(c.geometry.height))
                         .add("text", quoted(c.text))
                         .add("pointSize", std::to_string(c.pointSize))
                         .add("red", c.color == FontColor::Red ? "true" : "false")
                         .text());
    }
    Joined tabChain = array();
    for (const char *name : formTabChain())
        tabChain.add(quoted(name));
    Joined accessibility = array();
    for (const ControlAccessibility &a : formAccessibility()) {
        accessibility.add(object()
                              .add("name", quoted(a.name))
                              .add("accessibleName", quotedOrNull(a.accessibleName))
                              .add("description", quotedOrNull(a.description))
                              .text());
    }
    Joined buddies = array();
    for (const Buddy &b : formBuddies())
        buddies.add(object().add("label", quoted(b.label)).add("field", quoted(b.field)).text());
    // Indexed by the core's numbers for the fields.
    Joined fields = array();
    for (const Field field : {Field::Angle, Field::Coefficient}) {
        static_assert(int(Field::Angle) == 0 && int(Field::Coefficient) == 1);
        fields.add(quoted(fieldControl(field)));
    }
    const std::string reports
        = object()
              .add("none", std::to_string(NoReport))
              .add("message", std::to_string(int(Report::Kind::Message)))
              .add("errorReport", std::to_string(int(Report::Kind::ErrorReport)))
              .text();
    Joined texts = object();
    for (const NamedText &t : namedTexts())
        texts.add(t.name, quoted(t.text));
    return object()
        .add("caption", quoted(WindowCaption))
        .add("applicationTitle", quoted(applicationTitle(ProgramName)))
        .add("pointSize", std::to_string(WindowPointSize))
        .add("timerInterval", std::to_string(TimerIntervalMs))
        .add("controls", controls.text())
        .add("tabChain", tabChain.text())
        .add("accessibility", accessibility.text())
        .add("buddies", buddies.text())
        .add("fields", fields.text())
        .add("reports", reports)
        .add("texts", texts.text())
        .text();
}
