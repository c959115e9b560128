// The program's rules as every front end gets them: what OK, New input and the tick read, store,
// draw and report, in their order, on a plot area and fields that only write down what is asked
// of them.
#include "fieldtext.h"
#include "numbertext.h"
#include "plotcommands.h"
#include "plotdescription.h"
#include "plotstatus.h"
#include "recordingplot.h"
#include "spiral.h"
#include "spiraltick.h"

#include <doctest/doctest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const double inf = std::numeric_limits<double>::infinity();
const std::string angleMessage
    = "Úhel musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
const std::string coefficientMessage
    = "a musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
const std::string overflow = "Floating point overflow.";

const Calls axes
    = {"show", "pen ffff00 1", "move 551 288", "line 10 288", "move 280 567", "line 280 10"};

// Runs OK to its end as a front end does, noting each report the user would see with the values
// stored while it is open; nothing is drawn before the last report is closed.
std::vector<std::string> runOk(SpiralState &state, TestFields &fields, RecordingPlot &plot)
{
    std::vector<std::string> seen;
    OkCommand command(state, fields, plot);
    while (const std::optional<Report> report = command.resume()) {
        seen.push_back((report->kind == Report::Kind::Message ? "message: " : "error report: ")
            + report->text + " [fi " + plainNumber(state.fi) + ", a " + plainNumber(state.a) + "]");
        CHECK(plot.calls.empty());
    }
    // Once over, it stays over.
    CHECK(!command.resume());
    return seen;
}

} // namespace

TEST_CASE("OK: what is stored, reported and drawn")
{
    struct Row
    {
        const char *name;
        const char *angle;
        const char *coefficient;
        std::vector<std::string> reports;
        double fi;
        double a;
        bool axesDrawn;
    };
    const SpiralState earlier{7, 3, 5};
    const std::string angleMessageAt = "message: " + angleMessage;
    const std::string coefficientMessageAt = "message: " + coefficientMessage;
    const std::string overflowAt = "error report: " + overflow;
    const std::vector<Row> rows = {
        {"800 and 20", "800", "20", {}, 800, 20, true},
        {"decimal comma: message, the digits before it", "2,5", "20",
            {angleMessageAt + " [fi 2, a 3]"}, 2, 20, true},
        {"negative angle: axes only", "-100", "20", {}, -100, 20, true},
        {"bad coefficient keeps the digits read, stored before its message", "60", "2x5",
            {coefficientMessageAt + " [fi 60, a 2]"}, 60, 2, true},
        {"both empty: both messages in turn", "", "",
            {angleMessageAt + " [fi 0, a 3]", coefficientMessageAt + " [fi 0, a 0]"}, 0, 0, true},
        {"angle beyond a double: the report, nothing else", "1e400", "20",
            {overflowAt + " [fi 7, a 3]"}, 7, 3, false},
        {"angle beyond the extended range", "1e5000", "2,5", {overflowAt + " [fi 7, a 3]"}, 7, 3,
            false},
        {"coefficient beyond a double: angle stored, no axes", "800", "-1e400",
            {overflowAt + " [fi 800, a 3]"}, 800, 3, false},
        {"angle message comes before the coefficient's overflow", "8x", "1e400",
            {angleMessageAt + " [fi 8, a 3]", overflowAt + " [fi 8, a 3]"}, 8, 3, false},
        {"infinite angle and coefficient without a report", "1e5120", "-1e9999", {}, inf, -inf,
            true},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        SpiralState state = earlier;
        TestFields fields;
        fields.angle = row.angle;
        fields.coefficient = row.coefficient;
        RecordingPlot plot;
        CHECK(runOk(state, fields, plot) == row.reports);
        CHECK(state.fi == row.fi);
        CHECK(state.a == row.a);
        CHECK(state.step == earlier.step);
        CHECK(plot.calls == (row.axesDrawn ? axes : Calls{}));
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
    OkCommand command(state, fields, plot);

    const std::optional<Report> first = command.resume();
    REQUIRE(first);
    CHECK(first->kind == Report::Kind::Message);
    CHECK(first->text == angleMessage);
    CHECK(state.fi == 2);
    CHECK(state.a == 40);
    CHECK(plot.calls.empty());

    spiralTick(state, plot);
    CHECK(plot.calls == Calls{"pen 000000 2", "move 280 288", "line 284 288"});
    plot.calls.clear();
    fields.coefficient = "10";

    CHECK(!command.resume());
    CHECK(state.a == 10);
    CHECK(state.step == 1);
    CHECK(plot.calls == axes);
}

TEST_CASE("New input empties, resets, whitens, repaints and hides, in that order")
{
    SpiralState state{800, 20, 77};
    TestFields fields;
    fields.angle = "800";
    fields.coefficient = "20";
    RecordingPlot plot;
    newInputCommand(state, fields, plot);
    CHECK(fields.angle.empty());
    CHECK(fields.coefficient.empty());
    CHECK(fields.focus == std::vector<std::string>{"angle"});
    CHECK(state.fi == 0);
    CHECK(state.a == 0);
    CHECK(state.step == 0);
    CHECK(plot.calls == Calls{"brush ffffff", "fill 0 0 561 577", "refresh", "hide"});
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
            {"pen 000000 2", "move 280 288", "line 282 288"}, 1},
        {"last piece of 800 degrees", {800, 20, 133},
            {"pen 000000 2",
                "move " + std::to_string(SpiralPoint(133, 20, 280, 288).x) + " "
                    + std::to_string(SpiralPoint(133, 20, 280, 288).y),
                "line 309 9"},
            134},
        {"complete: a zero-length line at the tip", {800, 20, 134},
            {"pen 000000 2", "move 309 9", "line 309 9"}, 134},
        {"zero angle: nothing at all, not even the pen", {0, 20, 0}, {}, 0},
        {"negative angle keeps its step", {-100, 20, 3}, {}, 3},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        SpiralState state = row.state;
        RecordingPlot plot;
        spiralTick(state, plot);
        CHECK(plot.calls == row.calls);
        CHECK(state.step == row.step);
    }
}

TEST_CASE("a field's text becomes one byte for each character")
{
    struct Row
    {
        const char *name;
        std::string utf8;
        std::string bytes;
    };
    const std::vector<Row> rows = {
        {"ASCII passes unchanged", "  -2.5e3", "  -2.5e3"},
        {"Czech letter", "60č", "60?"},
        {"full-width digit", "6０", "6?"},
        {"emoji of four bytes",
            "1\U0001F600"
            "2",
            "1?2"},
        {"no-break space", "\u00A012", "?12"},
        {"stray continuation bytes each count",
            "1\x80\x80"
            "2",
            "1??2"},
        {"a lead byte cut short by the end", "5\xE2\x82", "5?"},
        {"a lead byte cut short by ASCII",
            "5\xE2"
            "7",
            "5?7"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(fieldText(row.utf8) == row.bytes);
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
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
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
    };
    const std::vector<Row> rows = {
        {"at start", {}, true, false, true, false, "Prázdná plocha pro obrázek spirály."},
        {"a tick with nothing to draw", {}, true, false, false, false,
            "Prázdná plocha pro obrázek spirály."},
        {"the axes", {800, 20, 0}, true, true, true, true,
            "Žluté osy, spirála zatím není nakreslena."},
        {"a piece", {800, 20, 1}, true, true, true, true,
            "Spirála nakreslená do 6° z požadovaných 800°."},
        {"complete", {800, 20, 134}, true, true, true, true,
            "Spirála je hotová, nakreslená do 804°."},
        {"a tick of the complete spiral", {800, 20, 134}, true, true, false, true,
            "Spirála je hotová, nakreslená do 804°."},
        {"hidden", {0, 0, 0}, false, true, true, false, "Obrázek je skrytý."},
        {"hidden, a coefficient alone changes nothing", {0, 5, 0}, false, true, false, false,
            "Obrázek je skrytý."},
    };
    PlotStatus status;
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(status.update(row.state, row.shown, row.hasBitmap) == row.changed);
        CHECK(status.shown() == row.shown);
        CHECK(status.pictureAvailable() == row.available);
        CHECK(status.description() == row.description);
    }
}

TEST_CASE("the picture's file name carries the last OK's values")
{
    CHECK(pictureFileName({800, 20, 134}) == "spirala-800-20.png");
    CHECK(pictureFileName({2.5, -0.125, 0}) == "spirala-2.5--0.125.png");
    CHECK(pictureFileName({inf, 1e20, 3}) == "spirala-inf-1e+20.png");
}
