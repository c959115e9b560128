#include "desktopdevices.h"

#include "plotimage.h"
#include "plotpicture.h"
#include "texts.h"
#include "valuetabledialog.h"
#include "wholefile.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace {

// The home folder the user database gives, where HOME names none that is there.
QString userHome()
{
    const passwd *user = getpwuid(geteuid());
    return user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
}

// The first folder that is there of `folder` (the last saved to), the user's pictures folder and
// home folder; else the current folder.
QString openingFolder(const QString &folder)
{
    for (const QString &candidate :
        {folder, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
            QDir::homePath(), userHome()}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return candidate;
    }
    return QDir::currentPath();
}

} // namespace

DesktopDevices::DesktopDevices(QWidget &window, const PlotImage &image)
    : m_window(window)
    , m_image(image)
{ }

// A desktop program has no address to link to and no share sheet.
bool DesktopDevices::has(Needs needs) const
{
    return needs == Needs::Nothing || needs == Needs::FullScreen || needs == Needs::TableWindow;
}

// Qt tells nothing of a clipboard that the system does not take.
void DesktopDevices::copyPicture()
{
    QGuiApplication::clipboard()->setImage(plotPicture(m_image.canvas()));
    QMetaObject::invokeMethod(
        &m_window,
        [this] {
            if (m_done)
                m_done(Command::CopyPicture);
        },
        Qt::QueuedConnection);
}

void DesktopDevices::copyTable(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    QMetaObject::invokeMethod(
        &m_window,
        [this] {
            if (m_done)
                m_done(Command::CopyTable);
        },
        Qt::QueuedConnection);
}

// The table is shown anew at once where it is open; it opens from the event loop, once the command
// is over, as the Save dialog does.
void DesktopDevices::showTable(const ValueTable &table)
{
    if (!m_table) {
        m_table = new ValueTableDialog(&m_window);
        QObject::connect(m_table, &ValueTableDialog::stepChosen, &m_window, [this](int step) {
            if (m_tableStep)
                m_tableStep(step);
        });
        QObject::connect(m_table, &ValueTableDialog::copyAsked, &m_window, [this] {
            if (m_copyTable)
                m_copyTable();
        });
    }
    m_table->setTable(table);
    if (!m_table->isVisible())
        QMetaObject::invokeMethod(m_table, &QDialog::open, Qt::QueuedConnection);
}

// The dialog opens from the event loop, once the command is over, so that the session's call has
// returned before the dialog's own loop runs: the ticks go on while it is open, and the picture
// saved is the one when the name is given.
void DesktopDevices::savePicture(const std::string &fileName)
{
    QMetaObject::invokeMethod(
        &m_window,
        [this, fileName] {
            const QString path
                = askWhereToSave(SaveDialogTitle, PictureFileType, PictureSuffix, fileName);
            if (path.isEmpty())
                return;
            const QByteArray png = pictureAsPng(plotPicture(m_image.canvas()));
            saved(Command::SavePicture,
                png.isEmpty() ? std::string(EmptyPicture) : writeWholeFile(path, png), path);
        },
        Qt::QueuedConnection);
}

void DesktopDevices::saveAnimation(
    const std::string &fileName, const std::vector<std::uint8_t> &gif)
{
    QMetaObject::invokeMethod(
        &m_window,
        [this, fileName, gif] {
            const QString path = askWhereToSave(
                SaveAnimationDialogTitle, AnimationFileType, AnimationSuffix, fileName);
            if (!path.isEmpty())
                saved(Command::SaveAnimation,
                    writeWholeFile(path, {reinterpret_cast<const char *>(gif.data()), gif.size()}),
                    path);
        },
        Qt::QueuedConnection);
}

// The dialog opens in the folder last saved to, at first in the pictures folder, or where that is
// gone in the next that is there (openingFolder). It is Qt's own, with Qt's defaults: like every
// Qt program's, it keeps its history of folders in Qt's own file.
QString DesktopDevices::askWhereToSave(std::string_view title, std::string_view fileType,
    std::string_view suffix, const std::string &fileName)
{
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    };
    QFileDialog dialog(&m_window, text(title), openingFolder(m_folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(text(fileType));
    dialog.setDefaultSuffix(text(suffix));
    dialog.selectFile(QString::fromStdString(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void DesktopDevices::saved(
    Command command, const std::optional<std::string> &failure, const QString &path)
{
    if (!failure) {
        m_folder = QFileInfo(path).absolutePath();
        return;
    }
    if (m_failed)
        m_failed(command, *failure, QDir::toNativeSeparators(path).toStdString());
}

// The window full screen, which the window shows as the presentation view, and back: maximised
// again if it was, and otherwise where the window system puts a window back from full screen, at
// its place and size. From the event loop, once the command is over.
void DesktopDevices::togglePresentation()
{
    QMetaObject::invokeMethod(
        &m_window,
        [&window = m_window] {
            if (!window.isFullScreen()) {
                window.setWindowState(window.windowState() | Qt::WindowFullScreen);
                return;
            }
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
        },
        Qt::QueuedConnection);
}

void DesktopDevices::focus(std::string_view control)
{
    if (auto *widget = m_window.findChild<QWidget *>(
            QString::fromUtf8(control.data(), qsizetype(control.size()))))
        widget->setFocus();
}

void DesktopDevices::quit()
{
    m_window.close();
}
