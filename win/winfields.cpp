#include "winfields.h"

#include "wide.h"

#include <string>

std::string WinFields::text(Field field) const
{
    const HWND e = edit(field);
    std::wstring text(std::size_t(GetWindowTextLengthW(e)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(e, text.data(), int(text.size()))));
    return narrow(text);
}

void WinFields::setText(Field field, std::string_view text)
{
    SetWindowTextW(edit(field), widen(text).c_str());
}

void WinFields::setFocus(Field field)
{
    SetFocus(edit(field));
}

void WinFields::selectText(Field field)
{
    SendMessageW(edit(field), EM_SETSEL, 0, -1);
}
