#include "messageboxes.h"

#include "apptitle.h"
#include "placement.h"
#include "plotcommands.h"
#include "texts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QtMath>

#include <string_view>
#include <utility>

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
        // The buttons keep their designed captions in every language, and plain, as the text says
        // nothing that icons would add to.
        const std::pair<StandardButton, std::string_view> captions[]
            = {{Ok, OkCaption}, {Yes, YesCaption}, {No, NoCaption}};
        for (const auto &[which, caption] : captions) {
            if (QAbstractButton *captioned = button(which))
                captioned->setText(QString::fromUtf8(caption));
        }
        for (QAbstractButton *button : this->buttons())
            button->setIcon(QIcon());
        m_placer = new WindowPlacer(*this, [this](QMarginsF frame) {
            const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
            const QSizeF outer = QSizeF(size()).grownBy(frame);
            return centredGeometry(
                {qCeil(outer.width()), qCeil(outer.height())}, screen->geometry(), frame);
        });
    }

protected:
    // The box takes its final size as it is shown.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        m_placer->shown();
    }

private:
    WindowPlacer *m_placer;
};

void showOkBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    ScreenCentredBox box(icon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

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

void showReport(QWidget *parent, const Report &report)
{
    showOkBox(parent,
        report.kind == Report::Kind::Message ? QMessageBox::NoIcon : QMessageBox::Critical,
        QString::fromStdString(report.text));
}
