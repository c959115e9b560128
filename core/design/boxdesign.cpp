#include "boxdesign.h"

#include "texts.h"

bool operator==(const BoxButton &a, const BoxButton &b)
{
    return a.answer == b.answer && a.caption == b.caption;
}

BoxDesign okBox(std::string_view title, std::string_view text, BoxIcon icon)
{
    return {std::string(title), std::string(text), icon, {{Answer::Ok, OkCaption}}, Answer::Ok,
        Answer::Ok};
}

BoxDesign quitBox()
{
    return {std::string(QuitTitle), std::string(QuitQuestion), BoxIcon::Question,
        {{Answer::Yes, YesCaption}, {Answer::No, NoCaption}}, Answer::Yes, Answer::No};
}
