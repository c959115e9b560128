#include "filefailure.h"

#include "wide.h"

// The system's own sentence, in the user's language, without its closing line break.
std::string fileFailure(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring sentence(text ? text : L"", length);
    LocalFree(text);
    while (!sentence.empty() && (sentence.back() == L'\n' || sentence.back() == L'\r'))
        sentence.pop_back();
    if (sentence.empty())
        sentence = L"error " + std::to_wstring(error);
    return narrow(sentence);
}
