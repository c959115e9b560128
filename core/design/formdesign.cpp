#include "formdesign.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace {

// Positions are left, top within the parent; sizes are those the labels take for their text.
// clang-format off
// The plot area comes first.
const ControlDesign controls[] = {
    // name      kind                   parent       left, top, width, height  text  own point size  colour
    {"Image1",    ControlKind::Image,    nullptr,     {416, 40, 561, 577}, "", 0, FontColor::WindowText},
    {"Label2",    ControlKind::Label,    nullptr,     {8, 41, 398, 16}, "Rovnice popisující pohyb po Archimédově spirále je dána vztahem", 10, FontColor::WindowText},
    {"Label3",    ControlKind::Label,    nullptr,     {160, 64, 52, 24}, "r = a*fi", 14, FontColor::WindowText},
    {"Label6",    ControlKind::Label,    nullptr,     {16, 605, 137, 16}, "Program Spirála", 10, FontColor::WindowText},
    {"Label5",    ControlKind::Label,    nullptr,     {24, 368, 366, 13}, "Hodnota uvedená v hranaté závorce je pouze doporučená pro první kreslení.", 0, FontColor::WindowText},
    {"GroupBox1", ControlKind::GroupBox, nullptr,     {16, 144, 385, 209}, "Pohyb po spirále", 12, FontColor::WindowText},
    {"Label1",    ControlKind::Label,    "GroupBox1", {24, 32, 320, 16}, "Zadejte uhel pootočení spirály 0 < fi <= 800 ve stupních", 10, FontColor::Red},
    {"Label4",    ControlKind::Label,    "GroupBox1", {32, 120, 99, 20}, "Zadejte a [20]", 0, FontColor::WindowText},
    {"Edit1",     ControlKind::Edit,     "GroupBox1", {120, 64, 97, 28}, "", 0, FontColor::WindowText},
    {"Button1",   ControlKind::Button,   "GroupBox1", {184, 168, 75, 25}, "OK", 12, FontColor::WindowText},
    {"Button3",   ControlKind::Button,   "GroupBox1", {24, 168, 129, 25}, "Nové zadání", 0, FontColor::WindowText},
    {"Edit2",     ControlKind::Edit,     "GroupBox1", {152, 118, 73, 28}, "", 0, FontColor::WindowText},
    {"Button2",   ControlKind::Button,   nullptr,     {304, 392, 97, 33}, "Konec", 12, FontColor::WindowText},
};
// clang-format on

// On the window GroupBox1 comes first, then Button2; inside the group box the angle field, OK and
// New input come before the coefficient field.
const char *const tabChain[] = {"Edit1", "Button1", "Button3", "Edit2", "Button2"};

// clang-format off
const ControlAccessibility accessibility[] = {
    {"Image1",    "Obrázek spirály", nullptr},
    {"Label2",    nullptr, "Úvod k rovnici Archimédovy spirály."},
    {"Label3",    nullptr, "Rovnice spirály: poloměr r je koeficient a krát úhel fi."},
    {"Label6",    nullptr, "Název programu."},
    {"Label5",    nullptr, "Vysvětlivka k hodnotě a v hranatých závorkách."},
    {"GroupBox1", nullptr, "Zadání úhlu a koeficientu a spirály."},
    {"Label1",    nullptr, "Popisek pole pro úhel pootočení."},
    {"Label4",    nullptr, "Popisek pole pro koeficient a."},
    {"Edit1",     nullptr, "Úhel pootočení spirály ve stupních, například 800."},
    {"Button1",   nullptr, "Nakreslí osy a začne kreslit spirálu podle zadaných hodnot."},
    {"Button3",   nullptr, "Vymaže obě pole i obrázek pro nové zadání."},
    {"Edit2",     nullptr, "Koeficient a spirály v pixelech na radián, pro první kreslení 20."},
    {"Button2",   nullptr, "Po potvrzení ukončí program."},
};
// clang-format on

const Buddy buddies[] = {{"Label1", "Edit1"}, {"Label4", "Edit2"}};

} // namespace

std::span<const ControlDesign> formControls()
{
    return controls;
}

const ControlDesign &controlDesign(std::string_view name)
{
    for (const ControlDesign &c : controls) {
        if (c.name == name)
            return c;
    }
    throw std::invalid_argument(std::string(name));
}

const ControlDesign &plotDesign()
{
    return controls[0];
}

DesignedRect formExtent()
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const ControlDesign &c : controls) {
        if (c.parent)
            continue;
        left = std::min(left, c.geometry.left);
        top = std::min(top, c.geometry.top);
        right = std::max(right, c.geometry.left + c.geometry.width);
        bottom = std::max(bottom, c.geometry.top + c.geometry.height);
    }
    return {left, top, right - left, bottom - top};
}

std::span<const char *const> formTabChain()
{
    return tabChain;
}

std::span<const ControlAccessibility> formAccessibility()
{
    return accessibility;
}

std::span<const Buddy> formBuddies()
{
    return buddies;
}

const char *fieldControl(Field field)
{
    return field == Field::Angle ? "Edit1" : "Edit2";
}
