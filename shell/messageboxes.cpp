#include "messageboxes.h"

#include "apptitle.h"
#include "windowframe.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

namespace {

// A message box placed in the middle of the screen rather than over its parent.
class ScreenCentredBox : public QMessageBox
{
public:
    ScreenCentredBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
        QWidget *parent)
        : QMessageBox(icon, title, text, buttons, parent)
    {
        setTextFormat(Qt::PlainText);
        // Plain captioned buttons, as the text says nothing the icons would add to.
        for (QAbstractButton *button : this->buttons())
            button->setIcon(QIcon());
    }

protected:
    // Centred once before the box is mapped, so it never appears elsewhere first, and again once
    // the window manager has framed it, so that the frame is what sits in the middle.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centre();
    }

    // Centred again whenever the window manager's frame round the box becomes known or changes.
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (const auto frame = windowFrame(*this); frame && *frame != m_frame) {
            m_frame = *frame;
            centre();
        }
        return handled;
    }

private:
    void centre()
    {
        QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
        QRect box = frameGeometry();
        box.moveCenter(screen->geometry().center());
        move(box.topLeft());
    }

    QMargins m_frame;
};

void showOkBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    ScreenCentredBox box(icon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void ShowMessage(QWidget *parent, const QString &text)
{
    showOkBox(parent, QMessageBox::NoIcon, text);
}

bool confirmQuit(QWidget *parent)
{
    ScreenCentredBox box(QMessageBox::Question, QStringLiteral("Confirm"),
        QStringLiteral("Opravdu chcete skončit?"), QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void showErrorReport(QWidget *parent, const QString &message)
{
    QString text = message;
    // Ends with a full stop, unless the last character already sorts at or before one.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    showOkBox(parent, QMessageBox::Critical, text);
}
