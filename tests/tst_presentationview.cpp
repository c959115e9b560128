#include "formscale.h"
#include "modalboxes.h"
#include "overlayshapes.h"
#include "plotimage.h"
#include "presentation.h"
#include "testwindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QtMath>

#include <cmath>

// The presentation view of the window, run on five offscreen screens side by side: "fhd" of
// 1920 x 1080, "laptop" of 1366 x 768, "xga" of 1024 x 768, "upright", 768 x 1024, and "svga",
// 800 x 600, where the plot shows smaller than designed.
class tst_PresentationView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entersTheView_data();
    void entersTheView();
    void keptDrawingIsDrawnSharp();
    void leavesTheViewAsItWas_data();
    void leavesTheViewAsItWas();
    void everythingWorksInTheView();
    void windowSystemStartsAndEndsTheView();
    void smallViewKeepsTheTextsLegible();
};

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The window on the named screen, away from its designed place and smaller than designed, and
// the spiral of 800 and 20 drawn to its end.
bool shownOn(TestWindow &w, QScreen *screen)
{
    if (!QTest::qWaitForWindowExposed(&w.form))
        return false;
    // Once the window's placement, which the event loop finishes, is over.
    QCoreApplication::processEvents();
    w.form.setGeometry(QRect(screen->geometry().topLeft() + QPoint(40, 60), QSize(700, 560)));
    w.form.activateWindow();
    if (!QTest::qWaitFor([&] { return w.form.screen() == screen; })
        || !QTest::qWaitForWindowActive(&w.form))
        return false;
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    return true;
}

// Chooses the item that reads `text` in the next popup menu, with the mouse, once the menu has
// the focus.
class MenuChooser : public QObject
{
public:
    explicit MenuChooser(QString text)
        : m_text(std::move(text))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QMenu *menu = focusedPopupMenu();
            if (!menu || chosen)
                return;
            for (QAction *action : menu->actions()) {
                if (action->text() == m_text) {
                    chosen = true;
                    QTest::mouseClick(
                        menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            menu->close();
        });
        m_poll.start();
    }
    bool chosen = false;

private:
    QTimer m_poll;
    QString m_text;
};

// The view's command as a user gives it: "menu" by the plot's menu (right click), "button" by the
// view's own control, else by a key to the focused control.
void give(TForm1 &form, const QString &way, const QString &itemText)
{
    if (way == QLatin1String("menu")) {
        MenuChooser chooser(itemText);
        const QPoint at(200, 200);
        QContextMenuEvent click(
            QContextMenuEvent::Mouse, at, form.Image1->mapToGlobal(at), Qt::NoModifier);
        QApplication::sendEvent(form.Image1, &click);
        QVERIFY(chooser.chosen);
    } else if (way == QLatin1String("button")) {
        auto *button = form.findChild<QPushButton *>(QStringLiteral("EndPresentation"));
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        const QKeySequence keys(way);
        QTest::keyClick(QApplication::focusWidget(), keys[0].key(), keys[0].keyboardModifiers());
    }
}

void enter(TForm1 &form, const QString &way)
{
    give(form, way, QStringLiteral("Promítat"));
    QTRY_VERIFY(form.isFullScreen());
    QTRY_COMPARE(form.geometry(), form.screen()->geometry());
}

// How much of a line's width a run of device pixels holds, from how far each is from white
// towards the line's colour in its blue, which yellow and black both lack.
double lineWidth(const QImage &bitmap, QPoint from, QPoint step, int count)
{
    double width = 0;
    for (int i = 0; i < count; ++i)
        width += 1 - bitmap.pixelColor(from + i * step).blueF();
    return width;
}

// A button's text within its frame, at the text's height.
bool textFits(const QPushButton &button)
{
    const QFontMetrics metrics = button.fontMetrics();
    return metrics.horizontalAdvance(button.text()) + 8 <= button.width()
        && metrics.height() + 4 <= button.height();
}

// What the window shows of the designed form: each control's place, size and font.
struct Shown
{
    QString name;
    QRect geometry;
    qreal points;
    bool ownFont;
    bool operator==(const Shown &) const = default;
};

char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("%1 at %2,%3 %4x%5, %6 pt%7")
                               .arg(shown.name)
                               .arg(shown.geometry.x())
                               .arg(shown.geometry.y())
                               .arg(shown.geometry.width())
                               .arg(shown.geometry.height())
                               .arg(shown.points)
                               .arg(shown.ownFont ? " of its own" : ""));
}

// A rectangle of the core's layout as the window places a widget: each number to the nearest pixel.
QRect rounded(const LogicalRect &r)
{
    return {qRound(r.left), qRound(r.top), qRound(r.width), qRound(r.height)};
}

QList<Shown> shownControls(TForm1 &form)
{
    QList<Shown> all;
    auto *client = form.findChild<QWidget *>(QStringLiteral("Client"));
    for (QWidget *w : client->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty())
            all.push_back({w->objectName(), w->geometry(), w->font().pointSizeF(),
                w->testAttribute(Qt::WA_SetFont)});
    }
    all.push_back({client->objectName(), client->geometry(), client->font().pointSizeF(),
        client->testAttribute(Qt::WA_SetFont)});
    return all;
}

} // namespace

void tst_PresentationView::initTestCase()
{
    for (const char *name : {"fhd", "laptop", "xga", "upright"})
        QVERIFY2(screenNamed(QLatin1String(name)), name);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
}

void tst_PresentationView::entersTheView_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("way");

    for (const char *screen : {"fhd", "laptop", "xga", "upright"}) {
        for (const char *way : {"menu", "Ctrl+Shift+F", "F11"})
            QTest::addRow("%s by %s", screen, way) << QString::fromLatin1(screen) << way;
    }
}

// The whole form, texts and all, scaled to the screen as the view's layout says; the plot at least
// 80 % of the screen's height (of its width upright), drawn again at its new ratio with no line
// thinner than 2 device pixels; the view's own control in sight.
void tst_PresentationView::entersTheView()
{
    QFETCH(QString, screen);
    QFETCH(QString, way);

    TestWindow w;
    QScreen *on = screenNamed(screen);
    QVERIFY(shownOn(w, on));
    QCOMPARE(w.form.action(Command::Present)->text(), QStringLiteral("Promítat"));
    enter(w.form, way);
    QCOMPARE(w.form.action(Command::Present)->text(), QStringLiteral("Ukončit promítání"));

    const QSize size = on->geometry().size();
    const FormScale scale = presentationScale(size);
    const QRect plot = w.form.Image1->geometry();
    QCOMPARE(plot, scale.plotPlace());
    QCOMPARE(w.form.Image1->mapTo(&w.form, QPoint(0, 0)), plot.topLeft());
    const bool upright = size.height() > size.width();
    QVERIFY(upright ? plot.width() >= 0.8 * size.width() : plot.height() >= 0.8 * size.height());

    for (const ControlDesign &design : formControls()) {
        auto *control = w.form.findChild<QWidget *>(QLatin1String(design.name));
        const QString name = control->objectName();
        const QRect placed(control->mapTo(&w.form, QPoint(0, 0)), control->size());
        QVERIFY2(w.form.rect().contains(placed), qPrintable(name));
        if (control == w.form.Image1)
            continue;
        if (!design.parent)
            QVERIFY2(!placed.intersects(plot), qPrintable(name));
        const QRect expected = scale.place(design.geometry, !design.parent);
        QCOMPARE(control->pos(), expected.topLeft());
        QVERIFY2(control->width() >= expected.width() && control->height() >= expected.height(),
            qPrintable(name));
        if (!qobject_cast<QLabel *>(control))
            QCOMPARE(control->size(), expected.size());
        // Each text at the controls' scale, and a label's or a button's whole.
        const int designedPoints = design.pointSize ? design.pointSize
            : design.parent                         ? controlDesign(design.parent).pointSize
                                                    : WindowPointSize;
        QCOMPARE(control->font().pointSizeF(), designedPoints * scale.text);
        if (auto *label = qobject_cast<QLabel *>(control))
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
        if (auto *button = qobject_cast<QPushButton *>(control))
            QVERIFY2(textFits(*button), qPrintable(name));
    }
    auto *end = w.form.findChild<QPushButton *>(QStringLiteral("EndPresentation"));
    QVERIFY(end->isVisible());
    QCOMPARE(end->text(), QStringLiteral("Ukončit promítání"));
    QCOMPARE(end->geometry(), scale.place(EndPresentationPlace));

    // Where the core's layout of the view puts them: the plot, the control that ends the view and
    // every control on the window, each at its designed size at least.
    const PresentationLayout view = presentationLayout(size.width(), size.height());
    QCOMPARE(plot, rounded(view.plotPlace));
    QCOMPARE(end->geometry(), rounded(view.endPlace));
    for (const ControlDesign &design : formControls()) {
        if (design.parent || design.kind == ControlKind::Image)
            continue;
        const QWidget *control = w.form.findChild<QWidget *>(QLatin1String(design.name));
        const QRect expected = rounded(view.place(design.geometry));
        QCOMPARE(control->pos(), expected.topLeft());
        QVERIFY2(control->width() >= expected.width() && control->height() >= expected.height(),
            qPrintable(QString::fromLatin1(design.name)));
    }
    QVERIFY(textFits(*end));
    QVERIFY(!end->geometry().intersects(plot));
    QCOMPARE(end->font().pointSizeF(), WindowPointSize * scale.text);

    // The picture drawn again at the plot's scale, its 561 x 577 pixels as sharp as the screen's.
    const PlotImage &image = *w.form.Image1;
    QTRY_COMPARE(image.canvas().ratio(), scale.plot);
    QCOMPARE(image.ratio(), scale.plot);
    QCOMPARE(QSize(image.clientSize().width, image.clientSize().height), QSize(561, 577));
    QCOMPARE(w.bitmap().size(), QSize(qCeil(561 * scale.plot), qCeil(577 * scale.plot)));
    // The yellow axes, of one plot pixel, are at least 2 device pixels wide, crossed where the
    // spiral is far: the horizontal one at x = 25, the vertical one at y = 550.
    const qreal r = scale.plot;
    const QImage &bitmap = w.bitmap();
    const double horizontal
        = lineWidth(bitmap, QPoint(qRound(25 * r), qFloor(282 * r)), QPoint(0, 1), qCeil(14 * r));
    const double vertical
        = lineWidth(bitmap, QPoint(qFloor(274 * r), qRound(550 * r)), QPoint(1, 0), qCeil(14 * r));
    const double expected = std::max(2.0, r);
    QVERIFY2(std::abs(horizontal - expected) < 0.1, qPrintable(QString::number(horizontal)));
    QVERIFY2(std::abs(vertical - expected) < 0.1, qPrintable(QString::number(vertical)));
}

// Drawn before the view and drawn again for it from what was kept, the picture is the one drawn in
// the view from the start, stroke for stroke: no bitmap enlarged.
void tst_PresentationView::keptDrawingIsDrawnSharp()
{
    QScreen *xga = screenNamed(QStringLiteral("xga"));
    TestWindow before;
    QVERIFY(shownOn(before, xga));
    enter(before.form, QStringLiteral("F11"));

    TestWindow inView;
    QVERIFY(QTest::qWaitForWindowExposed(&inView.form));
    QCoreApplication::processEvents();
    inView.form.setGeometry(QRect(xga->geometry().topLeft(), QSize(700, 560)));
    inView.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&inView.form));
    QTRY_COMPARE(inView.form.screen(), xga);
    enter(inView.form, QStringLiteral("F11"));
    QTRY_COMPARE(inView.form.Image1->ratio(), before.form.Image1->ratio());
    inView.ok(QStringLiteral("800"), QStringLiteral("20"));
    inView.ticks(140);

    QTRY_COMPARE(before.form.Image1->canvas().ratio(), inView.form.Image1->canvas().ratio());
    QVERIFY(before.form.Image1->canvas().ratio() > 1);
    QCOMPARE(before.bitmap(), inView.bitmap());
}

void tst_PresentationView::leavesTheViewAsItWas_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("maximised");

    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("F11") << "F11" << false;
    QTest::newRow("Ctrl+Shift+F") << "Ctrl+Shift+F" << false;
    QTest::newRow("Ukončit promítání") << "button" << false;
    QTest::newRow("the plot's menu") << "menu" << false;
    QTest::newRow("Esc, maximised before") << "Esc" << true;
}

// The window where it was and as large, or maximised again; every control as designed, the view's
// own control gone, and the picture exactly the one at one device pixel per plot pixel, its axes
// one pixel wide. Esc is the fields' own again.
void tst_PresentationView::leavesTheViewAsItWas()
{
    QFETCH(QString, way);
    QFETCH(bool, maximised);

    TestWindow w;
    QVERIFY(shownOn(w, screenNamed(QStringLiteral("xga"))));
    if (maximised) {
        w.form.showMaximized();
        QTRY_VERIFY(w.form.isMaximized());
        QTRY_COMPARE(w.form.frameGeometry(), w.form.screen()->availableGeometry());
    }
    const QRect geometry = w.form.geometry();
    const QList<Shown> designed = shownControls(w.form);
    auto *area = w.form.findChild<QScrollArea *>();
    // Smaller than designed, the window shows scroll bars; maximised, it has room for everything.
    const bool bars = !maximised;
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), bars);
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), bars);
    const QImage exact = w.bitmap();
    QCOMPARE(exact.size(), QSize(561, 577));

    enter(w.form, QStringLiteral("F11"));
    QVERIFY(shownControls(w.form) != designed);
    QTRY_VERIFY(w.bitmap().size() != exact.size());
    give(w.form, way, QStringLiteral("Ukončit promítání"));
    QTRY_VERIFY(!w.form.isFullScreen());
    QCOMPARE(w.form.isMaximized(), maximised);
    QTRY_COMPARE(w.form.geometry(), geometry);
    QCOMPARE(shownControls(w.form), designed);
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), bars);
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), bars);
    QVERIFY(!w.form.findChild<QPushButton *>(QStringLiteral("EndPresentation"))->isVisible());
    QCOMPARE(w.form.action(Command::Present)->text(), QStringLiteral("Promítat"));
    QTRY_COMPARE(w.bitmap(), exact);

    w.form.Edit1->setFocus();
    QTest::keyClick(w.form.Edit1, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!w.form.isFullScreen());
}

// Typing, Tab, OK while the spiral is drawn, New input, End's question and the plot's menu from
// the keyboard, all in the view on the smallest screen, which stays on throughout.
void tst_PresentationView::everythingWorksInTheView()
{
    TestWindow w;
    QVERIFY(shownOn(w, screenNamed(QStringLiteral("xga"))));
    w.form.Button3Click();
    QCOMPARE(QApplication::focusWidget(), w.form.Edit1);
    enter(w.form, QStringLiteral("Ctrl+Shift+F"));
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    QCOMPARE(QApplication::focusWidget(), w.form.Edit1);
    QTest::keyClicks(w.form.Edit1, QStringLiteral("800"));
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Button1", "Button3", "Edit2", "Button2", "Edit1"}));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.form.Button1);
    press(Qt::Key_Space);
    QCOMPARE(w.form.spiral().fi, 800.0);
    QVERIFY(w.form.Image1->isVisible());
    w.ticks(20);

    // OK again while the spiral grows: it goes on from where it is, to the new angle.
    w.form.Edit1->setText(QStringLiteral("810"));
    press(Qt::Key_Space);
    QCOMPARE(w.form.spiral().fi, 810.0);
    QCOMPARE(w.form.spiral().step, 20.0);
    w.ticks(2);
    QCOMPARE(w.form.spiral().step, 22.0);

    // End's question takes Esc for its No; the view stays.
    {
        BoxAnswerer answerer(Qt::Key_Escape);
        w.form.Button2->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("Opravdu chcete skončit?"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    QCoreApplication::processEvents();
    QVERIFY(w.form.isVisible());
    QVERIFY(w.form.isFullScreen());
    // As a window manager gives it back once the box is closed.
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));

    w.form.Button3->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(w.form.Edit1->text(), QString());
    QVERIFY(!w.form.Image1->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.form.Edit1);
    QVERIFY(w.form.isFullScreen());

    // The plot's menu from the angle field, and its item that ends the view.
    {
        MenuChooser chooser(QStringLiteral("Ukončit promítání"));
        press(Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(chooser.chosen);
    }
    QTRY_VERIFY(!w.form.isFullScreen());
}

// The window system's own full screen, which a window manager's key gives, is the view too, and
// ending it there ends the view.
void tst_PresentationView::windowSystemStartsAndEndsTheView()
{
    TestWindow w;
    QVERIFY(shownOn(w, screenNamed(QStringLiteral("laptop"))));
    const QRect geometry = w.form.geometry();
    const QList<Shown> designed = shownControls(w.form);
    const QImage exact = w.bitmap();
    auto *end = w.form.findChild<QPushButton *>(QStringLiteral("EndPresentation"));

    w.form.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_VERIFY(w.form.isFullScreen());
    QTRY_COMPARE(w.form.action(Command::Present)->text(), QStringLiteral("Ukončit promítání"));
    QVERIFY(end->isVisible());
    QTRY_COMPARE(w.form.Image1->canvas().ratio(), presentationScale(QSizeF(1366, 768)).plot);

    w.form.windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_VERIFY(!w.form.isFullScreen());
    QCOMPARE(w.form.action(Command::Present)->text(), QStringLiteral("Promítat"));
    QVERIFY(!end->isVisible());
    QCOMPARE(shownControls(w.form), designed);
    QTRY_COMPARE(w.bitmap(), exact);
    QTRY_COMPARE(w.form.geometry(), geometry);

    // Started by the window system, ended by the view's key: back where it was.
    w.form.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_VERIFY(end->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(!w.form.isFullScreen());
    QTRY_COMPARE(w.form.geometry(), geometry);
}

QTEST_MAIN(tst_PresentationView)
#include "tst_presentationview.moc"

// At 800 x 600 the plot shows at 0.87 of a pixel a plot pixel: the texts over it are drawn
// larger, so that none shows below 12 pixels, and the read-out is a line in the column of
// controls, beside the plot rather than over it.
void tst_PresentationView::smallViewKeepsTheTextsLegible()
{
    TestWindow w;
    QVERIFY(shownOn(w, screenNamed(QStringLiteral("svga"))));
    auto *line = w.form.findChild<QLabel *>(QStringLiteral("ReadoutLine"));
    QVERIFY(line);
    QTest::keyClick(w.form.Edit1, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(w.form.Edit1, Qt::Key_M, Qt::AltModifier);
    w.form.action(Command::ShowSpacing)->trigger();
    QVERIFY(outsideReadout(w.form.Image1->overlay()).empty());
    QVERIFY(!line->isVisible());
    enter(w.form, QStringLiteral("Ctrl+Shift+F"));
    const qreal scale = w.form.Image1->width() / 561.0;
    QVERIFY2(scale < 0.9, qPrintable(QString::number(scale)));
    QTRY_VERIFY(!outsideReadout(w.form.Image1->overlay()).empty());
    QVERIFY(line->isVisible());
    // The read-out's line, and the spacing's under it.
    const PlotOverlay &overlay = w.form.Image1->overlay();
    QCOMPARE(line->text().toStdString(), overlay.readout + "\n" + overlay.spacing->lines.front());
    QVERIFY(line->font().pixelSize() >= 12);
    const QRect shown(line->mapTo(&w.form, QPoint()), line->size());
    QVERIFY(w.form.rect().contains(shown));
    QVERIFY(!shown.intersects(w.form.Image1->geometry()));
    QVERIFY(line->sizeHint().height() <= line->height());
    for (const OverlayShape &shape : w.form.Image1->overlayShapes()) {
        QVERIFY(!shape.boxed
            || (shape.text != overlay.readout && shape.text != overlay.spacing->lines.front()));
        if (shape.kind == OverlayShape::Text)
            QVERIFY2(shape.textSize * scale >= 12 - 1e-3, shape.text.c_str());
    }
    // Back in the window, the read-out is over the plot again.
    give(w.form, QStringLiteral("Esc"), {});
    QTRY_VERIFY(!w.form.isFullScreen());
    QTRY_VERIFY(outsideReadout(w.form.Image1->overlay()).empty());
    QVERIFY(!line->isVisible());
}
