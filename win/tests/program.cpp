#include "program.h"

#include "formdesign.h"
#include "wide.h"

#include <oleacc.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

std::wstring programPath;
std::wstring scratchFolder;
std::wstring diskFolder;

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit,
    std::chrono::milliseconds every)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(every);
        // What the system sends this thread meanwhile: the events of a screen reader's hook.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
}

std::wstring windowText(HWND window)
{
    // Another process's window: its text comes by message, however long it is.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(
        std::size_t(SendMessageW(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()))));
    return text;
}

std::string windowTextUtf8(HWND window)
{
    return narrow(windowText(window));
}

// A Unix path, as the command line gives it, as wine's drive Z: shows it.
std::wstring windowsPath(std::wstring path)
{
    if (!path.empty() && path[0] == L'/')
        path = L"Z:" + path;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::wstring className(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

RECT screenRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

Program::Program(
    const std::wstring &path, const wchar_t *windowClass, std::chrono::milliseconds every)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            scratchFolder.empty() ? nullptr : scratchFolder.c_str(), &startup, &m_process))
        throw std::runtime_error("the program does not start");
    const bool shown = waitUntil(
        [this, windowClass] {
            HWND found = nullptr;
            while ((found = FindWindowExW(nullptr, found, windowClass, nullptr))) {
                DWORD process = 0;
                const DWORD thread = GetWindowThreadProcessId(found, &process);
                if (process == m_process.dwProcessId && IsWindowVisible(found)) {
                    m_window = found;
                    m_thread = thread;
                    return true;
                }
            }
            return false;
        },
        std::chrono::seconds(30), every);
    if (!shown)
        throw std::runtime_error("the program's window does not show");
}

Program::~Program()
{
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, 10000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

std::optional<DWORD> Program::exitCode(std::chrono::milliseconds limit)
{
    if (WaitForSingleObject(m_process.hProcess, DWORD(limit.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

// The labels, the group box and the buttons by their class and text, the plot by its class, the
// fields by their place in the tab order: the angle's comes first.
HWND Program::control(const char *name) const
{
    const ControlDesign &design = controlDesign(name);
    const int wanted = std::string_view(name) == fieldControl(Field::Angle) ? 0 : 1;
    int edits = 0;
    for (HWND c = GetWindow(m_window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const std::wstring kind = className(c);
        switch (design.kind) {
        case ControlKind::Image:
            if (kind == L"SpiralaPlot")
                return c;
            break;
        case ControlKind::Edit:
            if (kind == L"Edit" && edits++ == wanted)
                return c;
            break;
        default:
            if ((kind == L"Static" || kind == L"Button") && windowTextUtf8(c) == design.text)
                return c;
            break;
        }
    }
    return nullptr;
}

HWND Program::focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(m_thread, &info);
    return info.hwndFocus;
}

HWND Program::topLevel(const wchar_t *windowClass, const std::wstring &title) const
{
    struct Search
    {
        const wchar_t *windowClass;
        const std::wstring &title;
        HWND found;
    } search{windowClass, title, nullptr};
    EnumThreadWindows(
        m_thread,
        [](HWND w, LPARAM p) -> BOOL {
            auto *s = reinterpret_cast<Search *>(p);
            if (IsWindowVisible(w) && className(w) == s->windowClass
                && (s->title.empty() || windowText(w) == s->title)) {
                s->found = w;
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&search));
    if (!search.found && std::wstring_view(windowClass) == L"#32768")
        search.found = FindWindowW(L"#32768", nullptr);
    return search.found;
}

HWND Program::box() const
{
    return topLevel(L"SpiralaBox");
}

void Program::activate(HWND window) const
{
    waitUntil([window] {
        if (GetForegroundWindow() == window)
            return true;
        SetForegroundWindow(window);
        return false;
    });
}

namespace {

void send(std::vector<INPUT> inputs)
{
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (key == VK_APPS || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return input;
}

} // namespace

void Program::type(const std::wstring &text) const
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    send(inputs);
}

void Program::key(WORD key, std::initializer_list<WORD> modifiers) const
{
    std::vector<INPUT> inputs;
    for (WORD m : modifiers)
        inputs.push_back(keyInput(m, false));
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        inputs.push_back(keyInput(*m, true));
    send(inputs);
}

void Program::click(HWND control, POINT at, bool right) const
{
    RECT client{};
    GetClientRect(control, &client);
    POINT point = at.x < 0 ? POINT{client.right / 2, client.bottom / 2} : at;
    ClientToScreen(control, &point);
    SetCursorPos(point.x, point.y);
    std::vector<INPUT> inputs(2);
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = right ? (i ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN)
                                     : (i ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN);
    }
    send(inputs);
}

void Program::press(const char *button) const
{
    click(control(button));
}

namespace {

std::wstring accessibleText(HWND window, bool value, bool name = false)
{
    IAccessible *accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
            reinterpret_cast<void **>(&accessible))))
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT result = name ? accessible->get_accName(self, &text)
        : value                 ? accessible->get_accValue(self, &text)
                                : accessible->get_accDescription(self, &text);
    accessible->Release();
    if (FAILED(result))
        return L"(failed)";
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

} // namespace

std::wstring Program::plotDescription() const
{
    return accessibleText(control("Image1"), false);
}

std::wstring Program::plotValue() const
{
    return accessibleText(control("Image1"), true);
}

std::wstring Program::accessibleName(HWND control) const
{
    return accessibleText(control, false, true);
}

Pixels capture(HWND window, SIZE size)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Pixels pixels;
    pixels.width = size.cx ? size.cx : client.right;
    pixels.height = size.cy ? size.cy : client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Only what lies on the screen: wine copies nothing of a rectangle that reaches beyond it.
    const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
        GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const RECT wanted{origin.x, origin.y, origin.x + pixels.width, origin.y + pixels.height};
    RECT shown{};
    if (IntersectRect(&shown, &wanted, &desktop))
        BitBlt(memory, shown.left - origin.x, shown.top - origin.y, shown.right - shown.left,
            shown.bottom - shown.top, screen, shown.left, shown.top, SRCCOPY);
    GdiFlush();
    const auto *from = static_cast<const std::uint32_t *>(bits);
    pixels.data.assign(from, from + std::size_t(pixels.width) * pixels.height);
    for (std::uint32_t &p : pixels.data)
        p &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return pixels;
}
