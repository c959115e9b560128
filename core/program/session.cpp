#include "session.h"

#include "comparedspiral.h"
#include "filenames.h"
#include "formdesign.h"
#include "inputlink.h"
#include "numbertext.h"
#include "parse_real.h"
#include "plotdescription.h"
#include "spiraltick.h"
#include "texts.h"

#include <algorithm>
#include <exception>
#include <utility>

// A link names the speeds in the order of their choices, and a page opens at the same one.
consteval std::size_t speedChoices()
{
    std::size_t count = 0;
    for (int i = int(Command::Speed) + 1;
         i < CommandCount && CommandTable[i].kind == MenuKind::Choice; ++i)
        ++count;
    return count;
}
static_assert(speedChoices() == std::size(LinkSpeeds) && NormalSpeed == LinkNormalSpeed);

namespace {

// The kept spiral that lies where `spiral` would, if there is one.
const KeptSpiral *keptAlready(const std::vector<KeptSpiral> &kept, const KeptSpiral &spiral)
{
    const auto same = std::find_if(kept.begin(), kept.end(),
        [&](const KeptSpiral &earlier) { return earlier.lines == spiral.lines; });
    return same == kept.end() ? nullptr : &*same;
}

} // namespace

Session::Session(
    PlotDevice &plot, InputFields &fields, FrontEnd &frontEnd, std::string applicationTitle)
    : m_plot(plot)
    , m_fields(fields)
    , m_frontEnd(frontEnd)
    , m_title(std::move(applicationTitle))
{
    update();
}

// The one place where errors stop: the step they came from ends with the error report. An error
// of OK's ends OK; a tick's leaves an OK that waits at its message to go on. Every entry point's
// step comes here, so that this is written into the program once. A call made from within another
// (a front end's device calling back while the session waits for it) is refused: the session's
// state is only ever changed by one step at a time.
bool Session::enter()
{
    if (m_ended || m_running)
        return false;
    m_running = true;
    return true;
}

void Session::reportFault(const std::exception &error, bool stopsOk)
{
    if (stopsOk) {
        m_ok.reset();
        m_revealPlot = false;
    }
    const Report report
        = errorReport(dynamic_cast<const FloatOverflow *>(&error) ? OverflowError : error.what());
    // A fault that every tick meets is reported once, not once a tick.
    const BoxDesign design = okBox(m_title, report.text, BoxIcon::Stop);
    bool waiting = false;
    for (const WaitingBox &box : m_boxes)
        waiting = waiting || box.design == design;
    if (!waiting) {
        m_announcement = report.text;
        show(design, Then::Nothing);
    }
}

void Session::leave()
{
    update();
    m_running = false;
}

void Session::press(Command command)
{
    guarded(
        [&] {
            if (!busy() && available(command))
                run(command);
        },
        command == Command::Ok || command == Command::Replay);
}

void Session::run(Command command)
{
    switch (command) {
    case Command::Ok:
        startOk();
        break;
    case Command::NewInput:
        m_paused = false;
        m_mark.reset();
        newInputCommand(m_spiral, m_fields, m_plot);
        break;
    case Command::End:
        askToQuit();
        break;
    case Command::CopyPicture:
        m_frontEnd.copyPicture();
        break;
    case Command::SavePicture:
        m_frontEnd.savePicture(pictureFileName(m_spiral));
        break;
    case Command::SharePicture:
        m_frontEnd.sharePicture(pictureFileName(m_spiral));
        break;
    case Command::CopyLink:
        showLink();
        break;
    case Command::Replay:
        replay(*m_lastOk);
        break;
    case Command::Present:
        m_frontEnd.togglePresentation();
        break;
    case Command::SaveAnimation:
        saveAnimation(spiralAnimation(*m_lastOk));
        break;
    case Command::SaveShownAnimation:
        saveAnimation(
            shownAnimation(*m_lastOk, {m_showPosition, m_showRadians, m_kept}, m_frontEnd));
        break;
    case Command::Pause:
        pauseOrContinue();
        break;
    case Command::Step:
        // The piece the next tick would add; a pause at the last piece ends with it.
        spiralTick(m_spiral, m_plot);
        m_paused = drawing();
        break;
    case Command::Speed:
        chooseSpeed((m_speed + 1) % int(speeds().size()));
        break;
    case Command::SpeedHalf:
    case Command::SpeedNormal:
    case Command::SpeedDouble:
    case Command::SpeedQuadruple:
        for (std::size_t i = 0; i < speeds().size(); ++i) {
            if (speeds()[i].command == command)
                chooseSpeed(int(i));
        }
        break;
    case Command::ShowPosition:
        m_showPosition = !m_showPosition;
        break;
    case Command::ShowGrid:
        m_showGrid = !m_showGrid;
        break;
    case Command::SaveShownPicture:
        m_frontEnd.saveShownPicture(shownFileName(m_spiral, PictureSuffix), shownPicture());
        break;
    case Command::Worksheet:
        m_frontEnd.printWorksheet(worksheet(), worksheetTitle());
        break;
    case Command::SaveWorksheet:
        m_frontEnd.saveWorksheet(
            plotFileName(m_spiral, WorksheetSuffix), worksheet(), worksheetTitle());
        break;
    case Command::ShowRadians:
        m_showRadians = !m_showRadians;
        break;
    case Command::ValueTable:
        showTable();
        break;
    case Command::CopyTable:
        if (!m_table)
            m_table = valueTable(m_spiral, m_tableStep);
        m_frontEnd.copyTable(m_table->tabSeparated);
        break;
    case Command::ShowSpacing:
        m_showSpacing = !m_showSpacing;
        break;
    // Without a mark, the tip is marked: a piece back from it, or at it.
    case Command::MarkBack:
        mark(std::max(m_mark.value_or(m_spiral.step) - 1, 0.0));
        break;
    case Command::MarkOn:
        mark(std::min(m_mark.value_or(m_spiral.step) + 1, m_spiral.step));
        break;
    case Command::Compare:
        compare();
        break;
    case Command::ClearCompared:
        m_kept.reset();
        note(std::string(ComparedCleared));
        break;
    }
}

// A paused spiral stays where it is: the ticks draw nothing and step stays.
void Session::tick()
{
    guarded(
        [&] {
            if (!m_paused)
                spiralTick(m_spiral, m_plot);
        },
        false);
}

void Session::markAt(PlotPoint at)
{
    guarded(
        [&] {
            if (!busy() && spiralShown())
                mark(nearestVertex(m_spiral, plotCentre(m_plot), at));
        },
        false);
}

bool Session::openLink(std::string_view fragment)
{
    std::optional<Link> link = parseLinkFragment(fragment);
    if (!link || m_ended)
        return false;
    m_waitingLink = std::move(link);
    guarded([&] { openWaitingLink(); }, true);
    return true;
}

void Session::enter(Field field, bool byTouch)
{
    if (!byTouch)
        return;
    guarded(
        [&] {
            if (busy())
                return;
            if (field == Field::Angle) {
                m_fields.setFocus(Field::Coefficient);
                m_fields.selectText(Field::Coefficient);
                return;
            }
            // The pressed OK keeps the focus, which closes the touch keyboard; Tab goes on from it.
            m_frontEnd.focus(commandRow(Command::Ok).control);
            m_revealPlot = true;
            startOk();
        },
        true);
}

void Session::requestClose()
{
    guarded([&] { askToQuit(); }, false);
}

void Session::askToQuit()
{
    for (const WaitingBox &box : m_boxes) {
        if (box.then == Then::Quit)
            return;
    }
    show(quitBox(), Then::Quit);
}

void Session::failed(Command command, std::string_view reason, std::string_view where)
{
    guarded(
        [&] {
            const std::string_view failure = commandRow(command).failure;
            if (failure.empty())
                warn(std::string(reason));
            else if (failure.find("%2") != std::string_view::npos)
                warn(fillIn(failure, {where, reason}));
            else
                warn(fillIn(failure, {reason}));
        },
        false);
}

void Session::done(Command command)
{
    guarded(
        [&] {
            if (!commandRow(command).done.empty())
                note(std::string(commandRow(command).done));
        },
        false);
}

void Session::followRatio()
{
    guarded([&] { m_plot.followRatio(); }, false);
}

void Session::chooseTableStep(int step)
{
    guarded(
        [&] {
            if (step < 0 || step >= int(std::size(TableSteps)))
                return;
            m_tableStep = step;
            showTable();
        },
        false);
}

// A snapshot of the spiral as it is drawn now; the drawing goes on behind it.
void Session::showTable()
{
    m_table = valueTable(m_spiral, m_tableStep);
    m_frontEnd.showTable(*m_table);
}

std::optional<BoxDesign> Session::takeBox()
{
    if (m_boxOpen || m_boxes.empty())
        return std::nullopt;
    m_boxOpen = true;
    update();
    return m_boxes.front().design;
}

void Session::answer(Answer answer)
{
    if (!m_boxOpen)
        return;
    const WaitingBox box = std::move(m_boxes.front());
    const Then then = box.then;
    m_boxes.erase(m_boxes.begin());
    m_boxOpen = false;
    switch (then) {
    case Then::Nothing:
        break;
    case Then::CopyLink:
        if (answer == Answer::Copy)
            guarded([&] { m_frontEnd.copyLink(box.design.link->address); }, false);
        break;
    case Then::ResumeOk:
        guarded([&] { resumeOk(); }, true);
        break;
    case Then::SaveAnimation:
        guarded(
            [&] {
                if (m_animation) {
                    const SpiralAnimation animation = *std::exchange(m_animation, std::nullopt);
                    m_frontEnd.saveAnimation(animation.fileName, animation.gif);
                }
            },
            false);
        break;
    case Then::Quit:
        if (answer == Answer::Yes) {
            m_ended = true;
            m_boxes.clear();
            m_changes |= Ended;
            m_frontEnd.quit();
        }
        break;
    }
    guarded([&] { openWaitingLink(); }, true);
}

unsigned Session::takeChanges()
{
    return std::exchange(m_changes, 0);
}

bool Session::offered(Command command) const
{
    return m_frontEnd.has(commandRow(command).needs);
}

bool Session::available(Command command) const
{
    if (!offered(command))
        return false;
    switch (commandRow(command).availability) {
    case Availability::Always:
        return true;
    case Availability::PictureShown:
        return m_status.pictureAvailable();
    case Availability::AfterOk:
        return m_lastOk.has_value();
    case Availability::Pausable:
        return m_paused || drawing();
    case Availability::Paused:
        return m_paused;
    case Availability::SpiralShown:
        return spiralShown();
    case Availability::Comparing:
        return m_kept != nullptr;
    }
    return false;
}

bool Session::holds(ShownState state) const
{
    switch (state) {
    case ShownState::None:
        return false;
    case ShownState::Paused:
        return m_paused;
    case ShownState::Presenting:
        return m_presenting;
    case ShownState::ShowingPosition:
        return m_showPosition;
    case ShownState::ShowingGrid:
        return m_showGrid;
    case ShownState::ShowingRadians:
        return m_showRadians;
    case ShownState::ShowingSpacing:
        return m_showSpacing;
    }
    return false;
}

// A spiral is being drawn, or grows without end: the plot shows, and a tick would add a piece.
bool Session::drawing() const
{
    return m_plot.isShown() && m_spiral.fi > 0 && piecesRemain(m_spiral);
}

bool Session::spiralShown() const
{
    return m_plot.isShown() && m_plot.hasBitmap() && m_spiral.step >= 1;
}

std::vector<MenuEntry> Session::menu() const
{
    std::vector<MenuEntry> entries;
    for (const std::optional<Command> &item : menuLayout()) {
        if (!item) {
            // A separator between no items, or before none, is left out.
            if (!entries.empty() && !entries.back().separator())
                entries.emplace_back();
            continue;
        }
        if (!offered(*item))
            continue;
        const CommandRow &row = commandRow(*item);
        const bool on = holds(row.state);
        MenuEntry entry{row.command, on && !row.onText.empty() ? row.onText : row.text,
            available(row.command), on && row.kind == MenuKind::Toggle, {}};
        const std::span<const CommandRow> choices = choicesOf(row.command);
        for (std::size_t i = 0; i < choices.size(); ++i)
            entry.choices.push_back({choices[i].command, choices[i].text,
                row.command == Command::Speed && int(i) == m_speed});
        entries.push_back(std::move(entry));
    }
    if (!entries.empty() && entries.back().separator())
        entries.pop_back();
    return entries;
}

PlotOverlay Session::overlayNow() const
{
    const bool shows = m_plot.isShown() && m_plot.hasBitmap();
    const PixelSize size = m_plot.clientSize();
    PlotOverlay overlay = plotOverlay(m_spiral, size, shows && m_showGrid, shows && m_showPosition,
        {m_showRadians, m_plot.displayScale()});
    overlay.thinnestLine = m_presenting ? 2 : 0;
    if (shows)
        addReadings(overlay);
    return overlay;
}

void Session::addReadings(PlotOverlay &overlay) const
{
    const PixelSize size = m_plot.clientSize();
    overlay.kept = m_kept;
    if (m_mark)
        overlay.mark = plotMark(m_spiral, *m_mark, size);
    // Through the mark, or the tip.
    if (m_showSpacing && m_spiral.step >= 1)
        overlay.spacing = turnSpacing(m_spiral, m_mark.value_or(m_spiral.step), size);
}

Drawing Session::worksheet() const
{
    return plotWorksheet(m_spiral, m_plot, m_status.pictureAvailable(),
        m_kept ? *m_kept : std::vector<KeptSpiral>{});
}

Drawing Session::shownPicture() const
{
    PlotOverlay overlay
        = shownOverlay(m_spiral, m_plot.clientSize(), m_showPosition, m_showRadians);
    addReadings(overlay);
    return ::shownPicture(m_spiral, m_plot, overlay);
}

std::string Session::worksheetTitle() const
{
    return fillIn(WorksheetDocumentTitle, {czechNumber(m_spiral.fi), czechNumber(m_spiral.a)});
}

void Session::setPresenting(bool presenting)
{
    // A front end tells it as it starts, and whenever the window changes.
    if (presenting == m_presenting)
        return;
    guarded(
        [&] {
            m_presenting = presenting;
            m_plot.setThinnestLine(presenting ? 2 : 0);
        },
        false);
}

void Session::pauseOrContinue()
{
    m_paused = !m_paused;
    m_announcement = m_paused
        ? fillIn(PausedAnnouncement, {czechDegrees(m_spiral.step * StepDegrees)})
        : std::string(ContinuedAnnouncement);
}

void Session::chooseSpeed(int speed)
{
    m_speed = speed;
    m_changes |= TimerChanged;
    note(fillIn(SpeedAnnouncement, {speeds()[std::size_t(speed)].text}));
}

// The last OK's spiral kept over the plot in a look of its own; where four are kept already, in
// place of the oldest, with its look.
void Session::compare()
{
    const std::optional<KeptSpiral> spiral = comparedSpiral(*m_lastOk, m_plot.clientSize());
    if (!spiral) {
        note(std::string(NothingToCompare));
        return;
    }
    std::vector<KeptSpiral> kept = m_kept ? *m_kept : std::vector<KeptSpiral>();
    if (const KeptSpiral *earlier = keptAlready(kept, *spiral)) {
        note(fillIn(ComparedAlready, {earlier->legend}));
        return;
    }
    KeptSpiral added = *spiral;
    std::string replaced;
    if (int(kept.size()) == KeptSpiralLimit) {
        added.look = kept.front().look;
        replaced = kept.front().legend;
        kept.erase(kept.begin());
    } else {
        while (std::any_of(
            kept.begin(), kept.end(), [&](const KeptSpiral &k) { return k.look == added.look; }))
            ++added.look;
    }
    kept.push_back(added);
    m_kept = std::make_shared<const std::vector<KeptSpiral>>(std::move(kept));
    note(replaced.empty() ? fillIn(ComparedNote, {added.legend})
                          : fillIn(ComparedReplacing, {added.legend, replaced}));
}

void Session::mark(double n)
{
    m_mark = n;
    note(fillIn(MarkNote, {vertexReadout(n, m_spiral.a)}));
}

std::string Session::takeAnnouncement()
{
    return std::exchange(m_announcement, {});
}

std::string Session::takeNote()
{
    return std::exchange(m_note, {});
}

void Session::note(std::string text)
{
    m_announcement = text;
    m_note = std::move(text);
}

bool Session::spiralUnderWay() const
{
    return m_status.pictureAvailable() && m_spiral.step > 0;
}

// OK notes its texts as it starts, for a replay and a link, before it reads anything. It ends a
// pause.
void Session::startOk()
{
    m_paused = false;
    m_ok.emplace(m_spiral, m_fields, m_plot);
    m_lastOk = m_ok->texts();
    resumeOk();
}

void Session::resumeOk()
{
    if (!m_ok)
        return;
    if (const std::optional<Report> report = m_ok->resume()) {
        if (report->kind == Report::Kind::ErrorReport)
            m_announcement = report->text;
        show(okBox(m_title, report->text,
                 report->kind == Report::Kind::Message ? BoxIcon::None : BoxIcon::Stop),
            Then::ResumeOk);
        return;
    }
    m_ok.reset();
    if (std::exchange(m_revealPlot, false))
        m_frontEnd.bringPlotIntoView();
}

// The spiral of these texts from the start: New input, the texts in the fields, and OK.
void Session::replay(const OkTexts &texts)
{
    m_ok.reset();
    m_mark.reset();
    replayCommand(m_spiral, m_fields, m_plot, texts);
    startOk();
}

void Session::show(BoxDesign design, Then then)
{
    m_boxes.push_back({std::move(design), then});
}

void Session::warn(std::string text)
{
    show(okBox(m_title, text, BoxIcon::Warning), Then::Nothing);
}

// The last OK's spiral as replay draws it, made at once, whatever the animation on the screen is
// doing; where it stops before the spiral is complete the user is told first, and an OK that drew
// nothing has nothing to animate.
void Session::saveAnimation(SpiralAnimation animation)
{
    switch (animation.end) {
    case SpiralAnimation::End::NothingDrawn:
        show(okBox(m_title, NothingToAnimate, BoxIcon::None), Then::Nothing);
        break;
    case SpiralAnimation::End::StoppedEndless:
    case SpiralAnimation::End::StoppedTooLong:
        show(okBox(m_title,
                 fillIn(animation.end == SpiralAnimation::End::StoppedEndless ? AnimationEndless
                                                                              : AnimationTooLong,
                     {czechCount(animation.ticks, AnimationTicks),
                         czechDegrees(animation.degrees())}),
                 BoxIcon::None),
            Then::SaveAnimation);
        m_animation = std::move(animation);
        break;
    case SpiralAnimation::End::Complete:
        m_frontEnd.saveAnimation(animation.fileName, animation.gif);
        break;
    }
}

void Session::openWaitingLink()
{
    if (busy() || !m_waitingLink)
        return;
    const Link link = *std::exchange(m_waitingLink, std::nullopt);
    if (link.view)
        showView(*link.view);
    replay(link.texts);
}

// The link to the last OK's spiral in the view as it shows, in its box, from which it is copied.
void Session::showLink()
{
    const std::optional<std::string> fragment = linkFragment(*m_lastOk, linkView());
    if (!fragment) {
        warn(fillIn(LinkTooLong, {czechCount(LinkTextLimit, LinkTextBytes)}));
        return;
    }
    const std::string link = m_frontEnd.address() + "#" + *fragment;
    show(linkBox(link, m_frontEnd.qrCode(link)), Then::CopyLink);
}

LinkView Session::linkView() const
{
    LinkView view;
    view.grid = m_showGrid;
    view.radians = m_showRadians;
    view.position = m_showPosition;
    view.speed = m_speed;
    if (m_kept) {
        for (const KeptSpiral &spiral : *m_kept)
            view.kept.push_back(spiral.texts);
        view.keptLook = m_kept->front().look;
    }
    return view;
}

// The view a link carries, as the user would choose it; the speed without its note.
void Session::showView(const LinkView &view)
{
    m_showGrid = view.grid;
    m_showRadians = view.radians;
    m_showPosition = view.position;
    if (view.speed != m_speed) {
        m_speed = view.speed;
        m_changes |= TimerChanged;
    }
    keepLinked(view.kept, view.keptLook);
}

// A link's kept spirals, oldest first, in place of those kept now, each in the look it had. One
// that draws nothing or lies on an earlier one, which no link the program makes holds, is left
// out, and the others then take the looks in turn from the first, as comparing them would.
void Session::keepLinked(const std::vector<OkTexts> &texts, int firstLook)
{
    std::vector<KeptSpiral> kept;
    for (const OkTexts &okTexts : texts) {
        std::optional<KeptSpiral> spiral = comparedSpiral(okTexts, m_plot.clientSize());
        if (spiral && !keptAlready(kept, *spiral))
            kept.push_back(std::move(*spiral));
    }
    const int first = kept.size() == texts.size() ? firstLook : 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i].look = int((std::size_t(first) + i) % KeptSpiralLimit);
    m_kept
        = kept.empty() ? nullptr : std::make_shared<const std::vector<KeptSpiral>>(std::move(kept));
}

void Session::update()
{
    PlotOverlay overlay = overlayNow();
    if (m_status.update(m_spiral, m_plot, m_showPosition, overlayDescription(overlay))) {
        m_changes |= PlotChanged;
        // The status announces only a spiral just drawn to its end.
        if (!m_status.announcement().empty()) {
            m_announcement = m_status.announcement();
            m_changes |= SpiralCompleted;
        }
    }
    std::vector<MenuEntry> menu = this->menu();
    if (menu != m_menu) {
        m_menu = std::move(menu);
        m_changes |= MenuChanged;
    }
    // Of an overlay that shows nothing, where it would show it is no change.
    if (overlay != m_overlay) {
        if (!(overlay.showsNothing() && m_overlay.showsNothing()))
            m_changes |= OverlayChanged;
        m_overlay = std::move(overlay);
    }
    if (!m_boxOpen && !m_boxes.empty())
        m_changes |= BoxWaiting;
    if (!m_announcement.empty())
        m_changes |= Announcement;
    if (!m_note.empty())
        m_changes |= NoteWaiting;
}
