#pragma once

#include <windows.h>

#include <string>

// The application's own window, titled with the application title: it stands for the program on
// the task bar and in the task switcher, and owns the main window, which shows the caption. It has
// no size of its own; activating it activates the main window, minimising the main window
// minimises it, and its Close, from the task bar, closes the main window.
class ApplicationWindow
{
public:
    ApplicationWindow(HINSTANCE instance, const std::wstring &title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow &) = delete;
    ApplicationWindow &operator=(const ApplicationWindow &) = delete;

    HWND handle() const { return m_window; }
    void setMainWindow(HWND main) { m_main = main; }
    // Shows it, with the main window.
    void show(int showCommand);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    HWND m_main = nullptr;
};
