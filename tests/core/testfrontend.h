#pragma once

#include "frontend.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A front end that has everything commands need but what a test takes away, and writes down what
// the session asks of it:
// "copy picture", "save spirala-800-20.png", "link https://…#fi=800&a=20", "focus Button1",
// "table Hodnoty spirály…", "quit".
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
    // Each drawing painted, and its pixels: white, with each point of a line in the line's colour.
    std::vector<Drawing> painted;
    std::vector<std::uint32_t> paintedPixels(const Drawing &drawing) override
    {
        painted.push_back(drawing);
        const int width = int(drawing.width);
        const int height = int(drawing.height);
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0xFFFFFF);
        for (const DrawingShape &shape : drawing.shapes) {
            if (shape.kind != DrawingShape::Line)
                continue;
            for (const PlotPoint &p : shape.points) {
                const int x = int(p.x);
                const int y = int(p.y);
                if (x >= 0 && y >= 0 && x < width && y < height)
                    pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = shape.colour;
            }
        }
        return pixels;
    }
    void sharePicture(const std::string &fileName) override
    {
        calls.push_back("share " + fileName);
    }
    // The page's address, and the QR code it gives for any link, noting the link it was asked for.
    std::string pageAddress = "https://skola.example/matematika/spirala.html";
    std::optional<QrModules> code = QrModules{"10", "01"};
    mutable std::vector<std::string> codesAsked;
    std::string address() const override { return pageAddress; }
    std::optional<QrModules> qrCode(std::string_view link) const override
    {
        codesAsked.emplace_back(link);
        return code;
    }
    void copyLink(const std::string &link) override { calls.push_back("link " + link); }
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
