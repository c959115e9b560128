#pragma once

#include <QLabel>

class QTimer;

// A short note at the bottom of the window that a command has acted, which goes by itself after a
// while: a new speed, a copy.
class NoteLabel : public QLabel
{
public:
    explicit NoteLabel(QWidget *window);

    void showNote(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    QTimer *m_timer;
};
