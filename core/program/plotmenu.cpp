#include "plotmenu.h"

#include "texts.h"

namespace {

const MenuItem items[] = {
    {MenuItem::Action, Command::Pause, PauseText, PauseKeys},
    {MenuItem::Action, Command::Step, StepText, StepKeys},
    {MenuItem::Choices, Command::Speed, SpeedText, SpeedKeys},
    {MenuItem::Toggle, Command::ShowPosition, ShowPositionText, ShowPositionKeys},
    {MenuItem::Toggle, Command::ShowGrid, ShowGridText, ShowGridKeys},
    {MenuItem::Separator, Command::Ok, {}, {}},
    {MenuItem::Action, Command::CopyPicture, CopyPictureText, CopyPictureKeys, CopyPictureAlsoKeys},
    {MenuItem::Action, Command::SavePicture, SavePictureText, SavePictureKeys, SavePictureAlsoKeys},
    {MenuItem::Action, Command::SaveAnimation, SaveAnimationText, SaveAnimationKeys},
    {MenuItem::Action, Command::CopyLink, CopyLinkText, CopyLinkKeys},
    {MenuItem::Action, Command::Replay, ReplayText, ReplayKeys},
    {MenuItem::Separator, Command::Ok, {}, {}},
    {MenuItem::Action, Command::Present, PresentText, PresentKeys, PresentAlsoKeys},
};

const Speed speedTable[] = {
    {Command::SpeedHalf, "½×", 200},
    {Command::SpeedNormal, "1×", 100},
    {Command::SpeedDouble, "2×", 50},
    {Command::SpeedQuadruple, "4×", 25},
};

} // namespace

std::span<const MenuItem> plotMenu()
{
    return items;
}

std::span<const Speed> speeds()
{
    return speedTable;
}
