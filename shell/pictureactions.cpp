#include "pictureactions.h"

#include "messageboxes.h"
#include "plotdescription.h"
#include "plotimage.h"
#include "plotpicture.h"
#include "texts.h"

#include <QAction>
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

PictureActions::PictureActions(QWidget &window, PlotImage &image, const SpiralState &state)
    : QObject(&window)
    , m_window(window)
    , m_image(image)
    , m_state(state)
    , m_copy(new QAction(QString::fromUtf8(CopyPictureText), this))
    , m_save(new QAction(QString::fromUtf8(SavePictureText), this))
{
    m_copy->setShortcut(
        QKeySequence(QString::fromUtf8(CopyPictureKeys), QKeySequence::PortableText));
    m_save->setShortcut(
        QKeySequence(QString::fromUtf8(SavePictureKeys), QKeySequence::PortableText));
    for (QAction *action : {m_copy, m_save}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        image.addAction(action);
    }
    image.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_copy, &QAction::triggered, this, &PictureActions::copy);
    connect(m_save, &QAction::triggered, this, &PictureActions::save);
    setAvailable(false);
}

void PictureActions::setAvailable(bool available)
{
    m_copy->setEnabled(available);
    m_save->setEnabled(available);
}

void PictureActions::copy()
{
    QGuiApplication::clipboard()->setImage(plotPicture(m_image.canvas()));
}

// The ticks go on while the dialog is open: the picture saved is the one when the name is given.
// The dialog opens in the folder last saved to, at first in the pictures folder. It is Qt's own,
// with Qt's defaults: like every Qt program's, it keeps its history of folders in Qt's own file.
void PictureActions::save()
{
    QFileDialog dialog(&m_window, QString::fromUtf8(SaveDialogTitle),
        m_folder.isEmpty() ? picturesFolder() : m_folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(PictureFileType));
    dialog.setDefaultSuffix(QString::fromUtf8(PictureSuffix));
    dialog.selectFile(QString::fromStdString(pictureFileName(m_state)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const auto failure = savePicture(plotPicture(m_image.canvas()), path)) {
        showWarning(&m_window,
            QString::fromStdString(fillIn(SaveFailure,
                {QDir::toNativeSeparators(path).toStdString(), failure->toStdString()})));
        return;
    }
    m_folder = QFileInfo(path).absolutePath();
}
