#pragma once

#include <string>
#include <string_view>
#include <vector>

// How far a text reaches when a front end sets it in its own sans-serif face: its advance at a
// size, both in plot pixels. Only the front end can measure it, and the overlay's boxes are laid
// out by it, so that the boxes the core keeps apart are the ones the front end paints. Each text is
// measured once: the same labels come again at every change of the overlay.
class TextAdvances
{
public:
    double operator()(std::string_view text, double size);

protected:
    ~TextAdvances() = default;
    // The front end's measure.
    virtual double measure(std::string_view utf8, double size) = 0;

private:
    struct Known
    {
        double size;
        std::string text;
        double advance;
    };
    std::vector<Known> m_known;
};
