#include "messageboxes.h"

#include "apptitle.h"
#include "boxtexts.h"
#include "placement.h"
#include "plotcommands.h"
#include "windowplacer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QtMath>

namespace {

// A message box placed in the middle of the screen, frame included, rather than over its parent.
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
        new WindowPlacer(*this, [this](QMarginsF frame) { centre(frame); });
    }

private:
    void centre(QMarginsF frame)
    {
        QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
        const QSizeF outer = QSizeF(size()).grownBy(frame);
        placeCentred(
            *this, screen->geometry(), {qCeil(outer.width()), qCeil(outer.height())}, frame);
    }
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

void showWarning(QWidget *parent, const QString &text)
{
    showOkBox(parent, QMessageBox::Warning, text);
}

bool confirmQuit(QWidget *parent)
{
    ScreenCentredBox box(QMessageBox::Question, QString::fromUtf8(QuitTitle),
        QString::fromUtf8(QuitQuestion), QMessageBox::Yes | QMessageBox::No, parent);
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

void showReport(QWidget *parent, const Report &report)
{
    const QString text = QString::fromStdString(report.text);
    if (report.kind == Report::Kind::Message)
        ShowMessage(parent, text);
    else
        showErrorReport(parent, text);
}
