// A bare Win32 window of the program's size with one label, which the program's start-up is
// compared with: what any window with a line of text costs under the same system.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"BareWindow";
    RegisterClassExW(&wc);
    const HWND window = CreateWindowExW(0, L"BareWindow", L"bare window", WS_OVERLAPPEDWINDOW,
        CW_USEDEFAULT, CW_USEDEFAULT, 1003, 670, nullptr, nullptr, instance, nullptr);
    const HWND label = CreateWindowExW(0, L"STATIC", L"Pohyb po spirále", WS_CHILD | WS_VISIBLE, 16,
        16, 200, 16, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ShowWindow(window, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
