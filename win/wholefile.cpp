#include "wholefile.h"

#include "handles.h"

#include <algorithm>

DWORD writeWholeFile(const std::wstring &path, std::span<const std::uint8_t> bytes)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
    wchar_t temporary[MAX_PATH + 1];
    if (folder.size() > MAX_PATH - 14 || !GetTempFileNameW(folder.c_str(), L"spi", 0, temporary))
        return GetLastError();
    DWORD error = 0;
    {
        KernelHandle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE)
            return GetLastError();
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
            temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error)
        DeleteFileW(temporary);
    return error;
}
