#include "plotmenu.h"

namespace {

const std::optional<Command> layout[] = {
    Command::Pause,
    Command::Step,
    Command::Speed,
    Command::ShowPosition,
    Command::ShowGrid,
    Command::ShowRadians,
    Command::ValueTable,
    std::nullopt,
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
