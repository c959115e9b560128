#pragma once

#include "commands.h"
#include "valuetable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a front end does for its session besides painting the plot (PlotDevice) and holding the
// fields (InputFields): the clipboard, files, the share sheet, the focus, the view, the end. Each
// call starts the work and returns; a failure comes back later through Session::failed, never
// from within the call, and nothing calls the session from within the call: the session refuses
// a call made while another of its calls runs.
class FrontEnd
{
public:
    // Whether the front end has what some commands need beyond its devices below: the desktop has
    // no address to link to and no share sheet, say. The command table says what each needs.
    virtual bool has(Needs needs) const = 0;
    // The plot's picture as it shows.
    virtual void copyPicture() = 0;
    // Asks where to save the picture, offering `fileName`, and saves it there, whole or not at all.
    virtual void savePicture(const std::string &fileName) = 0;
    // Asks where to save the animation's GIF, offering `fileName`, and saves it there, whole or not
    // at all.
    virtual void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif)
        = 0;
    // The system's share sheet with the picture, or saving it where there is none.
    virtual void sharePicture(const std::string &) { }
    // The address of the program's page with this fragment after its "#".
    virtual void copyLink(const std::string &) { }
    // Where it has a table window (Needs::TableWindow): shows the table of values, or shows it anew
    // where it is open. The user's choice of the step
    // between its rows goes to Session::chooseTableStep, its copy command to Command::CopyTable;
    // the ticks go on while it is open.
    virtual void showTable(const ValueTable &) { }
    // The table's tab-separated text on the clipboard.
    virtual void copyTable(const std::string &) { }
    virtual void togglePresentation() { }
    // Moves the keyboard focus to a control of the designed form, by its name.
    virtual void focus(std::string_view control) = 0;
    // Scrolls the plot into view where the layout can hide it, under a touch keyboard, say.
    virtual void bringPlotIntoView() { }
    // The user has confirmed the end: the program ends.
    virtual void quit() = 0;

protected:
    ~FrontEnd() = default;
};
