// The table of commands: what the menu, the keys, the page's names, the designed controls and the
// failures of a front end's work are made from.
#include "commands.h"
#include "formdesign.h"
#include "plotmenu.h"

#include <doctest/doctest.h>

#include <set>
#include <string>

TEST_CASE("every key and every name belongs to one command")
{
    std::set<std::string_view> keys, names;
    for (const CommandRow &row : CommandTable) {
        INFO(row.name);
        CHECK(names.insert(row.name).second);
        for (const std::string_view k : {row.keys, row.alsoKeys}) {
            if (!k.empty())
                CHECK(keys.insert(k).second);
        }
        // A further key only beside a key of its own.
        CHECK((row.alsoKeys.empty() || !row.keys.empty()));
    }
}

TEST_CASE("the menu shows items that have a text, and ends each choice list")
{
    std::set<Command> shown;
    for (const std::optional<Command> &item : menuLayout()) {
        if (!item)
            continue;
        const CommandRow &row = commandRow(*item);
        INFO(row.name);
        CHECK(shown.insert(*item).second);
        CHECK(!row.text.empty());
        CHECK(row.kind != MenuKind::None);
        CHECK(row.kind != MenuKind::Choice);
        CHECK(choicesOf(*item).empty() == (row.kind != MenuKind::Choices));
    }
    // A choice is reached through its list, never on its own.
    for (const CommandRow &row : CommandTable) {
        if (row.kind == MenuKind::Choice)
            CHECK(!shown.contains(row.command));
    }
    CHECK(menuLayout().front().has_value());
    CHECK(menuLayout().back().has_value());
}

TEST_CASE("the speeds: the designed 100 ms among four, in order")
{
    REQUIRE(speeds().size() == 4);
    CHECK(speeds()[NormalSpeed].intervalMs == 100);
    for (std::size_t i = 1; i < speeds().size(); ++i)
        CHECK(speeds()[i].intervalMs * 2 == speeds()[i - 1].intervalMs);
    CHECK(speeds()[0].text == "½×");
}

TEST_CASE("the designed buttons give the form's three commands")
{
    CHECK(controlCommand("Button1") == Command::Ok);
    CHECK(controlCommand("Button3") == Command::NewInput);
    CHECK(controlCommand("Button2") == Command::End);
    CHECK(!controlCommand("Edit1"));
    for (const CommandRow &row : CommandTable) {
        if (row.control)
            CHECK(controlDesign(row.control).kind == ControlKind::Button);
    }
}

// A failure names the file where the command writes one, and only the reason where it does not.
TEST_CASE("the work that a front end may fail has a warning")
{
    for (const Command command : {Command::CopyPicture, Command::SavePicture, Command::CopyLink,
             Command::SharePicture, Command::SaveAnimation, Command::CopyTable}) {
        const std::string_view failure = commandRow(command).failure;
        INFO(commandRow(command).name);
        CHECK(failure.find("%1") != std::string_view::npos);
        const bool file = command == Command::SavePicture || command == Command::SaveAnimation
            || command == Command::SharePicture;
        CHECK((failure.find("%2") != std::string_view::npos) == file);
    }
}
