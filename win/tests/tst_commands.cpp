// OK, New input and End as a user gives them: the plot's pixels against the core's exact picture,
// the boxes with their texts, signs, buttons and order, and every way of closing the window.
#include "driving.h"
#include "expected.h"
#include "program.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <thread>

TEST_CASE("OK draws the core's exact picture")
{
    struct Case
    {
        const char *angle;
        const char *coefficient;
        // Ticks until the spiral is complete.
        int ticks;
    };
    for (const Case &c : {Case{"800", "20", 134}, Case{"6", "20", 1}, Case{"-100", "20", 0},
             Case{"360", "-10", 60}, Case{"60", "0", 10}}) {
        SUBCASE((std::string(c.angle) + " and " + c.coefficient).c_str())
        {
            Program program;
            ok(program, widen(c.angle), widen(c.coefficient));
            CHECK(waitForPicture(program, expectedPicture(c.angle, c.coefficient, c.ticks)) == 0);
            CHECK(!program.box());
        }
    }
}

TEST_CASE("both of OK's messages in turn, centred, then the axes")
{
    Program program;
    ok(program, L"", L"");
    const ShownBox first = waitForBox(program);
    CHECK(first.title == title(program));
    CHECK(first.text == widen(AngleMessage));
    CHECK(first.buttons == std::vector<std::wstring>{L"OK"});
    CHECK(!first.sign);
    CHECK(centredOnScreen(first.window));
    answer(program, first, VK_RETURN);
    const ShownBox second = waitForBox(program);
    CHECK(second.text == widen(CoefficientMessage));
    answer(program, second, VK_ESCAPE);
    CHECK(waitForPicture(program, expectedPicture("", "", 0)) == 0);
}

TEST_CASE("a value beyond a double: the overflow report with the stop sign, and nothing drawn")
{
    Program program;
    ok(program, L"1e400", L"20");
    const ShownBox report = waitForBox(program);
    CHECK(report.title == title(program));
    CHECK(report.text == widen(OverflowError) + L".");
    CHECK(report.buttons == std::vector<std::wstring>{L"OK"});
    REQUIRE(report.sign);
    CHECK(waitUntil([&] { return showsSign(report.sign, IDI_HAND); }));
    answer(program, report, VK_RETURN);
    const Pixels plot = capture(program.control("Image1"));
    CHECK(plot.at(280, 288) != 0xFFFF00);
}

TEST_CASE("New input empties the fields, hides the plot and puts the focus in the angle field")
{
    Program program;
    ok(program, L"800", L"20");
    REQUIRE(waitUntil([&] { return capture(program.control("Image1")).at(551, 288) == 0xFFFF00; }));
    program.press("Button3");
    CHECK(waitUntil([&] { return !IsWindowVisible(program.control("Image1")); }));
    CHECK(windowText(program.control("Edit1")).empty());
    CHECK(windowText(program.control("Edit2")).empty());
    CHECK(waitUntil([&] { return program.focus() == program.control("Edit1"); }));
}

TEST_CASE("End asks; No keeps the window and the drawing goes on, Yes ends with exit code 0")
{
    Program program;
    ok(program, L"800", L"20");
    REQUIRE(waitUntil([&] { return capture(program.control("Image1")).at(551, 288) == 0xFFFF00; }));
    program.press("Button2");
    const ShownBox question = waitForBox(program);
    CHECK(question.title == widen(QuitTitle));
    CHECK(question.text == widen(QuitQuestion));
    CHECK(question.buttons == std::vector<std::wstring>{widen(YesCaption), widen(NoCaption)});
    REQUIRE(question.sign);
    CHECK(waitUntil([&] { return showsSign(question.sign, IDI_QUESTION); }));
    CHECK(centredOnScreen(question.window));
    // The ticks go on while the box is open.
    const Pixels before = capture(program.control("Image1"));
    CHECK(waitUntil([&] { return capture(program.control("Image1")).data != before.data; }));
    // Its buttons' letters press them.
    answer(program, question, 'N', {VK_MENU});
    CHECK(IsWindowVisible(program.window()));
    CHECK(waitForPicture(program, expectedPicture("800", "20", 134)) == 0);
    program.press("Button2");
    answer(program, waitForBox(program), VK_RETURN);
    CHECK(program.exitCode() == DWORD(0));
}

TEST_CASE("every way of closing the window asks End's question")
{
    struct Way
    {
        const char *name;
        std::function<void(const Program &)> close;
    };
    const Way ways[] = {
        {"the close box and the system menu",
            [](const Program &p) { PostMessageW(p.window(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4",
            [](const Program &p) {
                p.activate(p.window());
                p.key(VK_F4, {VK_MENU});
            }},
        {"the task bar's Close",
            [](const Program &p) { PostMessageW(p.application(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Way &way : ways) {
        CAPTURE(std::string(way.name));
        Program program;
        way.close(program);
        ShownBox question = waitForBox(program);
        CHECK(question.text == widen(QuitQuestion));
        answer(program, question, VK_ESCAPE);
        CHECK(IsWindowVisible(program.window()));
        way.close(program);
        question = waitForBox(program);
        answer(program, question, VK_RETURN);
        CHECK(program.exitCode() == DWORD(0));
    }
}

TEST_CASE("a log-off asks too, and No refuses it")
{
    Program program;
    {
        DWORD_PTR result = 1;
        std::thread sender([&] {
            SendMessageTimeoutW(program.window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                SMTO_NORMAL, 60000, &result);
        });
        const ShownBox question = waitForBox(program);
        CHECK(question.text == widen(QuitQuestion));
        answer(program, question, 'N');
        sender.join();
        CHECK(result == 0);
    }
    DWORD_PTR result = 0;
    std::thread sender([&] {
        SendMessageTimeoutW(program.window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL,
            60000, &result);
    });
    answer(program, waitForBox(program), 'Y');
    sender.join();
    CHECK(result == TRUE);
    SendMessageTimeoutW(
        program.window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, nullptr);
    CHECK(program.exitCode() == DWORD(0));
}
