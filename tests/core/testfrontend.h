#pragma once

#include "frontend.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// A front end that has everything commands need but what a test takes away, and writes down what
// the session asks of it:
// "copy picture", "save spirala-800-20.png", "focus Button1", "table Hodnoty spirály…", "quit".
class TestFrontEnd : public FrontEnd
{
public:
    // What it lacks; everything else it has.
    std::set<Needs> lacking;
    std::vector<std::string> calls;

    bool has(Needs needs) const override { return !lacking.contains(needs); }
    // Runs inside copyPicture, as a device that calls the session back from within its call would.
    std::function<void()> whileCopying;
    void copyPicture() override
    {
        calls.push_back("copy picture");
        if (whileCopying)
            whileCopying();
    }
    void savePicture(const std::string &fileName) override { calls.push_back("save " + fileName); }
    // The animation's file and its bytes, kept for the test to read.
    std::vector<std::uint8_t> gif;
    void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &bytes) override
    {
        calls.push_back("animation " + fileName);
        gif = bytes;
    }
    void sharePicture(const std::string &fileName) override
    {
        calls.push_back("share " + fileName);
    }
    void copyLink(const std::string &fragment) override { calls.push_back("link " + fragment); }
    // The table last shown, kept for the test to read.
    ValueTable table;
    void showTable(const ValueTable &shown) override
    {
        calls.push_back("table " + shown.caption);
        table = shown;
    }
    void copyTable(const std::string &text) override { calls.push_back("copy table " + text); }
    void togglePresentation() override { calls.push_back("present"); }
    void focus(std::string_view control) override
    {
        calls.push_back("focus " + std::string(control));
    }
    void bringPlotIntoView() override { calls.push_back("plot into view"); }
    void quit() override { calls.push_back("quit"); }
};
