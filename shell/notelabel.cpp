/*
 * Shows a note over the window's lower edge for a limited time. showNote sets the text, places the
 * label and starts the timer that hides it, while an event filter on the window keeps a visible
 * note in place on a resize.
 */
#include "notelabel.h"

#include "formdesign.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace {

// Its distance from the window's bottom edge, and round its text.
constexpr int Margin = 24;
constexpr int Padding = 8;

} // namespace

NoteLabel::NoteLabel(QWidget *window)
    : QLabel(window)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Note"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setMargin(Padding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The tool tip's colours: a note stands apart from the form in any theme.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::Box);
    m_timer->setSingleShot(true);
    m_timer->setInterval(NoteDurationMs);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    hide();
}

void NoteLabel::showNote(const QString &text)
{
    setText(text);
    place();
    show();
    raise();
    // Starting a running timer restarts it, so a new note gets its full time.
    m_timer->start();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool NoteLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize && isVisible())
        place();
    // The window must still handle its own resize.
    return false;
}

void NoteLabel::place()
{
    adjustSize();
    const QWidget *window = parentWidget();
    // In a window of 800 by 600, a note of 200 by 40 goes to 300, 536.
    move((window->width() - width()) / 2, window->height() - height() - Margin);
}
