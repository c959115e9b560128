#include "savefailure.h"

#include "wide.h"

namespace {

// The system's own sentence, in the user's language, without its closing line break.
std::string systemText(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring sentence(text ? text : L"", length);
    LocalFree(text);
    while (!sentence.empty()
        && (sentence.back() == L'\n' || sentence.back() == L'\r' || sentence.back() == L' '))
        sentence.pop_back();
    if (sentence.empty())
        sentence = L"error " + std::to_wstring(error);
    return narrow(sentence);
}

} // namespace

// Windows refuses a file that a folder's name already holds as it refuses a file it may not
// write: the name's attributes tell the two apart.
FileFailure fileFailureOf(DWORD error, const std::wstring &path)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFailure::NoSpace;
    case ERROR_FILE_TOO_LARGE:
        return FileFailure::TooLarge;
    case ERROR_WRITE_PROTECT:
        return FileFailure::ReadOnlyDisk;
    case ERROR_ACCESS_DENIED: {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return FileFailure::NameIsFolder;
        return FileFailure::NoPermission;
    }
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
        return FileFailure::NoFolder;
    default:
        return FileFailure::Other;
    }
}

std::string saveFailureReason(DWORD error, const std::wstring &path)
{
    return fileFailureReason(fileFailureOf(error, path), systemText(error));
}

std::string systemFailureReason(DWORD error)
{
    return fileFailureReason(FileFailure::Other, systemText(error));
}
