/*
 * Converts the designed controls to Qt rectangles once, on first use, and keeps them for later
 * lookups.
 */
#include "formlayout.h"

#include <vector>

namespace {

std::vector<ControlLayout> layouts()
{
    std::vector<ControlLayout> result;
    for (const ControlDesign &c : formControls()) {
        const DesignedRect &g = c.geometry;
        result.push_back({c.name, c.parent, QRect(g.left, g.top, g.width, g.height), c.text,
            c.pointSize, c.color});
    }
    return result;
}

} // namespace

const ControlLayout &controlLayout(const char *name)
{
    static const std::vector<ControlLayout> all = layouts();
    // The layouts keep the order of formControls(), so a design's offset in that array is its
    // layout's index too.
    const auto index = &controlDesign(name) - formControls().data();
    return all[std::size_t(index)];
}
