// Saves the picture or the animation as a user does, in a process of its own, so that a test can
// hold the process to a limit or give it a disk of its own: draws 800 and 20, presses the
// command's key, types the path into the Save dialog, or cancels it for an empty path, and answers
// every box. It prints the folder the dialog opened in, each box's text, then every entry under the
// folder above the path's folder.
//
//   save_as_user picture|animation PATH [--disk] [--keep TEXT] [--fill] [--read-only]
//                [--size-limit BYTES]
//
// --disk mounts a tmpfs of 64 KiB on the folder above PATH's folder, which needs a mount namespace
// of the process's own where it may mount (unshare --map-root-user --mount); PATH's folder is made
// on it. --keep writes TEXT to PATH first, as the file the save is to replace. --fill then fills
// the disk, --read-only mounts it read-only again, and --size-limit limits every file the process
// writes to BYTES, with SIGXFSZ ignored, as a shell's ulimit -f does.
#include "savedialog.h"
#include "testwindow.h"

#include <QAction>
#include <QDirIterator>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/mount.h>
#include <sys/resource.h>

namespace {

// The file that fills the disk, which is not reported.
const QString fillName = QStringLiteral(".fill");

[[noreturn]] void quit(const QString &why)
{
    std::fprintf(stderr, "save_as_user: %s\n", qPrintable(why));
    std::exit(1);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size())
        quit(path + ": " + file.errorString());
}

// Writes zeros until the disk holds no more.
void fill(const QString &disk)
{
    QFile file(disk + '/' + fillName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        quit(file.fileName() + ": " + file.errorString());
    const QByteArray block(4096, '\0');
    while (file.write(block) == block.size()) { }
    const QByteArray byte(1, '\0');
    while (file.write(byte) == 1) { }
}

void mountDisk(const QString &disk, unsigned long flags)
{
    if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", flags, "size=64k") != 0)
        quit(disk + ": mount: " + qt_error_string(errno));
}

// Every entry under `root` but the fill, relative to it: a folder with a "/" after its name, a file
// as "kept" when it holds `kept`, and otherwise with its size.
void report(const QString &root, const QByteArray &kept)
{
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(root).relativeFilePath(entry.filePath());
        if (name == fillName)
            continue;
        if (entry.isDir()) {
            lines << "entry: " + name + '/';
            continue;
        }
        QFile file(entry.filePath());
        const bool holdsKept
            = !kept.isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll() == kept;
        lines << "entry: " + name + ": "
                + (holdsKept ? QStringLiteral("kept") : QString::number(entry.size()) + " bytes");
    }
    lines.sort();
    for (const QString &line : lines)
        std::printf("%s\n", qPrintable(line));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || (args[0] != "picture" && args[0] != "animation"))
        quit("usage: save_as_user picture|animation PATH [options]");
    const bool animation = args.takeFirst() == "animation";
    const QString path = args.takeFirst();
    const QString folder = QFileInfo(path).absolutePath();
    const QString root = QFileInfo(folder).absolutePath();
    QByteArray kept;
    std::optional<rlim_t> sizeLimit;
    bool disk = false, full = false, readOnly = false;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == "--disk")
            disk = true;
        else if (option == "--fill")
            full = true;
        else if (option == "--read-only")
            readOnly = true;
        else if (option == "--keep" && !args.isEmpty())
            kept = args.takeFirst().toUtf8();
        else if (option == "--size-limit" && !args.isEmpty())
            sizeLimit = args.takeFirst().toULongLong();
        else
            quit("unknown option " + option);
    }

    if (disk) {
        mountDisk(root, 0);
        if (!QDir().mkpath(folder))
            quit(folder + ": not made");
    }
    if (!kept.isEmpty())
        write(path, kept);
    if (full)
        fill(root);
    if (readOnly)
        mountDisk(root, MS_REMOUNT | MS_RDONLY);
    if (sizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *sizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            quit("setrlimit: " + qt_error_string(errno));
    }

    TestWindow w;
    if (!QTest::qWaitForWindowActive(&w.form))
        quit("the window was not activated");
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    SaveBoxes boxes;
    SaveDialogAnswerer answerer(path);
    w.form.action(animation ? Command::SaveAnimation : Command::SavePicture)->trigger();
    // The dialog opens once the command is over; the save and its warning follow its answer.
    if (!QTest::qWaitFor([&] { return answerer.closed(); }) || answerer.seen != 1)
        quit("the Save dialog was not seen");
    std::printf("dialog: %s\n", qPrintable(answerer.folder));
    for (const QString &text : boxes.told)
        std::printf("box: %s\n", qPrintable(text));
    if (!path.isEmpty())
        report(root, kept);
    return 0;
}
