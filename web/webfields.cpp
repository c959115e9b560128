#include "webfields.h"

#include "pagecalls.h"

std::string WebFields::text(Field field) const
{
    return pageText(page_field_text_length(int(field)),
        [field](char *buffer, int length) { page_copy_field_text(int(field), buffer, length); });
}

void WebFields::setText(Field field, std::string_view text)
{
    page_set_field_text(int(field), text.data(), int(text.size()));
}

void WebFields::setFocus(Field field)
{
    page_focus_field(int(field), false);
}

void WebFields::selectText(Field field)
{
    page_focus_field(int(field), true);
}
