#include "desktopdevices.h"

#include "plotimage.h"
#include "plotpicture.h"
#include "presentationswitch.h"
#include "session.h"
#include "texts.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

namespace {

// The user's pictures folder where there is one, else the home folder.
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

DesktopDevices::DesktopDevices(
    QWidget &window, const PlotImage &image, PresentationSwitch &presentation)
    : m_window(window)
    , m_image(image)
    , m_presentation(presentation)
{ }

// A desktop program has no address to link to and no share sheet.
bool DesktopDevices::offers(Command command) const
{
    switch (command) {
    case Command::CopyLink:
    case Command::SharePicture:
        return false;
    default:
        return true;
    }
}

void DesktopDevices::copyPicture()
{
    QGuiApplication::clipboard()->setImage(plotPicture(m_image.canvas()));
}

// The ticks go on while the dialog is open: the picture saved is the one when the name is given.
void DesktopDevices::savePicture(const std::string &fileName)
{
    const QString path = askWhereToSave(SaveDialogTitle, PictureFileType, PictureSuffix, fileName);
    if (!path.isEmpty())
        saved(Command::SavePicture, ::savePicture(plotPicture(m_image.canvas()), path), path);
}

void DesktopDevices::saveAnimation(
    const std::string &fileName, const std::vector<std::uint8_t> &gif)
{
    const QString path
        = askWhereToSave(SaveAnimationDialogTitle, AnimationFileType, AnimationSuffix, fileName);
    if (path.isEmpty())
        return;
    const QByteArray bytes(reinterpret_cast<const char *>(gif.data()), qsizetype(gif.size()));
    saved(Command::SaveAnimation, saveFile(bytes, path), path);
}

// The dialog opens in the folder last saved to, at first in the pictures folder. It is Qt's own,
// with Qt's defaults: like every Qt program's, it keeps its history of folders in Qt's own file.
QString DesktopDevices::askWhereToSave(std::string_view title, std::string_view fileType,
    std::string_view suffix, const std::string &fileName)
{
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    };
    QFileDialog dialog(&m_window, text(title), m_folder.isEmpty() ? picturesFolder() : m_folder);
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
    Command command, const std::optional<QString> &failure, const QString &path)
{
    if (!failure) {
        m_folder = QFileInfo(path).absolutePath();
        return;
    }
    if (m_session)
        m_session->failed(
            command, failure->toStdString(), QDir::toNativeSeparators(path).toStdString());
}

// The window full screen and back, from the event loop once the command is over.
void DesktopDevices::togglePresentation()
{
    QMetaObject::invokeMethod(
        &m_presentation, [&presentation = m_presentation] { presentation.toggle(); },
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
