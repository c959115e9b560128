/*
 * Shows a table of text values in an owned window, with a drop-down list of steps and buttons to
 * copy and close. The first call of show() creates the window and its controls; closing only hides
 * them, so later calls refill the same ones. windowProc finds its object through the pointer kept
 * in the window's user data and hands the user's choices to the two callbacks. Places are written
 * for 96 dots per inch and multiplied by m_scale, which create() sets before it calls layOut().
 */
#include "tablewindow.h"

#include "formdesign.h"
#include "formfont.h"
#include "wide.h"

#include <commctrl.h>

#include <cmath>

namespace {

constexpr wchar_t className[] = L"SpiralaTable";
constexpr int StepsId = 101;
constexpr int CopyId = 102;

// The window's client area and its controls' places at 96 dots per inch, left, top, width and
// height: the list fills the middle, the step's choice above it, Copy and Close below.
constexpr int ClientWidth = 520, ClientHeight = 460;
constexpr RECT CaptionPlace{12, 12, 496, 20};
constexpr RECT StepLabelPlace{12, 41, 150, 20};
// The height of 200 takes in the opened drop-down; closed, the box is only as high as its font
// needs, so it stays clear of the list at 68.
constexpr RECT StepsPlace{166, 38, 90, 200};
constexpr RECT ListPlace{12, 68, 496, 322};
constexpr RECT NotePlace{12, 396, 496, 20};
constexpr RECT CopyPlace{296, 424, 100, 26};
constexpr RECT ClosePlace{408, 424, 100, 26};

} // namespace

TableWindow::TableWindow(
    HWND owner, HINSTANCE instance, std::function<void(int)> chooseStep, std::function<void()> copy)
    : m_owner(owner)
    , m_instance(instance)
    , m_chooseStep(std::move(chooseStep))
    , m_copy(std::move(copy))
{ }

TableWindow::~TableWindow()
{
    // DestroyWindow sends WM_NCDESTROY before it returns, so windowProc still uses this object
    // here, while its members are alive.
    if (m_window)
        DestroyWindow(m_window);
}

void TableWindow::show(const ValueTable &table)
{
    if (!m_window)
        create();
    if (!m_window)
        return;
    fill(table);
    // The focus goes to the list only when the window opens. Refilled while open, as after a
    // choice of step, the window leaves the focus where the user had it.
    if (!IsWindowVisible(m_window)) {
        ShowWindow(m_window, SW_SHOW);
        SetFocus(m_list);
    }
    SetForegroundWindow(m_window);
}

void TableWindow::create()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = m_instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    wc.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(m_owner, GCLP_HICON));
    // The result isn't checked: when create() runs again the class is already registered, and that
    // registration serves.
    RegisterClassExW(&wc);
    // As large as the form's font is at its monitor's density, in the read-out's face, which has
    // the columns' φ, as the form's own may not.
    const UINT dpi = GetDpiForWindow(m_owner);
    // At 144 dots per inch the scale is 1.5, so the client width of 520 becomes 780 pixels.
    m_scale = dpi / 96.0;
    m_font = overlayFont(MulDiv(WindowPointSize, int(dpi), 72));
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{
        0, 0, LONG(std::lround(ClientWidth * m_scale)), LONG(std::lround(ClientHeight * m_scale))};
    // Turns the client area into the outer rectangle. Its left and top become negative with the
    // frame, so the window's size is taken from differences.
    AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_CONTROLPARENT, dpi);
    // Over the form, a little in from its corner.
    RECT form{};
    GetWindowRect(m_owner, &form);
    m_window
        = CreateWindowExW(WS_EX_CONTROLPARENT, className, L"", style, form.left + 40, form.top + 40,
            outer.right - outer.left, outer.bottom - outer.top, m_owner, nullptr, m_instance, this);
    if (!m_window)
        return;
    const auto child = [&](const wchar_t *kind, DWORD style, int id = 0) {
        HWND c = CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, m_window,
            reinterpret_cast<HMENU>(INT_PTR(id)), m_instance, nullptr);
        SendMessageW(c, WM_SETFONT, WPARAM(m_font.get()), FALSE);
        return c;
    };
    // The order of creation is the order Tab follows: steps, list, Copy, Close. The controls start
    // with no size and get their places in layOut().
    m_caption = child(L"STATIC", SS_LEFT | SS_NOPREFIX);
    m_stepLabel = child(L"STATIC", SS_LEFT);
    m_steps = child(L"COMBOBOX", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, StepsId);
    m_list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS
            | LVS_SINGLESEL,
        0, 0, 0, 0, m_window, nullptr, m_instance, nullptr);
    SendMessageW(m_list, WM_SETFONT, WPARAM(m_font.get()), FALSE);
    SendMessageW(m_list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
        LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_note = child(L"STATIC", SS_LEFT | SS_NOPREFIX);
    m_copyButton = child(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, CopyId);
    // Dialog keys send IDCANCEL for Esc, so the button and the key share one branch in windowProc.
    m_close = child(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
    layOut();
}

void TableWindow::layOut()
{
    const auto place = [this](HWND control, const RECT &r) {
        const auto px = [this](LONG v) { return int(std::lround(v * m_scale)); };
        // The places hold width and height in right and bottom, just what MoveWindow takes.
        MoveWindow(control, px(r.left), px(r.top), px(r.right), px(r.bottom), FALSE);
    };
    place(m_caption, CaptionPlace);
    place(m_stepLabel, StepLabelPlace);
    place(m_steps, StepsPlace);
    place(m_list, ListPlace);
    place(m_note, NotePlace);
    place(m_copyButton, CopyPlace);
    place(m_close, ClosePlace);
}

void TableWindow::fill(const ValueTable &table)
{
    SetWindowTextW(m_window, widen(table.title).c_str());
    SetWindowTextW(m_caption, widen(table.caption).c_str());
    SetWindowTextW(m_stepLabel, widen(table.stepLabel).c_str());
    SetWindowTextW(m_note, widen(table.note).c_str());
    SetWindowTextW(m_copyButton, widen(table.copyCaption).c_str());
    SetWindowTextW(m_close, widen(table.closeCaption).c_str());
    SendMessageW(m_steps, CB_RESETCONTENT, 0, 0);
    for (const std::string &step : table.steps)
        SendMessageW(m_steps, CB_ADDSTRING, 0, LPARAM(widen(step).c_str()));
    // Selecting by message sends no CBN_SELCHANGE, so filling the box doesn't call m_chooseStep.
    SendMessageW(m_steps, CB_SETCURSEL, WPARAM(table.step), 0);

    SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_list, LVM_DELETEALLITEMS, 0, 0);
    // Deletes the first column until the call fails, which it does when none is left.
    while (SendMessageW(m_list, LVM_DELETECOLUMN, 0, 0)) { }
    // The columns share the list's width, less its scroll bar.
    RECT inside{};
    GetClientRect(m_list, &inside);
    // No columns would mean a division by zero. With 492 pixels inside, a scroll bar of 17 and
    // three columns, each gets 475 / 3 = 158, and the pixel left over stays empty.
    const int columnWidth = table.columns.empty()
        ? 0
        : (inside.right - GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(m_window)))
            / int(table.columns.size());
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        std::wstring name = widen(table.columns[i]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = LVCFMT_RIGHT;
        column.cx = columnWidth;
        column.pszText = name.data();
        SendMessageW(m_list, LVM_INSERTCOLUMNW, WPARAM(i), LPARAM(&column));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            std::wstring text = widen(table.rows[r][c]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = int(r);
            item.iSubItem = int(c);
            item.pszText = text.data();
            // The first cell inserts the row and the others are set on it, so cells must go in
            // from column 0 upwards.
            SendMessageW(m_list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, LPARAM(&item));
        }
    }
    SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_window, nullptr, TRUE);
}

LRESULT CALLBACK TableWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<TableWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE has stored the pointer.
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == StepsId && HIWORD(wParam) == CBN_SELCHANGE) {
            // The box doesn't sort its entries, so this index is also the step's place in
            // table.steps.
            const LRESULT chosen = SendMessageW(self->m_steps, CB_GETCURSEL, 0, 0);
            if (chosen != CB_ERR)
                self->m_chooseStep(int(chosen));
        } else if (LOWORD(wParam) == CopyId) {
            self->m_copy();
        } else if (LOWORD(wParam) == IDCANCEL) {
            ShowWindow(window, SW_HIDE);
            SetForegroundWindow(self->m_owner);
        }
        return 0;
    // Closed, it hides, and shows again with the next table.
    case WM_CLOSE:
        // The default handling would destroy the window; hidden, it keeps its controls.
        ShowWindow(window, SW_HIDE);
        SetForegroundWindow(self->m_owner);
        return 0;
    case WM_NCDESTROY:
        // The system destroys an owned window along with its owner. Clearing the handle keeps the
        // destructor from destroying it again, and lets show() create a new one.
        self->m_window = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
