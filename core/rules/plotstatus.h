#pragma once

#include "spiral.h"

#include <optional>
#include <string>
#include <string_view>

class PlotArea;

// What follows the plot besides its picture: whether the picture can be copied and saved (the plot
// shows and has been drawn into) and what a screen reader says of it. Both change only when the
// drawing or the plot's visibility does, so a tick of a complete spiral leaves them as they are and
// costs nothing here.
class PlotStatus
{
public:
    // Takes the plot as it is now. True when anything above changed since the last time, and the
    // front end shows it anew. With `position`, the description also reads the tip's position;
    // while the plot shows a picture it ends with `more`, what else shows over the plot.
    bool update(const SpiralState &state, const PlotArea &plot, bool position = false,
        std::string_view more = {});

    bool pictureAvailable() const { return m_seen && m_seen->drawn; }
    // UTF-8.
    const std::string &description() const { return m_description; }
    // What a screen reader is told once, as it happens, valid until the next update: the
    // description when the spiral has just been drawn to its end; empty otherwise.
    const std::string &announcement() const { return m_announcement; }

private:
    struct Seen
    {
        double fi;
        double step;
        // The coefficient counts only while the position is read out.
        double a;
        bool position;
        bool shown;
        bool drawn;
        bool complete;
        std::string more;
        bool operator==(const Seen &) const = default;
    };
    std::optional<Seen> m_seen;
    std::string m_description;
    std::string m_announcement;
};
