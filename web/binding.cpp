// What the page calls: the program's commands and tick, run by the core on the page's fields and
// canvas, and what the page shows of them. Every function runs to its end on the page's one
// thread; OK stops at each report and goes on when the page calls okResume once the user has
// closed it.
#include "formjson.h"
#include "inputlink.h"
#include "pagecalls.h"
#include "pagedevice.h"
#include "plotarea.h"
#include "plotcommands.h"
#include "plotdescription.h"
#include "plotstatus.h"
#include "spiral.h"
#include "spiraltick.h"
#include "webfields.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <optional>
#include <string>

namespace {

SpiralState spiral;
WebFields fields;
PlotArea plot(pageDevice());
PlotStatus status;
std::optional<OkCommand> okCommand;
// The texts of the last OK, which a link carries and a replay types again.
std::optional<OkTexts> lastOk;
// The report of the command under way, and the text handed to the page last, each valid until it is
// replaced.
std::string reportText;
std::string text;

// The report's kind as the page knows it from the designed form: NoReport when there is none.
int handOver(const std::optional<Report> &report)
{
    if (!report) {
        okCommand.reset();
        return NoReport;
    }
    reportText = report->text;
    return int(report->kind);
}

// Errors never leave a command into the page: they become the one error report, and the command
// ends there.
template<typename Step>
int guarded(Step step)
{
    try {
        return step();
    } catch (const std::exception &error) {
        okCommand.reset();
        return handOver(errorReport(error.what()));
    }
}

const char *handOverText(std::string value)
{
    text = std::move(value);
    return text.c_str();
}

} // namespace

extern "C" {

// OK: runs the command up to its first report. Returns the report's kind (0 when the command ran to
// its end); spirala_report_text() then holds the report's text.
EMSCRIPTEN_KEEPALIVE int spirala_ok()
{
    return guarded([] {
        okCommand.emplace(spiral, fields, plot);
        lastOk = okCommand->texts();
        return handOver(okCommand->resume());
    });
}

// Goes on with OK once the user has closed its report, up to the next one.
EMSCRIPTEN_KEEPALIVE int spirala_ok_resume()
{
    return guarded([] { return okCommand ? handOver(okCommand->resume()) : NoReport; });
}

EMSCRIPTEN_KEEPALIVE int spirala_new_input()
{
    return guarded([] {
        newInputCommand(spiral, fields, plot);
        return NoReport;
    });
}

EMSCRIPTEN_KEEPALIVE int spirala_tick()
{
    return guarded([] {
        spiralTick(spiral, plot);
        return NoReport;
    });
}

// Replay: New input and the last OK's texts in the fields again; the page then presses OK. 0 when
// there has been no OK to replay.
EMSCRIPTEN_KEEPALIVE int spirala_replay()
{
    if (!lastOk)
        return 0;
    return guarded([] {
        replayCommand(spiral, fields, plot, *lastOk);
        return 1;
    });
}

// Whether there has been an OK, whose spiral a link can start and a replay draw again.
EMSCRIPTEN_KEEPALIVE int spirala_has_last_ok()
{
    return lastOk.has_value();
}

// The fragment of a link that starts the last OK's spiral, without its "#"; empty before any OK.
EMSCRIPTEN_KEEPALIVE const char *spirala_link_fragment()
{
    return handOverText(lastOk ? linkFragment(*lastOk) : std::string());
}

// The page was opened with a link that starts a spiral: its texts go into the fields, and the page
// presses OK. 0 for an address without such a fragment, which is ignored.
EMSCRIPTEN_KEEPALIVE int spirala_open_link()
{
    const std::optional<OkTexts> texts
        = parseLinkFragment(pageText(page_fragment_length(), page_copy_fragment));
    if (!texts)
        return 0;
    fields.setText(Field::Angle, texts->angle);
    fields.setText(Field::Coefficient, texts->coefficient);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char *spirala_report_text()
{
    return reportText.c_str();
}

// The page shows the plot at another ratio: the picture is drawn again for it.
EMSCRIPTEN_KEEPALIVE void spirala_follow_ratio()
{
    plot.followRatio();
}

// Takes the plot as it is after a command or a tick: 1 when the picture's availability or its
// description changed, and the page reads them anew.
EMSCRIPTEN_KEEPALIVE int spirala_plot_changed()
{
    return status.update(spiral, plot);
}

// Whether the plot shows a picture to copy or save: it is visible and has been drawn into.
EMSCRIPTEN_KEEPALIVE int spirala_picture_shown()
{
    return status.pictureAvailable();
}

// Whether a spiral is under way or drawn: leaving the page would lose it.
EMSCRIPTEN_KEEPALIVE int spirala_spiral_drawn()
{
    return status.pictureAvailable() && spiral.step > 0;
}

EMSCRIPTEN_KEEPALIVE const char *spirala_description()
{
    return status.description().c_str();
}

// What a screen reader is told once after the last change: the end of the drawing, or nothing.
EMSCRIPTEN_KEEPALIVE const char *spirala_announcement()
{
    return status.announcement().c_str();
}

EMSCRIPTEN_KEEPALIVE const char *spirala_file_name()
{
    return handOverText(pictureFileName(spiral));
}
}
