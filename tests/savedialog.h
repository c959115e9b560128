#pragma once

#include "modalboxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the save dialog (Qt's own, on the offscreen platform) as it opens: records where it
// opened and the name it offered, lets `whileOpen` run with the dialog, then gives it `path` and
// accepts, or cancels it when `path` is empty.
class SaveDialogAnswerer : public QObject
{
public:
    explicit SaveDialogAnswerer(QString path, std::function<void(QFileDialog &)> whileOpen = {})
        : m_path(std::move(path))
        , m_whileOpen(std::move(whileOpen))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &SaveDialogAnswerer::answer);
        m_poll.start();
    }

    int seen = 0;
    // A dialog was answered and has closed: what the command does with the answer is done.
    bool closed() const { return seen > 0 && !m_answered; }
    QString title;
    QString folder;
    QString offered;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_answered)
            return;
        m_answered = dialog;
        ++seen;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        if (m_whileOpen)
            m_whileOpen(*dialog);
        if (m_path.isEmpty()) {
            dialog->reject();
        } else {
            // As a user would: the whole path typed over the offered name.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(m_path);
            static_cast<QDialog *>(dialog)->accept();
        }
    }

    QTimer m_poll;
    QString m_path;
    std::function<void(QFileDialog &)> m_whileOpen;
    QPointer<QFileDialog> m_answered;
};

// Answers every message box while it lives, as BoxAnswerer does, but the Save dialog's question
// whether to replace a file, which it answers with Yes; `told` holds the texts of the others, the
// program's own boxes.
struct SaveBoxes
{
    QStringList told;
    BoxAnswerer answerer{Qt::Key_Return, [this](QMessageBox &box) {
                             const bool replace = qobject_cast<QFileDialog *>(box.parentWidget());
                             answerer.setKey(replace ? Qt::Key_Y : Qt::Key_Return);
                             if (!replace)
                                 told << box.text();
                         }};
};
