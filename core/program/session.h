#pragma once

#include "boxdesign.h"
#include "commands.h"
#include "frontend.h"
#include "inputcommands.h"
#include "inputfields.h"
#include "inputlink.h"
#include "plotarea.h"
#include "plotmenu.h"
#include "plotoverlay.h"
#include "plotstatus.h"
#include "shownpicture.h"
#include "spiral.h"
#include "spiralanimation.h"
#include "worksheet.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program as it runs, behind every front end: the spiral, the plot and its status, the OK in
// progress and the last OK, the boxes to show and what each answer does, End's question, links and
// what each command does and when it can. A front end hands it the user's actions and the timer's
// ticks, shows the boxes it asks for one at a time, and otherwise only paints, copies, saves and
// moves the focus when asked.
//
// Boxes are queued: a box that comes while another is open waits until that one is closed, and a
// command that waits at a box (OK at its messages, End at its question) goes on when its box is
// answered. While a box is open or waiting, the user's commands start nothing; the ticks go on, a
// link waits and is opened once the last box is closed, and a request to close asks once.
//
// Every entry point runs to its end and never throws: an error stops the step it came from and
// becomes the one error report. Afterwards the front end reads takeChanges() and shows what
// changed.
class Session
{
public:
    // `applicationTitle` titles the reports and warnings.
    Session(
        PlotDevice &plot, InputFields &fields, FrontEnd &frontEnd, std::string applicationTitle);

    // A button, a menu item or its key.
    void press(Command command);
    // One tick of the animation timer.
    void tick();
    // A link that starts a spiral: the replay of its texts over the view it carries, as soon as no
    // box is open. False for a fragment that is no such link, which is ignored.
    bool openLink(std::string_view fragment);
    // A click or a tap on the plot, at this point in plot pixels: marks the vertex of the spiral
    // drawn so far nearest to it.
    void markAt(PlotPoint at);
    // Enter in a field. Only a touch keyboard's Enter acts, as it has no Tab: in the angle it moves
    // on to the coefficient, in the coefficient it presses OK and then brings the plot into view.
    void enter(Field field, bool byTouch);
    // End, the window's close button, the system's log-off: asks End's question once.
    void requestClose();
    // A front end's work for `command` failed, for `reason`; `where` names the file, if any.
    void failed(Command command, std::string_view reason, std::string_view where = {});
    // A front end's work for `command` is done: the picture or the link is on the clipboard.
    void done(Command command);
    // The plot's device shows it at another ratio now.
    void followRatio();
    // The step between the table's rows is now the `step`th of TableSteps: the table shows anew
    // with it, up to the angle drawn now.
    void chooseTableStep(int step);

    // The box to show now, if one waits and none is open. Once taken it is open until answered.
    std::optional<BoxDesign> takeBox();
    // The open box was closed with this answer.
    void answer(Answer answer);

    // The presentation view is on or off now, however it was asked for.
    void setPresenting(bool presenting);

    enum Change : unsigned {
        PlotChanged = 1, // the description or whether the picture is there
        MenuChanged = 2, // whether some command can act, or an item reads otherwise or is on
        BoxWaiting = 4, // takeBox() has a box
        Announcement = 8, // takeAnnouncement() has a text
        Ended = 16,
        TimerChanged = 32, // timerInterval() is another
        OverlayChanged = 64, // overlay() shows something else
        NoteWaiting = 128, // takeNote() has a text
        SpiralCompleted = 256, // a spiral has just been drawn to its end
    };
    // What changed since the last call, as Change flags.
    unsigned takeChanges();

    // Whether the front end offers the command: it has what the command needs.
    bool offered(Command command) const;
    // Whether the command can act now (and the front end offers it).
    bool available(Command command) const;
    // The plot's menu as it shows now: the items whose commands the front end offers.
    std::vector<MenuEntry> menu() const;
    // The time between the animation's ticks at the speed chosen.
    int timerInterval() const { return speeds()[std::size_t(m_speed)].intervalMs; }
    // What shows over the plot, never in its picture: the polar grid, the tip's position, the
    // spirals kept for comparison, the mark and the spacing of the turns, sized for the plot as it
    // shows; as the last call left it.
    const PlotOverlay &overlay() const { return m_overlay; }
    // The worksheet of the spiral the plot shows, and of none where it shows none.
    Drawing worksheet() const;
    // The picture as the plot shows it, with the grid, at twice its size, and its caption.
    Drawing shownPicture() const;
    bool paused() const { return m_paused; }
    // What the plot shows, for screen readers (UTF-8).
    const std::string &description() const { return m_status.description(); }
    // What a screen reader is told once: the end of a drawing, an error that stopped a command.
    std::string takeAnnouncement();
    // A short note the front end shows on the screen for NoteDuration and then takes away, that a
    // command which shows nothing else has acted: a new speed, a copy. A screen reader hears it as
    // an announcement.
    std::string takeNote();
    bool ended() const { return m_ended; }
    // A spiral is drawn or under way, which leaving the program would lose.
    bool spiralUnderWay() const;

    SpiralState &spiral() { return m_spiral; }
    const PlotArea &plot() const { return m_plot; }
    const std::optional<OkTexts> &lastOk() const { return m_lastOk; }

private:
    enum class Then { Nothing, ResumeOk, Quit, SaveAnimation, CopyLink };
    struct WaitingBox
    {
        BoxDesign design;
        Then then;
    };

    // Runs one of the session's steps, unless another is running (a device that calls back from
    // within a call) or the program has ended; an exception from the step is reported in a box,
    // and what changed is gathered once the step is over.
    template<typename Step>
    void guarded(const Step &step, bool stopsOk)
    {
        if (!enter())
            return;
        try {
            step();
        } catch (const std::exception &error) {
            reportFault(error, stopsOk);
        }
        leave();
    }
    bool enter();
    void reportFault(const std::exception &error, bool stopsOk);
    void leave();
    bool busy() const { return m_boxOpen || !m_boxes.empty(); }
    void run(Command command);
    void askToQuit();
    bool holds(ShownState state) const;
    void startOk();
    void resumeOk();
    void replay(const OkTexts &texts);
    void show(BoxDesign design, Then then);
    void warn(std::string text);
    void note(std::string text);
    void saveAnimation(SpiralAnimation animation);
    std::string worksheetTitle() const;
    void pauseOrContinue();
    void chooseSpeed(int speed);
    void showLink();
    LinkView linkView() const;
    void showView(const LinkView &view);
    void showTable();
    void compare();
    void keepLinked(const std::vector<OkTexts> &texts, int firstLook);
    void mark(double n);
    bool drawing() const;
    bool spiralShown() const;
    PlotOverlay overlayNow() const;
    // The kept spirals, the mark and the spacing of the turns, where they show.
    void addReadings(PlotOverlay &overlay) const;
    void openWaitingLink();
    void update();

    SpiralState m_spiral;
    PlotArea m_plot;
    InputFields &m_fields;
    FrontEnd &m_frontEnd;
    std::string m_title;
    PlotStatus m_status;
    std::optional<OkCommand> m_ok;
    // After an OK by touch the plot is brought into view once the axes are drawn.
    bool m_revealPlot = false;
    std::optional<OkTexts> m_lastOk;
    std::optional<Link> m_waitingLink;
    // An animation that waits to be saved until its box is closed.
    std::optional<SpiralAnimation> m_animation;
    std::vector<WaitingBox> m_boxes;
    bool m_boxOpen = false;
    bool m_ended = false;
    // One of the entry points is running: a call into the session from within it is refused.
    bool m_running = false;
    std::string m_announcement;
    std::string m_note;
    // The lesson's controls: a pause, the speed chosen, what shows over the plot, and whether the
    // front end is in its presentation view.
    bool m_paused = false;
    int m_speed = NormalSpeed;
    bool m_showPosition = false;
    bool m_showGrid = false;
    bool m_showRadians = false;
    bool m_showSpacing = false;
    bool m_presenting = false;
    // The table of values last shown, which its copy command copies, and the step between its
    // rows, which the next table takes too.
    std::optional<ValueTable> m_table;
    int m_tableStep = NormalTableStep;
    // The spirals kept for comparison, oldest first, while there are any, and the vertex marked on
    // the spiral drawn now, by its pieces from the centre, until New input wipes the plot.
    std::shared_ptr<const std::vector<KeptSpiral>> m_kept;
    std::optional<double> m_mark;
    // What the front end was last told it shows, the menu, and what shows over the plot, which it
    // is told of once it shows anything: a front end shows no overlay until it is told of one.
    std::vector<MenuEntry> m_menu;
    PlotOverlay m_overlay;
    unsigned m_changes = 0;
};
