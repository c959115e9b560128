#include "webfields.h"

#include "pagecalls.h"

std::string WebFields::text(Field field) const
{
    const int length = page_field_text_length(int(field));
    // One byte more for the terminating zero the page writes.
    std::string text(std::size_t(length) + 1, '\0');
    page_copy_field_text(int(field), text.data(), length);
    text.resize(std::size_t(length));
    return text;
}

void WebFields::setText(Field field, std::string_view text)
{
    page_set_field_text(int(field), text.data(), int(text.size()));
}

void WebFields::setFocus(Field field)
{
    page_focus_field(int(field));
}
