#pragma once

#include <windows.h>

#include <string>

// A short note at the bottom of the window that a command has acted, which goes by itself after
// NoteDurationMs: a new speed, a copy. A static control in the tool tip's colours over the form,
// which screen readers read as a live region: its text is its name.
class NoteLabel
{
public:
    // Made with its first note.
    NoteLabel(HWND window, HINSTANCE instance);
    NoteLabel(const NoteLabel &) = delete;
    NoteLabel &operator=(const NoteLabel &) = delete;

    // Its control, once it has shown a note.
    HWND handle() const { return m_label; }
    // Shows the text, set in `font`, with `scale` times the designed room round it.
    void show(const std::wstring &text, HFONT font, double scale);
    // At the bottom of the window's client area again, where the window has changed.
    void place();
    // Its colours, for the window's WM_CTLCOLORSTATIC.
    static LRESULT colours(HDC dc);

private:
    void create();
    static void CALLBACK hide(HWND label, UINT, UINT_PTR id, DWORD);

    HWND m_window;
    HINSTANCE m_instance;
    HWND m_label = nullptr;
    SIZE m_size{0, 0};
    int m_margin = 0;
};
