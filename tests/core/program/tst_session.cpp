// The program as it runs behind both front ends: which boxes the session asks for and in what
// order, what each answer does, what waits while a box is open, links, End, the touch keyboard's
// Enter, and when each command can act.
#include "inputlink.h"
#include "okcases.h"
#include "overlayshapes.h"
#include "recordingplot.h"
#include "session.h"
#include "spiralanimation.h"
#include "testfrontend.h"
#include "testprogram.h"
#include "texts.h"
#include "valuetable.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const std::string horizontalAxis = "line 1 ffff00 551 288 10 288";

std::string copyFailure(const std::string &reason)
{
    return fillIn(CopyFailure, {reason});
}

} // namespace

TEST_CASE("OK: each report is a box of its design, and the values stored while it is open")
{
    for (const OkCase &c : okCases()) {
        INFO(c.name);
        Program p;
        p.session.spiral() = c.before;
        p.ok(c.angle, c.coefficient);
        for (const OkReport &expected : c.reports) {
            const std::optional<BoxDesign> box = p.session.takeBox();
            REQUIRE(box);
            CHECK(box->title == "Spirala");
            CHECK(box->text == expected.text);
            CHECK(box->icon
                == (expected.kind == Report::Kind::Message ? BoxIcon::None : BoxIcon::Stop));
            CHECK(box->buttons == std::vector<BoxButton>{{Answer::Ok, "OK"}});
            CHECK(box->defaultButton == Answer::Ok);
            CHECK(box->cancelButton == Answer::Ok);
            CHECK(p.session.spiral().fi == expected.fi);
            CHECK(p.session.spiral().a == expected.a);
            CHECK(!p.drew(horizontalAxis));
            p.session.answer(Answer::Ok);
        }
        CHECK(!p.session.takeBox());
        CHECK(p.session.spiral().fi == c.fi);
        CHECK(p.session.spiral().a == c.a);
        CHECK(p.drew(horizontalAxis) == c.axes);
        CHECK(p.session.lastOk() == OkTexts{c.angle, c.coefficient});
    }
}

// A warning that comes while OK's message is open shows after it; OK's next message comes after
// the warning, and the axes only once that is closed too.
TEST_CASE("a box that comes while another is open waits for it")
{
    Program p;
    p.ok("2,5", "x");
    const std::optional<BoxDesign> first = p.session.takeBox();
    REQUIRE(first);
    CHECK(first->text == okCase("empty angle: message, zero").reports[0].text);
    p.session.failed(Command::CopyPicture, "schránka je obsazená");
    CHECK(!p.session.takeBox());
    p.session.answer(Answer::Ok);

    const std::optional<BoxDesign> warning = p.session.takeBox();
    REQUIRE(warning);
    CHECK(warning->text == copyFailure("schránka je obsazená"));
    CHECK(warning->icon == BoxIcon::Warning);
    CHECK(warning->title == "Spirala");
    // Answering the warning does not answer OK's message for it.
    p.session.answer(Answer::Ok);
    CHECK(p.answerAll()
        == std::vector<std::string>{okCase("both empty: both messages in turn").reports[1].text});
    CHECK(p.drew(horizontalAxis));
}

TEST_CASE("while a box is open or waits, commands start nothing and the ticks go on")
{
    Program p;
    p.session.spiral().a = 40;
    p.ok("2,5", "20");
    REQUIRE(p.session.takeBox());
    for (Command command : {Command::NewInput, Command::Ok, Command::Replay, Command::SavePicture})
        p.session.press(command);
    CHECK(p.fields.angle == "2,5");
    CHECK(p.frontEnd.calls.empty());
    // The tick sees the new fi with the a from before.
    p.ticks(3);
    CHECK(p.session.spiral().step == 1);
    CHECK(p.drew("line 2 000000 280 288 284 288"));
    p.session.answer(Answer::Ok);
    CHECK(p.session.spiral().a == 20);
    CHECK(p.drew(horizontalAxis));
}

TEST_CASE("a tick's error is reported once, and an OK waiting at its message goes on after it")
{
    Program p;
    p.session.spiral().a = 20;
    p.ok("800x", "20");
    REQUIRE(p.session.takeBox());
    p.device.failing = true;
    p.ticks(5);
    CHECK(p.session.takeAnnouncement() == "Nedostatek paměti.");
    p.device.failing = false;
    p.session.answer(Answer::Ok);
    CHECK(p.drew(horizontalAxis));
    CHECK(p.answerAll() == std::vector<std::string>{"Nedostatek paměti."});
}

TEST_CASE("an error of OK's own ends OK with the report")
{
    Program p;
    p.device.failing = true;
    p.ok("800", "20");
    CHECK(p.answerAll() == std::vector<std::string>{"Nedostatek paměti."});
    p.device.failing = false;
    p.ok("800", "20");
    CHECK(p.answerAll().empty());
    CHECK(p.drew(horizontalAxis));
}

TEST_CASE("End asks once; No keeps everything, Yes ends the program")
{
    Program p;
    p.ok("800", "20");
    p.session.press(Command::End);
    p.session.requestClose();
    const std::optional<BoxDesign> box = p.session.takeBox();
    REQUIRE(box);
    CHECK(box->title == "Confirm");
    CHECK(box->text == "Opravdu chcete skončit?");
    CHECK(box->icon == BoxIcon::Question);
    CHECK(box->buttons == std::vector<BoxButton>{{Answer::Yes, "&Yes"}, {Answer::No, "&No"}});
    CHECK(box->defaultButton == Answer::Yes);
    CHECK(box->cancelButton == Answer::No);
    p.session.requestClose();
    p.session.answer(Answer::No);
    CHECK(!p.session.takeBox());
    CHECK(!p.session.ended());
    p.ticks(2);
    CHECK(p.session.spiral().step == 2);

    p.session.requestClose();
    p.session.takeChanges();
    REQUIRE(p.session.takeBox());
    p.session.answer(Answer::Yes);
    CHECK(p.session.ended());
    CHECK(p.frontEnd.calls == Calls{"quit"});
    CHECK((p.session.takeChanges() & Session::Ended) != 0);
    p.ticks(2);
    p.session.press(Command::NewInput);
    CHECK(p.session.spiral().step == 2);
    CHECK(p.fields.angle == "800");
}

TEST_CASE("a link is the replay of its texts, also while a spiral is drawn")
{
    Program p;
    p.ok("800", "20");
    p.ticks(50);
    CHECK(p.session.openLink("#fi=60&a=-10"));
    CHECK(p.fields.angle == "60");
    CHECK(p.fields.coefficient == "-10");
    CHECK(p.session.spiral().step == 0);
    p.ticks(20);

    Program fresh;
    fresh.ok("60", "-10");
    fresh.ticks(20);
    // The same lines after the plot shows again as from a fresh start, where the first of them
    // also makes the bitmap.
    const auto linesAfterShow = [](const Calls &calls) {
        Calls lines(std::find(calls.rbegin(), calls.rend(), "show").base(), calls.end());
        std::erase_if(lines, [](const std::string &call) { return !call.starts_with("line"); });
        return lines;
    };
    CHECK(linesAfterShow(p.device.calls).size() > 2);
    CHECK(linesAfterShow(p.device.calls) == linesAfterShow(fresh.device.calls));
    CHECK(p.session.lastOk() == OkTexts{"60", "-10"});
}

TEST_CASE("a link that comes while a box is open waits until the box is closed")
{
    Program p;
    p.ok("x", "20");
    REQUIRE(p.session.takeBox());
    CHECK(p.session.openLink("fi=2%2C5&a=20"));
    CHECK(p.fields.angle == "x");
    p.session.answer(Answer::Ok);
    // Then the link's own OK, with the message its text gives.
    CHECK(p.fields.angle == "2,5");
    CHECK(p.answerAll()
        == std::vector<std::string>{okCase("empty angle: message, zero").reports[0].text});
    CHECK(p.session.spiral().fi == 2);
}

TEST_CASE("what is no link is ignored")
{
    Program p;
    p.fields.angle = "5";
    for (const char *fragment : {"", "#", "fi=800", "fi=1&a=2&b=3", "#x"}) {
        INFO(fragment);
        CHECK(!p.session.openLink(fragment));
    }
    CHECK(p.fields.angle == "5");
    CHECK(p.device.calls.empty());
}

TEST_CASE("each command is available when it can act and the front end offers it")
{
    struct Row
    {
        const char *after;
        bool picture;
        bool lastOk;
    };
    const std::vector<Row> rows = {
        {"start", false, false},
        {"OK", true, true},
        {"New input", false, true},
        {"an OK that overflows at the angle", false, true},
    };
    Program p;
    p.frontEnd.lacking.insert(Needs::ShareSheet);
    for (const Row &row : rows) {
        INFO(row.after);
        const std::string after = row.after;
        if (after == "OK")
            p.ok("800", "20");
        else if (after == "New input")
            p.session.press(Command::NewInput);
        else if (after != "start") {
            p.ok("1e400", "20");
            p.answerAll();
        }
        CHECK(p.session.available(Command::CopyPicture) == row.picture);
        CHECK(p.session.available(Command::SavePicture) == row.picture);
        CHECK(p.session.available(Command::ValueTable) == row.picture);
        CHECK(p.session.available(Command::CopyTable) == row.picture);
        CHECK(p.session.available(Command::CopyLink) == row.lastOk);
        CHECK(p.session.available(Command::Replay) == row.lastOk);
        CHECK(!p.session.available(Command::SharePicture));
        CHECK(p.session.available(Command::Ok));
        CHECK(p.session.available(Command::Present));
    }
    // What is not available does nothing when asked for by its key.
    p.frontEnd.calls.clear();
    p.session.press(Command::CopyPicture);
    CHECK(p.frontEnd.calls.empty());
}

TEST_CASE("the picture goes to the front end under the last OK's name")
{
    Program p;
    p.ok("800", "20");
    for (Command command :
        {Command::CopyPicture, Command::SavePicture, Command::SharePicture, Command::Present})
        p.session.press(command);
    CHECK(p.frontEnd.calls
        == Calls{"copy picture", "save spirala-800-20.png", "share spirala-800-20.png", "present"});
    p.session.failed(Command::SavePicture, "Přístup odepřen", "/tmp/x.png");
    CHECK(p.answerAll()
        == std::vector<std::string>{fillIn(SaveFailure, {"/tmp/x.png", "Přístup odepřen"})});
}

TEST_CASE("a link is made as it is read: a text beyond the limit is told, not copied")
{
    Program p;
    p.ok(std::string(LinkTextLimit + 1, '7'), "20");
    p.session.press(Command::CopyLink);
    CHECK(p.frontEnd.calls.empty());
    CHECK(p.answerAll()
        == std::vector<std::string>{
            "Odkaz nelze vytvořit: text v některém poli je delší než 100 bajtů."});
    p.ok("2,5", "20");
    p.answerAll();
    p.session.press(Command::CopyLink);
    CHECK(p.frontEnd.calls == Calls{"link fi=2%2C5&a=20"});
}

TEST_CASE("Enter acts from a touch keyboard only: on to the coefficient, then OK")
{
    Program p;
    p.fields.angle = "2,5";
    p.fields.coefficient = "20";
    p.session.enter(Field::Angle, false);
    p.session.enter(Field::Coefficient, false);
    CHECK(p.fields.focus.empty());
    CHECK(p.device.calls.empty());

    p.session.enter(Field::Angle, true);
    CHECK(p.fields.focus == std::vector<std::string>{"coefficient", "coefficient selected"});
    p.session.enter(Field::Coefficient, true);
    // The pressed OK takes the focus, which closes the touch keyboard; the plot comes into view
    // once OK has drawn the axes, after its message.
    CHECK(p.frontEnd.calls == Calls{"focus Button1"});
    REQUIRE(p.session.takeBox());
    p.session.enter(Field::Coefficient, true);
    p.session.answer(Answer::Ok);
    CHECK(p.frontEnd.calls == Calls{"focus Button1", "plot into view"});
    CHECK(p.drew(horizontalAxis));
}

TEST_CASE("what changed, after each step")
{
    Program p;
    // Nothing shows over the plot yet, as the front end starts; it says it is not presenting.
    CHECK(p.session.takeChanges() == (Session::PlotChanged | Session::MenuChanged));
    p.session.setPresenting(false);
    CHECK(p.session.takeChanges() == 0);
    CHECK(p.device.calls.empty());
    p.session.setPresenting(true);
    CHECK(p.session.takeChanges() == Session::MenuChanged);
    p.session.setPresenting(false);
    CHECK(p.session.takeChanges() == Session::MenuChanged);
    p.ok("6", "20");
    CHECK(p.session.takeChanges() == (Session::PlotChanged | Session::MenuChanged));
    // The last piece: complete, told once, and no longer to pause.
    p.ticks(1);
    CHECK(p.session.takeChanges()
        == (Session::PlotChanged | Session::Announcement | Session::MenuChanged
            | Session::SpiralCompleted));
    CHECK(p.session.takeAnnouncement() == "Spirála je hotová, nakreslená do 6°.");
    // A complete spiral's tick changes nothing that shows.
    p.ticks(1);
    CHECK(p.session.takeChanges() == 0);
    p.session.press(Command::End);
    CHECK(p.session.takeChanges() == Session::BoxWaiting);
    REQUIRE(p.session.takeBox());
    CHECK(p.session.takeChanges() == 0);
}

namespace {

// The ticks, counted from 1, after which the session told that a spiral had just been drawn to its
// end.
std::vector<int> completingTicks(Program &p, int ticks)
{
    std::vector<int> completing;
    for (int i = 1; i <= ticks; ++i) {
        p.session.tick();
        if (p.session.takeChanges() & Session::SpiralCompleted)
            completing.push_back(i);
    }
    return completing;
}

} // namespace

TEST_CASE("a spiral drawn to its end is told as it ends, once")
{
    struct Row
    {
        const char *name;
        const char *angle;
        std::vector<int> completing;
    };
    const std::vector<Row> rows = {
        {"800 and 20 at its last piece, 804 degrees", "800", {134}},
        {"half a piece is one whole piece", "0.5", {1}},
        {"a negative angle: the axes alone", "-100", {}},
        {"without end", "1e5120", {}},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        Program p;
        p.ok(row.angle, "20");
        p.session.takeChanges();
        CHECK(completingTicks(p, 300) == row.completing);
    }
}

TEST_CASE("a spiral wiped, stopped or continued is told complete only where it ends")
{
    SUBCASE("New input before the end")
    {
        Program p;
        p.ok("800", "20");
        CHECK(completingTicks(p, 10).empty());
        p.session.press(Command::NewInput);
        CHECK((p.session.takeChanges() & Session::SpiralCompleted) == 0);
        CHECK(completingTicks(p, 200).empty());
    }
    SUBCASE("an error that stops OK is announced, not told complete")
    {
        Program p;
        p.device.failing = true;
        p.ok("12", "20");
        CHECK((p.session.takeChanges() & Session::SpiralCompleted) == 0);
        CHECK(p.session.takeAnnouncement() == "Nedostatek paměti.");
    }
    SUBCASE("OK with a larger angle goes on, and ends again")
    {
        Program p;
        p.ok("12", "20");
        CHECK(completingTicks(p, 5) == std::vector<int>{2});
        p.ok("24", "20");
        CHECK((p.session.takeChanges() & Session::SpiralCompleted) == 0);
        CHECK(completingTicks(p, 5) == std::vector<int>{2});
    }
    SUBCASE("a step draws the last piece")
    {
        Program p;
        p.ok("12", "20");
        p.ticks(1);
        p.session.press(Command::Pause);
        p.session.takeChanges();
        p.session.press(Command::Step);
        CHECK((p.session.takeChanges() & Session::SpiralCompleted) != 0);
    }
    SUBCASE("a link's spiral")
    {
        Program p;
        CHECK(p.session.openLink("fi=12&a=20"));
        CHECK(completingTicks(p, 5) == std::vector<int>{2});
    }
}

// The last OK's spiral, made at once: saved straight away when complete; an endless one tells the
// user where it stops first; an OK that drew nothing gives nothing to save.
TEST_CASE("the animation of the last OK's spiral")
{
    Program p;
    CHECK(!p.session.available(Command::SaveAnimation));
    p.ok("800", "20");
    p.ticks(3);
    p.session.press(Command::SaveAnimation);
    CHECK(p.frontEnd.calls == Calls{"animation spirala-800-20.gif"});
    CHECK(p.frontEnd.gif == spiralAnimation({"800", "20"}).gif);
    // The spiral on the screen goes on as it was.
    CHECK(p.session.spiral().step == 3);

    p.frontEnd.calls.clear();
    p.ok("1e5120", "20");
    p.session.press(Command::SaveAnimation);
    CHECK(p.frontEnd.calls.empty());
    const std::optional<BoxDesign> told = p.session.takeBox();
    REQUIRE(told);
    CHECK(told->text
        == "Spirála roste bez konce, a tak animace končí po 188 krocích, u úhlu 1\u00A0128°.");
    p.session.answer(Answer::Ok);
    CHECK(p.frontEnd.calls == Calls{"animation spirala-inf-20.gif"});

    p.frontEnd.calls.clear();
    p.ok("1e400", "20");
    p.answerAll();
    p.session.press(Command::SaveAnimation);
    CHECK(p.answerAll()
        == std::vector<std::string>{"Poslední OK nenakreslilo nic, co by šlo animovat."});
    CHECK(p.frontEnd.calls.empty());

    p.session.failed(Command::SaveAnimation, "Disk je plný", "/tmp/a.gif");
    CHECK(p.answerAll()
        == std::vector<std::string>{
            "Animaci se nepodařilo uložit do souboru „/tmp/a.gif“: Disk je plný"});
}

// Before an animation that stops early the user is told where, and why: a spiral without end, or
// one too long to animate, whose angle is finite.
TEST_CASE("where an animation that stops early ends, in a sentence")
{
    struct Row
    {
        OkTexts texts;
        const char *told;
    };
    const std::vector<Row> rows = {
        {{"1e5120", "0.5"},
            "Spirála roste bez konce, a tak animace končí po 1\u00A0800 krocích, u úhlu "
            "10\u00A0800°."},
        {{"20000", "0.5"},
            "Spirála je na animaci příliš dlouhá, a tak animace končí po 1\u00A0800 krocích, u "
            "úhlu 10\u00A0800°."},
        {{"1e6", "20"},
            "Spirála je na animaci příliš dlouhá, a tak animace končí po 188 krocích, u úhlu "
            "1\u00A0128°."},
        {{"4e9", "1e9"},
            "Spirála je na animaci příliš dlouhá, a tak animace končí po 1 kroku, u úhlu 6°."},
    };
    for (const Row &row : rows) {
        INFO(row.texts.angle, " ", row.texts.coefficient);
        Program p;
        p.ok(row.texts.angle, row.texts.coefficient);
        p.session.press(Command::SaveAnimation);
        const std::optional<BoxDesign> told = p.session.takeBox();
        REQUIRE(told);
        CHECK(told->text == row.told);
        CHECK(p.frontEnd.calls.empty());
        p.session.answer(Answer::Ok);
        CHECK(p.frontEnd.calls.size() == 1);
    }
}

namespace {

std::vector<std::string> lines(const Calls &calls)
{
    std::vector<std::string> found;
    for (const std::string &call : calls) {
        if (call.starts_with("line"))
            found.push_back(call);
    }
    return found;
}

} // namespace

// A pause holds the picture and step over any number of ticks; one step adds the piece the next
// tick would; after going on, the drawing is that of a run never paused.
TEST_CASE("pause, one step, and on again, as a run never paused")
{
    Program p;
    Program unpaused;
    p.ok("800", "20");
    unpaused.ok("800", "20");
    p.ticks(10);
    p.session.press(Command::Pause);
    CHECK(p.session.paused());
    CHECK(p.session.takeAnnouncement() == "Kreslení je pozastaveno u úhlu 60°.");
    CHECK(entry(p.session.menu(), Command::Pause).text == "Pokračovat");
    CHECK(entry(p.session.menu(), Command::Step).available);
    const std::size_t drawn = p.device.calls.size();
    p.ticks(25);
    CHECK(p.session.spiral().step == 10);
    CHECK(p.device.calls.size() == drawn);

    p.session.press(Command::Step);
    CHECK(p.session.spiral().step == 11);
    CHECK(lines(p.device.calls).size() == 2 + 11);
    CHECK(p.session.paused());
    p.session.press(Command::Pause);
    CHECK(!p.session.paused());
    CHECK(p.session.takeAnnouncement() == "Kreslení pokračuje.");
    CHECK(entry(p.session.menu(), Command::Pause).text == "Pozastavit");
    CHECK(!p.session.available(Command::Step));
    p.ticks(200);
    unpaused.ticks(200);
    CHECK(p.session.spiral().step == 134);
    CHECK(lines(p.device.calls) == lines(unpaused.device.calls));
    CHECK(p.session.plot().picture().pixels() == unpaused.session.plot().picture().pixels());
}

TEST_CASE("a pause is to be had while a spiral is drawn or grows without end")
{
    struct Row
    {
        const char *name;
        const char *angle;
        int ticks;
        bool pause;
    };
    const std::vector<Row> rows = {
        {"before any OK", nullptr, 0, false},
        {"drawing", "800", 3, true},
        {"complete", "12", 5, false},
        {"without end", "1e5120", 50, true},
        {"a negative angle: the axes alone", "-100", 3, false},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        Program p;
        if (row.angle)
            p.ok(row.angle, "20");
        p.ticks(row.ticks);
        CHECK(p.session.available(Command::Pause) == row.pause);
        CHECK(!p.session.available(Command::Step));
    }
}

TEST_CASE("OK, New input and a step to the end end a pause")
{
    for (Command end : {Command::Ok, Command::NewInput, Command::Step}) {
        Program p;
        p.ok("12", "20");
        p.ticks(1);
        p.session.press(Command::Pause);
        REQUIRE(p.session.paused());
        p.session.press(end);
        CHECK(!p.session.paused());
        CHECK(!p.session.available(Command::Step));
    }
}

TEST_CASE("the speed: its key goes round the four, the menu chooses one, only the interval changes")
{
    Program p;
    CHECK(p.session.timerInterval() == 100);
    p.session.takeChanges();
    const std::vector<int> round = {50, 25, 200, 100};
    const std::vector<std::string> told
        = {"Rychlost 2×.", "Rychlost 4×.", "Rychlost ½×.", "Rychlost 1×."};
    for (std::size_t i = 0; i < round.size(); ++i) {
        p.session.press(Command::Speed);
        CHECK(p.session.timerInterval() == round[i]);
        const unsigned changes = p.session.takeChanges();
        CHECK((changes & Session::TimerChanged) != 0);
        CHECK((changes & Session::NoteWaiting) != 0);
        // Shown as a note and heard as an announcement, once.
        CHECK(p.session.takeNote() == told[i]);
        CHECK(p.session.takeAnnouncement() == told[i]);
        CHECK(p.session.takeNote().empty());
    }
    p.session.press(Command::SpeedQuadruple);
    CHECK(p.session.timerInterval() == 25);
    const MenuEntry speed = entry(p.session.menu(), Command::Speed);
    CHECK(speed.row().kind == MenuKind::Choices);
    CHECK(speed.choices.size() == 4);
    CHECK(speed.choices[3].checked);
    CHECK(!speed.choices[1].checked);
}

TEST_CASE("the tip's position and the grid: shown over the plot, read out with its description")
{
    Program p;
    p.ok("800", "20");
    p.ticks(134);
    const std::vector<std::uint8_t> picture = p.session.plot().picture().pixels();
    CHECK(!p.session.overlay().position);
    p.session.takeAnnouncement();
    p.session.takeChanges();
    p.session.press(Command::ShowPosition);
    p.session.press(Command::ShowGrid);
    CHECK(p.session.takeChanges()
        == (Session::PlotChanged | Session::MenuChanged | Session::OverlayChanged));
    // In the presentation view its lines are thicker.
    p.session.setPresenting(true);
    CHECK(p.session.takeChanges() == (Session::MenuChanged | Session::OverlayChanged));
    p.session.setPresenting(false);
    p.session.takeChanges();
    CHECK(entry(p.session.menu(), Command::ShowPosition).checked);
    const PlotOverlay overlay = p.session.overlay();
    CHECK(overlay.position);
    CHECK(overlay.grid);
    CHECK(overlay.tip == PlotPoint{309, 9});
    CHECK(overlay.readout == "φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 px");
    CHECK(p.session.description()
        == "Spirála je hotová, nakreslená do 804°. φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 "
           "px");
    // Never in the picture.
    CHECK(p.session.plot().picture().pixels() == picture);
    // Hidden with the plot.
    p.session.press(Command::NewInput);
    CHECK(!p.session.overlay().position);
    CHECK(!p.session.overlay().grid);
}

// In the presentation view no line is drawn thinner than 2 device pixels: at one device pixel per
// plot pixel the plot is then drawn from its operations, not the exact picture.
TEST_CASE("the presentation view draws no line thinner than 2 device pixels")
{
    Program p;
    p.device.deviceRatio = 1;
    p.ok("-100", "20");
    CHECK(p.drew("picture 11 288 552 289"));
    p.device.calls.clear();
    p.session.setPresenting(true);
    CHECK(entry(p.session.menu(), Command::Present).text == "Ukončit promítání");
    CHECK(p.device.calls
        == Calls{"bitmap 561x577 at 1", "fill ffffff 0 0 562 578",
            "line 1 ffff00 551 288 10 288, at least 2",
            "line 1 ffff00 280 567 280 10, at least 2"});
    CHECK(p.session.overlay().thinnestLine == 2);
    p.device.calls.clear();
    p.session.setPresenting(false);
    CHECK(p.device.calls == Calls{"bitmap 561x577 at 1", "picture 0 0 561 577"});
}

// A device that calls the session from within the session's call to it is refused: a tick, a
// command, a failure and a close request made there change nothing, and the session goes on as
// if they had not been made.
TEST_CASE("a call into the session from within one of its calls is refused")
{
    Program p;
    p.ok("800", "20");
    p.ticks(3);
    const double step = p.session.spiral().step;
    p.frontEnd.whileCopying = [&] {
        p.session.tick();
        p.session.press(Command::NewInput);
        p.session.failed(Command::CopyPicture, "žádná schránka");
        p.session.requestClose();
    };
    p.session.press(Command::CopyPicture);
    CHECK(p.session.spiral().step == step);
    CHECK(p.session.plot().isShown());
    CHECK(p.answerAll().empty());
    // Outside the call, the same calls act.
    p.frontEnd.whileCopying = {};
    p.session.tick();
    CHECK(p.session.spiral().step == step + 1);
    p.session.failed(Command::CopyPicture, "žádná schránka");
    CHECK(p.answerAll() == std::vector<std::string>{copyFailure("žádná schránka")});
}

// A copy shows nothing else, so its success is a note; a failure is a warning and no note.
TEST_CASE("a copy that is done is a note; one that failed, a warning")
{
    Program p;
    p.ok("800", "20");
    p.session.takeChanges();
    p.session.takeAnnouncement();
    p.session.done(Command::CopyPicture);
    CHECK((p.session.takeChanges() & Session::NoteWaiting) != 0);
    CHECK(p.session.takeNote() == "Obrázek je ve schránce.");
    p.session.done(Command::CopyLink);
    CHECK(p.session.takeNote() == "Odkaz je ve schránce.");
    p.session.takeChanges();
    // A command whose work shows itself has no note.
    p.session.done(Command::SavePicture);
    CHECK((p.session.takeChanges() & Session::NoteWaiting) == 0);
    p.session.failed(Command::CopyPicture, "žádná schránka");
    CHECK(p.session.takeNote().empty());
    CHECK(p.answerAll() == std::vector<std::string>{copyFailure("žádná schránka")});
}

// The table is the spiral as drawn when it was asked for, while the spiral goes on; another step
// between its rows shows it anew at the angle drawn then, and the next table takes that step too.
TEST_CASE("the table of values: the spiral as drawn, its step chosen, copied as it shows")
{
    const double endless = std::numeric_limits<double>::infinity();
    Program p;
    p.ok("1e5120", "20");
    p.ticks(10);
    p.session.press(Command::ValueTable);
    CHECK(p.frontEnd.calls.back() == "table " + valueTable({endless, 20, 10}, 2).caption);
    CHECK(p.frontEnd.table == valueTable({endless, 20, 10}, 2));
    CHECK(p.frontEnd.table.rows.size() == 3);
    p.ticks(10);
    p.session.press(Command::CopyTable);
    CHECK(p.frontEnd.calls.back() == "copy table " + valueTable({endless, 20, 10}, 2).tabSeparated);
    p.session.chooseTableStep(0);
    CHECK(p.frontEnd.table == valueTable({endless, 20, 20}, 0));
    CHECK(p.frontEnd.table.rows.size() == 21);
    p.session.press(Command::CopyTable);
    CHECK(p.frontEnd.calls.back() == "copy table " + valueTable({endless, 20, 20}, 0).tabSeparated);
    // A step it has not changes nothing.
    const std::size_t calls = p.frontEnd.calls.size();
    p.session.chooseTableStep(5);
    CHECK(p.frontEnd.calls.size() == calls);
    p.session.press(Command::ValueTable);
    CHECK(p.frontEnd.table.step == 0);
    // Its copy is a note, or a warning where it fails.
    p.session.takeChanges();
    p.session.done(Command::CopyTable);
    CHECK(p.session.takeNote() == "Tabulka je ve schránce.");
    p.session.failed(Command::CopyTable, "žádná schránka");
    CHECK(p.answerAll()
        == std::vector<std::string>{
            "Tabulku se nepodařilo zkopírovat do schránky: žádná schránka"});
}

TEST_CASE("the grid's angles in radians, on and off")
{
    Program p;
    p.ok("800", "20");
    p.session.press(Command::ShowGrid);
    CHECK(p.session.overlay().labels.back().text == "330°");
    p.session.takeChanges();
    p.session.press(Command::ShowRadians);
    CHECK(p.session.takeChanges() == (Session::MenuChanged | Session::OverlayChanged));
    CHECK(entry(p.session.menu(), Command::ShowRadians).checked);
    CHECK(p.session.overlay().labels.back().text == "11π/6");
    p.session.press(Command::ShowRadians);
    CHECK(!entry(p.session.menu(), Command::ShowRadians).checked);
    CHECK(p.session.overlay().labels.back().text == "330°");
}

// The plot shown at 388 CSS pixels on a phone: once the device says so, the overlay's texts are
// drawn for it and the read-out goes outside the plot.
TEST_CASE("the overlay follows the scale the plot shows at")
{
    Program p;
    p.ok("800", "20");
    p.session.press(Command::ShowPosition);
    CHECK(outsideReadout(p.session.overlay()).empty());
    p.session.takeChanges();
    p.device.shownScale = 388.0 / 561;
    p.session.followRatio();
    CHECK((p.session.takeChanges() & Session::OverlayChanged) != 0);
    CHECK(outsideReadout(p.session.overlay()) == p.session.overlay().readout);
    CHECK(p.session.overlay().displayScale == 388.0 / 561);
}
