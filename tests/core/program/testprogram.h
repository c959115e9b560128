#pragma once

#include "recordingplot.h"
#include "session.h"
#include "testfrontend.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A plot device that fails to paint while told to, as a device out of memory would.
class FailingDevice : public RecordingDevice
{
public:
    bool failing = false;
    void paint(const PlotOperation &op, double thinnest) override
    {
        if (failing)
            throw std::runtime_error("Nedostatek paměti");
        RecordingDevice::paint(op, thinnest);
    }
};

// The session over a recording plot, fields and a front end that a test sets and reads.
struct Program
{
    FailingDevice device;
    TestFields fields;
    TestFrontEnd frontEnd;
    Session session{device, fields, frontEnd, "Spirala"};

    void ok(std::string angle, std::string coefficient)
    {
        fields.angle = std::move(angle);
        fields.coefficient = std::move(coefficient);
        session.press(Command::Ok);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            session.tick();
    }
    // Closes every box as it comes, with its default button; the texts of the boxes seen.
    std::vector<std::string> answerAll()
    {
        std::vector<std::string> texts;
        while (const std::optional<BoxDesign> box = session.takeBox()) {
            texts.push_back(box->text);
            session.answer(box->defaultButton);
        }
        return texts;
    }
    bool drew(const std::string &call) const
    {
        return std::find(device.calls.begin(), device.calls.end(), call) != device.calls.end();
    }
};

// The menu's entry of a command.
inline const MenuEntry &entry(const std::vector<MenuEntry> &menu, Command command)
{
    return *std::find_if(
        menu.begin(), menu.end(), [command](const MenuEntry &e) { return e.command == command; });
}
