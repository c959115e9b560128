// The picture copied and saved, and its animation saved, as the user gives the commands: through
// the keys and the common Save dialog, read back from the clipboard and the files and held against
// the core's pictures; a file is written whole or not at all.
#include "driving.h"
#include "expected.h"
#include "gifcheck.h"
#include "program.h"
#include "texts.h"
#include "wholefile.h"

#include <doctest/doctest.h>

#include <wincodec.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A picture's pixels decoded by the system's imaging component, 0x00RRGGBB.
Pixels decode(const std::vector<std::uint8_t> &bytes)
{
    Pixels pixels;
    IWICImagingFactory *factory = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapDecoder *decoder = nullptr;
    IWICBitmapFrameDecode *frame = nullptr;
    IWICFormatConverter *converter = nullptr;
    UINT width = 0, height = 0;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
            IID_IWICImagingFactory, reinterpret_cast<void **>(&factory)))
        && SUCCEEDED(factory->CreateStream(&stream))
        && SUCCEEDED(
            stream->InitializeFromMemory(const_cast<BYTE *>(bytes.data()), DWORD(bytes.size())))
        && SUCCEEDED(factory->CreateDecoderFromStream(
            stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder))
        && SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height))
        && SUCCEEDED(factory->CreateFormatConverter(&converter))
        && SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR,
            WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom))) {
        pixels.width = int(width);
        pixels.height = int(height);
        pixels.data.resize(std::size_t(width) * height);
        converter->CopyPixels(nullptr, width * 4, UINT(pixels.data.size() * 4),
            reinterpret_cast<BYTE *>(pixels.data.data()));
        for (std::uint32_t &p : pixels.data)
            p &= 0xFFFFFF;
    }
    for (IUnknown *u :
        std::initializer_list<IUnknown *>{converter, frame, decoder, stream, factory}) {
        if (u)
            u->Release();
    }
    return pixels;
}

std::vector<std::uint8_t> readFile(const std::wstring &path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The files in a folder, by name.
std::vector<std::wstring> filesIn(const std::wstring &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// A fresh folder for a test's files.
std::wstring freshFolder(const wchar_t *name)
{
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    const std::wstring folder = std::wstring(temporary) + L"spirala-" + name;
    for (const std::wstring &file : filesIn(folder))
        DeleteFileW((folder + L"\\" + file).c_str());
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// Gives the Save dialog, titled `title`, the path, after checking the name it offers.
void saveAs(const Program &program, std::string_view title, const std::wstring &offered,
    const std::wstring &path)
{
    HWND dialog = nullptr;
    REQUIRE(
        waitUntil([&] { return (dialog = program.topLevel(L"#32770", widen(title))) != nullptr; }));
    HWND name = nullptr;
    std::pair<HWND *, const std::wstring *> search{&name, &offered};
    REQUIRE(waitUntil([&] {
        EnumChildWindows(
            dialog,
            [](HWND c, LPARAM p) -> BOOL {
                auto *self = reinterpret_cast<std::pair<HWND *, const std::wstring *> *>(p);
                if (className(c) == L"Edit" && IsWindowVisible(c)
                    && windowText(c) == *self->second) {
                    *self->first = c;
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&search));
        return name != nullptr;
    }));
    SendMessageW(name, WM_SETTEXT, 0, LPARAM(path.c_str()));
    program.activate(dialog);
    program.key(VK_RETURN);
    REQUIRE(waitUntil([&] { return !IsWindow(dialog); }));
}

void drawComplete(const Program &program)
{
    ok(program, L"800", L"20");
    REQUIRE(waitForPicture(program, expectedPicture("800", "20", 134)) == 0);
}

} // namespace

TEST_CASE("Alt+C copies the exact picture as a bitmap and as PNG")
{
    Program program;
    drawComplete(program);
    const UINT png = RegisterClipboardFormatW(L"PNG");
    program.activate(program.window());
    program.key('C', {VK_MENU});
    REQUIRE(waitUntil([&] { return IsClipboardFormatAvailable(png); }));
    REQUIRE(OpenClipboard(nullptr));
    const auto *dib = static_cast<const BITMAPINFOHEADER *>(GlobalLock(GetClipboardData(CF_DIB)));
    REQUIRE(dib);
    REQUIRE(dib->biBitCount == 32);
    Pixels copied;
    copied.width = dib->biWidth;
    copied.height = dib->biHeight;
    const auto *rows = reinterpret_cast<const std::uint32_t *>(dib + 1);
    for (int y = copied.height - 1; y >= 0; --y) {
        for (int x = 0; x < copied.width; ++x)
            copied.data.push_back(rows[std::size_t(y) * copied.width + x] & 0xFFFFFF);
    }
    const HGLOBAL pngMemory = GetClipboardData(png);
    const auto *pngBytes = static_cast<const std::uint8_t *>(GlobalLock(pngMemory));
    const std::vector<std::uint8_t> pngData(pngBytes, pngBytes + GlobalSize(pngMemory));
    GlobalUnlock(pngMemory);
    GlobalUnlock(GetClipboardData(CF_DIB));
    CloseClipboard();
    const ExactPicture expected = expectedPicture("800", "20", 134);
    CHECK(differences(copied, expected) == 0);
    CHECK(differences(decode(pngData), expected) == 0);
}

TEST_CASE("Alt+U saves the exact picture as PNG through the Save dialog, under the offered name")
{
    Program program;
    drawComplete(program);
    const std::wstring folder = freshFolder(L"png");
    const std::wstring path = folder + L"\\obrazek.png";
    program.activate(program.window());
    program.key('U', {VK_MENU});
    saveAs(program, SaveDialogTitle, L"spirala-800-20.png", path);
    REQUIRE(waitUntil([&] { return exists(path); }));
    const Pixels saved = decode(readFile(path));
    CHECK(saved.width == 561);
    CHECK(differences(saved, expectedPicture("800", "20", 134)) == 0);
    // Nothing else is left in the folder.
    CHECK(filesIn(folder) == std::vector<std::wstring>{L"obrazek.png"});
}

TEST_CASE("Alt+A saves the animation's GIF, each frame the core's picture of its tick")
{
    Program program;
    drawComplete(program);
    const std::wstring folder = freshFolder(L"gif");
    const std::wstring path = folder + L"\\animace.gif";
    program.activate(program.window());
    program.key('A', {VK_MENU});
    saveAs(program, SaveAnimationDialogTitle, L"spirala-800-20.gif", path);
    REQUIRE(waitUntil([&] { return exists(path); }));
    const std::optional<DecodedGif> gif = decodeGif(readFile(path));
    REQUIRE(gif);
    CHECK(gif->frames.size() == 135);
    CHECK(firstWrongFrame(*gif, {"800", "20"}) == std::nullopt);
}

TEST_CASE("a save that fails is reported with the system's reason, and the old file stays")
// The file is open in another program, which lets nobody replace it.
{
    Program program;
    drawComplete(program);
    const std::wstring folder = freshFolder(L"failure");
    const std::wstring path = folder + L"\\obrazek.png";
    const std::vector<std::uint8_t> old{1, 2, 3};
    REQUIRE(writeWholeFile(path, old) == 0);
    const HANDLE held = CreateFileW(
        path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(held != INVALID_HANDLE_VALUE);
    program.activate(program.window());
    program.key('U', {VK_MENU});
    HWND dialog = nullptr;
    REQUIRE(waitUntil(
        [&] { return (dialog = program.topLevel(L"#32770", widen(SaveDialogTitle))) != nullptr; }));
    HWND name = nullptr;
    REQUIRE(waitUntil([&] {
        for (HWND c = FindWindowExW(dialog, nullptr, nullptr, nullptr); c && !name;
             c = GetWindow(c, GW_HWNDNEXT)) {
            HWND edit = className(c) == L"Edit" ? c : FindWindowExW(c, nullptr, L"Edit", nullptr);
            if (edit && IsWindowVisible(edit) && windowText(edit) == L"spirala-800-20.png")
                name = edit;
        }
        return name != nullptr;
    }));
    SendMessageW(name, WM_SETTEXT, 0, LPARAM(path.c_str()));
    program.activate(dialog);
    program.key(VK_RETURN);
    // The dialog asks whether to replace the file; Yes.
    HWND question = nullptr;
    REQUIRE(waitUntil([&] {
        const HWND found = GetForegroundWindow();
        if (found && found != dialog && className(found) == L"#32770")
            question = found;
        return question != nullptr;
    }));
    program.key('Y', {VK_MENU});
    const ShownBox warning = waitForBox(program);
    const std::wstring expected = widen(fillIn(SaveFailure, {narrow(path), ""}));
    CHECK(warning.text.starts_with(expected));
    CHECK(warning.text.size() > expected.size());
    REQUIRE(warning.sign);
    CHECK(waitUntil([&] { return showsSign(warning.sign, IDI_WARNING); }));
    answer(program, warning, VK_RETURN);
    CloseHandle(held);
    CHECK(readFile(path) == old);
    CHECK(filesIn(folder) == std::vector<std::wstring>{L"obrazek.png"});
}

TEST_CASE("a file is written whole or not at all")
{
    const std::wstring folder = freshFolder(L"whole");
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    SUBCASE("a new file, and over an old one")
    {
        CHECK(writeWholeFile(folder + L"\\a.png", bytes) == 0);
        const std::vector<std::uint8_t> newer{4, 5};
        CHECK(writeWholeFile(folder + L"\\a.png", newer) == 0);
        CHECK(readFile(folder + L"\\a.png") == newer);
    }
    SUBCASE("a name that is a folder: the folder stays, and nothing is left beside it")
    {
        CreateDirectoryW((folder + L"\\b.png").c_str(), nullptr);
        CHECK(writeWholeFile(folder + L"\\b.png", bytes) != 0);
        const DWORD attributes = GetFileAttributesW((folder + L"\\b.png").c_str());
        CHECK((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
        CHECK(filesIn(folder).empty());
    }
    SUBCASE("a folder that is gone")
    {
        CHECK(writeWholeFile(folder + L"\\gone\\c.png", bytes) != 0);
        CHECK(filesIn(folder).empty());
    }
}
