#include "wholefile.h"

#include "handles.h"

#include <algorithm>
#include <cwchar>

namespace {

// A new file of a name of its own in `folder` (empty, or ending in its separator), open for
// writing; its name in `name`. The system's error where it cannot be made.
KernelHandle createBeside(const std::wstring &folder, std::wstring &name, DWORD &error)
{
    static DWORD next = GetTickCount();
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t unique[48];
        std::swprintf(
            unique, std::size(unique), L"~spirala-%lx-%lx.tmp", GetCurrentProcessId(), next++);
        name = folder + unique;
        KernelHandle file(CreateFileW(
            name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() != INVALID_HANDLE_VALUE)
            return file;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    name.clear();
    return KernelHandle(INVALID_HANDLE_VALUE);
}

} // namespace

DWORD writeWholeFile(const std::wstring &path, std::span<const std::uint8_t> bytes)
{
    // A file marked read-only is not replaced: Windows refuses to, and so does the program where
    // the system would let it (wine).
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ERROR_ACCESS_DENIED;
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
    DWORD error = 0;
    std::wstring temporary;
    {
        const KernelHandle file = createBeside(folder, temporary, error);
        if (file.get() == INVALID_HANDLE_VALUE)
            return error;
        std::size_t written = 0;
        while (!error && written < bytes.size()) {
            const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - written, 1 << 30));
            DWORD done = 0;
            if (!WriteFile(file.get(), bytes.data() + written, chunk, &done, nullptr))
                error = GetLastError();
            written += done;
        }
        if (!error && !FlushFileBuffers(file.get()))
            error = GetLastError();
    }
    if (!error
        && !MoveFileExW(
            temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error)
        DeleteFileW(temporary.c_str());
    return error;
}
