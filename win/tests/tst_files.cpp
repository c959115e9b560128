// The picture copied and saved, and its animation saved, as the user gives the commands: through
// the keys and the common Save dialog, read back from the clipboard and the files and held against
// the core's pictures; a file is written whole or not at all.
#include "driving.h"
#include "expected.h"
#include "gifcheck.h"
#include "program.h"
#include "savefailure.h"
#include "texts.h"
#include "wholefile.h"

#include <doctest/doctest.h>

#include <wincodec.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace {

// A picture's pixels decoded by the system's imaging component, 0x00RRGGBB.
Pixels decode(const std::vector<std::uint8_t> &bytes)
{
    // Stays as constructed unless every call in the chain below succeeds, so a picture that cannot
    // be decoded comes back without its pixels instead of raising an error here.
    Pixels pixels;
    // All five pointers start as null, so the clean-up loop can tell which objects the chain got
    // as far as creating.
    IWICImagingFactory *factory = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapDecoder *decoder = nullptr;
    IWICBitmapFrameDecode *frame = nullptr;
    IWICFormatConverter *converter = nullptr;
    UINT width = 0, height = 0;
    // Each call uses the object the one before it made, and && stops at the first failure. COM
    // must already be initialised on this thread, or the first call fails. The stream reads the
    // caller's bytes in place, so they have to outlive it; it is released before the return.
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
        // Four bytes a pixel and no padding between rows: a picture 561 pixels wide has rows of
        // 2244 bytes, which is what lets the data be indexed as y * width + x.
        converter->CopyPixels(nullptr, width * 4, UINT(pixels.data.size() * 4),
            reinterpret_cast<BYTE *>(pixels.data.data()));
        // The fourth byte of this format carries no colour and may hold anything, so it is cleared
        // before pixels are compared as whole numbers.
        for (std::uint32_t &p : pixels.data)
            p &= 0xFFFFFF;
    }
    // Released in the reverse order of their creation, after success and failure alike.
    for (IUnknown *u :
        std::initializer_list<IUnknown *>{converter, frame, decoder, stream, factory}) {
        if (u)
            u->Release();
    }
    return pixels;
}

std::vector<std::uint8_t> readFile(const std::wstring &path)
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // vector, the same as an empty file.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// True for a folder as well as a file; it says nothing of whether the contents are complete.
bool exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The files in a folder, by name.
std::vector<std::wstring> filesIn(const std::wstring &folder)
{
    // Folders are left out and the order is the system's own, unsorted. A folder that cannot be
    // searched gives the same empty list as one without files.
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // The search's opening call has already filled in the first entry, so the body runs before the
    // next one is asked for.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// A fresh folder for a test's files: what an earlier run left there goes, read-only files and
// empty folders too.
std::wstring freshFolder(const wchar_t *name)
{
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    // The temporary path already ends in a backslash, so the name follows it directly.
    const std::wstring folder = std::wstring(temporary) + L"spirala-" + name;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring entry = folder + L"\\" + found.cFileName;
            // A read-only file cannot be deleted, and a run that stopped before its undo step
            // leaves one behind.
            SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
            // Names starting with a dot are skipped among folders, which keeps "." and ".." out.
            // RemoveDirectoryW takes only empty folders, so one with contents would stay.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW(entry.c_str());
            else if (found.cFileName[0] != L'.')
                RemoveDirectoryW(entry.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Where the folder is left from an earlier run this call fails and changes nothing; the loop
    // has emptied it by then.
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// Gives the Save dialog, titled `title`, the path, after checking the name it offers; where the
// file is there, answers the dialog's question whether to replace it with Yes.
void saveAs(const Program &program, std::string_view title, const std::wstring &offered,
    const std::wstring &path, bool replaces = false)
{
    HWND dialog = nullptr;
    REQUIRE(
        waitUntil([&] { return (dialog = program.topLevel(L"#32770", widen(title))) != nullptr; }));
    HWND name = nullptr;
    // The callback below must be a plain function pointer and so can capture nothing: this pair
    // carries the sought text in and the found window out.
    std::pair<HWND *, const std::wstring *> search{&name, &offered};
    // The name's field is found by its text, so this wait is also the check of the offered name:
    // with another name in it no field matches and the test stops here. The search is repeated
    // because the field may be filled after the dialog appears.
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
    // A full path makes the file land in the test's folder, whichever folder the dialog has open.
    SendMessageW(name, WM_SETTEXT, 0, LPARAM(path.c_str()));
    program.activate(dialog);
    program.key(VK_RETURN);
    if (replaces) {
        // The question has the same window class as the Save dialog, so it is told apart as a
        // foreground window of that class which is not the dialog itself.
        HWND question = nullptr;
        REQUIRE(waitUntil([&] {
            const HWND found = GetForegroundWindow();
            if (found && found != dialog && className(found) == L"#32770")
                question = found;
            return question != nullptr;
        }));
        program.key('Y', {VK_MENU});
    }
    // The dialog closing does not mean the file is there yet; callers wait for the file or the
    // warning themselves.
    REQUIRE(waitUntil([&] { return !IsWindow(dialog); }));
}

// Both the grid and the tip's read-out show over the complete 800 and 20.
bool showsOverlay(const Program &program)
{
    // In the bare picture (558, 288) is white and (309, 9), the spiral's tip, is black. The grid's
    // ray of 0 degrees changes the first and the tip's dot the second, so both must differ.
    const Pixels shown = capture(program.control("Image1"));
    return shown.at(558, 288) != 0xFFFFFF && shown.at(309, 9) != 0x000000;
}

} // namespace

TEST_CASE("Alt+C copies the exact picture as a bitmap and as PNG, without what shows over it")
{
    Program program;
    drawComplete(program);
    const UINT png = RegisterClipboardFormatW(L"PNG");
    // 134 pieces of 6 degrees each make the 804 degrees of the complete spiral. The same picture
    // is expected in both rounds, with the overlay and without.
    const ExactPicture expected = expectedPicture("800", "20", 134);
    program.activate(program.window());
    for (const bool overlay : {false, true}) {
        CAPTURE(overlay);
        if (overlay) {
            program.key('M', {VK_MENU});
            program.key('O', {VK_MENU});
            REQUIRE(waitUntil([&] { return showsOverlay(program); }));
        }
        // Emptied before each copy, or the second round would find the first round's PNG at once
        // and compare that.
        REQUIRE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
        program.key('C', {VK_MENU});
        REQUIRE(waitUntil([&] { return IsClipboardFormatAvailable(png); }));
        REQUIRE(OpenClipboard(nullptr));
        const auto *dib
            = static_cast<const BITMAPINFOHEADER *>(GlobalLock(GetClipboardData(CF_DIB)));
        REQUIRE(dib);
        REQUIRE(dib->biBitCount == 32);
        Pixels copied;
        copied.width = dib->biWidth;
        copied.height = dib->biHeight;
        // At 32 bits a pixel the rows are taken to start right behind the header, with no colour
        // table between.
        const auto *rows = reinterpret_cast<const std::uint32_t *>(dib + 1);
        // A bitmap with a positive height stores its bottom row first, so the rows are read from
        // the last to the first to get them top down; the byte without colour is masked off.
        for (int y = copied.height - 1; y >= 0; --y) {
            for (int x = 0; x < copied.width; ++x)
                copied.data.push_back(rows[std::size_t(y) * copied.width + x] & 0xFFFFFF);
        }
        const HGLOBAL pngMemory = GetClipboardData(png);
        const auto *pngBytes = static_cast<const std::uint8_t *>(GlobalLock(pngMemory));
        // GlobalSize may be larger than what was asked for at allocation, so bytes may follow the
        // PNG's end; the decoder has no need of them.
        const std::vector<std::uint8_t> pngData(pngBytes, pngBytes + GlobalSize(pngMemory));
        GlobalUnlock(pngMemory);
        // The memory belongs to the clipboard: it is unlocked but not freed, and the pointers are
        // not used after the clipboard closes.
        GlobalUnlock(GetClipboardData(CF_DIB));
        CloseClipboard();
        CHECK(differences(copied, expected) == 0);
        CHECK(differences(decode(pngData), expected) == 0);
    }
}

TEST_CASE("Alt+U saves the exact picture as PNG through the Save dialog, under the offered name, "
          "without what shows over it")
{
    Program program;
    drawComplete(program);
    const std::wstring folder = freshFolder(L"png");
    const std::wstring path = folder + L"\\obrazek.png";
    program.activate(program.window());
    program.key('M', {VK_MENU});
    program.key('O', {VK_MENU});
    // Saving waits until the overlay really shows; otherwise a correct file would not prove that
    // the overlay is kept out of it.
    REQUIRE(waitUntil([&] { return showsOverlay(program); }));
    program.key('U', {VK_MENU});
    saveAs(program, SaveDialogTitle, L"spirala-800-20.png", path);
    // The file is read as soon as its name exists, which relies on it getting that name only when
    // complete.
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
    // One frame more than the spiral's 134 pieces.
    CHECK(gif->frames.size() == 135);
    CHECK(firstWrongFrame(*gif, {"800", "20"}) == std::nullopt);
}

TEST_CASE("a save that fails is reported with its reason in Czech, and the old file stays")
{
    struct Case
    {
        const char *name;
        // Makes the system refuse to replace the file; undone by the returned function.
        std::function<std::function<void()>(const std::wstring &path)> refuse;
        // The reason the warning gives, or nothing where the system's own refusal is not the
        // same on wine as on Windows.
        std::optional<std::string_view> reason;
    };
    const Case cases[] = {
        {"a file open in another program, which lets nobody replace it",
            [](const std::wstring &path) -> std::function<void()> {
                // Share mode 0 refuses every other opening of the file, for reading too, until
                // this handle is closed.
                const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                REQUIRE(held != INVALID_HANDLE_VALUE);
                return [held] { CloseHandle(held); };
            },
            std::nullopt},
        {"a read-only file",
            [](const std::wstring &path) -> std::function<void()> {
                REQUIRE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
                return [path] { SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL); };
            },
            NoPermissionReason},
    };
    for (const Case &c : cases) {
        CAPTURE(std::string(c.name));
        Program program;
        drawComplete(program);
        const std::wstring folder = freshFolder(L"failure");
        const std::wstring path = folder + L"\\obrazek.png";
        const std::vector<std::uint8_t> old{1, 2, 3};
        REQUIRE(writeWholeFile(path, old) == 0);
        // Only after the old file is written, as the refusal would stop that write too.
        const std::function<void()> undo = c.refuse(path);
        program.activate(program.window());
        program.key('U', {VK_MENU});
        saveAs(program, SaveDialogTitle, L"spirala-800-20.png", path, true);
        const ShownBox warning = waitForBox(program);
        CAPTURE(warning.text);
        // With an empty reason this is the warning up to where the reason goes. Where the system's
        // wording varies, the text must start with this and be longer, so some reason is given.
        const std::wstring start = widen(fillIn(SaveFailure, {narrow(path), ""}));
        if (c.reason) {
            CHECK(warning.text == widen(fillIn(SaveFailure, {narrow(path), *c.reason})));
        } else {
            CHECK(warning.text.starts_with(start));
            CHECK(warning.text.size() > start.size());
        }
        REQUIRE(warning.sign);
        CHECK(waitUntil([&] { return showsSign(warning.sign, IDI_WARNING); }));
        answer(program, warning, VK_RETURN);
        // Must come before the file is read back: the handle held in the first case would keep
        // this test out as well, and the file would seem empty.
        undo();
        CHECK(readFile(path) == old);
        // Also catches a temporary file left beside the old one.
        CHECK(filesIn(folder) == std::vector<std::wstring>{L"obrazek.png"});
    }
}

TEST_CASE("what the system refuses is named by the program's reasons")
{
    const std::wstring folder = freshFolder(L"reasons");
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    struct Case
    {
        const char *name;
        std::wstring path;
        std::string_view reason;
    };
    // Written first and locked afterwards. It serves two cases: as the file to replace, and as a
    // file standing where a folder should be.
    REQUIRE(writeWholeFile(folder + L"\\locked.png", bytes) == 0);
    REQUIRE(SetFileAttributesW((folder + L"\\locked.png").c_str(), FILE_ATTRIBUTE_READONLY));
    REQUIRE(CreateDirectoryW((folder + L"\\taken.png").c_str(), nullptr));
    const Case cases[] = {
        {"a read-only file", folder + L"\\locked.png", NoPermissionReason},
        {"a folder that is not there", folder + L"\\gone\\c.png", NoFolderReason},
        {"a folder's name", folder + L"\\taken.png", NameIsFolderReason},
        {"a file's name as the folder", folder + L"\\locked.png\\c.png", NoFolderReason},
    };
    for (const Case &c : cases) {
        CAPTURE(std::string(c.name));
        const DWORD error = writeWholeFile(c.path, bytes);
        REQUIRE(error != 0);
        CHECK(saveFailureReason(error, c.path) == c.reason);
    }
    // Any other refusal in the system's own words.
    const std::wstring invalid = folder + L"\\a<b.png";
    // Windows allows no "<" in a file name, so the write is refused for a reason outside the table
    // above.
    const std::string reason = saveFailureReason(writeWholeFile(invalid, bytes), invalid);
    // Filled with nothing, the text still ends in its closing quotation mark. Cutting that mark's
    // bytes off below leaves the part before the system's words, and the reason must also be
    // longer than the unfilled text.
    const std::string system = fillIn(SystemReason, {""});
    CAPTURE(reason);
    CHECK(reason.starts_with(system.substr(0, system.size() - std::string_view("“").size())));
    CHECK(reason.size() > system.size());
    SetFileAttributesW((folder + L"\\locked.png").c_str(), FILE_ATTRIBUTE_NORMAL);
    CHECK(readFile(folder + L"\\locked.png") == bytes);
    // The folder taken.png is not counted, so the list shows that no refused write left a file.
    CHECK(filesIn(folder) == std::vector<std::wstring>{L"locked.png"});
}

TEST_CASE("a file is written whole or not at all")
{
    // doctest runs the whole case again for each subcase, so each one starts with an emptied
    // folder.
    const std::wstring folder = freshFolder(L"whole");
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    SUBCASE("a new file, and over an old one")
    {
        CHECK(writeWholeFile(folder + L"\\a.png", bytes) == 0);
        // Shorter than the old contents, so a leftover third byte would show.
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
        // The missing folder is not created on the way; the write just fails.
        CHECK(writeWholeFile(folder + L"\\gone\\c.png", bytes) != 0);
        CHECK(filesIn(folder).empty());
    }
}

// On a disk of its own, which the test's runner mounts (win/tests/on_small_disk.sh).
TEST_SUITE("disk")
{
    TEST_CASE("a full disk is named as such, and the file that was there stays")
    {
        REQUIRE(!diskFolder.empty());
        const std::wstring path = diskFolder + L"\\obrazek.png";
        const std::vector<std::uint8_t> old{1, 2, 3};
        REQUIRE(writeWholeFile(path, old) == 0);
        // 256 KiB has to be more than the disk has free, while the three bytes above must fit.
        const std::vector<std::uint8_t> large(256 * 1024, 7);
        const DWORD error = writeWholeFile(path, large);
        REQUIRE(error != 0);
        CHECK(saveFailureReason(error, path) == NoSpaceReason);
        CHECK(readFile(path) == old);
        // What was written before the space ran out must be gone too, not only kept away from the
        // old file.
        CHECK(filesIn(diskFolder) == std::vector<std::wstring>{L"obrazek.png"});
    }
}
