// Comparing and measuring through the session: spirals kept over the plot as replay draws them, in
// a look each, four at most; a mark placed by a click and moved a piece at a time; the spacing of
// the turns; each shown over the plot only, and heard with the plot's description.
#include "testprogram.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

// The spiral's pieces as the plot keeps them, the pen's lines only, joined where they meet.
std::vector<std::vector<PlotPoint>> spiralLines(const PlotArea &plot)
{
    std::vector<std::vector<PlotPoint>> lines;
    for (const PlotOperation &op : plot.keptDrawing().operations()) {
        if (op.kind != PlotOperation::Line || op.width != 2)
            continue;
        if (lines.empty() || !(lines.back().back() == op.from))
            lines.push_back({op.from});
        lines.back().push_back(op.to);
    }
    return lines;
}

const std::vector<KeptSpiral> &kept(const Program &p)
{
    static const std::vector<KeptSpiral> none;
    const PlotOverlay &overlay = p.session.overlay();
    return overlay.kept ? *overlay.kept : none;
}

} // namespace

// Each kept spiral is the spiral that replaying its OK draws, piece for piece: near the plot and
// within the animation's bound for one that grows without end or lies far beyond the plot.
TEST_CASE("the kept spirals' vertices are replay's for their OKs")
{
    for (const OkTexts &texts :
        {OkTexts{"800", "20"}, OkTexts{"720", "-20"}, OkTexts{"1e5120", "20"},
            OkTexts{"20000", "0.5"}, OkTexts{"360", "1e9"}, OkTexts{"2,5", "20"}}) {
        INFO(texts.angle, " ", texts.coefficient);
        Program p;
        p.ok(texts.angle, texts.coefficient);
        p.answerAll();
        p.session.press(Command::Compare);
        REQUIRE(kept(p).size() == 1);
        // Replay, then the ticks as far as the animation goes.
        p.session.press(Command::Replay);
        p.answerAll();
        for (int i = 0; i < AnimationTickLimit; ++i)
            p.session.tick();
        CHECK(kept(p).front().lines == spiralLines(p.session.plot()));
    }
    Program p;
    p.ok("800", "20");
    p.session.press(Command::Compare);
    std::vector<PlotPoint> vertices;
    for (int n = 0; n <= 134; ++n) {
        const PixelPoint v = SpiralPoint(n, 20, 280, 288);
        vertices.push_back({float(v.x), float(v.y)});
    }
    CHECK(kept(p).front().lines == std::vector<std::vector<PlotPoint>>{vertices});
    CHECK(kept(p).front().legend == "a = 20, φ = 800°");
}

// A fifth takes the place of the oldest and its look; one kept already, and an OK that drew no
// piece, keep nothing; each says so in a note that a screen reader hears too.
TEST_CASE("four are kept, a fifth in place of the oldest")
{
    Program p;
    CHECK(!p.session.available(Command::Compare));
    CHECK(!p.session.available(Command::ClearCompared));
    const std::vector<std::string> coefficients = {"10", "20", "30", "-20", "40"};
    for (const std::string &a : coefficients) {
        p.session.press(Command::NewInput);
        p.ok("800", a);
        p.session.takeAnnouncement();
        p.session.press(Command::Compare);
        const std::string note = p.session.takeNote();
        CHECK(p.session.takeAnnouncement() == note);
        if (a == "40")
            CHECK(note
                == "Spirála a = 40, φ = 800° je v porovnání místo nejstarší, a = 10, φ = 800°.");
        else
            CHECK(note == "Spirála a = " + a + ", φ = 800° je v porovnání.");
    }
    REQUIRE(kept(p).size() == 4);
    std::vector<std::string> legends;
    std::vector<int> looks;
    for (const KeptSpiral &spiral : kept(p)) {
        legends.push_back(spiral.legend);
        looks.push_back(spiral.look);
    }
    CHECK(legends
        == std::vector<std::string>{
            "a = 20, φ = 800°", "a = 30, φ = 800°", "a = -20, φ = 800°", "a = 40, φ = 800°"});
    CHECK(looks == std::vector<int>{1, 2, 3, 0});
    CHECK(p.session.description()
        == "Žluté osy, spirála zatím není nakreslena. V porovnání: a = 20, φ = 800°; a = 30, "
           "φ = 800°; a = -20, φ = 800°; a = 40, φ = 800°.");

    // The same spiral again, by other texts.
    p.ok("799", "40");
    p.session.press(Command::Compare);
    CHECK(p.session.takeNote() == "Spirála a = 40, φ = 800° už v porovnání je.");
    for (const OkTexts &nothing :
        {OkTexts{"-100", "20"}, OkTexts{"800", "0"}, OkTexts{"1e400", "20"}}) {
        p.ok(nothing.angle, nothing.coefficient);
        p.answerAll();
        p.session.press(Command::Compare);
        CHECK(p.session.takeNote() == "Poslední OK nenakreslilo nic, co by šlo porovnat.");
    }
    CHECK(kept(p).size() == 4);

    p.session.press(Command::ClearCompared);
    CHECK(p.session.takeNote() == "Porovnání je smazané.");
    CHECK(!p.session.overlay().kept);
    CHECK(!p.session.available(Command::ClearCompared));
}

// New input hides them with the plot and keeps them: the next OK shows them again, under its own
// spiral, and the picture holds none of them.
TEST_CASE("New input keeps the kept spirals; the picture never holds them")
{
    Program p;
    p.device.deviceRatio = 1;
    p.ok("800", "20");
    p.ticks(134);
    const std::vector<std::uint8_t> picture = p.session.plot().picture().pixels();
    p.session.press(Command::Compare);
    CHECK(p.session.plot().picture().pixels() == picture);
    p.session.press(Command::NewInput);
    CHECK(!p.session.overlay().kept);
    CHECK(p.session.available(Command::ClearCompared));
    p.ok("800", "10");
    REQUIRE(kept(p).size() == 1);
    CHECK(kept(p).front().legend == "a = 20, φ = 800°");
    p.ticks(134);
    p.session.press(Command::Compare);
    CHECK(kept(p).size() == 2);
    p.session.press(Command::NewInput);
    p.ok("800", "20");
    p.ticks(134);
    CHECK(p.session.plot().picture().pixels() == picture);
}

// A click marks the vertex nearest to it, and says what it reads; the keys move it a piece back or
// on, and without a mark start from the tip. The mark stays while the spiral grows, and goes when
// New input wipes the plot.
TEST_CASE("a mark: placed by a click, moved a piece at a time, gone with New input")
{
    Program p;
    p.session.markAt({300, 300});
    CHECK(!p.session.overlay().mark);
    CHECK(!p.session.available(Command::MarkBack));
    p.ok("800", "20");
    CHECK(!p.session.available(Command::MarkOn));
    p.ticks(50);
    CHECK(p.session.available(Command::MarkOn));
    const PixelPoint at270 = SpiralPoint(45, 20, 280, 288);
    p.session.takeChanges();
    p.session.markAt({at270.x + 0.7f, at270.y + 1.2f});
    CHECK((p.session.takeChanges() & (Session::OverlayChanged | Session::NoteWaiting))
        == (Session::OverlayChanged | Session::NoteWaiting));
    CHECK(p.session.takeNote() == "Značka: φ = 270° = 4,71 rad   r = 20 · 4,71 = 94,2 px");
    CHECK(p.session.takeAnnouncement() == "Značka: φ = 270° = 4,71 rad   r = 20 · 4,71 = 94,2 px");
    REQUIRE(p.session.overlay().mark);
    CHECK(p.session.overlay().mark->at == PlotPoint{float(at270.x), float(at270.y)});
    CHECK(p.session.description()
        == "Spirála nakreslená do 300° z požadovaných 800°. Značka: φ = 270° = 4,71 rad   r = 20 "
           "· 4,71 = 94,2 px");
    p.session.press(Command::MarkOn);
    CHECK(p.session.takeNote() == "Značka: φ = 276° = 4,82 rad   r = 20 · 4,82 = 96,3 px");
    p.session.press(Command::MarkBack);
    p.session.press(Command::MarkBack);
    CHECK(p.session.takeNote().starts_with("Značka: φ = 264° "));
    p.ticks(100);
    CHECK(p.session.overlay().mark->readout.starts_with("φ = 264° "));
    p.session.press(Command::NewInput);
    p.ok("800", "20");
    p.ticks(10);
    CHECK(!p.session.overlay().mark);
    // Without a mark: back from the tip, or at it; never beyond either end.
    p.session.press(Command::MarkBack);
    CHECK(p.session.takeNote().starts_with("Značka: φ = 54° "));
    for (int i = 0; i < 20; ++i)
        p.session.press(Command::MarkBack);
    CHECK(p.session.takeNote().starts_with("Značka: φ = 0° "));
    p.session.press(Command::NewInput);
    p.ok("800", "20");
    p.ticks(10);
    p.session.press(Command::MarkOn);
    CHECK(p.session.takeNote().starts_with("Značka: φ = 60° "));
    p.session.press(Command::MarkOn);
    CHECK(p.session.takeNote().starts_with("Značka: φ = 60° "));
}

// Through the tip, or the mark once there is one; told with the description; not while there is
// no piece to measure.
TEST_CASE("the spacing of the turns follows the tip, or the mark")
{
    Program p;
    p.session.press(Command::ShowSpacing);
    CHECK(entry(p.session.menu(), Command::ShowSpacing).checked);
    p.ok("800", "20");
    CHECK(!p.session.overlay().spacing);
    p.ticks(134);
    REQUIRE(p.session.overlay().spacing);
    CHECK(p.session.overlay().spacing->crossings.size() == 3);
    CHECK(p.session.description()
        == "Spirála je hotová, nakreslená do 804°. vzdálenost závitů 2π · 20 = 125,7 px");
    const PixelPoint at270 = SpiralPoint(45, 20, 280, 288);
    p.session.markAt({float(at270.x), float(at270.y)});
    CHECK(p.session.overlay().spacing == turnSpacing({800, 20, 134}, 45, {561, 577}));
    p.session.press(Command::ShowSpacing);
    CHECK(!p.session.overlay().spacing);
}
