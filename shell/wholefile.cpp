#include "wholefile.h"

#include "filefailure.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileFailure failureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FileFailure::NoSpace;
    case EFBIG:
        return FileFailure::TooLarge;
    case EROFS:
        return FileFailure::ReadOnlyDisk;
    case EACCES:
    case EPERM:
        return FileFailure::NoPermission;
    case ENOENT:
    case ENOTDIR:
        return FileFailure::NoFolder;
    case EISDIR:
        return FileFailure::NameIsFolder;
    default:
        return FileFailure::Other;
    }
}

std::string reasonOf(int error)
{
    return fileFailureReason(failureOf(error), std::strerror(error));
}

// The file that `path` names, through symbolic links, which need not exist yet; none where the
// links lead on further than the kernel follows them.
std::optional<QByteArray> fileBehind(QByteArray path)
{
    for (int links = 0; links <= 40; ++links) {
        char target[PATH_MAX];
        const ssize_t length = readlink(path.constData(), target, sizeof target);
        if (length < 0 || std::size_t(length) == sizeof target)
            return path;
        const QByteArray link(target, length);
        path = link.startsWith('/') ? link : path.left(path.lastIndexOf('/') + 1) + link;
    }
    return std::nullopt;
}

// The new file while it is written, under a name of its own in the target's folder; removed
// unless it took the target's place.
struct NewFile
{
    QByteArray name;
    int descriptor = -1;
    bool placed = false;

    ~NewFile()
    {
        if (descriptor >= 0)
            close(descriptor);
        if (!placed && !name.isEmpty())
            unlink(name.constData());
    }

    // Creates it in `folder` ("" for the current one, otherwise with its "/"), readable and
    // writable as `permissions` and the umask let it be; false with errno set where it cannot.
    bool create(const QByteArray &folder, mode_t permissions)
    {
        static constexpr char letters[]
            = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = folder + ".spirala-";
            for (int i = 0; i < 8; ++i)
                candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            descriptor
                = open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
            if (descriptor >= 0) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // Writes all the bytes, however many each call takes: the call after a short write says why
    // the rest does not fit.
    bool write(std::span<const char> bytes)
    {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    errno = EIO;
                return false;
            }
            written += std::size_t(n);
        }
        return true;
    }

    // Everything on the disk, then closed: either can report what a write left to the disk.
    bool finish()
    {
        // A file that cannot be synced (EINVAL) holds what was written all the same.
        if (fsync(descriptor) != 0 && errno != EINVAL)
            return false;
        const int closed = close(descriptor);
        descriptor = -1;
        return closed == 0;
    }
};

} // namespace

std::optional<std::string> writeWholeFile(const QString &path, std::span<const char> bytes)
{
    const std::optional<QByteArray> target = fileBehind(QFile::encodeName(path));
    if (!target)
        return reasonOf(ELOOP);
    struct stat existing
    { };
    const bool replaces = stat(target->constData(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode))
        return reasonOf(EISDIR);
    // A file the user may not write is not replaced, though its folder would let it be.
    if (replaces && faccessat(AT_FDCWD, target->constData(), W_OK, AT_EACCESS) != 0)
        return reasonOf(errno);

    const QByteArray folder = target->left(target->lastIndexOf('/') + 1);
    NewFile file;
    // A file in another's place takes its permissions, once no one else can open it meanwhile.
    if (!file.create(folder, replaces ? 0600 : 0666))
        return reasonOf(errno);
    if (replaces)
        fchmod(file.descriptor, existing.st_mode & 07777);
    if (!file.write(bytes) || !file.finish())
        return reasonOf(errno);
    if (rename(file.name.constData(), target->constData()) != 0)
        return reasonOf(errno);
    file.placed = true;

    // The new name on the disk too; the file is saved whatever this says.
    const int folderDescriptor
        = open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        fsync(folderDescriptor);
        close(folderDescriptor);
    }
    return std::nullopt;
}
