#include "applicationwindow.h"
#include "handles.h"
#include "texts.h"
#include "tform1.h"
#include "wide.h"

#include <windows.h>

#include <timeapi.h>

#include <optional>

namespace {

// The executable's file name, without its folder.
std::wstring programFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(path.find_last_of(L"\\/") + 1);
}

// The system's timer at one millisecond while the program runs, so that the animation's ticks come
// at their interval rather than at the next 15.6 ms step of the default timer.
class TimerResolution
{
public:
    TimerResolution() { timeBeginPeriod(1); }
    ~TimerResolution() { timeEndPeriod(1); }
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // COM and the timer's resolution once the window shows, which needs neither; COM outlasts the
    // window, whose accessible objects it holds.
    std::optional<ComScope> com;
    const std::string title = applicationTitle(narrow(programFileName()));
    TForm1::registerClass(instance);
    ApplicationWindow application(instance, widen(title));
    TForm1 Form1(instance, application.handle(), title);
    application.setMainWindow(Form1.handle());
    application.show(showCommand);
    com.emplace();
    const TimerResolution timer;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!Form1.translate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return 0;
}
