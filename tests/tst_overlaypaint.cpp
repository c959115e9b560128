#include "formcontrols.h"
#include "namedscreen.h"
#include "plotimage.h"
#include "testwindow.h"

#include <QAction>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The overlay over the plot while the tip of a spiral beyond the plot turns a whole round: painted
// again only where the tip's radius, its dot and the read-out were and are, it shows what it shows
// painted whole, pixel for pixel, with spirals kept under it or without. On three offscreen screens
// of 1280 x 800, at ratios 1, 1.25 and 2, and in the presentation view, where it is painted whole.
class tst_OverlayPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void movingTipPaintsOnlyWhereItChanged_data();
    void movingTipPaintsOnlyWhereItChanged();
};

namespace {

// The areas of the paint events a control gets.
class PaintAreas : public QObject
{
public:
    explicit PaintAreas(QWidget &control) { control.installEventFilter(this); }
    QList<QRegion> areas;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

qint64 areaOf(const QRegion &region)
{
    qint64 area = 0;
    for (const QRect &r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

// What the window shows of the plot, as its backing store holds it, in device pixels: the
// offscreen screens' ratio is their own, and their grab takes device pixels.
QImage onScreen(TForm1 &form)
{
    const qreal ratio = form.devicePixelRatioF();
    const QRectF logical(image1(form)->mapTo(&form, QPoint(0, 0)), image1(form)->size());
    const QRect plot = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    return form.screen()
        ->grabWindow(form.winId(), plot.x(), plot.y(), plot.width(), plot.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What it shows once the plot is painted again whole.
QImage paintedWhole(TForm1 &form)
{
    image1(form)->repaint();
    return onScreen(form);
}

} // namespace

void tst_OverlayPaint::initTestCase()
{
    for (const char *name : {"plain", "fractional", "dense"})
        QVERIFY2(screenNamed(QLatin1String(name)), name);
}

void tst_OverlayPaint::movingTipPaintsOnlyWhereItChanged_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<bool>("kept");
    for (const char *screen : {"plain", "fractional", "dense"}) {
        QTest::addRow("%s", screen) << QString::fromLatin1(screen) << false << false;
        QTest::addRow("%s, kept spirals", screen) << QString::fromLatin1(screen) << false << true;
    }
    QTest::addRow("plain, presentation view") << QStringLiteral("plain") << true << false;
    QTest::addRow("plain, presentation view, kept spirals")
        << QStringLiteral("plain") << true << true;
}

void tst_OverlayPaint::movingTipPaintsOnlyWhereItChanged()
{
    QFETCH(QString, screen);
    QFETCH(bool, presenting);
    QFETCH(bool, kept);
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QScreen *on = screenNamed(screen);
    w.form.move(on->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(w.form.screen(), on);
    if (kept) {
        for (const char *a : {"10", "-20"}) {
            w.ok(QStringLiteral("800"), QString::fromLatin1(a));
            w.form.action(Command::Compare)->trigger();
            button(w.form, 3)->click();
        }
    }
    // 200 pieces of 6 degrees: the tip at r = 419, beyond every corner of the plot.
    w.ok(QStringLiteral("1e5120"), QStringLiteral("20"));
    w.ticks(200);
    if (presenting) {
        QTest::keyClick(edit(w.form, 1), Qt::Key_F11);
        QTRY_COMPARE(w.form.geometry(), on->geometry());
    }
    QTest::keyClick(edit(w.form, 1), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(edit(w.form, 1), Qt::Key_O, Qt::AltModifier);
    const auto &shownKept = image1(w.form)->overlay().kept;
    QCOMPARE(shownKept ? shownKept->size() : 0, kept ? 2u : 0u);
    PaintAreas painted(*image1(w.form));
    QTRY_VERIFY(!painted.areas.isEmpty());

    const qint64 whole = qint64(image1(w.form)->width()) * image1(w.form)->height();
    for (int tick = 0; tick < 60; ++tick) {
        painted.areas.clear();
        w.ticks(1);
        QTRY_VERIFY(!painted.areas.isEmpty());
        // Over the view's scaled layout the overlay is painted whole.
        for (const QRegion &area : painted.areas) {
            QVERIFY2(
                presenting || areaOf(area) < whole / 4, qPrintable(QString::number(areaOf(area))));
        }
        const QImage shown = onScreen(w.form);
        QCOMPARE(shown, paintedWhole(w.form));
    }
}

QTEST_MAIN(tst_OverlayPaint)
#include "tst_overlaypaint.moc"
