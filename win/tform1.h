#pragma once

#include "commands.h"
#include "formdesign.h"
#include "handles.h"
#include "presentation.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NoteLabel;
class PlotWindow;
class Session;
class WinDevices;
class WinFields;

// The program's one window: the equation, the input group, End, and the plot area, each control
// made from the designed form. Every piece of behaviour is one of its handlers, run by the message
// loop one at a time; each hands the user's action to the program's session, shows the boxes the
// session asks for, and what changed.
class TForm1
{
public:
    static void registerClass(HINSTANCE instance);

    // Makes the window, owned by `owner` (the application's window), titled with the caption; the
    // boxes take `applicationTitle`.
    TForm1(HINSTANCE instance, HWND owner, std::string applicationTitle);
    ~TForm1();
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND handle() const { return m_window; }
    // A control of the designed form by its name; nullptr for a name the form does not have.
    HWND control(std::string_view name) const;
    // The message loop's part for the window: the commands' keys, then Tab and the form's other
    // keys. True where the message was taken and is not to be dispatched.
    bool translate(MSG &msg);

    void Timer2Timer();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void FormCloseQuery(bool &CanClose);

private:
    struct Control
    {
        const ControlDesign *design;
        HWND window;
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onCommand(WPARAM wParam);
    void onClose();
    LRESULT onQueryEndSession();
    void onActivate(WPARAM wParam);
    void onSize();
    void onScroll(int bar, WPARAM wParam);
    void onContextMenu(HWND clicked, LPARAM lParam);
    LRESULT onColorStatic(HDC dc, HWND control);
    void onDpiChanged(UINT dpi, const RECT &suggested);
    // The presentation view, begun or ended.
    void togglePresentation();

    void createControls();
    HWND createControl(const ControlDesign &design);
    void createEndPresentation();
    void createReadoutLine();
    void describeControls();
    void layOut(UINT dpi);
    void reLayOut(UINT dpi);
    void makeKeys();
    void press(Command command);
    void dispatch(const std::function<void()> &action);
    void showBoxes();
    void showChanges();
    void updateScrollExtent();
    void scrollTo(int bar, int position);
    void openMenu(POINT at);
    void showOverlay();

    HINSTANCE m_instance;
    HWND m_window = nullptr;
    std::string m_title;
    std::vector<Control> m_controls;
    std::vector<Font> m_fonts;
    UINT m_dpi = 96;
    // How many pixels make one of the designed form's: 1 where the window font's text is 13
    // pixels high, as designed.
    double m_scale = 1;
    POINT m_scroll{0, 0};
    // Where the form shows now, as designed or in the presentation view; and the window's place
    // and state before the view, which it goes back to.
    PresentationLayout m_layout{};
    bool m_presenting = false;
    WINDOWPLACEMENT m_placement{};
    // The view's own control that ends it, and the tip's read-out where it shows outside the plot.
    HWND m_endPresentation = nullptr;
    HWND m_readoutLine = nullptr;
    Font m_readoutFont;
    HWND m_lastFocus = nullptr;
    Accelerators m_keys;
    // The boxes are being shown, one after another; a box asked for meanwhile follows in turn.
    bool m_showingBoxes = false;
    // Made with the window; the session goes first, its devices after it.
    std::unique_ptr<PlotWindow> m_plot;
    std::unique_ptr<NoteLabel> m_note;
    std::unique_ptr<WinFields> m_fields;
    std::unique_ptr<WinDevices> m_devices;
    std::unique_ptr<Session> m_session;
};
