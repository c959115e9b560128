#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

// Writes `bytes` to the file at `path` whole or not at all: into a new file in the same folder
// first, which then takes the place of any file of that name. Returns 0, or the system's error
// code of what failed; the folder then holds what it held before.
DWORD writeWholeFile(const std::wstring &path, std::span<const std::uint8_t> bytes);
