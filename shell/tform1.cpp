#include "tform1.h"

#include "apptitle.h"
#include "formfields.h"
#include "formlayout.h"
#include "messageboxes.h"
#include "pictureactions.h"
#include "placement.h"
#include "plotcommands.h"
#include "plotimage.h"
#include "spiraltick.h"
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
#include <QScrollArea>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <exception>
#include <limits>
#include <type_traits>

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

    m_pictureActions = new PictureActions(*this, *Image1, spiral);
    m_replay = new QAction(QString::fromUtf8(ReplayText), this);
    m_replay->setEnabled(false);
    Image1->addAction(m_replay);
    connect(m_replay, &QAction::triggered, this, [this] { dispatch(&TForm1::ReplayClick); });
    updatePlotState();

    connect(Button1, &QPushButton::clicked, this, [this] { dispatch(&TForm1::Button1Click); });
    connect(Button3, &QPushButton::clicked, this, [this] { dispatch(&TForm1::Button3Click); });
    connect(Button2, &QPushButton::clicked, this, [this] { dispatch(&TForm1::Button2Click); });
#ifndef QT_NO_SESSIONMANAGER
    // Log-off and shut-down ask the same question, answered while the session manager waits; No
    // refuses them.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!manager.allowsInteraction())
            return;
        bool CanClose = true;
        FormCloseQuery(CanClose);
        manager.release();
        if (!CanClose) {
            manager.cancel();
            return;
        }
        m_quitConfirmed = true;
        close();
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
    connect(Timer2, &QTimer::timeout, this, [this] { dispatch(&TForm1::Timer2Timer); });
    Timer2->start();
}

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
    control->setGeometry(
        QTransform::fromScale(m_layoutScale, m_layoutScale).mapRect(designedGeometry(layout)));
    if constexpr (std::is_same_v<T, PlotImage>)
        control->setLayoutScale(m_layoutScale);
    setUpControl(control, QString::fromUtf8(layout.text));
    if (layout.pointSize != 0) {
        QFont own;
        own.setPointSize(layout.pointSize);
        control->setFont(own);
    }
    if (layout.color == FontColor::Red) {
        QPalette red = control->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        control->setPalette(red);
    }
    // Labels take the size of their text. The designed sizes are those of the designed font; a
    // stand-in font that runs wider widens the label rather than cutting its text short.
    if constexpr (std::is_same_v<T, QLabel>)
        control->resize(control->size().expandedTo(control->sizeHint()));
    return control;
}

void TForm1::Timer2Timer()
{
    spiralTick(spiral, Image1->area());
    updatePlotState();
}

// Each message waits for the user; the animation goes on ticking meanwhile.
void TForm1::Button1Click()
{
    const FormFields fields(*m_client);
    OkCommand command(spiral, fields, Image1->area());
    m_lastOk = command.texts();
    m_replay->setEnabled(true);
    while (const std::optional<Report> report = command.resume())
        showReport(this, *report);
    updatePlotState();
}

void TForm1::Button3Click()
{
    FormFields fields(*m_client);
    newInputCommand(spiral, fields, Image1->area());
    updatePlotState();
}

void TForm1::Button2Click()
{
    close();
}

void TForm1::ReplayClick()
{
    if (!m_lastOk)
        return;
    FormFields fields(*m_client);
    replayCommand(spiral, fields, Image1->area(), *m_lastOk);
    Button1Click();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_placer->shown();
}

// While the question is open, a further close request asks nothing new and closes nothing.
void TForm1::FormCloseQuery(bool &CanClose)
{
    if (m_asking) {
        CanClose = false;
        return;
    }
    m_asking = true;
    CanClose = confirmQuit(this);
    m_asking = false;
}

// Every request to close the window comes here: End, the close box, the window manager's. The
// window closes only after a Yes. The question is asked from the event loop rather than inside the
// request, since Qt lets a further request through unasked while one is in progress.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_quitConfirmed)
        return;
    event->ignore();
    if (!m_asking)
        QMetaObject::invokeMethod(this, &TForm1::askToClose, Qt::QueuedConnection);
}

void TForm1::askToClose()
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose) {
        m_quitConfirmed = true;
        close();
    }
}

// Errors never leave a handler into the event loop: the one default report shows them and the
// program goes on.
void TForm1::dispatch(void (TForm1::*handler)())
{
    try {
        (this->*handler)();
    } catch (const std::exception &error) {
        showReport(this, errorReport(error.what()));
        updatePlotState();
    }
}

// What follows the plot: the scrollable extent, which reaches the plot only while it shows;
// whether the picture can be copied and saved; and what a screen reader says of it.
void TForm1::updatePlotState()
{
    if (!m_plotStatus.update(spiral, Image1->area()))
        return;
    updateScrollExtent();
    m_pictureActions->setAvailable(m_plotStatus.pictureAvailable());
    Image1->setAccessibleDescription(QString::fromStdString(m_plotStatus.description()));
}

// The scrollable extent reaches the right and bottom edges of the visible controls: 977 x 621
// with the plot area shown, 406 x 621 with it hidden.
void TForm1::updateScrollExtent()
{
    const QRect used = m_client->childrenRect();
    m_client->resize(used.right() + 1, used.bottom() + 1);
}
