#include "filefailure.h"

#include "texts.h"

std::string fileFailureReason(FileFailure failure, std::string_view systemText)
{
    switch (failure) {
    case FileFailure::NoSpace:
        return std::string(NoSpaceReason);
    case FileFailure::TooLarge:
        return std::string(TooLargeReason);
    case FileFailure::ReadOnlyDisk:
        return std::string(ReadOnlyDiskReason);
    case FileFailure::NoPermission:
        return std::string(NoPermissionReason);
    case FileFailure::NoFolder:
        return std::string(NoFolderReason);
    case FileFailure::NameIsFolder:
        return std::string(NameIsFolderReason);
    case FileFailure::Other:
        break;
    }
    return fillIn(SystemReason, {systemText});
}
