#pragma once

#include <windows.h>

#include <string>

// Why a file could not be written, from the system's error code, as the user is told it (UTF-8).
// Every failure of the Save commands is put into words here, and only here.
std::string fileFailure(DWORD error);
