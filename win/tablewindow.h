#pragma once

#include "handles.h"
#include "valuetable.h"

#include <windows.h>

#include <functional>

// The table of values in a window of its own beside the form, which it belongs to: the table's
// caption, the step between its rows to choose, its rows in a list with a column each, the note
// where it ends early, and Copy and Close. Tab and Esc work in it as in a dialog; the ticks go on
// while it is open. The step chosen and Copy go to the session by the callbacks.
class TableWindow
{
public:
    TableWindow(HWND owner, HINSTANCE instance, std::function<void(int step)> chooseStep,
        std::function<void()> copy);
    ~TableWindow();
    TableWindow(const TableWindow &) = delete;
    TableWindow &operator=(const TableWindow &) = delete;

    // Shows this table: opens the window, or fills it anew where it is open.
    void show(const ValueTable &table);
    HWND handle() const { return m_window; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void create();
    void layOut();
    void fill(const ValueTable &table);

    HWND m_owner;
    HINSTANCE m_instance;
    std::function<void(int)> m_chooseStep;
    std::function<void()> m_copy;
    HWND m_window = nullptr;
    HWND m_caption = nullptr;
    HWND m_stepLabel = nullptr;
    HWND m_steps = nullptr;
    HWND m_list = nullptr;
    HWND m_note = nullptr;
    HWND m_copyButton = nullptr;
    HWND m_close = nullptr;
    Font m_font;
    double m_scale = 1;
};
