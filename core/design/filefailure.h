#pragma once

#include <string>
#include <string_view>

// Why a file could not be written, as the user is told: each front end maps its system's error
// to one of these.
enum class FileFailure {
    NoSpace, // the disk, or the user's share of it, is full
    TooLarge, // the file would be larger than the system lets a file be
    ReadOnlyDisk, // the file system is mounted read-only
    NoPermission, // the user may not write the file, or create it in its folder
    NoFolder, // the folder is not there, or is no folder
    NameIsFolder, // a folder has the file's name
    Other, // any other error, which only the system's own text names
};

// The reason a warning gives for the failure: the program's words, or for any other failure the
// system's own `systemText`, named as the system's.
std::string fileFailureReason(FileFailure failure, std::string_view systemText);
