#include "formjson.h"

#include "commands.h"
#include "formdesign.h"
#include "json.h"
#include "session.h"
#include "texts.h"

namespace {

// The texts the page's own script and markup show by their names: the boxes' signs, the plot's
// menu and the controls the page adds, the page after End, and what a browser without script or
// WebAssembly shows. The core hands the page every other text with what it shows.
// clang-format off
#define PAGE_TEXT(name) NamedText{#name, name}
// clang-format on
const NamedText pageTexts[] = {
    PAGE_TEXT(StopSignName),
    PAGE_TEXT(WarningSignName),
    PAGE_TEXT(QuestionSignName),
    PAGE_TEXT(PictureMenuName),
    PAGE_TEXT(SharePictureText),
    PAGE_TEXT(MoreCommandsText),
    PAGE_TEXT(PresentText),
    PAGE_TEXT(EndPresentText),
    PAGE_TEXT(PresentDescription),
    PAGE_TEXT(PauseText),
    PAGE_TEXT(StepText),
    PAGE_TEXT(EmptyPicture),
    PAGE_TEXT(ClipboardUnavailable),
    PAGE_TEXT(PreparingText),
    PAGE_TEXT(EndedHeading),
    PAGE_TEXT(EndedHint),
    PAGE_TEXT(RestartCaption),
    PAGE_TEXT(NoScriptSentence),
    PAGE_TEXT(NoWebAssemblySentence),
};
#undef PAGE_TEXT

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

// The number of a command that a designed control gives, or null.
std::string commandOfControl(const char *name)
{
    const std::optional<Command> command = controlCommand(name);
    return command ? std::to_string(int(*command)) : "null";
}

std::string rect(const DesignedRect &r)
{
    return object()
        .add("left", std::to_string(r.left))
        .add("top", std::to_string(r.top))
        .add("width", std::to_string(r.width))
        .add("height", std::to_string(r.height))
        .text();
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
                         .add("command", commandOfControl(c.name))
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
    // Each command by its name on the page, and its row as the page needs it, by its number.
    Joined commands = object();
    Joined commandRows = array();
    for (const CommandRow &row : CommandTable) {
        commands.add(row.name, std::to_string(int(row.command)));
        commandRows.add(object()
                            .add("name", quoted(row.name))
                            .add("kind", quoted(menuKindName(row.kind)))
                            .add("keys", quoted(row.keys))
                            .text());
    }
    const std::string changes = object()
                                    .add("plot", std::to_string(Session::PlotChanged))
                                    .add("menu", std::to_string(Session::MenuChanged))
                                    .add("box", std::to_string(Session::BoxWaiting))
                                    .add("announcement", std::to_string(Session::Announcement))
                                    .add("ended", std::to_string(Session::Ended))
                                    .add("timer", std::to_string(Session::TimerChanged))
                                    .add("overlay", std::to_string(Session::OverlayChanged))
                                    .add("note", std::to_string(Session::NoteWaiting))
                                    .add("completed", std::to_string(Session::SpiralCompleted))
                                    .text();
    Joined texts = object();
    for (const NamedText &t : pageTexts)
        texts.add(t.name, quoted(t.text));
    return object()
        .add("caption", quoted(WindowCaption))
        .add("endedTitle", quoted(fillIn(EndedTitle, {WindowCaption})))
        .add("pointSize", std::to_string(WindowPointSize))
        .add("timerInterval", std::to_string(TimerIntervalMs))
        .add("noteDuration", std::to_string(NoteDurationMs))
        .add("extent", rect(formExtent()))
        .add("readoutPlace", rect(ReadoutLinePlace))
        .add("controls", controls.text())
        .add("tabChain", tabChain.text())
        .add("accessibility", accessibility.text())
        .add("buddies", buddies.text())
        .add("fields", fields.text())
        .add("commands", commands.text())
        .add("commandRows", commandRows.text())
        .add("changes", changes)
        .add("texts", texts.text())
        .text();
}

std::string appJson()
{
    return object().add("name", quoted(WindowCaption)).add("shortName", quoted(ShortName)).text();
}
