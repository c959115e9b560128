#include "tform1.h"

#include "apptitle.h"
#include "desktopdevices.h"
#include "formfields.h"
#include "formscale.h"
#include "messageboxes.h"
#include "notelabel.h"
#include "overlayshapes.h"
#include "placement.h"
#include "plotactions.h"
#include "plotimage.h"
#include "presentation.h"
#include "presentationswitch.h"
#include "session.h"
#include "texts.h"
#include "windowfont.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

// A designed control of its kind, with its text.
QWidget *makeControl(ControlKind kind, const QString &text, QWidget *parent)
{
    switch (kind) {
    case ControlKind::Image:
        return new PlotImage(parent);
    case ControlKind::Label: {
        auto *label = new QLabel(parent);
        label->setText(text);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(parent);
        // The fields take any text, however long.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(text);
        return edit;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(text, parent);
        // Return presses the focused button, as Space does. Outside a dialog no button is the
        // window's default, so Return in a field still starts nothing.
        button->setAutoDefault(true);
        return button;
    }
    }
    return nullptr;
}

// Screen readers meet the window as a frame named by its caption, with the controls within it.
QAccessibleInterface *windowAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(windowAccessibility), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(WindowCaption));
    // Task bars and window switchers name the program by its title, not by the caption.
    setWindowIconText(applicationTitle());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setFont(windowFont());
    // The layout is designed for 96 dpi. Where the fonts are made for another density without Qt
    // scaling the whole window (Qt's scaling off, a font density set), the points of the fonts grow
    // by themselves; every control's place and size grow with them.
    m_layoutScale = logicalDpiY() / qreal(DesignedDpi);

    makeControls();
    makeSession();
    // A precise timer keeps the time between ticks that the session's speed gives.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TForm1::Timer2Timer);
    m_timer->start(m_session->timerInterval());
    m_note = new NoteLabel(this);
    makeReadoutLine();
    makePresentationControls();
    m_actions = new PlotActions(*this, *m_image, *m_session, [this](Command c) { press(c); });
    connect(m_image, &PlotImage::pressedAt, this,
        [this](PlotPoint at) { dispatch([=, this] { m_session->markAt(at); }); });
    // Where the screen's ratio has changed, the picture is drawn again before it shows.
    connect(m_image, &PlotImage::aboutToPaint, this, [this] {
        m_session->followRatio();
        showChanges();
    });
    showChanges();
    connectCommands();
    askOnLogOff();

    // The designed outer size, centred on the whole virtual desktop.
    m_placer = new WindowPlacer(*this, [](QMarginsF frame) {
        return centredGeometry({WindowOuterWidth, WindowOuterHeight},
            QGuiApplication::primaryScreen()->virtualGeometry(), frame);
    });
}

TForm1::~TForm1() = default;

// The designed controls, each named, placed and set up as the form's design has it, on a client
// widget of their designed extent; the scroll area shows scroll bars when the window is smaller
// than that. Then who names which field, what screen readers say, and the tab order.
void TForm1::makeControls()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setWidgetResizable(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
    // In place before the controls are made, so that they size themselves in the window's font.
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("Client"));
    m_scrollArea->setWidget(m_client);

    const FormScale scale = designedScale(m_layoutScale);
    for (const ControlDesign &design : formControls()) {
        QWidget *parent = design.parent ? designedControl<QWidget>(design.parent) : m_client;
        QWidget *control = makeControl(design.kind, QString::fromUtf8(design.text), parent);
        control->setObjectName(QLatin1String(design.name));
        if (design.color == FontColor::Red) {
            QPalette red = control->palette();
            red.setColor(QPalette::WindowText, Qt::red);
            control->setPalette(red);
        }
        scaleControl(*control, design, scale);
    }
    m_image = designedControl<PlotImage>(plotDesign().name);

    for (const Buddy &buddy : formBuddies()) {
        auto *label = designedControl<QLabel>(buddy.label);
        auto *field = designedControl<QWidget>(buddy.field);
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    for (const ControlAccessibility &a : formAccessibility()) {
        auto *control = designedControl<QWidget>(a.name);
        if (a.accessibleName)
            control->setAccessibleName(QString::fromUtf8(a.accessibleName));
        if (a.description)
            control->setAccessibleDescription(QString::fromUtf8(a.description));
    }
    const auto chain = formTabChain();
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(designedControl<QWidget>(chain[i]), designedControl<QWidget>(chain[i + 1]));
    // The first in the tab order, the angle field, has the focus as the window opens.
    designedControl<QWidget>(chain.front())->setFocus();
}

// A designed control by its name, of the kind the window takes it as.
template<typename T>
T *TForm1::designedControl(const char *name) const
{
    T *control = m_client->findChild<T *>(QLatin1String(name));
    if (!control)
        qFatal("The form has no control %s of the kind the window takes it as", name);
    return control;
}

// The session over the window's devices, and what the devices hear from the event loop handed to
// it.
void TForm1::makeSession()
{
    m_fields = std::make_unique<FormFields>(*m_client);
    m_presentationSwitch = new PresentationSwitch(*this, [this] { followWindowState(); });
    m_devices = std::make_unique<DesktopDevices>(*this, *m_image, *m_presentationSwitch);
    m_session = std::make_unique<Session>(
        *m_image, *m_fields, *m_devices, applicationTitle().toStdString());
    m_devices->onFailure(
        [this](Command command, const std::string &reason, const std::string &where) {
            dispatch([=, this] { m_session->failed(command, reason, where); });
        });
    m_devices->onDone(
        [this](Command command) { dispatch([=, this] { m_session->done(command); }); });
    m_devices->onTableStep(
        [this](int step) { dispatch([=, this] { m_session->chooseTableStep(step); }); });
    m_devices->onCopyTable([this] { press(Command::CopyTable); });
}

void TForm1::makeReadoutLine()
{
    m_readoutLine = new QLabel(m_client);
    m_readoutLine->setObjectName(QStringLiteral("ReadoutLine"));
    m_readoutLine->setTextFormat(Qt::PlainText);
    m_readoutLine->setWordWrap(true);
    m_readoutLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_readoutLine->hide();
    placeReadoutLine(designedScale(m_layoutScale));
}

// The presentation view's own control and Esc end the view. The control stands over the form, and
// neither is there until the view is; the control takes no focus, so that Tab runs as designed in
// the view too.
void TForm1::makePresentationControls()
{
    m_endPresentation = new QPushButton(
        QString::fromUtf8(EndPresentText.data(), qsizetype(EndPresentText.size())), this);
    m_endPresentation->setObjectName(QStringLiteral("EndPresentation"));
    m_endPresentation->setFocusPolicy(Qt::NoFocus);
    m_endPresentation->setToolTip(QStringLiteral("%1 (%2)").arg(m_endPresentation->text(),
        QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    m_endPresentation->hide();
    connect(m_endPresentation, &QPushButton::clicked, this, [this] { press(Command::Present); });
    // A window's shortcut: an open box or menu keeps its own Esc.
    m_escapeEndsPresentation = new QAction(this);
    m_escapeEndsPresentation->setShortcut(Qt::Key_Escape);
    m_escapeEndsPresentation->setShortcutContext(Qt::WindowShortcut);
    m_escapeEndsPresentation->setEnabled(false);
    addAction(m_escapeEndsPresentation);
    connect(
        m_escapeEndsPresentation, &QAction::triggered, this, [this] { press(Command::Present); });
}

// Log-off and shut-down ask the same question, answered while the session manager waits; No
// refuses them.
void TForm1::askOnLogOff()
{
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!manager.allowsInteraction())
            return;
        bool CanClose = true;
        FormCloseQuery(CanClose);
        manager.release();
        if (!CanClose)
            manager.cancel();
    });
#endif
}

// Each designed button to its handler, by the command the command table gives it.
void TForm1::connectCommands()
{
    for (const CommandRow &row : CommandTable) {
        if (!row.control)
            continue;
        const Handler handler = handlerOf(row.command);
        if (!handler)
            qFatal("The window has no handler for the command of %s", row.control);
        connect(designedControl<QPushButton>(row.control), &QPushButton::clicked, this, handler);
    }
}

// The handlers of the commands the form's buttons give, each named after its button.
TForm1::Handler TForm1::handlerOf(Command command)
{
    switch (command) {
    case Command::Ok:
        return &TForm1::Button1Click;
    case Command::NewInput:
        return &TForm1::Button3Click;
    case Command::End:
        return &TForm1::Button2Click;
    default:
        return nullptr;
    }
}

void TForm1::press(Command command)
{
    dispatch([this, command] { m_session->press(command); });
}

SpiralState &TForm1::spiral()
{
    return m_session->spiral();
}

QAction *TForm1::action(Command command) const
{
    return m_actions->action(command);
}

// A box that a tick asks for is shown from the event loop, once the tick is over, so that the
// timer goes on ticking while it is open.
void TForm1::Timer2Timer()
{
    m_session->tick();
    showChanges();
}

void TForm1::Button1Click()
{
    press(Command::Ok);
}

void TForm1::Button3Click()
{
    press(Command::NewInput);
}

void TForm1::Button2Click()
{
    press(Command::End);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_placer->shown();
}

// The presentation view is the window full screen, however it got there: by the view's command,
// or by the window manager's own key, which may also end it. While the window system answers the
// view's request, the states it passes through on the way are not followed.
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange
        && !(event->spontaneous() && m_presentationSwitch->waiting()))
        followWindowState();
}

void TForm1::followWindowState()
{
    if (isFullScreen() != m_presenting)
        followPresentation(isFullScreen());
}

// The view follows the screen the window fills; the designed form stays as it is in any window.
void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_presenting)
        layOut(size());
    else if (const std::optional<QSize> earlier = m_presentationSwitch->takeSizeToRestore())
        resize(*earlier);
}

// Asks the question and answers with it. Where another box is open, the question follows it, and
// its Yes closes the window then.
void TForm1::FormCloseQuery(bool &CanClose)
{
    dispatch([this] { m_session->requestClose(); });
    CanClose = m_session->ended();
}

// Every request to close the window comes here: End, the close box, the window manager's. The
// window closes only once the session has ended. The question is asked from the event loop rather
// than inside the request, since Qt lets a further request through unasked while one is in
// progress.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_session->ended())
        return;
    event->ignore();
    QMetaObject::invokeMethod(
        this, [this] { dispatch([this] { m_session->requestClose(); }); }, Qt::QueuedConnection);
}

// A user's action, handed to the session; then each box it asks for, in turn, each waiting for
// its answer while the animation goes on.
void TForm1::dispatch(const std::function<void()> &action)
{
    action();
    showBoxes();
}

void TForm1::showBoxes()
{
    if (std::exchange(m_showingBoxes, true)) {
        showChanges();
        return;
    }
    showChanges();
    while (const std::optional<BoxDesign> box = m_session->takeBox()) {
        m_session->answer(showBox(this, *box));
        showChanges();
    }
    m_showingBoxes = false;
}

// What follows the session: the scrollable extent, which reaches the plot only while it shows, and
// what a screen reader says of the plot; the plot's menu; the time between ticks; what shows over
// the plot; a box asked for outside a user's action.
void TForm1::showChanges()
{
    const unsigned changes = m_session->takeChanges();
    if (changes & Session::PlotChanged) {
        updateScrollExtent();
        m_image->setAccessibleDescription(QString::fromStdString(m_session->description()));
    }
    if (changes & Session::MenuChanged)
        m_actions->follow(*m_session);
    if (changes & Session::TimerChanged)
        m_timer->setInterval(m_session->timerInterval());
    if (changes & Session::OverlayChanged)
        showOverlay();
    if (changes & Session::NoteWaiting)
        m_note->showNote(QString::fromStdString(m_session->takeNote()));
    if ((changes & Session::BoxWaiting) && !m_showingBoxes)
        QMetaObject::invokeMethod(this, &TForm1::showBoxes, Qt::QueuedConnection);
}

// Over the plot; and the read-out in its line outside it, where the plot shows too small for it.
void TForm1::showOverlay()
{
    const PlotOverlay &overlay = m_session->overlay();
    m_image->setOverlay(overlay);
    const std::string outside = outsideReadout(overlay);
    m_readoutLine->setText(QString::fromStdString(outside));
    m_readoutLine->setVisible(!outside.empty());
}

// Its text as large as the read-out over a plot at the controls' scale, and never smaller than
// the texts over the plot.
void TForm1::placeReadoutLine(const FormScale &scale)
{
    QFont font = windowFont();
    font.setPixelSize(qRound(std::max(LeastTextSize, ReadoutTextSize * scale.controls)));
    m_readoutLine->setFont(font);
    m_readoutLine->setGeometry(scale.place(ReadoutLinePlace));
}

// The window's state changes before the window system gives it the screen's size: the view is laid
// out for the screen at once, and again for what the window gets.
void TForm1::followPresentation(bool presenting)
{
    m_presenting = presenting;
    const Qt::ScrollBarPolicy bars = presenting ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_scrollArea->setHorizontalScrollBarPolicy(bars);
    m_scrollArea->setVerticalScrollBarPolicy(bars);
    m_endPresentation->setVisible(presenting);
    m_escapeEndsPresentation->setEnabled(presenting);
    layOut(screen()->geometry().size());
    m_session->setPresenting(presenting);
    showChanges();
}

// Every control at the view's scale or as designed, its texts with it. The view's control sits on
// the window, whose corner is the client area's while no scroll bar shows.
void TForm1::layOut(QSize area)
{
    const FormScale scale
        = m_presenting ? presentationScale(area, m_layoutScale) : designedScale(m_layoutScale);
    QFont font;
    if (m_presenting) {
        font = windowFont();
        font.setPointSizeF(font.pointSizeF() * scale.text);
    }
    m_client->setFont(font);
    for (const ControlDesign &design : formControls())
        scaleControl(*designedControl<QWidget>(design.name), design, scale);
    m_endPresentation->setFont(font);
    m_endPresentation->setGeometry(scale.place(EndPresentationPlace));
    placeReadoutLine(scale);
    updateScrollExtent();
}

// The scrollable extent reaches the right and bottom edges of the visible controls: 977 x 621
// with the plot area shown, 406 x 621 with it hidden.
void TForm1::updateScrollExtent()
{
    const QRect used = m_client->childrenRect();
    m_client->resize(used.right() + 1, used.bottom() + 1);
}
