// One whole animation tick: SpiralPoint twice, the line into the bitmap and the request to repaint
// the changed rectangle of the shown plot area; the budget is the 100 ms between ticks. The
// argument is the plot's device pixel ratio: 1, or 2 where each piece is drawn antialiased at
// device resolution. Then the same through the session, with four spirals kept for comparison and
// the grid shown, and with the tip's position, a mark and the spacing of the turns too, whose
// overlay changes at every tick; and the paints: of the whole plot, as at each change of the
// overlay, and of the piece a tick adds, with the grid and with four spirals kept or none.
#include "plotimage.h"
#include "session.h"
#include "spiral.h"
#include "spiraltick.h"

#include <QApplication>
#include <QPixmap>

#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr double budgetSeconds = 0.1;

// The plot at the given ratio: scaled as a layout for another font density would scale it, which
// draws exactly as a screen of that ratio does.
void setUpPlot(PlotImage &image, int ratio)
{
    image.setLayoutScale(ratio);
    image.resize(561 * ratio, 577 * ratio);
    image.show();
}

void BM_TickDrawing(benchmark::State &state)
{
    PlotImage image;
    PlotArea area(image);
    setUpPlot(image, int(state.range(0)));
    SpiralState spiral{800, 20, 0};
    for (auto _ : state) {
        spiralTick(spiral, area);
        if (spiral.step >= 134) {
            state.PauseTiming();
            spiral.step = 0;
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["share_of_budget"] = benchmark::Counter(budgetSeconds * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickDrawing)->Arg(1)->Arg(2);

// The tick once the spiral is complete: a zero-length line at the tip, ten times a second for as
// long as the program runs.
void BM_TickComplete(benchmark::State &state)
{
    PlotImage image;
    PlotArea area(image);
    setUpPlot(image, int(state.range(0)));
    SpiralState spiral{800, 20, 134};
    for (auto _ : state)
        spiralTick(spiral, area);
}
BENCHMARK(BM_TickComplete)->Arg(1)->Arg(2);

class Fields : public InputFields
{
public:
    std::string texts[2];
    std::string text(Field field) const override { return texts[int(field)]; }
    void setText(Field field, std::string_view text) override { texts[int(field)] = text; }
    void setFocus(Field) override { }
    void selectText(Field) override { }
};

class Devices : public FrontEnd
{
public:
    bool has(Needs) const override { return true; }
    void copyPicture() override { }
    void savePicture(const std::string &) override { }
    void saveAnimation(const std::string &, const std::vector<std::uint8_t> &) override { }
    void focus(std::string_view) override { }
    void quit() override { }
};

// The session on the plot as the window runs it: 800 with a = 10, 20, 30 and -20 kept, the grid
// shown, and 800 and 25 drawn among them; with `measuring`, the tip's position, a mark at 270
// degrees and the spacing of the turns shown too.
struct Lesson
{
    PlotImage image;
    Fields fields;
    Devices devices;
    Session session{image, fields, devices, "Spirala"};

    Lesson(int ratio, bool measuring, bool comparing = true)
    {
        setUpPlot(image, ratio);
        for (const char *a : {"10", "20", "30", "-20"}) {
            ok(a);
            if (comparing)
                session.press(Command::Compare);
        }
        ok("25");
        session.press(Command::ShowGrid);
        if (measuring) {
            for (int i = 0; i < 45; ++i)
                session.tick();
            session.press(Command::MarkOn);
            session.press(Command::ShowPosition);
            session.press(Command::ShowSpacing);
        }
        follow();
    }
    void ok(const char *a)
    {
        session.press(Command::NewInput);
        fields.texts[0] = "800";
        fields.texts[1] = a;
        session.press(Command::Ok);
    }
    // What the window does after each tick.
    void follow()
    {
        if (session.takeChanges() & Session::OverlayChanged)
            image.setOverlay(session.overlay());
        session.takeNote();
        session.takeAnnouncement();
    }
};

void BM_TickComparing(benchmark::State &state)
{
    Lesson lesson(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        lesson.session.tick();
        lesson.follow();
        if (lesson.session.spiral().step >= 134) {
            state.PauseTiming();
            // Back to where the ticks began: the mark stays at 270 degrees.
            lesson.session.spiral().step = state.range(1) ? 45 : 0;
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["share_of_budget"] = benchmark::Counter(budgetSeconds * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickComparing)->ArgsProduct({{1, 2}, {0, 1}});

// A paint of the whole plot, as at a change of the overlay: its bitmap, then the four kept spirals,
// the grid, the tip, the mark and the spacing over it.
void BM_PaintComparing(benchmark::State &state)
{
    Lesson lesson(int(state.range(0)), true, state.range(1) != 0);
    for (int i = 0; i < 89; ++i)
        lesson.session.tick();
    lesson.follow();
    QPixmap shown(lesson.image.size());
    for (auto _ : state)
        lesson.image.render(&shown);
}
BENCHMARK(BM_PaintComparing)->ArgsProduct({{1, 2}, {0, 1}});

// The rectangle of a piece, as at each tick that changes no overlay.
void BM_PaintPiece(benchmark::State &state)
{
    Lesson lesson(int(state.range(0)), false, state.range(1) != 0);
    for (int i = 0; i < 89; ++i)
        lesson.session.tick();
    lesson.follow();
    QPixmap shown(lesson.image.size());
    const int r = int(state.range(0));
    for (auto _ : state)
        lesson.image.render(&shown, QPoint(), QRegion(200 * r, 300 * r, 12 * r, 12 * r));
}
BENCHMARK(BM_PaintPiece)->ArgsProduct({{1, 2}, {0, 1}});

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
