#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// The common Save dialog, modal to `owner`, with the program's title and file type (UTF-8),
// offering `fileName` in `folder` (the user's Pictures folder where it is empty). Returns the path
// chosen, or nothing where the user cancelled.
std::optional<std::wstring> askWhereToSave(HWND owner, std::string_view title,
    std::string_view fileType, std::string_view suffix, const std::string &fileName,
    const std::wstring &folder);
