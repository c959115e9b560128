#pragma once

#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// What a user asks of the program: the form's three buttons, the plot's menu, and the controls a
// front end adds beside the plot. Every front end sends these to its session.
enum class Command : std::uint8_t {
    Ok,
    NewInput,
    End,
    CopyPicture,
    SavePicture,
    CopyLink,
    Replay,
    SharePicture,
    Present,
    SaveAnimation,
    Pause,
    Step,
    Speed,
    SpeedHalf,
    SpeedNormal,
    SpeedDouble,
    SpeedQuadruple,
    ShowPosition,
    ShowGrid,
    ShowRadians,
    ValueTable,
    CopyTable,
    ShowSpacing,
    MarkBack,
    MarkOn,
    Compare,
    ClearCompared,
};

// How a command shows in the plot's menu: an item that acts, one that is on or off, one whose
// choices are other commands (the speeds), one of those choices, or none at all.
enum class MenuKind : std::uint8_t { Action, Toggle, Choices, Choice, None };

// When a command can act: always; while the plot shows a picture; after an OK; while a spiral is
// drawn or grows without end, or is paused; while paused; while the plot shows a spiral of a piece
// or more; while spirals are kept for comparison.
enum class Availability : std::uint8_t {
    Always,
    PictureShown,
    AfterOk,
    Pausable,
    Paused,
    SpiralShown,
    Comparing,
};

// The state of the program that a command's item shows: a toggle is on, or an item reads its other
// text, while it holds.
enum class ShownState : std::uint8_t {
    None,
    Paused,
    Presenting,
    ShowingPosition,
    ShowingGrid,
    ShowingRadians,
    ShowingSpacing,
};

// What a front end must have to offer a command at all: nothing beyond the program's own devices,
// an address of its own to link to (the page's), the system's share sheet, a view of the whole
// form over the whole screen, or a window that shows a table.
enum class Needs : std::uint8_t { Nothing, Address, ShareSheet, FullScreen, TableWindow };

// Every fact of one command. Keys are portable key-sequence text ("Alt+C"), empty where there is
// none; they work wherever the front end takes keys, with the menu closed too. The further keys are
// those the platform leaves to the program: the desktop's own keys for such a command, which a
// browser keeps for itself (Ctrl+S saves the page, Ctrl+Shift+C opens its inspector, F11 its full
// screen).
struct CommandRow
{
    Command command;
    // Its name on the page.
    std::string_view name;
    MenuKind kind;
    // Its text in the menu, and the text it reads while its state holds, where that differs.
    std::string_view text;
    std::string_view onText;
    std::string_view keys;
    std::string_view alsoKeys;
    // The warning when a front end's work for it fails: "%1" the file, "%2" the reason (or "%1"
    // the reason where no file is involved).
    std::string_view failure;
    // The note when its work is done, where nothing else shows that it is.
    std::string_view done;
    // The designed control that gives it, or nullptr.
    const char *control;
    Availability availability;
    ShownState state;
    Needs needs;
    // A speed's time between ticks.
    int intervalMs;
};

// clang-format off
inline constexpr CommandRow CommandTable[] = {
    // command                name              kind               text                onText          keys            alsoKeys        failure               done           control    availability                state                        needs               interval
    {Command::Ok,             "ok",             MenuKind::None,    {},                 {},             {},             {},             {},                   {},            "Button1", Availability::Always,       ShownState::None,            Needs::Nothing,     0},
    {Command::NewInput,       "newInput",       MenuKind::None,    {},                 {},             {},             {},             {},                   {},            "Button3", Availability::Always,       ShownState::None,            Needs::Nothing,     0},
    {Command::End,            "end",            MenuKind::None,    {},                 {},             {},             {},             {},                   {},            "Button2", Availability::Always,       ShownState::None,            Needs::Nothing,     0},
    {Command::CopyPicture,    "copyPicture",    MenuKind::Action,  CopyPictureText,    {},             "Alt+C",        "Ctrl+Shift+C", CopyFailure,          PictureCopied, nullptr,   Availability::PictureShown, ShownState::None,            Needs::Nothing,     0},
    {Command::SavePicture,    "savePicture",    MenuKind::Action,  SavePictureText,    {},             "Alt+U",        "Ctrl+S",       SaveFailure,          {},            nullptr,   Availability::PictureShown, ShownState::None,            Needs::Nothing,     0},
    {Command::CopyLink,       "copyLink",       MenuKind::Action,  CopyLinkText,       {},             "Alt+L",        {},             CopyLinkFailure,      LinkCopied,    nullptr,   Availability::AfterOk,      ShownState::None,            Needs::Address,     0},
    {Command::Replay,         "replay",         MenuKind::Action,  ReplayText,         {},             "Alt+N",        {},             {},                   {},            nullptr,   Availability::AfterOk,      ShownState::None,            Needs::Nothing,     0},
    {Command::SharePicture,   "sharePicture",   MenuKind::None,    SharePictureText,   {},             {},             {},             SaveFailure,          {},            nullptr,   Availability::PictureShown, ShownState::None,            Needs::ShareSheet,  0},
    {Command::Present,        "present",        MenuKind::Action,  PresentText,        EndPresentText, "Ctrl+Shift+F", "F11",          {},                   {},            nullptr,   Availability::Always,       ShownState::Presenting,      Needs::FullScreen,  0},
    {Command::SaveAnimation,  "saveAnimation",  MenuKind::Action,  SaveAnimationText,  {},             "Alt+A",        {},             AnimationSaveFailure, {},            nullptr,   Availability::AfterOk,      ShownState::None,            Needs::Nothing,     0},
    {Command::Pause,          "pause",          MenuKind::Action,  PauseText,          ContinueText,   "Alt+P",        {},             {},                   {},            nullptr,   Availability::Pausable,     ShownState::Paused,          Needs::Nothing,     0},
    {Command::Step,           "step",           MenuKind::Action,  StepText,           {},             "Alt+K",        {},             {},                   {},            nullptr,   Availability::Paused,       ShownState::None,            Needs::Nothing,     0},
    {Command::Speed,          "speed",          MenuKind::Choices, SpeedText,          {},             "Alt+R",        {},             {},                   {},            nullptr,   Availability::Always,       ShownState::None,            Needs::Nothing,     0},
    {Command::SpeedHalf,      "speedHalf",      MenuKind::Choice,  SpeedHalfText,      {},             {},             {},             {},                   {},            nullptr,   Availability::Always,       ShownState::None,            Needs::Nothing,     200},
    {Command::SpeedNormal,    "speedNormal",    MenuKind::Choice,  SpeedNormalText,    {},             {},             {},             {},                   {},            nullptr,   Availability::Always,       ShownState::None,            Needs::Nothing,     100},
    {Command::SpeedDouble,    "speedDouble",    MenuKind::Choice,  SpeedDoubleText,    {},             {},             {},             {},                   {},            nullptr,   Availability::Always,       ShownState::None,            Needs::Nothing,     50},
    {Command::SpeedQuadruple, "speedQuadruple", MenuKind::Choice,  SpeedQuadrupleText, {},             {},             {},             {},                   {},            nullptr,   Availability::Always,       ShownState::None,            Needs::Nothing,     25},
    {Command::ShowPosition,   "showPosition",   MenuKind::Toggle,  ShowPositionText,   {},             "Alt+O",        {},             {},                   {},            nullptr,   Availability::Always,       ShownState::ShowingPosition, Needs::Nothing,     0},
    {Command::ShowGrid,       "showGrid",       MenuKind::Toggle,  ShowGridText,       {},             "Alt+M",        {},             {},                   {},            nullptr,   Availability::Always,       ShownState::ShowingGrid,     Needs::Nothing,     0},
    {Command::ShowRadians,    "showRadians",    MenuKind::Toggle,  ShowRadiansText,    {},             "Alt+G",        {},             {},                   {},            nullptr,   Availability::Always,       ShownState::ShowingRadians,  Needs::Nothing,     0},
    {Command::ValueTable,     "valueTable",     MenuKind::Action,  ValueTableText,     {},             "Alt+X",        {},             {},                   {},            nullptr,   Availability::PictureShown, ShownState::None,            Needs::TableWindow, 0},
    {Command::CopyTable,      "copyTable",      MenuKind::None,    CopyTableText,      {},             {},             {},             CopyTableFailure,     TableCopied,   nullptr,   Availability::PictureShown, ShownState::None,            Needs::TableWindow, 0},
    {Command::ShowSpacing,    "showSpacing",    MenuKind::Toggle,  ShowSpacingText,    {},             {},             {},             {},                   {},            nullptr,   Availability::Always,       ShownState::ShowingSpacing,  Needs::Nothing,     0},
    {Command::MarkBack,       "markBack",       MenuKind::Action,  MarkBackText,       {},             "Alt+,",        {},             {},                   {},            nullptr,   Availability::SpiralShown,  ShownState::None,            Needs::Nothing,     0},
    {Command::MarkOn,         "markOn",         MenuKind::Action,  MarkOnText,         {},             "Alt+.",        {},             {},                   {},            nullptr,   Availability::SpiralShown,  ShownState::None,            Needs::Nothing,     0},
    {Command::Compare,        "compare",        MenuKind::Action,  CompareText,        {},             {},             {},             {},                   {},            nullptr,   Availability::AfterOk,      ShownState::None,            Needs::Nothing,     0},
    {Command::ClearCompared,  "clearCompared",  MenuKind::Action,  ClearComparedText,  {},             {},             {},             {},                   {},            nullptr,   Availability::Comparing,    ShownState::None,            Needs::Nothing,     0},
};
// clang-format on

inline constexpr int CommandCount = int(std::size(CommandTable));

// The table holds each command once, in the order of their numbers.
consteval bool tableInOrder()
{
    for (int i = 0; i < CommandCount; ++i) {
        if (int(CommandTable[i].command) != i)
            return false;
    }
    return true;
}
static_assert(tableInOrder());

constexpr const CommandRow &commandRow(Command command)
{
    return CommandTable[int(command)];
}

// The command a designed control gives, if any.
std::optional<Command> controlCommand(std::string_view control);

// The choices of a Choices command: the Choice rows that follow it in the table.
std::span<const CommandRow> choicesOf(Command command);

// The speeds the animation runs at, the choices of Command::Speed in their order; the second is the
// designed 100 ms, the speed at start. Only the time between ticks changes, never a vertex.
std::span<const CommandRow> speeds();
inline constexpr int NormalSpeed = 1;
