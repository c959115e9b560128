#pragma once

#include "inputfields.h"
#include "plotsurface.h"

#include <cstdio>
#include <string>
#include <vector>

// A plot area that writes down every call the rules make on it, one short line each, so that a
// test can compare the whole sequence: "pen ffff00 1", "move 551 288", "line 10 288", "show".
class RecordingPlot : public PlotSurface
{
public:
    std::vector<std::string> calls;

    PixelSize clientSize() const override { return {561, 577}; }
    void setPen(Colour colour, int width) override
    {
        record("pen %06x %d", unsigned(colour), width);
    }
    void setBrush(Colour colour) override { record("brush %06x", unsigned(colour)); }
    void moveTo(PixelPoint to) override { record("move %d %d", to.x, to.y); }
    void lineTo(PixelPoint to) override { record("line %d %d", to.x, to.y); }
    void fillRect(int left, int top, int right, int bottom) override
    {
        record("fill %d %d %d %d", left, top, right, bottom);
    }
    void setVisible(bool visible) override { calls.push_back(visible ? "show" : "hide"); }
    void refresh() override { calls.push_back("refresh"); }

private:
    template<typename... Args>
    void record(const char *format, Args... args)
    {
        char line[64];
        std::snprintf(line, sizeof line, format, args...);
        calls.push_back(line);
    }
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
};
