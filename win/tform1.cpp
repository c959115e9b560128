#include "tform1.h"

#include "boxwindow.h"
#include "formfont.h"
#include "keys.h"
#include "notelabel.h"
#include "overlayshapes.h"
#include "plotwindow.h"
#include "presentation.h"
#include "session.h"
#include "texts.h"
#include "wide.h"
#include "windevices.h"
#include "winfields.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

const wchar_t className[] = L"TForm1";
constexpr UINT_PTR Timer2Id = 2;
// Commands are WM_COMMAND ids from this on, by their number; the plot's menu opens with its own.
constexpr WORD CommandIdBase = 1000;
constexpr WORD OpenMenuId = 999;
// A box that a tick or a late answer asks for is shown from the message loop.
constexpr UINT ShowBoxesMessage = WM_APP + 1;
constexpr UINT DescribeControlsMessage = WM_APP + 2;
// Work a device does once the session's call that asked for it is over: lParam holds it.
constexpr UINT LaterMessage = WM_APP + 3;
// The designed form's text height, of its 8-point window font at 96 dpi.
constexpr int DesignedTextHeight = 13;
constexpr int DesignedDpi = 96;
// The corner of the plot where its menu opens from the keyboard.
constexpr POINT MenuCorner{16, 16};

WORD commandId(Command command)
{
    return WORD(CommandIdBase + int(command));
}

const ControlAccessibility *accessibilityOf(std::string_view name)
{
    for (const ControlAccessibility &a : formAccessibility()) {
        if (name == a.name)
            return &a;
    }
    return nullptr;
}

SIZE textExtent(HFONT font, const std::wstring &text)
{
    WindowDc dc(nullptr);
    Selection selected(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    return {r.right, r.bottom};
}

// The point size's pixels at the designed 96 dpi: 8 pt 11 px, 10 pt 13, 12 pt 16, 14 pt 19.
int designedPixels(int points)
{
    return MulDiv(points, DesignedDpi, 72);
}

// The presentation view's control ends the view by a click, as a button does, and by a screen
// reader's default action, but never takes the keyboard focus, so that Tab runs as designed in the
// view too and the focus stays where it was. The button's own procedure does the rest.
LRESULT CALLBACK endControlProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto clicked = [button] {
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
            LPARAM(button));
    };
    const auto pointerInside = [button, lParam] {
        RECT r{};
        GetClientRect(button, &r);
        return PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
    };
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(button);
        SendMessageW(button, BM_SETSTATE, TRUE, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == button)
            SendMessageW(button, BM_SETSTATE, pointerInside(), 0);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == button) {
            ReleaseCapture();
            if (pointerInside())
                clicked();
        }
        return 0;
    case WM_CAPTURECHANGED:
        SendMessageW(button, BM_SETSTATE, FALSE, 0);
        return 0;
    case BM_CLICK:
        clicked();
        return 0;
    }
    return CallWindowProcW(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA)),
        button, message, wParam, lParam);
}

// The form as designed at the window's scale, scrolled, its texts as designed.
PresentationLayout designedLayout(double scale, POINT scroll)
{
    PresentationLayout layout{scale, {-double(scroll.x), -double(scroll.y)}, scale, {}, 1, {}};
    layout.plotPlace = layout.place(plotDesign().geometry);
    layout.endPlace = layout.place(EndPresentationPlace);
    return layout;
}

} // namespace

void TForm1::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, L"MAINICON");
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
    PlotWindow::registerClass(instance);
    registerBoxClass(instance);
}

// The designed outer size, centred on the whole virtual desktop, never above or left of it.
TForm1::TForm1(HINSTANCE instance, HWND owner, std::string applicationTitle)
    : m_instance(instance)
    , m_title(std::move(applicationTitle))
{
    const int desktopLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int desktopTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int left
        = desktopLeft + std::max(0, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - WindowOuterWidth) / 2);
    const int top
        = desktopTop + std::max(0, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - WindowOuterHeight) / 2);
    CreateWindowExW(0, className, widen(WindowCaption).c_str(),
        WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, left, top, WindowOuterWidth,
        WindowOuterHeight, owner, nullptr, instance, this);
}

TForm1::~TForm1()
{
    if (m_window)
        DestroyWindow(m_window);
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self
            = static_cast<TForm1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(self));
    }
    auto *self = reinterpret_cast<TForm1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(wParam);
        return 0;
    case WM_TIMER:
        if (wParam == Timer2Id)
            Timer2Timer();
        return 0;
    case ShowBoxesMessage:
        showBoxes();
        return 0;
    case DescribeControlsMessage:
        describeControls();
        return 0;
    case LaterMessage: {
        const std::unique_ptr<std::function<void()>> work(
            reinterpret_cast<std::function<void()> *>(lParam));
        dispatch(*work);
        return 0;
    }
    case WM_CLOSE:
        onClose();
        return 0;
    case WM_QUERYENDSESSION:
        return onQueryEndSession();
    case WM_ENDSESSION:
        if (wParam && m_session && m_session->ended())
            DestroyWindow(m_window);
        return 0;
    case WM_DESTROY:
        KillTimer(m_window, Timer2Id);
        PostQuitMessage(0);
        return 0;
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    case WM_SIZE:
        onSize();
        return 0;
    case WM_HSCROLL:
        onScroll(SB_HORZ, wParam);
        return 0;
    case WM_VSCROLL:
        onScroll(SB_VERT, wParam);
        return 0;
    case WM_CONTEXTMENU:
        onContextMenu(reinterpret_cast<HWND>(wParam), lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
        return onColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SYSCOMMAND:
        // The application's window minimises for the program, with the task bar's button.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && GetWindow(m_window, GW_OWNER)) {
            SendMessageW(GetWindow(m_window, GW_OWNER), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void TForm1::onCreate()
{
    createControls();
    m_note = std::make_unique<NoteLabel>(m_window, m_instance);
    layOut(GetDpiForWindow(m_window));
    m_fields = std::make_unique<WinFields>(
        control(fieldControl(Field::Angle)), control(fieldControl(Field::Coefficient)));
    m_devices = std::make_unique<WinDevices>(
        m_window, *m_plot, [this](std::string_view name) { return control(name); },
        [this] { togglePresentation(); });
    m_session = std::make_unique<Session>(*m_plot, *m_fields, *m_devices, m_title);
    m_devices->setSession(*m_session, [this](std::function<void()> work) {
        PostMessageW(m_window, LaterMessage, 0,
            reinterpret_cast<LPARAM>(new std::function<void()>(std::move(work))));
    });
    makeKeys();
    // Once the window shows: screen readers ask for the controls' names only then.
    PostMessageW(m_window, DescribeControlsMessage, 0, 0);
    m_lastFocus = control(formTabChain().front());
    showChanges();
    SetTimer(m_window, Timer2Id, UINT(m_session->timerInterval()), nullptr);
}

// Every control of the designed form. The group box's controls lie on the window over the box, so
// that the window hears of them and Tab runs through all of them; the tab order is the designed
// one, from the top of the window's controls down, with a field's label right before it, where
// screen readers look for a field's name, and the box lies under everything. Each window made goes
// under those made before it: they are made from the top down, in one go.
void TForm1::createControls()
{
    const std::span<const ControlDesign> designs = formControls();
    std::vector<const ControlDesign *> fromTop;
    const auto add = [&](const ControlDesign &design) {
        if (std::find(fromTop.begin(), fromTop.end(), &design) == fromTop.end())
            fromTop.push_back(&design);
    };
    for (const char *name : formTabChain()) {
        for (const Buddy &buddy : formBuddies()) {
            if (std::string_view(buddy.field) == name)
                add(controlDesign(buddy.label));
        }
        add(controlDesign(name));
    }
    // Then the others as designed, the plot first, over any label that runs into it.
    for (const ControlDesign &d : designs) {
        if (d.kind != ControlKind::GroupBox)
            add(d);
    }
    for (const ControlDesign &d : designs)
        add(d);
    m_controls.resize(designs.size());
    for (const ControlDesign *d : fromTop)
        m_controls[std::size_t(d - designs.data())] = {d, createControl(*d)};
}

HWND TForm1::createControl(const ControlDesign &design)
{
    const std::wstring text = widen(design.text);
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    HMENU id = nullptr;
    if (const std::optional<Command> command = controlCommand(design.name))
        id = reinterpret_cast<HMENU>(INT_PTR(commandId(*command)));
    switch (design.kind) {
    case ControlKind::Image: {
        const ControlAccessibility *a = accessibilityOf(design.name);
        m_plot = std::make_unique<PlotWindow>(
            m_window, m_instance, widen(a && a->accessibleName ? a->accessibleName : ""));
        m_plot->onPressed(
            [this](PlotPoint at) { dispatch([this, at] { m_session->markAt(at); }); });
        return m_plot->handle();
    }
    case ControlKind::Label:
        return CreateWindowExW(0, L"STATIC", text.c_str(), child | SS_LEFT | SS_NOPREFIX, 0, 0, 0,
            0, m_window, nullptr, m_instance, nullptr);
    case ControlKind::GroupBox:
        return CreateWindowExW(0, L"BUTTON", text.c_str(), child | BS_GROUPBOX, 0, 0, 0, 0,
            m_window, nullptr, m_instance, nullptr);
    case ControlKind::Edit: {
        const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
            child | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, m_window, nullptr, m_instance,
            nullptr);
        // The fields take any text, however long.
        SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
        return edit;
    }
    case ControlKind::Button:
        return CreateWindowExW(0, L"BUTTON", text.c_str(), child | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
            0, 0, m_window, id, m_instance, nullptr);
    }
    return nullptr;
}

// The presentation view's control that ends it, at its place over the form while the view shows,
// and the tip's read-out in its line in the column of controls where the plot shows too small for
// it; neither is in the tab order. Each is made when first needed, so that the window shows sooner.
void TForm1::createEndPresentation()
{
    m_endPresentation = CreateWindowExW(0, L"BUTTON", widen(EndPresentText).c_str(),
        WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, 0, 0, 0, m_window,
        reinterpret_cast<HMENU>(INT_PTR(commandId(Command::Present))), m_instance, nullptr);
    SetWindowLongPtrW(m_endPresentation, GWLP_USERDATA,
        SetWindowLongPtrW(m_endPresentation, GWLP_WNDPROC, LONG_PTR(endControlProc)));
}

void TForm1::createReadoutLine()
{
    m_readoutLine = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_CLIPSIBLINGS | SS_NOPREFIX, 0,
        0, 0, 0, m_window, nullptr, m_instance, nullptr);
    layOut(m_dpi);
}

// What screen readers say of each control: its designed name, a field the text of its label, and
// its description, as annotations of the system's own accessible objects. The plot has its own.
void TForm1::describeControls()
{
    ComPtr<IAccPropServices> annotations;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
            IID_IAccPropServices, annotations.putVoid())))
        return;
    for (const ControlAccessibility &a : formAccessibility()) {
        const HWND window = control(a.name);
        if (!window || window == m_plot->handle())
            continue;
        std::wstring name = a.accessibleName ? widen(a.accessibleName) : std::wstring();
        for (const Buddy &buddy : formBuddies()) {
            if (name.empty() && std::string_view(buddy.field) == a.name)
                name = widen(controlDesign(buddy.label).text);
        }
        if (!name.empty())
            annotations->SetHwndPropStr(
                window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
        if (a.description)
            annotations->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF,
                PROPID_ACC_DESCRIPTION, widen(a.description).c_str());
    }
}

HWND TForm1::control(std::string_view name) const
{
    for (const Control &c : m_controls) {
        if (name == c.design->name)
            return c.window;
    }
    return nullptr;
}

// The form at the window's density, as designed or in the presentation view. The window font is
// "MS Sans Serif" at 8 points for the screen's pixels per inch; where its text is no longer 13
// pixels high, every control's place, size and own font grow by the new height over 13. The view
// takes the core's layout for the window's size at that scale. Labels take the size of their text
// where it runs wider than designed.
void TForm1::layOut(UINT dpi)
{
    m_dpi = dpi;
    const int windowPixels = MulDiv(WindowPointSize, int(dpi), 72);
    const int height = textHeight(formFont(windowPixels).get());
    m_scale = height == DesignedTextHeight ? 1.0 : double(height) / DesignedTextHeight;
    RECT client{};
    GetClientRect(m_window, &client);
    m_layout = m_presenting ? presentationLayout(client.right, client.bottom, m_scale)
                            : designedLayout(m_scale, m_scroll);
    // One font for each size, the window font first.
    std::vector<Font> fonts;
    std::vector<int> sizes;
    const auto fontOf = [&](int pixels) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] == pixels)
                return fonts[i].get();
        }
        fonts.push_back(formFont(pixels));
        sizes.push_back(pixels);
        return fonts.back().get();
    };
    const auto textPixels
        = [&](double designed) { return int(std::lround(designed * m_layout.text)); };
    const HFONT windowFont = fontOf(textPixels(windowPixels));
    m_plot->setScale(m_layout.plot);
    // Every control moved at once.
    HDWP moves = BeginDeferWindowPos(int(m_controls.size()) + 2);
    const auto move = [&](HWND window, const LogicalRect &r) {
        if (moves)
            moves = DeferWindowPos(moves, window, nullptr, int(std::lround(r.left)),
                int(std::lround(r.top)), int(std::lround(r.width)), int(std::lround(r.height)),
                SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (const Control &c : m_controls) {
        const ControlDesign &d = *c.design;
        HFONT font = windowFont;
        if (d.pointSize != 0)
            font = fontOf(textPixels(designedPixels(d.pointSize) * m_scale));
        else if (d.parent)
            font = reinterpret_cast<HFONT>(SendMessageW(control(d.parent), WM_GETFONT, 0, 0));
        SendMessageW(c.window, WM_SETFONT, WPARAM(font), FALSE);
        if (d.kind == ControlKind::Image) {
            move(c.window, m_layout.plotPlace);
            continue;
        }
        DesignedRect onWindow = d.geometry;
        if (d.parent) {
            onWindow.left += controlDesign(d.parent).geometry.left;
            onWindow.top += controlDesign(d.parent).geometry.top;
        }
        LogicalRect r = m_layout.place(onWindow);
        // With room for one letter more: the label's own drawing may set its text a little wider
        // than it measures, as wine's does at larger sizes.
        if (d.kind == ControlKind::Label) {
            const SIZE text = textExtent(font, widen(d.text));
            r.width = std::max<double>(r.width, text.cx + text.cy);
            r.height = std::max<double>(r.height, text.cy);
        }
        move(c.window, r);
    }
    if (m_endPresentation) {
        SendMessageW(m_endPresentation, WM_SETFONT, WPARAM(windowFont), FALSE);
        move(m_endPresentation, m_layout.endPlace);
    }
    // The read-out's line in the read-out's face, as large as the read-out over a plot at the
    // controls' scale, and never smaller than the texts over the plot.
    if (m_readoutLine) {
        m_readoutFont = overlayFont(
            int(std::lround(std::max(LeastTextSize, ReadoutTextSize * m_layout.controls))));
        SendMessageW(m_readoutLine, WM_SETFONT, WPARAM(m_readoutFont.get()), FALSE);
        move(m_readoutLine, m_layout.place(ReadoutLinePlace));
    }
    if (moves)
        EndDeferWindowPos(moves);
    m_fonts = std::move(fonts);
    InvalidateRect(m_window, nullptr, TRUE);
    updateScrollExtent();
    m_note->place();
}

// Each item's keys, and the keys that open the plot's menu, wherever the focus is in the window.
void TForm1::makeKeys()
{
    std::vector<ACCEL> keys;
    for (const MenuEntry &entry : m_session->menu()) {
        if (entry.separator())
            continue;
        for (std::string_view k : {entry.row().keys, entry.row().alsoKeys}) {
            if (const std::optional<ACCEL> key = acceleratorOf(k, commandId(*entry.command)))
                keys.push_back(*key);
        }
    }
    for (std::string_view k : {"Shift+F10", "Menu"}) {
        if (const std::optional<ACCEL> key = acceleratorOf(k, OpenMenuId))
            keys.push_back(*key);
    }
    m_keys.reset(CreateAcceleratorTableW(keys.data(), int(keys.size())));
}

bool TForm1::translate(MSG &msg)
{
    if (!m_window)
        return false;
    // Esc ends the presentation view; an open box or menu keeps its own.
    if (m_presenting && msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE
        && (msg.hwnd == m_window || IsChild(m_window, msg.hwnd))) {
        press(Command::Present);
        return true;
    }
    // The table's window has its own dialog keys, and none of the form's.
    if (const HWND table = m_devices ? m_devices->tableWindow() : nullptr;
        table && (msg.hwnd == table || IsChild(table, msg.hwnd)))
        return IsDialogMessageW(table, &msg);
    if (m_keys && TranslateAcceleratorW(m_window, m_keys.get(), &msg))
        return true;
    return IsDialogMessageW(m_window, &msg);
}

// A command's button, a menu item or its key. Enter in the window's dialog navigation gives IDOK:
// it presses the focused button, as Space does, and in a field nothing; Esc gives IDCANCEL, which
// does nothing, as no button is the window's default or cancel button.
void TForm1::onCommand(WPARAM wParam)
{
    const WORD id = LOWORD(wParam);
    if (id == OpenMenuId) {
        POINT corner = MenuCorner;
        ClientToScreen(m_plot->handle(), &corner);
        openMenu(corner);
        return;
    }
    if (id == IDOK) {
        const HWND focus = GetFocus();
        for (const Control &c : m_controls) {
            if (c.window == focus && c.design->kind == ControlKind::Button)
                SendMessageW(focus, BM_CLICK, 0, 0);
        }
        return;
    }
    if (id >= CommandIdBase && id < CommandIdBase + CommandCount) {
        const Command command = Command(id - CommandIdBase);
        switch (command) {
        case Command::Ok:
            Button1Click();
            break;
        case Command::NewInput:
            Button3Click();
            break;
        case Command::End:
            Button2Click();
            break;
        default:
            press(command);
            break;
        }
    }
}

void TForm1::press(Command command)
{
    dispatch([this, command] { m_session->press(command); });
}

// A box that a tick asks for is shown from the message loop, once the tick is over, so that the
// timer goes on ticking while it is open.
void TForm1::Timer2Timer()
{
    m_session->tick();
    showChanges();
}

void TForm1::Button1Click()
{
    press(Command::Ok);
}

void TForm1::Button3Click()
{
    press(Command::NewInput);
}

void TForm1::Button2Click()
{
    press(Command::End);
}

// Asks the question and answers with it. Where another box is open, the question follows it, and
// its Yes closes the window then.
void TForm1::FormCloseQuery(bool &CanClose)
{
    dispatch([this] { m_session->requestClose(); });
    CanClose = m_session->ended();
}

// Every request to close the window comes here: End, the close box, Alt+F4, the system menu and
// the task bar's Close. The window closes only once the session has ended.
void TForm1::onClose()
{
    if (m_session->ended()) {
        DestroyWindow(m_window);
        return;
    }
    bool CanClose = true;
    FormCloseQuery(CanClose);
}

// Log-off and shut-down ask the same question while the system waits; No refuses them.
LRESULT TForm1::onQueryEndSession()
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    return CanClose;
}

// The focus goes back where it was when the window was last active; at first to the angle field.
void TForm1::onActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(m_window, focus))
            m_lastFocus = focus;
        return;
    }
    if (m_lastFocus && IsWindowVisible(m_lastFocus) && IsWindowEnabled(m_lastFocus))
        SetFocus(m_lastFocus);
}

// The view follows the size the window gets over the monitor; the designed form stays as it is in
// any window.
void TForm1::onSize()
{
    if (m_presenting && m_session) {
        reLayOut(m_dpi);
        return;
    }
    updateScrollExtent();
    m_note->place();
}

// A user's action, handed to the session; then each box it asks for, in turn, each waiting for
// its answer while the animation goes on.
void TForm1::dispatch(const std::function<void()> &action)
{
    action();
    showBoxes();
}

void TForm1::showBoxes()
{
    if (std::exchange(m_showingBoxes, true)) {
        showChanges();
        return;
    }
    showChanges();
    while (const std::optional<BoxDesign> box = m_session->takeBox()) {
        m_session->answer(showBox(m_window, *box));
        showChanges();
    }
    m_showingBoxes = false;
}

// What follows the session: the scrollable extent, which reaches the plot only while it shows, and
// what a screen reader hears of the plot; the note; the time between ticks; what shows over the
// plot; a box asked for outside a user's action. The plot's menu is made from the session's entries
// each time it opens.
void TForm1::showChanges()
{
    const unsigned changes = m_session->takeChanges();
    if (changes & Session::PlotChanged) {
        updateScrollExtent();
        m_plot->describe(m_session->description());
    }
    // A note is read where it shows; the plot's value holds it too, unannounced.
    std::wstring note;
    if (changes & Session::NoteWaiting) {
        note = widen(m_session->takeNote());
        m_note->show(note, m_fonts.front().get(), m_layout.controls);
    }
    if (changes & Session::Announcement) {
        const std::wstring announcement = widen(m_session->takeAnnouncement());
        m_plot->announce(announcement, announcement != note);
    }
    if (changes & Session::TimerChanged)
        SetTimer(m_window, Timer2Id, UINT(m_session->timerInterval()), nullptr);
    if (changes & Session::OverlayChanged)
        showOverlay();
    if ((changes & Session::BoxWaiting) && !m_showingBoxes)
        PostMessageW(m_window, ShowBoxesMessage, 0, 0);
}

// The scrollable extent reaches the right and bottom edges of the visible controls: 977 x 621
// with the plot area shown, 406 x 621 with it hidden, as designed.
void TForm1::updateScrollExtent()
{
    if (!m_window)
        return;
    // The view fills the screen with no scroll bars.
    if (m_presenting) {
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO none{};
            none.cbSize = sizeof none;
            none.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            none.nPage = 1;
            SetScrollInfo(m_window, bar, &none, TRUE);
        }
        return;
    }
    RECT extent{0, 0, 0, 0};
    for (const Control &c : m_controls) {
        if (!(GetWindowLongW(c.window, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT r;
        GetWindowRect(c.window, &r);
        MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT *>(&r), 2);
        extent.right = std::max(extent.right, r.right + m_scroll.x);
        extent.bottom = std::max(extent.bottom, r.bottom + m_scroll.y);
    }
    for (int bar : {SB_HORZ, SB_VERT}) {
        RECT client;
        GetClientRect(m_window, &client);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = (bar == SB_HORZ ? extent.right : extent.bottom) - 1;
        info.nPage = UINT(bar == SB_HORZ ? client.right : client.bottom);
        SetScrollInfo(m_window, bar, &info, TRUE);
        info.fMask = SIF_POS;
        GetScrollInfo(m_window, bar, &info);
        scrollTo(bar, info.nPos);
    }
}

// Scrolling moves all controls together.
void TForm1::scrollTo(int bar, int position)
{
    LONG &now = bar == SB_HORZ ? m_scroll.x : m_scroll.y;
    const int delta = now - position;
    if (delta == 0)
        return;
    now = position;
    ScrollWindowEx(m_window, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr,
        nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    // The note stays at the bottom of the window.
    m_note->place();
}

void TForm1::onScroll(int bar, WPARAM wParam)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(m_window, bar, &info);
    int position = info.nPos;
    const int line = MulDiv(16, int(m_dpi), DesignedDpi);
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += int(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(m_window, bar, &info, TRUE);
    GetScrollInfo(m_window, bar, &info);
    scrollTo(bar, info.nPos);
}

// A right click on the plot opens its menu there; the menu key and Shift+F10 open it at the plot's
// corner wherever the focus is (their keys reach the window first, see makeKeys()).
void TForm1::onContextMenu(HWND clicked, LPARAM lParam)
{
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (lParam == -1) {
        at = MenuCorner;
        ClientToScreen(m_plot->handle(), &at);
    } else if (clicked != m_plot->handle()) {
        return;
    }
    openMenu(at);
}

// The plot's menu as the session's entries read now: each item's text with its key after a tab,
// greyed where it cannot act, ticked where it is on; the speeds a submenu with the one in force
// marked.
void TForm1::openMenu(POINT at)
{
    Menu menu(CreatePopupMenu());
    if (!menu)
        return;
    const auto append = [](HMENU to, UINT type, UINT state, UINT id, HMENU submenu,
                            const std::wstring &text) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | (submenu ? MIIM_SUBMENU : 0);
        item.fType = type;
        item.fState = state;
        item.wID = id;
        item.hSubMenu = submenu;
        item.dwTypeData = const_cast<wchar_t *>(text.c_str());
        InsertMenuItemW(to, GetMenuItemCount(to), TRUE, &item);
    };
    for (const MenuEntry &entry : m_session->menu()) {
        if (entry.separator()) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = widen(entry.text);
        if (!entry.row().keys.empty())
            text += L"\t" + widen(entry.row().keys);
        const UINT state
            = (entry.available ? MFS_ENABLED : MFS_DISABLED) | (entry.checked ? MFS_CHECKED : 0);
        HMENU submenu = nullptr;
        if (entry.row().kind == MenuKind::Choices) {
            submenu = CreatePopupMenu();
            for (const MenuEntry::Choice &choice : entry.choices)
                append(submenu, MFT_STRING | MFT_RADIOCHECK, choice.checked ? MFS_CHECKED : 0,
                    commandId(choice.command), nullptr, widen(choice.text));
        }
        // The menu owns its submenu once it holds it.
        append(menu.get(), MFT_STRING, state, commandId(*entry.command), submenu, text);
    }
    SetForegroundWindow(m_window);
    const int chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
        at.x, at.y, 0, m_window, nullptr);
    if (chosen >= CommandIdBase && chosen < CommandIdBase + CommandCount)
        press(Command(chosen - CommandIdBase));
}

// Label1 in red, on the window's background, the note in the tool tip's colours; every other text
// as the system draws it.
LRESULT TForm1::onColorStatic(HDC dc, HWND window)
{
    if (window == m_note->handle())
        return NoteLabel::colours(dc);
    if (window == control("Label1")) {
        SetTextColor(dc, RGB(255, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcW(m_window, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(window));
}

// On a screen of another density the form is laid out for it and the plot drawn again at its
// resolution; the window keeps its outer size, at the place the system suggests.
void TForm1::onDpiChanged(UINT dpi, const RECT &suggested)
{
    // The view stays over its monitor.
    if (m_presenting) {
        reLayOut(dpi);
        return;
    }
    RECT outer;
    GetWindowRect(m_window, &outer);
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, outer.right - outer.left,
        outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    reLayOut(dpi);
}

// Over the plot; and the read-out in its line outside it, where the plot shows too small for it.
void TForm1::showOverlay()
{
    const PlotOverlay &overlay = m_session->overlay();
    m_plot->setOverlay(overlay);
    const std::wstring outside = widen(outsideReadout(overlay));
    if (!outside.empty() && !m_readoutLine)
        createReadoutLine();
    if (m_readoutLine) {
        SetWindowTextW(m_readoutLine, outside.c_str());
        ShowWindow(m_readoutLine, outside.empty() ? SW_HIDE : SW_SHOWNA);
    }
}

// The view: the window without its frame over the whole monitor it is on, laid out by the core for
// the monitor's size, its lines no thinner than the view asks; and back at the window's place and
// size before it, maximised if it was.
void TForm1::togglePresentation()
{
    constexpr LONG_PTR framed = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_MAXIMIZE;
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    if (!m_presenting) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        m_placement.length = sizeof m_placement;
        if (!GetWindowPlacement(m_window, &m_placement)
            || !GetMonitorInfoW(MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST), &monitor))
            return;
        if (!m_endPresentation)
            createEndPresentation();
        m_presenting = true;
        m_scroll = {0, 0};
        SetWindowLongPtrW(m_window, GWL_STYLE, (style & ~framed) | WS_POPUP);
        const RECT &r = monitor.rcMonitor;
        SetWindowPos(m_window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
            SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    } else {
        m_presenting = false;
        SetWindowLongPtrW(m_window, GWL_STYLE,
            (style & ~WS_POPUP) | WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL);
        SetWindowPlacement(m_window, &m_placement);
        SetWindowPos(m_window, nullptr, 0, 0, 0, 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    ShowWindow(m_endPresentation, m_presenting ? SW_SHOWNA : SW_HIDE);
    m_session->setPresenting(m_presenting);
    reLayOut(m_dpi);
}

// The form laid out again, and the plot drawn again at its new resolution.
void TForm1::reLayOut(UINT dpi)
{
    layOut(dpi);
    m_session->followRatio();
    showChanges();
}
