#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The program under test, started afresh by each test and driven as a user drives it: by keys and
// clicks the system delivers, reading back its windows, texts, focus and pixels. Nothing waits for
// a fixed time: every wait is for what the program shows, within a time limit.

// The path of spirala.exe, from the command line.
extern std::wstring programPath;
// Extra environment for the program (a folder for the files it saves), from the command line.
extern std::wstring scratchFolder;
// The folder on a small disk of its own, for the tests of a full disk, from the command line.
extern std::wstring diskFolder;

// Polls `condition` until it holds, or the time is up; whether it held.
bool waitUntil(const std::function<bool()> &condition,
    std::chrono::milliseconds limit = std::chrono::seconds(30),
    std::chrono::milliseconds every = std::chrono::milliseconds(10));

// The texts of a window, as UTF-16 and UTF-8.
std::wstring windowText(HWND window);
std::string windowTextUtf8(HWND window);
std::wstring className(HWND window);
RECT screenRect(HWND window);

// A path of the command line as Windows programs under wine read it: a Unix path on drive Z:.
std::wstring windowsPath(std::wstring path);

class Program
{
public:
    // Starts the program and waits until its main window, of that class, shows.
    explicit Program(const std::wstring &path = programPath, const wchar_t *windowClass = L"TForm1",
        std::chrono::milliseconds every = std::chrono::milliseconds(10));
    // Ends it if it still runs.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    HWND window() const { return m_window; }
    HWND application() const { return GetWindow(m_window, GW_OWNER); }
    DWORD thread() const { return m_thread; }
    // A control of the designed form by its name.
    HWND control(const char *name) const;
    HWND focus() const;
    // The program's open box, or nullptr.
    HWND box() const;
    // The program's visible top-level windows of a class (the popup menu, "#32768"), or nullptr.
    HWND topLevel(const wchar_t *windowClass, const std::wstring &title = {}) const;

    // The exit code once the process has ended within the limit, or nothing.
    std::optional<DWORD> exitCode(std::chrono::milliseconds limit = std::chrono::seconds(20));

    // Brings a window of the program to the front so that keys reach it.
    void activate(HWND window) const;
    // Types text into the focused control, character by character.
    void type(const std::wstring &text) const;
    // A key with modifiers (VK_CONTROL, VK_SHIFT, VK_MENU) held.
    void key(WORD key, std::initializer_list<WORD> modifiers = {}) const;
    void click(HWND control, POINT at = {-1, -1}, bool right = false) const;
    // Clicks a button by sending it the click it would get from its own mouse or key.
    void press(const char *button) const;

    // The plot's accessible object's description and value, read through the accessibility
    // server as a screen reader reads them.
    std::wstring plotDescription() const;
    std::wstring plotValue() const;
    std::wstring accessibleName(HWND control) const;

private:
    PROCESS_INFORMATION m_process{};
    DWORD m_thread = 0;
    HWND m_window = nullptr;
};

// The pixels of a window's client area as the screen shows them, 0x00RRGGBB row after row.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
    std::uint32_t at(int x, int y) const { return data[std::size_t(y) * width + x]; }
};
Pixels capture(HWND window, SIZE size = {0, 0});
