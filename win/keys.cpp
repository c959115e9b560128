/*
 * Turns key text into an accelerator entry: modifiers are taken off the front, one per plus sign,
 * and what is left is looked up as a single key.
 */
#include "keys.h"

namespace {

std::optional<WORD> virtualKey(std::string_view key)
{
    // The virtual-key codes of A to Z and 0 to 9 equal their ASCII codes; a lower-case letter
    // finds nothing.
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9')))
        return WORD(key[0]);
    if (key == ",")
        return WORD(VK_OEM_COMMA);
    if (key == ".")
        return WORD(VK_OEM_PERIOD);
    if (key == "Esc")
        return WORD(VK_ESCAPE);
    if (key == "Menu")
        return WORD(VK_APPS);
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int n = 0;
        for (char c : key.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // VK_F1 to VK_F24 are consecutive: "F11" gives n = 11 and so VK_F1 + 10.
        if (n >= 1 && n <= 24)
            return WORD(VK_F1 + n - 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<ACCEL> acceleratorOf(std::string_view keys, WORD id)
{
    BYTE flags = FVIRTKEY;
    for (;;) {
        const std::size_t plus = keys.find('+');
        // A plus sign at the very end stays in the key, so "Ctrl+" finds nothing.
        if (plus == std::string_view::npos || plus + 1 == keys.size())
            break;
        const std::string_view modifier = keys.substr(0, plus);
        if (modifier == "Ctrl")
            flags |= FCONTROL;
        else if (modifier == "Shift")
            flags |= FSHIFT;
        else if (modifier == "Alt")
            flags |= FALT;
        else
            return std::nullopt;
        keys.remove_prefix(plus + 1);
    }
    const std::optional<WORD> key = virtualKey(keys);
    if (!key)
        return std::nullopt;
    return ACCEL{flags, *key, id};
}
