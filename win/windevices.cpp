#include "windevices.h"

#include "handles.h"
#include "offered.h"
#include "picturepng.h"
#include "plotwindow.h"
#include "savedialog.h"
#include "savefailure.h"
#include "session.h"
#include "tablewindow.h"
#include "texts.h"
#include "wholefile.h"
#include "wide.h"

#include <cstring>

namespace {

// The plot's bitmap as a device-independent bitmap for the clipboard: 32 bits a pixel, the rows
// from the bottom up.
GlobalMemory clipboardDib(const PlotWindow &plot)
{
    const PixelSize size = plot.bitmapSize();
    const std::size_t row = std::size_t(size.width) * 4;
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + row * size.height));
    if (!memory)
        return memory;
    auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(memory.get()));
    *header = {};
    header->biSize = sizeof *header;
    header->biWidth = size.width;
    header->biHeight = size.height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    const LONG dotsPerMetre = LONG(plot.dotsPerInch() / 0.0254 + 0.5);
    header->biXPelsPerMeter = dotsPerMetre;
    header->biYPelsPerMeter = dotsPerMetre;
    auto *pixels = reinterpret_cast<std::uint8_t *>(header + 1);
    for (int y = 0; y < size.height; ++y)
        std::memcpy(
            pixels + row * (size.height - 1 - y), plot.bits() + std::size_t(y) * size.width, row);
    GlobalUnlock(memory.get());
    return memory;
}

GlobalMemory globalCopy(const std::vector<std::uint8_t> &bytes)
{
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (memory) {
        std::memcpy(GlobalLock(memory.get()), bytes.data(), bytes.size());
        GlobalUnlock(memory.get());
    }
    return memory;
}

// The clipboard, open for the scope.
class OpenClipboardScope
{
public:
    explicit OpenClipboardScope(HWND owner)
        : m_open(OpenClipboard(owner))
    { }
    ~OpenClipboardScope()
    {
        if (m_open)
            CloseClipboard();
    }
    explicit operator bool() const { return m_open; }

private:
    BOOL m_open;
};

// Hands the memory to the clipboard, which owns it once it has taken it.
bool putOnClipboard(UINT format, GlobalMemory memory)
{
    if (!memory || !SetClipboardData(format, memory.get()))
        return false;
    memory.release();
    return true;
}

} // namespace

WinDevices::WinDevices(HWND window, const PlotWindow &plot,
    std::function<HWND(std::string_view)> control, std::function<void()> togglePresentation)
    : m_window(window)
    , m_plot(plot)
    , m_control(std::move(control))
    , m_togglePresentation(std::move(togglePresentation))
{ }

WinDevices::~WinDevices() = default;

// A Windows program has no address to link to and no share sheet.
bool WinDevices::has(Needs needs) const
{
    return windowsOffers(needs);
}

// The picture as a bitmap, and as PNG for the programs that take that.
void WinDevices::copyPicture()
{
    if (!m_plot.hasBitmap())
        return;
    HRESULT encoded = S_OK;
    const std::vector<std::uint8_t> png
        = encodePng(m_plot.bits(), m_plot.bitmapSize(), m_plot.dotsPerInch(), encoded);
    {
        OpenClipboardScope clipboard(m_window);
        if (!clipboard || !EmptyClipboard() || !putOnClipboard(CF_DIB, clipboardDib(m_plot))) {
            failed(Command::CopyPicture, systemFailureReason(GetLastError()));
            return;
        }
        if (!png.empty())
            putOnClipboard(RegisterClipboardFormatW(L"PNG"), globalCopy(png));
    }
    m_later([this] { m_session->done(Command::CopyPicture); });
}

// The window is made with the first table; its step and Copy reach the session from the message
// loop, as a command does.
void WinDevices::showTable(const ValueTable &table)
{
    if (!m_table)
        m_table = std::make_unique<TableWindow>(
            m_window, reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_window, GWLP_HINSTANCE)),
            [this](int step) { m_later([this, step] { m_session->chooseTableStep(step); }); },
            [this] { m_later([this] { m_session->press(Command::CopyTable); }); });
    m_table->show(table);
}

// As Unicode text, its lines ended as Windows programs end theirs.
void WinDevices::copyTable(const std::string &tabSeparated)
{
    std::wstring text;
    for (const wchar_t c : widen(tabSeparated)) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (memory) {
        std::memcpy(GlobalLock(memory.get()), text.c_str(), bytes);
        GlobalUnlock(memory.get());
    }
    {
        OpenClipboardScope clipboard(m_window);
        if (!clipboard || !EmptyClipboard() || !putOnClipboard(CF_UNICODETEXT, std::move(memory))) {
            failed(Command::CopyTable, systemFailureReason(GetLastError()));
            return;
        }
    }
    m_later([this] { m_session->done(Command::CopyTable); });
}

HWND WinDevices::tableWindow() const
{
    return m_table ? m_table->handle() : nullptr;
}

// The dialog opens from the message loop, once the command is over, so that the ticks go on while
// it is open: the picture saved is the one when the name is given.
void WinDevices::savePicture(const std::string &fileName)
{
    m_later([this, fileName] {
        save(Command::SavePicture, SaveDialogTitle, PictureFileType, PictureSuffix, fileName,
            [this](DWORD &error) {
                HRESULT result = S_OK;
                std::vector<std::uint8_t> png
                    = encodePng(m_plot.bits(), m_plot.bitmapSize(), m_plot.dotsPerInch(), result);
                error = FAILED(result) ? DWORD(result) : 0;
                return png;
            });
    });
}

void WinDevices::saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif)
{
    m_later([this, fileName, gif] {
        save(Command::SaveAnimation, SaveAnimationDialogTitle, AnimationFileType, AnimationSuffix,
            fileName, [&gif](DWORD &) { return gif; });
    });
}

void WinDevices::save(Command command, std::string_view title, std::string_view fileType,
    std::string_view suffix, const std::string &fileName,
    const std::function<std::vector<std::uint8_t>(DWORD &error)> &make)
{
    const std::optional<std::wstring> path
        = askWhereToSave(m_window, title, fileType, suffix, fileName, m_folder);
    if (!path)
        return;
    DWORD error = 0;
    const std::vector<std::uint8_t> bytes = make(error);
    if (!error)
        error = writeWholeFile(*path, bytes);
    if (error) {
        failed(command, saveFailureReason(error, *path), *path);
        return;
    }
    m_folder = path->substr(0, path->find_last_of(L'\\'));
}

// Told from the message loop, where the command that asked for the work is over.
void WinDevices::failed(Command command, std::string reason, const std::wstring &path)
{
    m_later([this, command, reason = std::move(reason), where = narrow(path)] {
        m_session->failed(command, reason, where);
    });
}

// From the message loop, once the command is over: the window changes, and tells the session.
void WinDevices::togglePresentation()
{
    m_later(m_togglePresentation);
}

void WinDevices::focus(std::string_view control)
{
    if (const HWND window = m_control(control))
        SetFocus(window);
}

// From the message loop, once the command is over: the window closes, now that the session has
// ended.
void WinDevices::quit()
{
    PostMessageW(m_window, WM_CLOSE, 0, 0);
}
