#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>

// Writes the bytes into the file at `path`, whole or not at all: into a new file beside it, synced
// to the disk and then put in its place, so that a failure leaves no file, half-written or other,
// and a file already there as it was. Through a symbolic link, the link's target is written. A
// file that replaces another keeps its permissions; a new one has those the umask leaves. Returns
// the reason of a failure, in the user's words. Every file the desktop writes is written so.
std::optional<std::string> writeWholeFile(const QString &path, std::span<const char> bytes);
