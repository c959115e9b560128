#include "desktopdevices.h"

#include "plotimage.h"
#include "plotpicture.h"
#include "session.h"
#include "texts.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

// The user's pictures folder where there is one, else the home folder.
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

DesktopDevices::DesktopDevices(QWidget &window, const PlotImage &image)
    : m_window(window)
    , m_image(image)
{ }

// A desktop program has no address to link to, no share sheet and its own full screen.
bool DesktopDevices::offers(Command command) const
{
    switch (command) {
    case Command::CopyLink:
    case Command::SharePicture:
    case Command::Present:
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
// The dialog opens in the folder last saved to, at first in the pictures folder. It is Qt's own,
// with Qt's defaults: like every Qt program's, it keeps its history of folders in Qt's own file.
void DesktopDevices::savePicture(const std::string &fileName)
{
    QFileDialog dialog(&m_window, QString::fromUtf8(SaveDialogTitle),
        m_folder.isEmpty() ? picturesFolder() : m_folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(PictureFileType));
    dialog.setDefaultSuffix(QString::fromUtf8(PictureSuffix));
    dialog.selectFile(QString::fromStdString(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const auto failure = ::savePicture(plotPicture(m_image.canvas()), path)) {
        if (m_session)
            m_session->failed(Command::SavePicture, failure->toStdString(),
                QDir::toNativeSeparators(path).toStdString());
        return;
    }
    m_folder = QFileInfo(path).absolutePath();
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
