#pragma once

#include "cprintf.h"
#include "inputfields.h"
#include "plotarea.h"

#include <string>
#include <utility>
#include <vector>

// A plot device that writes down every call the plot area makes on it, one short line each, so
// that a test can compare the whole sequence: "bitmap 561x577 at 2", "show",
// "line 1 ffff00 551 288 10 288", "fill ffffff 0 0 561 577", and at a ratio of one
// "picture 11 288 552 289" for the rectangle of the exact picture it is handed. It shows the plot
// at a ratio of two unless told otherwise, where every operation is handed to it.
class RecordingDevice : public PlotDevice
{
public:
    std::vector<std::string> calls;
    PixelSize size{561, 577};
    double deviceRatio = 2;
    double shownScale = 1;

    PixelSize clientSize() const override { return size; }
    double ratio() const override { return deviceRatio; }
    double displayScale() const override { return shownScale; }
    void makeBitmap(PixelSize s, double r, bool rescale) override
    {
        record("%s %dx%d at %g", rescale ? "rescale" : "bitmap", s.width, s.height, r);
    }
    void showPicture(const ExactPicture &, PixelRect changed) override
    {
        record("picture %d %d %d %d", changed.left, changed.top, changed.right, changed.bottom);
    }
    void paint(const PlotOperation &op, double thinnest) override
    {
        if (op.kind == PlotOperation::Line)
            record("line %d %06x %g %g %g %g", int(op.width), unsigned(op.colour), op.from.x,
                op.from.y, op.to.x, op.to.y);
        else
            record("fill %06x %g %g %g %g", unsigned(op.colour), op.from.x, op.from.y, op.to.x,
                op.to.y);
        if (thinnest > 0)
            calls.back() += cPrintf(", at least %g", thinnest);
    }
    void setVisible(bool visible) override { calls.push_back(visible ? "show" : "hide"); }
    void refresh() override { calls.push_back("refresh"); }

private:
    template<typename... Args>
    void record(const char *format, Args... args)
    {
        calls.push_back(cPrintf(format, args...));
    }
};

// A plot device of the designed size at one device pixel per plot pixel that shows nothing, for
// tests of what the plot area draws into its exact picture: it notes the rectangles of the picture
// it is handed.
class SilentDevice : public PlotDevice
{
public:
    PixelRect changed;

    // What it was handed since the last call.
    PixelRect takeChanged() { return std::exchange(changed, {}); }

    PixelSize clientSize() const override { return {561, 577}; }
    double ratio() const override { return 1; }
    void makeBitmap(PixelSize, double, bool) override { }
    void showPicture(const ExactPicture &, PixelRect rect) override { changed |= rect; }
    void paint(const PlotOperation &, double) override { }
    void setVisible(bool) override { }
    void refresh() override { }
};

// The plot area over a recording device.
struct RecordingPlot
{
    RecordingDevice device;
    PlotArea area{device};
    std::vector<std::string> &calls = device.calls;
};

// Two fields whose texts a test sets, with a note of where the focus went.
class TestFields : public InputFields
{
public:
    std::string angle;
    std::string coefficient;
    std::vector<std::string> focus;

    std::string text(Field field) const override
    {
        return field == Field::Angle ? angle : coefficient;
    }
    void setText(Field field, std::string_view text) override
    {
        (field == Field::Angle ? angle : coefficient) = std::string(text);
    }
    void setFocus(Field field) override
    {
        focus.push_back(field == Field::Angle ? "angle" : "coefficient");
    }
    void selectText(Field field) override
    {
        focus.push_back(field == Field::Angle ? "angle selected" : "coefficient selected");
    }
};
