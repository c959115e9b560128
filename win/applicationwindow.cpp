#include "applicationwindow.h"

namespace {

const wchar_t className[] = L"TApplication";

} // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::wstring &title)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, L"MAINICON");
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
    // In the middle of the screen, as a window the task bar shows, but of no size.
    const int left = GetSystemMetrics(SM_CXSCREEN) / 2, top = GetSystemMetrics(SM_CYSCREEN) / 2;
    m_window = CreateWindowExW(0, className, title.c_str(),
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, left, top, 0, 0,
        nullptr, nullptr, instance, this);
}

ApplicationWindow::~ApplicationWindow()
{
    if (m_window)
        DestroyWindow(m_window);
}

void ApplicationWindow::show(int showCommand)
{
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    if (showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED
        || showCommand == SW_SHOWMINNOACTIVE) {
        ShowWindow(m_window, SW_MINIMIZE);
        return;
    }
    ShowWindow(m_main, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    SetForegroundWindow(m_main);
}

LRESULT CALLBACK ApplicationWindow::windowProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
            LONG_PTR(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
    auto *self = reinterpret_cast<ApplicationWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->m_main) {
        switch (message) {
        case WM_ACTIVATE:
            // The main window, or the box open over it.
            if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window))
                SetActiveWindow(GetLastActivePopup(self->m_main));
            return 0;
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
            case SC_CLOSE:
                PostMessageW(self->m_main, WM_CLOSE, 0, 0);
                return 0;
            case SC_MINIMIZE:
                ShowWindow(self->m_main, SW_HIDE);
                break;
            case SC_RESTORE:
                DefWindowProcW(window, message, wParam, lParam);
                ShowWindow(self->m_main, SW_SHOW);
                SetActiveWindow(self->m_main);
                return 0;
            }
            break;
        case WM_QUERYENDSESSION:
            // The main window answers for the program.
            return TRUE;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
