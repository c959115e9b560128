// Saving the picture and the animation where the system refuses the file: the warning names the
// reason in Czech, and the folder is left as it was, a file already there byte for byte. Also where
// a save goes: over a file, through a link, and the folder the dialog opens in.
#include "apptitle.h"
#include "modalboxes.h"
#include "runcommand.h"
#include "savedialog.h"
#include "testwindow.h"

#include <QAction>
#include <QDirIterator>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The reasons as the user reads them.
const QString noSpace = QStringLiteral("na disku není dost místa");
const QString tooLarge = QStringLiteral("soubor by byl větší, než systém dovoluje");
const QString readOnlyDisk = QStringLiteral("disk je jen pro čtení");
const QString noPermission = QStringLiteral("nemáte oprávnění k zápisu");
const QString noFolder = QStringLiteral("cílová složka neexistuje");
const QString nameIsFolder = QStringLiteral("pod tímto jménem už je složka");

// What the file to replace holds.
const QString kept = QStringLiteral("the picture saved before");

QString warning(const QString &command, const QString &path, const QString &reason)
{
    return QString(command == "picture" ? "Obrázek" : "Animaci")
        + " se nepodařilo uložit do souboru „" + path + "“: " + reason;
}

QString fileName(const QString &command)
{
    return command == "picture" ? QStringLiteral("spirála.png") : QStringLiteral("spirála.gif");
}

// Every entry under a folder, relative to it, a folder with a "/" after its name, in order.
QStringList entriesUnder(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        entries << QDir(folder).relativeFilePath(entry.filePath()) + (entry.isDir() ? "/" : "");
    }
    entries.sort();
    return entries;
}

// How the process that saves is set apart: not at all, with a disk of its own in a user and mount
// namespace where it is root, or as nobody, in a user namespace where the test's user is unknown,
// so that the test's files are another user's to it, and permissions bind it even where the test
// runs as root.
enum Process { AsItIs, OwnDisk, Nobody };

// The command that runs save_as_user so, or none where the system has no such namespaces.
std::optional<QStringList> saverCommand(Process process)
{
    QStringList command;
    if (process == OwnDisk)
        command = {"unshare", "--map-root-user", "--mount"};
    else if (process == Nobody)
        command = {"unshare", "--user"};
    if (!command.isEmpty() && run(command + QStringList{"true"}).code != 0)
        return std::nullopt;
    // The emulator of a cross build, if any, then the saver.
    command << QStringList{SAVE_AS_USER};
    command.removeAll(QString());
    return command;
}

struct Saved
{
    QString dialogFolder;
    QStringList boxes;
    QStringList entries;
};

// save_as_user's run and what it printed; none where it did not run to its end.
std::optional<Saved> runSaver(const QStringList &command, const QStringList &arguments,
    const QString &folder = {},
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    const Ran ran = run(command + arguments, folder, environment);
    if (ran.code != 0) {
        qWarning("save_as_user ended with %d", ran.code);
        return std::nullopt;
    }
    Saved saved;
    for (const QString &line : QString::fromUtf8(ran.printed).split('\n')) {
        if (line.startsWith("dialog: "))
            saved.dialogFolder = line.mid(8);
        else if (line.startsWith("box: "))
            saved.boxes << line.mid(5);
        else if (line.startsWith("entry: "))
            saved.entries << line.mid(7);
    }
    return saved;
}

} // namespace

class tst_Saving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedSaveLeavesTheFolderAsItWas_data();
    void refusedSaveLeavesTheFolderAsItWas();
    void folderChangedAfterTheDialog_data();
    void folderChangedAfterTheDialog();
    void savedFileTakesItsPlace_data();
    void savedFileTakesItsPlace();
    void dialogOpensInAFolderThatIsThere_data();
    void dialogOpensInAFolderThatIsThere();
    void dialogOpensInTheCurrentFolderWithoutAHome();

private:
    QTemporaryDir m_home;
};

// A home of the test's own whose pictures folder is ~/Obrázky.
void tst_Saving::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Obrázky")));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral(".config")));
    QFile dirs(m_home.filePath(QStringLiteral(".config/user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n");
}

void tst_Saving::refusedSaveLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("process");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason");

    // The PNG and the GIF are some kilobytes: the limit lets a part of each through, and the
    // system refuses only the rest.
    const QStringList limit{"--size-limit", "1000"};
    const QStringList keep{"--keep", kept};
    for (const QString command : {"picture", "animation"}) {
        const QByteArray c = command.toLatin1();
        QTest::addRow("%s: a limit on the file's size", c.data())
            << command << int(AsItIs) << limit << tooLarge;
        QTest::addRow("%s: a limit on the file's size, over a file", c.data())
            << command << int(AsItIs) << keep + limit << tooLarge;
        QTest::addRow("%s: a full disk", c.data())
            << command << int(OwnDisk) << QStringList{"--disk", "--fill"} << noSpace;
        QTest::addRow("%s: a full disk, over a file", c.data())
            << command << int(OwnDisk) << QStringList{"--disk"} + keep + QStringList{"--fill"}
            << noSpace;
        QTest::addRow("%s: a read-only disk", c.data())
            << command << int(OwnDisk) << QStringList{"--disk", "--read-only"} << readOnlyDisk;
        QTest::addRow("%s: a read-only disk, over a file", c.data())
            << command << int(OwnDisk) << QStringList{"--disk"} + keep + QStringList{"--read-only"}
            << readOnlyDisk;
        QTest::addRow("%s: a folder the user may not write to", c.data())
            << command << int(Nobody) << QStringList() << noPermission;
    }
}

// In a process of its own, which the system holds to a limit, gives a disk of its own or runs as
// a user who is not root.
void tst_Saving::refusedSaveLeavesTheFolderAsItWas()
{
    QFETCH(QString, command);
    QFETCH(int, process);
    QFETCH(QStringList, options);
    QFETCH(QString, reason);

    const std::optional<QStringList> saver = saverCommand(Process(process));
    if (!saver)
        QSKIP("the system lets no process have a user namespace of its own");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("obrazky"));
    const QString path = folder + '/' + fileName(command);
    if (process != OwnDisk)
        QVERIFY(QDir().mkpath(folder));
    if (process == Nobody) {
        // Where the saver runs in a user namespace, the test's folders are another user's to it.
        QVERIFY(QFile::setPermissions(scratch.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }

    const std::optional<Saved> saved = runSaver(*saver, QStringList{command, path} + options);
    QVERIFY(saved);
    QCOMPARE(saved->boxes, QStringList{warning(command, path, reason)});
    QStringList entries{"obrazky/"};
    if (options.contains("--keep"))
        entries << "obrazky/" + fileName(command) + ": kept";
    QCOMPARE(saved->entries, entries);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_Saving::folderChangedAfterTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("entries");

    for (const QString command : {"picture", "animation"}) {
        const QByteArray c = command.toLatin1();
        QTest::addRow("%s: the folder removed", c.data())
            << command << "remove the folder" << noFolder << QStringList();
        QTest::addRow("%s: a folder made at its name", c.data())
            << command << "make a folder at the name" << nameIsFolder
            << QStringList{"obrazky/", "obrazky/" + fileName(command) + "/"};
        QTest::addRow("%s: a link to itself made at its name: the system's reason", c.data())
            << command << "make a link to itself at the name"
            << "systém hlásí chybu „" + QString::fromLocal8Bit(std::strerror(ELOOP)) + "“"
            << QStringList{"obrazky/", "obrazky/" + fileName(command)};
        QTest::addRow("%s: the folder made read-only", c.data())
            << command << "make the folder read-only" << noPermission << QStringList{"obrazky/"};
    }
}

// The dialog has closed, and before the file is written the folder is not what it was: the
// warning as designed, and nothing written.
void tst_Saving::folderChangedAfterTheDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, change);
    QFETCH(QString, reason);
    QFETCH(QStringList, entries);

    if (change == "make the folder read-only" && geteuid() == 0)
        QSKIP("root writes into a read-only folder all the same; refusedSaveLeavesTheFolderAsItWas "
              "runs this case as nobody, in a user namespace of the saver's own");
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("obrazky"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + '/' + fileName(command);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    BoxAnswerer boxes;
    SaveDialogAnswerer answerer(path, [&](QFileDialog &dialog) {
        connect(&dialog, &QDialog::finished, [&] {
            if (change == "remove the folder")
                QVERIFY(QDir(folder).removeRecursively());
            else if (change == "make a folder at the name")
                QVERIFY(QDir().mkpath(path));
            else if (change == "make a link to itself at the name")
                QVERIFY(QFile::link(fileName(command), path));
            else
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        });
    });
    w.form.action(command == "picture" ? Command::SavePicture : Command::SaveAnimation)->trigger();
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(boxes.seen.size(), 1);
    const SeenBox &box = boxes.seen.first();
    QCOMPARE(box.title, applicationTitle());
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, warning(command, path, reason));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(entriesUnder(scratch.path()), entries);
    QVERIFY(w.form.isVisible());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_Saving::savedFileTakesItsPlace_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QFile::Permissions>("permissions");

    const QFile::Permissions userAndGroupRead = QFile::ReadOwner | QFile::WriteOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    QTest::newRow("a new file, as the umask leaves it") << "nothing" << userAndGroupRead;
    QTest::newRow("over a file, with that file's permissions")
        << "a file"
        << (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
               | QFile::ReadOther);
    QTest::newRow("through a link, into the link's target") << "a link" << userAndGroupRead;
}

// The picture is written whole where the name leads; a link stays a link.
void tst_Saving::savedFileTakesItsPlace()
{
    QFETCH(QString, before);
    QFETCH(QFile::Permissions, permissions);

    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("spirála.png"));
    const QString target = scratch.filePath(QStringLiteral("cíl.png"));
    QStringList entries{"spirála.png"};
    if (before == "a file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept.toUtf8());
        file.close();
        QVERIFY(file.setPermissions(permissions));
    } else if (before == "a link") {
        QVERIFY(QFile::link(QStringLiteral("cíl.png"), path));
        entries.prepend("cíl.png");
    }
    const mode_t umaskBefore = umask(027);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    SaveBoxes boxes;
    SaveDialogAnswerer answerer(path);
    w.form.action(Command::SavePicture)->trigger();
    // The dialog opens, and the file is written, once the command is over.
    QTRY_VERIFY(answerer.closed());
    umask(umaskBefore);
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(boxes.told, QStringList());

    const QString written = before == "a link" ? target : path;
    const QImage saved(written, "png");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
        w.bitmap().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QFile::permissions(written), permissions);
    QCOMPARE(QFileInfo(path).isSymLink(), before == "a link");
    QCOMPARE(entriesUnder(scratch.path()), entries);
}

void tst_Saving::dialogOpensInAFolderThatIsThere_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");

    QTest::newRow("the pictures folder") << "as it is"
                                         << "pictures";
    QTest::newRow("no pictures folder: the home folder") << "without pictures"
                                                         << "home";
    QTest::newRow("HOME missing: the user's home folder") << "missing"
                                                          << "user's home";
}

// Where the pictures folder is missing, the home folder, and where HOME names none, the user's
// home folder.
void tst_Saving::dialogOpensInAFolderThatIsThere()
{
    QFETCH(QString, home);
    QFETCH(QString, folder);

    QTemporaryDir scratch;
    const QString homeWithout = scratch.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(homeWithout));
    const QString userHome = QString::fromLocal8Bit(getpwuid(geteuid())->pw_dir);
    if (folder == "user's home" && !QFileInfo(userHome).isDir())
        QSKIP("the user's home folder is missing here");
    const QString homeNow = home == "as it is" ? m_home.path()
        : home == "without pictures"           ? homeWithout
                                               : scratch.filePath(QStringLiteral("gone"));
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", homeNow.toUtf8());

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    SaveDialogAnswerer answerer({});
    w.form.action(Command::SavePicture)->trigger();
    QTRY_VERIFY(answerer.closed());
    qputenv("HOME", homeBefore);
    QCOMPARE(answerer.seen, 1);
    const QString expected = folder == "pictures" ? m_home.path() + "/Obrázky"
        : folder == "home"                        ? homeWithout
                                                  : userHome;
    QCOMPARE(answerer.folder, expected);
}

// A user whose home folder is missing too, nobody in a user namespace of the saver's own, finds
// the dialog in the current folder.
void tst_Saving::dialogOpensInTheCurrentFolderWithoutAHome()
{
    const std::optional<QStringList> saver = saverCommand(Nobody);
    if (!saver)
        QSKIP("the system lets no process have a user namespace of its own");
    QTemporaryDir scratch;
    const QString current = scratch.filePath(QStringLiteral("current"));
    QVERIFY(QDir().mkpath(current));
    QVERIFY(QFile::setPermissions(scratch.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::ExeOther));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", scratch.filePath(QStringLiteral("gone")));
    environment.remove("XDG_CONFIG_HOME");
    const std::optional<Saved> saved = runSaver(*saver, {"picture", ""}, current, environment);
    QVERIFY(saved);
    QCOMPARE(saved->dialogFolder, current);
}

QTEST_MAIN(tst_Saving)
#include "tst_saving.moc"
