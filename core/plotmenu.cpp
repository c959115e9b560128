/*
 * Keeps a menu as one constant table and hands out a view of it, uncopied, that stays valid until
 * the program ends.
 */
#include "plotmenu.h"

#include "texts.h"

namespace {

const MenuItem items[] = {
    {Command::CopyPicture, CopyPictureText, CopyPictureKeys},
    {Command::SavePicture, SavePictureText, SavePictureKeys},
    {Command::SaveAnimation, SaveAnimationText, SaveAnimationKeys},
    {Command::CopyLink, CopyLinkText, {}},
    {Command::Replay, ReplayText, {}},
};

} // namespace

std::span<const MenuItem> plotMenu()
{
    return items;
}
