// What the page calls: the program's session, run by the core on the page's fields, canvas and
// front end, and what the page shows of it. Every function runs to its end on the page's one
// thread; the page shows the boxes the session asks for one at a time and hands back each answer.
#include "boxjson.h"
#include "formdesign.h"
#include "json.h"
#include "pagecalls.h"
#include "pagedevice.h"
#include "presentation.h"
#include "session.h"
#include "texts.h"
#include "webfields.h"
#include "webfrontend.h"
#include "webplot.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace {

WebFields fields;
WebFrontEnd frontEnd;
// The overlay's texts measured in the canvas's face.
class PageAdvances final : public TextAdvances
{
protected:
    double measure(std::string_view text, double size) override
    {
        return page_text_advance(text.data(), int(text.size()), size);
    }
} advances;
Session &session = pageSession();
// The text handed to the page last, valid until the next is handed over.
std::string text;

const char *handOver(std::string value)
{
    text = std::move(value);
    return text.c_str();
}

// The menu's JSON, made again only once the session has reported a change of the menu since it
// was last made. The first is made with the session, as the module starts, which the link does in
// advance. Each making takes the session's changes up to then: the page is handed them with the
// next.
unsigned heldChanges = 0;
bool menuChanged = true;
std::string menuText;

const char *currentMenu()
{
    if (menuChanged) {
        heldChanges |= session.takeChanges();
        menuText = menuJson(session.menu());
        menuChanged = false;
    }
    return menuText.c_str();
}

[[maybe_unused]] const char *firstMenu = currentMenu();

// The presentation view as the style sheet takes it, in CSS pixels: one of the form's pixels and
// one of the plot's, the form's corner on the screen, and the places of the plot and of the
// control that ends the view within the form.
std::string presentationJson(const PresentationLayout &view)
{
    const LogicalPoint form = view.origin;
    const std::pair<const char *, double> values[] = {
        {"u", view.controls},
        {"plot-u", view.plot},
        {"left", form.x},
        {"top", form.y},
        {"plot-left", view.plotPlace.left - form.x},
        {"plot-top", view.plotPlace.top - form.y},
        {"end-left", view.endPlace.left - form.x},
        {"end-top", view.endPlace.top - form.y},
    };
    Joined json = object();
    for (const auto &[name, value] : values)
        json.add(name, decimal(value));
    return json.text();
}

std::string failure(int part)
{
    return pageText(page_failure_length(part),
        [part](char *buffer, int length) { page_copy_failure(part, buffer, length); });
}

} // namespace

Session &pageSession()
{
    static Session session(pageDevice(), fields, frontEnd, applicationTitle(ProgramName));
    return session;
}

extern "C" {

// A button, a menu item or its key, by the command's number in the design.
EMSCRIPTEN_KEEPALIVE void spirala_press(int command)
{
    if (command >= 0 && command < CommandCount)
        session.press(Command(command));
}

EMSCRIPTEN_KEEPALIVE void spirala_tick()
{
    session.tick();
}

// The page's address may carry a link that starts a spiral; 0 where it does not.
EMSCRIPTEN_KEEPALIVE int spirala_open_link()
{
    return session.openLink(pageText(page_fragment_length(), page_copy_fragment));
}

// A click or a tap on the plot, at this point in plot pixels.
EMSCRIPTEN_KEEPALIVE void spirala_mark_at(double x, double y)
{
    session.markAt({float(x), float(y)});
}

// Enter in a field (0 the angle, 1 the coefficient), from a touch keyboard or not.
EMSCRIPTEN_KEEPALIVE void spirala_enter(int field, int byTouch)
{
    session.enter(field == 0 ? Field::Angle : Field::Coefficient, byTouch != 0);
}

EMSCRIPTEN_KEEPALIVE void spirala_request_close()
{
    session.requestClose();
}

// The page's work for a command failed; page.failure() says why and where.
EMSCRIPTEN_KEEPALIVE void spirala_failed(int command)
{
    if (command >= 0 && command < CommandCount)
        session.failed(Command(command), failure(0), failure(1));
}

// The page's work for a command is done.
EMSCRIPTEN_KEEPALIVE void spirala_done(int command)
{
    if (command >= 0 && command < CommandCount)
        session.done(Command(command));
}

// The plot shows `deviceWidth` x `deviceHeight` device pixels now, `cssWidth` CSS pixels wide: the
// picture is drawn again for it, and what shows over it sized for it.
EMSCRIPTEN_KEEPALIVE void spirala_plot_shown(int deviceWidth, int deviceHeight, double cssWidth)
{
    pageDevice().shownAt(deviceWidth, deviceHeight, cssWidth);
    session.followRatio();
}

// The table's step between rows, by its number among the table's steps.
EMSCRIPTEN_KEEPALIVE void spirala_choose_table_step(int step)
{
    session.chooseTableStep(step);
}

// The box to show now, as JSON; empty where none waits or one is open.
EMSCRIPTEN_KEEPALIVE const char *spirala_take_box()
{
    const std::optional<BoxDesign> box = session.takeBox();
    return handOver(box ? boxJson(*box) : std::string());
}

// The open box was closed with the answer of that number.
EMSCRIPTEN_KEEPALIVE void spirala_answer(int answer)
{
    for (Answer known : {Answer::Ok, Answer::Yes, Answer::No}) {
        if (answer == int(known))
            session.answer(known);
    }
}

// What changed since the last call, as the session's flags.
EMSCRIPTEN_KEEPALIVE unsigned spirala_changes()
{
    const unsigned changes = session.takeChanges();
    if (changes & Session::MenuChanged)
        menuChanged = true;
    return std::exchange(heldChanges, 0) | changes;
}

// Whether the command of that number can act now.
EMSCRIPTEN_KEEPALIVE int spirala_available(int command)
{
    return command >= 0 && command < CommandCount && session.available(Command(command));
}

// The plot's menu as it shows now, as JSON.
EMSCRIPTEN_KEEPALIVE const char *spirala_menu()
{
    return currentMenu();
}

// What shows over the plot now, as JSON.
EMSCRIPTEN_KEEPALIVE const char *spirala_overlay()
{
    return handOver(overlayJson(session.overlay(), advances));
}

// The time between the animation's ticks, in milliseconds.
EMSCRIPTEN_KEEPALIVE int spirala_timer_interval()
{
    return session.timerInterval();
}

// The presentation view's layout over the page's window of `width` x `height` CSS pixels, as JSON:
// each of the style sheet's values by its name.
EMSCRIPTEN_KEEPALIVE const char *spirala_presentation(double width, double height)
{
    return handOver(presentationJson(presentationLayout(width, height)));
}

// The page's presentation view is on (1) or off (0) now.
EMSCRIPTEN_KEEPALIVE void spirala_set_presenting(int presenting)
{
    session.setPresenting(presenting != 0);
}

EMSCRIPTEN_KEEPALIVE const char *spirala_description()
{
    return session.description().c_str();
}

EMSCRIPTEN_KEEPALIVE const char *spirala_take_announcement()
{
    return handOver(session.takeAnnouncement());
}

EMSCRIPTEN_KEEPALIVE const char *spirala_take_note()
{
    return handOver(session.takeNote());
}

// Whether a spiral is drawn or under way: leaving the page would lose it.
EMSCRIPTEN_KEEPALIVE int spirala_spiral_under_way()
{
    return session.spiralUnderWay();
}
}
