#pragma once

#include "filefailure.h"

#include <windows.h>

#include <string>

// The program's reason for the system's error `error` in writing the file at `path`, as the user
// is told it (UTF-8): the core's words for a full disk, a read-only one, a file too large, a
// refusal, a missing folder or a folder at the name, and the system's own sentence for any other.
FileFailure fileFailureOf(DWORD error, const std::wstring &path);
std::string saveFailureReason(DWORD error, const std::wstring &path);

// The reason for a failure that involves no file (the clipboard's): the system's own sentence.
std::string systemFailureReason(DWORD error);
