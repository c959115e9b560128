/*
 * Fixes the order and grouping of the menu that Session::menu builds its entries from.
 */
#include "plotmenu.h"

namespace {

// Session::menu drops a separator that would come first, last or beside another, so a group can go
// unoffered.
const std::optional<Command> layout[] = {
    Command::Pause,
    Command::Step,
    Command::Speed,
    Command::ShowPosition,
    Command::ShowGrid,
    Command::ShowRadians,
    Command::ShowSpacing,
    std::nullopt,
    Command::MarkBack,
    Command::MarkOn,
    std::nullopt,
    Command::Compare,
    Command::ClearCompared,
    std::nullopt,
    Command::ValueTable,
    Command::CopyPicture,
    Command::SavePicture,
    Command::SaveAnimation,
    Command::CopyLink,
    Command::Replay,
    std::nullopt,
    Command::Present,
};

} // namespace

std::span<const std::optional<Command>> menuLayout()
{
    return layout;
}
