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
#include <type_traits>
#include <utility>

namespace {

void setUpControl(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void setUpControl(QGroupBox *box, const QString &text)
{
    box->setTitle(text);
}

void setUpControl(QLineEdit *edit, const QString &text)
{
    // The fields take any text, however long.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(text);
}

void setUpControl(QPushButton *button, const QString &text)
{
    button->setText(text);
    // Return presses the focused button, as Space does. Outside a dialog no button is the
    // window's default, so Return in a field still starts nothing.
    button->setAutoDefault(true);
}

void setUpControl(PlotImage *, const QString &) { }

// The kind of control the designed form says each of the window's members is.
template<typename T>
constexpr ControlKind kindOf()
{
    if constexpr (std::is_same_v<T, PlotImage>)
        return ControlKind::Image;
    else if constexpr (std::is_same_v<T, QLabel>)
        return ControlKind::Label;
    else if constexpr (std::is_same_v<T, QGroupBox>)
        return ControlKind::GroupBox;
    else if constexpr (std::is_same_v<T, QLineEdit>)
        return ControlKind::Edit;
    else
        return ControlKind::Button;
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

    // The controls sit on a client widget of their designed extent; the scroll area shows scroll
    // bars when the window is smaller than that.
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

    Image1 = place<PlotImage>("Image1");
    Label2 = place<QLabel>("Label2");
    Label3 = place<QLabel>("Label3");
    Label6 = place<QLabel>("Label6");
    Label5 = place<QLabel>("Label5");
    GroupBox1 = place<QGroupBox>("GroupBox1");
    Label1 = place<QLabel>("Label1");
    Label4 = place<QLabel>("Label4");
    Edit1 = place<QLineEdit>("Edit1");
    Button1 = place<QPushButton>("Button1");
    Button3 = place<QPushButton>("Button3");
    Edit2 = place<QLineEdit>("Edit2");
    Button2 = place<QPushButton>("Button2");

    for (const Buddy &buddy : formBuddies()) {
        auto *label = m_client->findChild<QLabel *>(QLatin1String(buddy.label));
        auto *field = m_client->findChild<QWidget *>(QLatin1String(buddy.field));
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    for (const ControlAccessibility &a : formAccessibility()) {
        auto *control = m_client->findChild<QWidget *>(QLatin1String(a.name));
        if (a.accessibleName)
            control->setAccessibleName(QString::fromUtf8(a.accessibleName));
        if (a.description)
            control->setAccessibleDescription(QString::fromUtf8(a.description));
    }

    const auto chain = formTabChain();
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(findChild<QWidget *>(QLatin1String(chain[i])),
            findChild<QWidget *>(QLatin1String(chain[i + 1])));
    Edit1->setFocus();

    m_fields = std::make_unique<FormFields>(*m_client);
    m_devices = std::make_unique<DesktopDevices>(*this, *Image1);
    m_session = std::make_unique<Session>(
        *Image1, *m_fields, *m_devices, applicationTitle().toStdString());
    m_devices->onFailure(
        [this](Command command, const std::string &reason, const std::string &where) {
            dispatch([=, this] { m_session->failed(command, reason, where); });
        });
    m_devices->onDone(
        [this](Command command) { dispatch([=, this] { m_session->done(command); }); });
    m_note = new NoteLabel(this);
    const auto press
        = [this](Command command) { dispatch([this, command] { m_session->press(command); }); };
    m_devices->onTableStep(
        [this](int step) { dispatch([=, this] { m_session->chooseTableStep(step); }); });
    m_devices->onCopyTable([press] { press(Command::CopyTable); });
    m_readoutLine = new QLabel(m_client);
    m_readoutLine->setObjectName(QStringLiteral("ReadoutLine"));
    m_readoutLine->setTextFormat(Qt::PlainText);
    m_readoutLine->setWordWrap(true);
    m_readoutLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_readoutLine->hide();
    placeReadoutLine(designedScale(m_layoutScale));
    // The presentation view's own control and Esc end the view. The control stands over the form,
    // and neither is there until the view is; the control takes no focus, so that Tab runs as
    // designed in the view too.
    m_endPresentation = new QPushButton(
        QString::fromUtf8(EndPresentText.data(), qsizetype(EndPresentText.size())), this);
    m_endPresentation->setObjectName(QStringLiteral("EndPresentation"));
    m_endPresentation->setFocusPolicy(Qt::NoFocus);
    m_endPresentation->setToolTip(QStringLiteral("%1 (%2)").arg(m_endPresentation->text(),
        QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    m_endPresentation->hide();
    connect(m_endPresentation, &QPushButton::clicked, this, [press] { press(Command::Present); });
    // A window's shortcut: an open box or menu keeps its own Esc.
    m_escapeEndsPresentation = new QAction(this);
    m_escapeEndsPresentation->setShortcut(Qt::Key_Escape);
    m_escapeEndsPresentation->setShortcutContext(Qt::WindowShortcut);
    m_escapeEndsPresentation->setEnabled(false);
    addAction(m_escapeEndsPresentation);
    connect(
        m_escapeEndsPresentation, &QAction::triggered, this, [press] { press(Command::Present); });
    m_actions = new PlotActions(*this, *Image1, *m_session, press);
    connect(Image1, &PlotImage::pressedAt, this,
        [this](PlotPoint at) { dispatch([=, this] { m_session->markAt(at); }); });
    // Where the screen's ratio has changed, the picture is drawn again before it shows.
    connect(Image1, &PlotImage::aboutToPaint, this, [this] {
        m_session->followRatio();
        showChanges();
    });
    showChanges();

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
#ifndef QT_NO_SESSIONMANAGER
    // Log-off and shut-down ask the same question, answered while the session manager waits; No
    // refuses them.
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

    // The designed outer size, centred on the whole virtual desktop.
    m_placer = new WindowPlacer(*this, [](QMarginsF frame) {
        return centredGeometry({WindowOuterWidth, WindowOuterHeight},
            QGuiApplication::primaryScreen()->virtualGeometry(), frame);
    });

    // A precise timer keeps the animation at 60 degrees a second.
    Timer2 = new QTimer(this);
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(TimerIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer2->start();
}

TForm1::~TForm1() = default;

template<typename T>
T *TForm1::place(const char *name)
{
    const ControlDesign &layout = controlDesign(name);
    if (layout.kind != kindOf<T>())
        qFatal("%s is not designed as the kind of control the window holds it as", name);
    QWidget *parent
        = layout.parent ? m_client->findChild<QWidget *>(QLatin1String(layout.parent)) : m_client;
    T *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    setUpControl(control, QString::fromUtf8(layout.text));
    if (layout.color == FontColor::Red) {
        QPalette red = control->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        control->setPalette(red);
    }
    scaleControl(*control, layout, designedScale(m_layoutScale));
    return control;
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
    dispatch([this] { m_session->press(Command::Ok); });
}

void TForm1::Button3Click()
{
    dispatch([this] { m_session->press(Command::NewInput); });
}

void TForm1::Button2Click()
{
    dispatch([this] { m_session->press(Command::End); });
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_placer->shown();
}

// The presentation view is the window full screen, however it got there: by the view's command,
// or by the window manager's own key, which may also end it.
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || isFullScreen() == m_presenting)
        return;
    // The size to return to, where the program asked for the view: Qt notes it then, whereas the
    // window system's own full screen may have changed it first. A window maximised again is
    // given its size by the window system.
    if (isFullScreen() && !event->spontaneous())
        m_sizeBeforePresentation = normalGeometry().size();
    else if (isFullScreen() || windowState() != Qt::WindowNoState)
        m_sizeBeforePresentation.reset();
    followPresentation(isFullScreen());
}

// The view follows the screen the window fills; the designed form stays as it is in any window.
// Back from the view, the window system's first size is corrected to the window's earlier one:
// Qt's Wayland plugin takes its decorations off it a second time.
void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_presenting)
        layOut(size());
    else if (const std::optional<QSize> earlier = std::exchange(m_sizeBeforePresentation, {}))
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
        Image1->setAccessibleDescription(QString::fromStdString(m_session->description()));
    }
    if (changes & Session::MenuChanged)
        m_actions->follow(*m_session);
    if (changes & Session::TimerChanged)
        Timer2->setInterval(m_session->timerInterval());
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
    Image1->setOverlay(overlay);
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
        scaleControl(*m_client->findChild<QWidget *>(QLatin1String(design.name)), design, scale);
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
