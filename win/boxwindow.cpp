#include "boxwindow.h"

#include "handles.h"
#include "wide.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const wchar_t className[] = L"SpiralaBox";
constexpr int FirstButtonId = 100;

LPCWSTR systemIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None:
        break;
    case BoxIcon::Stop:
        return IDI_HAND;
    case BoxIcon::Warning:
        return IDI_WARNING;
    case BoxIcon::Question:
        return IDI_QUESTION;
    }
    return nullptr;
}

// One open box: its design and, once it is closed, the answer.
struct OpenBox
{
    const BoxDesign &design;
    std::optional<Answer> answer;
};

int scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, int(dpi), 96);
}

LRESULT CALLBACK boxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *box = reinterpret_cast<OpenBox *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA,
            LONG_PTR(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
        break;
    case DM_GETDEFID:
        // Enter presses the default button.
        for (std::size_t i = 0; box && i < box->design.buttons.size(); ++i) {
            if (box->design.buttons[i].answer == box->design.defaultButton)
                return MAKELRESULT(FirstButtonId + i, DC_HASDEFID);
        }
        return 0;
    case WM_COMMAND:
        if (!box)
            break;
        if (LOWORD(wParam) == IDCANCEL) {
            box->answer = box->design.cancelButton;
        } else {
            const std::size_t i = LOWORD(wParam) - FirstButtonId;
            if (i < box->design.buttons.size())
                box->answer = box->design.buttons[i].answer;
        }
        return 0;
    case WM_CLOSE:
        if (box)
            box->answer = box->design.cancelButton;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void registerBoxClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = boxProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
}

// Laid out as the system's own boxes are: the sign at the top left, the text beside it, the
// buttons in a row below, centred; in the system's message font.
Answer showBox(HWND owner, const BoxDesign &design)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const UINT dpi = owner ? GetDpiForWindow(owner) : GetDpiForSystem();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    const Font font(CreateFontIndirectW(&metrics.lfMessageFont));

    const int margin = scaled(11, dpi);
    const int iconSize = GetSystemMetricsForDpi(SM_CXICON, dpi);
    const HICON icon = design.icon == BoxIcon::None
        ? nullptr
        : static_cast<HICON>(LoadImageW(
            nullptr, systemIcon(design.icon), IMAGE_ICON, iconSize, iconSize, LR_SHARED));
    const std::wstring text = widen(design.text);
    RECT textRect{0, 0, scaled(420, dpi), 0};
    {
        WindowDc dc(nullptr);
        Selection selected(dc, font.get());
        DrawTextW(dc, text.c_str(), int(text.size()), &textRect,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    }
    const int buttonWidth = scaled(75, dpi), buttonHeight = scaled(23, dpi);
    const int gap = scaled(6, dpi);
    const int buttons = int(design.buttons.size());
    const int buttonsWidth = buttons * buttonWidth + (buttons - 1) * gap;
    const int textLeft = margin + (icon ? iconSize + margin : 0);
    const int upper = std::max(icon ? iconSize : 0, int(textRect.bottom));
    const int clientWidth
        = std::max(textLeft + int(textRect.right) + margin, buttonsWidth + 2 * margin);
    const int clientHeight = margin + upper + margin + buttonHeight + margin;

    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectExForDpi(&outer, style, FALSE, exStyle, dpi);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &screen = monitor.rcMonitor;
    const int left = screen.left + (screen.right - screen.left - width) / 2;
    const int top = screen.top + (screen.bottom - screen.top - height) / 2;

    OpenBox box{design, std::nullopt};
    const HWND window = CreateWindowExW(exStyle, className, widen(design.title).c_str(), style,
        left, top, width, height, owner, nullptr, instance, &box);
    if (!window)
        return design.cancelButton;
    const auto child
        = [&](const wchar_t *kind, const std::wstring &caption, DWORD childStyle, RECT r, int id) {
              const HWND control = CreateWindowExW(0, kind, caption.c_str(),
                  WS_CHILD | WS_VISIBLE | childStyle, r.left, r.top, r.right, r.bottom, window,
                  reinterpret_cast<HMENU>(INT_PTR(id)), instance, nullptr);
              SendMessageW(control, WM_SETFONT, WPARAM(font.get()), FALSE);
              return control;
          };
    if (icon) {
        const HWND sign = child(L"STATIC", L"", SS_ICON, {margin, margin, iconSize, iconSize}, -1);
        SendMessageW(sign, STM_SETICON, WPARAM(icon), 0);
    }
    const int textTop = margin + (upper - int(textRect.bottom)) / 2;
    child(L"STATIC", text, SS_LEFT | SS_NOPREFIX,
        {textLeft, textTop, textRect.right, textRect.bottom}, -1);
    HWND focus = nullptr;
    int x = (clientWidth - buttonsWidth) / 2;
    for (int i = 0; i < buttons; ++i) {
        const BoxButton &b = design.buttons[std::size_t(i)];
        const bool isDefault = b.answer == design.defaultButton;
        const HWND button = child(L"BUTTON", widen(b.caption),
            WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
            {x, clientHeight - margin - buttonHeight, buttonWidth, buttonHeight},
            FirstButtonId + i);
        if (isDefault)
            focus = button;
        x += buttonWidth + gap;
    }

    // Modal: the owner takes no input while the box is open, and has it back before the box goes,
    // so that the focus returns to it.
    const bool ownerWasEnabled = owner && !EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(focus);
    MSG msg;
    bool quitting = false;
    while (!box.answer) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            quitting = true;
            break;
        }
        if (got == -1)
            break;
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    DestroyWindow(window);
    // The loop that called this one ends too.
    if (quitting)
        PostQuitMessage(int(msg.wParam));
    return box.answer.value_or(design.cancelButton);
}
