#include "messageboxes.h"

#include "placement.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// A message box placed in the middle of the screen, frame included, rather than over its parent.
class ScreenCentredBox : public QMessageBox
{
public:
    ScreenCentredBox(Icon icon, const QString &title, const QString &text, QWidget *parent)
        : QMessageBox(icon, title, text, NoButton, parent)
    {
        setTextFormat(Qt::PlainText);
        m_placer = new WindowPlacer(
            *this, [this](QMarginsF frame) { return screenCentredGeometry(*this, frame); });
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

QMessageBox::Icon boxIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None:
        break;
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Each answer as the standard button that plays its part, for the roles and the keys Qt gives it.
QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        break;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

Answer showBox(QWidget *parent, const BoxDesign &design)
{
    ScreenCentredBox box(boxIcon(design.icon), QString::fromStdString(design.title),
        QString::fromStdString(design.text), parent);
    for (const BoxButton &b : design.buttons) {
        QAbstractButton *button = box.addButton(standardButton(b.answer));
        // The designed caption in every language, and plain, as the text says nothing that an
        // icon would add to.
        button->setText(QString::fromUtf8(b.caption));
        button->setIcon(QIcon());
    }
    box.setDefaultButton(standardButton(design.defaultButton));
    box.setEscapeButton(box.button(standardButton(design.cancelButton)));
    const int pressed = box.exec();
    for (const BoxButton &b : design.buttons) {
        if (pressed == standardButton(b.answer))
            return b.answer;
    }
    return design.cancelButton;
}
