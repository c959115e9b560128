#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The popup menu that is open, once it has the focus: a menu closed, or chosen in, before its own
// activation has arrived takes the window's activation with it, and the next key finds no window.
inline QMenu *focusedPopupMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && QGuiApplication::focusWindow() == menu->windowHandle() ? menu : nullptr;
}

// What a modal message box showed.
struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
};

inline SeenBox describe(const QMessageBox &box)
{
    SeenBox seen{box.windowTitle(), box.text(), box.icon(), {}, {}, {}};
    for (QAbstractButton *button : box.buttons())
        seen.buttons << button->text();
    if (box.defaultButton())
        seen.defaultButton = box.defaultButton()->text();
    if (box.escapeButton())
        seen.escapeButton = box.escapeButton()->text();
    return seen;
}

// Answers every modal message box as it opens: records what it showed, lets `whileOpen` run with
// the box still open, then presses `key` in it. Lives for the scope of a test.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(
        Qt::Key key = Qt::Key_Return, std::function<void(QMessageBox &)> whileOpen = {})
        : m_key(key)
        , m_whileOpen(std::move(whileOpen))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::answer);
        m_poll.start();
    }

    QList<SeenBox> seen;
    // The texts of the boxes seen, in order.
    QStringList texts() const
    {
        QStringList result;
        for (const SeenBox &box : seen)
            result << box.text;
        return result;
    }
    Qt::Key key() const { return m_key; }
    void setKey(Qt::Key key) { m_key = key; }

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A key may close the box only after a short button animation: answer each box once.
        if (!box || m_answering || box == m_answered)
            return;
        m_answered = box;
        m_answering = true;
        seen << describe(*box);
        if (m_whileOpen)
            m_whileOpen(*box);
        QTest::keyClick(box, m_key);
        m_answering = false;
    }

    QTimer m_poll;
    Qt::Key m_key;
    std::function<void(QMessageBox &)> m_whileOpen;
    bool m_answering = false;
    QPointer<QMessageBox> m_answered;
};
