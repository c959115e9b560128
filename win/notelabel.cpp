#include "notelabel.h"

#include "formdesign.h"
#include "handles.h"

#include <oleacc.h>

namespace {

// Its distance from the window's bottom edge, and round its text, in the form's pixels.
constexpr int Margin = 24;
constexpr int Padding = 8;
constexpr UINT_PTR HideTimerId = 1;

} // namespace

NoteLabel::NoteLabel(HWND window, HINSTANCE instance)
    : m_window(window)
    , m_instance(instance)
{ }

// A polite live region: its new text is read when the reader is done speaking.
void NoteLabel::create()
{
    m_label = CreateWindowExW(0, L"STATIC", L"",
        WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0, 0,
        0, m_window, nullptr, m_instance, nullptr);
    ComPtr<IAccPropServices> annotations;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
            IID_IAccPropServices, annotations.putVoid())))
        return;
    constexpr GUID LiveSettingProperty{
        0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = 1;
    annotations->SetHwndProp(
        m_label, DWORD(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void NoteLabel::show(const std::wstring &text, HFONT font, double scale)
{
    if (!m_label)
        create();
    SendMessageW(m_label, WM_SETFONT, WPARAM(font), FALSE);
    SetWindowTextW(m_label, text.c_str());
    SIZE extent{0, 0};
    {
        WindowDc dc(m_label);
        Selection selected(dc, font);
        GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    }
    const int padding = int(Padding * scale + 0.5);
    m_size = {extent.cx + 2 * padding + 2, extent.cy + 2 * padding + 2};
    m_margin = int(Margin * scale + 0.5);
    place();
    SetWindowPos(m_label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(m_label, SW_SHOWNA);
    InvalidateRect(m_label, nullptr, TRUE);
    SetTimer(m_label, HideTimerId, NoteDurationMs, hide);
    // Its name is its text: a screen reader that follows the live region reads it, others hear of
    // the name's change.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, m_label, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, m_label, OBJID_CLIENT, CHILDID_SELF);
}

void NoteLabel::place()
{
    if (!m_label)
        return;
    RECT client{};
    GetClientRect(m_window, &client);
    SetWindowPos(m_label, nullptr, (client.right - m_size.cx) / 2,
        client.bottom - m_size.cy - m_margin, m_size.cx, m_size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT NoteLabel::colours(HDC dc)
{
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    return LRESULT(GetSysColorBrush(COLOR_INFOBK));
}

void CALLBACK NoteLabel::hide(HWND label, UINT, UINT_PTR id, DWORD)
{
    KillTimer(label, id);
    ShowWindow(label, SW_HIDE);
}
