#include "pictureactions.h"

#include "formdesign.h"
#include "messageboxes.h"
#include "plotdescription.h"
#include "plotimage.h"
#include "plotpicture.h"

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
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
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
    QFileDialog dialog(&m_window, QStringLiteral("Uložit obrázek jako"),
        m_folder.isEmpty() ? picturesFolder() : m_folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Obrázek PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QString::fromStdString(pictureFileName(m_state)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const auto failure = savePicture(plotPicture(m_image.canvas()), path)) {
        showWarning(&m_window,
            QStringLiteral("Obrázek se nepodařilo uložit do souboru „%1“: %2")
                .arg(QDir::toNativeSeparators(path), *failure));
        return;
    }
    m_folder = QFileInfo(path).absolutePath();
}
