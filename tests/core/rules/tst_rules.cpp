// The program's rules as every front end gets them: what OK, New input and the tick read, store,
// draw and report, in their order, on a plot device and fields that only write down what is asked
// of them.
#include "filenames.h"
#include "inputcommands.h"
#include "numbertext.h"
#include "okcases.h"
#include "plotdescription.h"
#include "plotstatus.h"
#include "recordingplot.h"
#include "spiral.h"
#include "spiraltick.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const double inf = std::numeric_limits<double>::infinity();
const std::string angleMessage = okCase("empty angle: message, zero").reports[0].text;

const Calls axes = {"show", "bitmap 561x577 at 2", "fill ffffff 0 0 562 578",
    "line 1 ffff00 551 288 10 288", "line 1 ffff00 280 567 280 10"};

std::string shown(const OkReport &r)
{
    return (r.kind == Report::Kind::Message ? "message: " : "error report: ") + r.text + " [fi "
        + plainNumber(r.fi) + ", a " + plainNumber(r.a) + "]";
}

// Runs OK to its end as a front end does, noting each report the user would see with the values
// stored while it is open; nothing is drawn before the last report is closed.
std::vector<std::string> runOk(SpiralState &state, TestFields &fields, RecordingPlot &plot)
{
    std::vector<std::string> seen;
    OkCommand command(state, fields, plot.area);
    while (const std::optional<Report> report = command.resume()) {
        seen.push_back(shown({report->kind, report->text, state.fi, state.a}));
        CHECK(plot.calls.empty());
    }
    // Once over, it stays over.
    CHECK(!command.resume());
    return seen;
}

} // namespace

TEST_CASE("OK: what is stored, reported and drawn")
{
    for (const OkCase &c : okCases()) {
        INFO(c.name);
        SpiralState state = c.before;
        TestFields fields;
        fields.angle = c.angle;
        fields.coefficient = c.coefficient;
        RecordingPlot plot;
        std::vector<std::string> reports;
        for (const OkReport &r : c.reports)
            reports.push_back(shown(r));
        CHECK(runOk(state, fields, plot) == reports);
        CHECK(state.fi == c.fi);
        CHECK(state.a == c.a);
        CHECK(state.step == c.before.step);
        CHECK(plot.calls == (c.axes ? axes : Calls{}));
    }
}

TEST_CASE("an error report ends with a full stop")
{
    struct Row
    {
        const char *what;
        const char *text;
    };
    const std::vector<Row> rows = {
        {"Floating point overflow", "Floating point overflow."},
        {"std::bad_alloc", "std::bad_alloc."},
        {"already one.", "already one."},
        {"a mark that sorts before it!", "a mark that sorts before it!"},
        {"Přetečení", "Přetečení."},
        {"a non-ASCII mark…", "a non-ASCII mark…."},
        {"", ""},
    };
    for (const Row &row : rows) {
        INFO(row.what);
        const Report report = errorReport(row.what);
        CHECK(report.kind == Report::Kind::ErrorReport);
        CHECK(report.text == row.text);
    }
}

// While the angle's message is open the animation ticks with the new fi and the old a; the
// coefficient's text is read only once the message is closed.
TEST_CASE("OK waits at each message with the values stored so far")
{
    SpiralState state{0, 40, 0};
    TestFields fields;
    fields.angle = "2,5";
    fields.coefficient = "20";
    RecordingPlot plot;
    OkCommand command(state, fields, plot.area);

    const std::optional<Report> first = command.resume();
    REQUIRE(first);
    CHECK(first->kind == Report::Kind::Message);
    CHECK(first->text == angleMessage);
    CHECK(state.fi == 2);
    CHECK(state.a == 40);
    CHECK(plot.calls.empty());

    spiralTick(state, plot.area);
    CHECK(plot.calls
        == Calls{
            "bitmap 561x577 at 2", "fill ffffff 0 0 562 578", "line 2 000000 280 288 284 288"});
    plot.calls.clear();
    fields.coefficient = "10";

    CHECK(!command.resume());
    CHECK(state.a == 10);
    CHECK(state.step == 1);
    // The tick made the bitmap; the axes follow on it.
    CHECK(plot.calls == Calls{"show", axes[3], axes[4]});
}

TEST_CASE("OK keeps the texts it started with, for a link and a replay")
{
    SpiralState state;
    TestFields fields;
    fields.angle = "8x";
    fields.coefficient = " 20";
    RecordingPlot plot;
    OkCommand command(state, fields, plot.area);
    fields.angle = "typed later";
    while (command.resume()) { }
    CHECK(command.texts() == OkTexts{"8x", " 20"});
}

TEST_CASE("replay: New input, then the last OK's texts in the fields for the OK that follows")
{
    SpiralState state{800, 20, 134};
    TestFields fields;
    fields.angle = "1";
    fields.coefficient = "2";
    RecordingPlot plot;
    plot.area.moveTo({0, 0});
    plot.calls.clear();
    replayCommand(state, fields, plot.area, {"2,5", "-7"});
    CHECK(fields.angle == "2,5");
    CHECK(fields.coefficient == "-7");
    CHECK(fields.focus == std::vector<std::string>{"angle"});
    CHECK(state.fi == 0);
    CHECK(state.a == 0);
    CHECK(state.step == 0);
    CHECK(plot.calls == Calls{"fill ffffff 0 0 561 577", "refresh", "hide"});
    // The OK that follows reports and draws as typed texts would.
    plot.calls.clear();
    CHECK(runOk(state, fields, plot)
        == std::vector<std::string>{shown({Report::Kind::Message, angleMessage, 2, 0})});
    CHECK(state.a == -7);
}

TEST_CASE("New input empties, resets, whitens, repaints and hides, in that order")
{
    SpiralState state{800, 20, 77};
    TestFields fields;
    fields.angle = "800";
    fields.coefficient = "20";
    RecordingPlot plot;
    newInputCommand(state, fields, plot.area);
    CHECK(fields.angle.empty());
    CHECK(fields.coefficient.empty());
    CHECK(fields.focus == std::vector<std::string>{"angle"});
    CHECK(state.fi == 0);
    CHECK(state.a == 0);
    CHECK(state.step == 0);
    CHECK(plot.calls
        == Calls{"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", "fill ffffff 0 0 561 577",
            "refresh", "hide"});
}

TEST_CASE("the tick")
{
    struct Row
    {
        const char *name;
        SpiralState state;
        Calls calls;
        double step;
    };
    const std::vector<Row> rows = {
        {"first piece from the centre", {800, 20, 0},
            {"bitmap 561x577 at 2", "fill ffffff 0 0 562 578", "line 2 000000 280 288 282 288"}, 1},
        {"last piece of 800 degrees", {800, 20, 133},
            {"bitmap 561x577 at 2", "fill ffffff 0 0 562 578",
                "line 2 000000 " + std::to_string(SpiralPoint(133, 20, 280, 288).x) + " "
                    + std::to_string(SpiralPoint(133, 20, 280, 288).y) + " 309 9"},
            134},
        {"complete: the pen is taken, the zero-length line at the tip paints nothing",
            {800, 20, 134}, {"bitmap 561x577 at 2", "fill ffffff 0 0 562 578"}, 134},
        {"zero angle: nothing at all, not even the bitmap", {0, 20, 0}, {}, 0},
        {"negative angle keeps its step", {-100, 20, 3}, {}, 3},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        SpiralState state = row.state;
        RecordingPlot plot;
        spiralTick(state, plot.area);
        CHECK(plot.calls == row.calls);
        CHECK(state.step == row.step);
    }
}

TEST_CASE("numbers as the description and the file name write them")
{
    struct Row
    {
        double value;
        const char *plain;
        const char *czech;
    };
    const std::vector<Row> rows = {
        {804, "804", "804"},
        {2.5, "2.5", "2,5"},
        {1200, "1200", "1\u00A0200"},
        {-12345.678, "-12345.678", "-12\u00A0345,678"},
        {123456789012345, "123456789012345", "123\u00A0456\u00A0789\u00A0012\u00A0345"},
        {1e15, "1e+15", "1E+15"},
        {1e-5, "1e-05", "1E-05"},
        {0.0001, "0.0001", "0,0001"},
        {inf, "inf", "nekonečno"},
        {-inf, "-inf", "-nekonečno"},
    };
    for (const Row &row : rows) {
        INFO(row.plain);
        CHECK(plainNumber(row.value) == row.plain);
        CHECK(czechNumber(row.value) == row.czech);
    }
}

TEST_CASE("what the plot shows, in a sentence")
{
    struct Row
    {
        const char *name;
        SpiralState state;
        bool shown;
        bool drawn;
        const char *sentence;
    };
    const std::vector<Row> rows = {
        {"hidden", {800, 20, 50}, false, true, "Obrázek je skrytý."},
        {"nothing drawn yet", {}, true, false, "Prázdná plocha pro obrázek spirály."},
        {"axes only", {800, 20, 0}, true, true, "Žluté osy, spirála zatím není nakreslena."},
        {"drawing", {800, 20, 50}, true, true, "Spirála nakreslená do 300° z požadovaných 800°."},
        {"a fraction and thousands", {1234.5, 20, 200}, true, true,
            "Spirála nakreslená do 1\u00A0200° z požadovaných 1\u00A0234,5°."},
        {"complete", {800, 20, 134}, true, true, "Spirála je hotová, nakreslená do 804°."},
        {"endless", {inf, 20, 10}, true, true, "Spirála nakreslená do 60°, roste bez konce."},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(plotDescription(row.state, row.shown, row.drawn) == row.sentence);
    }
}

// Taken after every command and tick, the plot's status changes with the drawing and the plot's
// visibility only: a tick of a complete spiral leaves it as it was.
TEST_CASE("the plot's status follows the drawing and the visibility")
{
    struct Row
    {
        const char *name;
        SpiralState state;
        bool shown;
        bool hasBitmap;
        bool changed;
        bool available;
        const char *description;
        bool announced;
    };
    const std::vector<Row> rows = {
        {"at start", {}, true, false, true, false, "Prázdná plocha pro obrázek spirály.", false},
        {"a tick with nothing to draw", {}, true, false, false, false,
            "Prázdná plocha pro obrázek spirály.", false},
        {"the axes", {800, 20, 0}, true, true, true, true,
            "Žluté osy, spirála zatím není nakreslena.", false},
        {"a piece", {800, 20, 1}, true, true, true, true,
            "Spirála nakreslená do 6° z požadovaných 800°.", false},
        {"complete: told once", {800, 20, 134}, true, true, true, true,
            "Spirála je hotová, nakreslená do 804°.", true},
        {"a tick of the complete spiral", {800, 20, 134}, true, true, false, true,
            "Spirála je hotová, nakreslená do 804°.", false},
        {"OK again with a lower angle: still complete, nothing new to tell", {60, 20, 134}, true,
            true, true, true, "Spirála je hotová, nakreslená do 804°.", false},
        {"a higher angle: drawing again", {900, 20, 134}, true, true, true, true,
            "Spirála nakreslená do 804° z požadovaných 900°.", false},
        {"complete again: told again", {900, 20, 150}, true, true, true, true,
            "Spirála je hotová, nakreslená do 900°.", true},
        {"hidden", {0, 0, 0}, false, true, true, false, "Obrázek je skrytý.", false},
        {"hidden, a coefficient alone changes nothing", {0, 5, 0}, false, true, false, false,
            "Obrázek je skrytý.", false},
        {"one piece of a small angle: complete at once", {0.5, 20, 1}, true, true, true, true,
            "Spirála je hotová, nakreslená do 6°.", true},
    };
    PlotStatus status;
    RecordingPlot plot;
    for (const Row &row : rows) {
        INFO(row.name);
        // Once made, the bitmap stays.
        if (row.hasBitmap)
            plot.area.moveTo({0, 0});
        plot.area.setVisible(row.shown);
        REQUIRE(plot.area.hasBitmap() == row.hasBitmap);
        CHECK(status.update(row.state, plot.area) == row.changed);
        CHECK(status.pictureAvailable() == row.available);
        CHECK(status.description() == row.description);
        CHECK(status.announcement() == (row.announced ? row.description : ""));
    }
}

TEST_CASE("the picture's file name carries the last OK's values")
{
    CHECK(pictureFileName({800, 20, 134}) == "spirala-800-20.png");
    CHECK(pictureFileName({2.5, -0.125, 0}) == "spirala-2.5--0.125.png");
    CHECK(pictureFileName({inf, 1e20, 3}) == "spirala-inf-1e+20.png");
    CHECK(plotFileName({800, 20, 134}, "gif") == "spirala-800-20.gif");
}
