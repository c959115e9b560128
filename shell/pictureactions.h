#pragma once

#include <QObject>
#include <QString>

class PlotImage;
class QAction;
class QWidget;
struct SpiralState;

// Copying and saving the plot's picture: a context menu on the plot and the same two commands as
// window shortcuts, Ctrl+Shift+C and Ctrl+S. Both start disabled: the plot shows nothing yet.
class PictureActions : public QObject
{
    Q_OBJECT

public:
    PictureActions(QWidget &window, PlotImage &image, const SpiralState &state);

    QAction *copyAction() const { return m_copy; }
    QAction *saveAction() const { return m_save; }

    // Enabled while the plot shows a picture: it is visible and has been drawn into.
    void setAvailable(bool available);

private:
    void copy();
    void save();

    QWidget &m_window;
    PlotImage &m_image;
    const SpiralState &m_state;
    QAction *m_copy;
    QAction *m_save;
    // Where the last picture was saved; empty until one is.
    QString m_folder;
};
