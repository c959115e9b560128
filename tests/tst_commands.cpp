// OK and New input in the window: its controls reach the core's commands, a report shows as a box
// of the window, the boxes wait while the animation goes on, and New input wipes the plot.
#include "apptitle.h"
#include "formcontrols.h"
#include "inputcommands.h"
#include "modalboxes.h"
#include "okcases.h"
#include "plotimage.h"
#include "session.h"
#include "testwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb black = qRgb(0, 0, 0);
const QString angleMessage
    = QString::fromStdString(okCase("empty angle: message, zero").reports[0].text);
const QString coefficientMessage
    = QString::fromStdString(okCase("both empty: both messages in turn").reports[1].text);

// The 561 x 577 plot with nothing but the two axes: the horizontal one drawn from x = 551 towards
// x = 10 and the vertical one from y = 567 towards y = 10, neither painting its end pixel.
QImage axesOnWhite()
{
    QImage image(561, 577, QImage::Format_RGB32);
    image.fill(white);
    for (int x = 11; x <= 551; ++x)
        image.setPixel(x, 288, yellow);
    for (int y = 11; y <= 567; ++y)
        image.setPixel(280, y, yellow);
    return image;
}

} // namespace

class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void ok_data();
    void ok();
    void spiralOf800And20();
    void messageBoxes();
    void okTwiceDoesNotRedrawTheSpiral();
    void newInputWipesEverything();
    void newCoefficientContinuesFromTheTip();
    void replayDrawsTheLastSpiralAgain();
    void replayGivesTheMessagesAgain();
    void ticksDuringTheAngleMessageUseTheEarlierCoefficient();
    void ticksDuringTheCoefficientMessageUseTheReturnedValue();
    void aWarningWaitsForTheOpenMessage();
};

// A few of OK's cases, each from the core's table: what the window shows, stores and draws.
void tst_Commands::ok_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"800 and 20", "both empty: both messages in turn",
             "angle message comes before the coefficient's overflow",
             "Czech letter after the angle's digits"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void tst_Commands::ok()
{
    QFETCH(QString, name);
    const OkCase &c = okCase(name.toStdString());

    TestWindow w;
    w.form.spiral() = c.before;
    QList<SpiralState> storedWhileOpen;
    BoxAnswerer answerer(
        Qt::Key_Return, [&](QMessageBox &) { storedWhileOpen << w.form.spiral(); });
    w.ok(QString::fromStdString(c.angle), QString::fromStdString(c.coefficient));
    QCOMPARE(answerer.seen.size(), qsizetype(c.reports.size()));
    for (std::size_t i = 0; i < c.reports.size(); ++i) {
        const OkReport &expected = c.reports[i];
        QCOMPARE(answerer.seen[i].text, QString::fromStdString(expected.text));
        QCOMPARE(answerer.seen[i].icon,
            expected.kind == Report::Kind::Message ? QMessageBox::NoIcon : QMessageBox::Critical);
        QCOMPARE(storedWhileOpen[i].fi, expected.fi);
        QCOMPARE(storedWhileOpen[i].a, expected.a);
    }
    QCOMPARE(w.form.spiral().fi, c.fi);
    QCOMPARE(w.form.spiral().a, c.a);
    QCOMPARE(w.form.spiral().step, c.before.step);

    // The plot shows from the start, with no picture until the axes are drawn.
    QVERIFY(image1(w.form)->isVisible());
    QCOMPARE(image1(w.form)->hasBitmap(), c.axes);
    if (c.axes)
        QCOMPARE(w.bitmap().convertToFormat(QImage::Format_RGB32), axesOnWhite());
}

// The main job: the spiral from the centre, 134 pieces to 804 degrees, its tip at (309, 9).
void tst_Commands::spiralOf800And20()
{
    TestWindow w;
    w.ok("800", "20");
    w.ticks(140);
    QCOMPARE(w.form.spiral().step, 134.0);
    QCOMPARE(w.bitmap().pixel(282, 288), black);
    QCOMPARE(w.bitmap().pixel(309, 9), black);
}

void tst_Commands::messageBoxes()
{
    TestWindow w;
    QPoint boxCentre;
    BoxAnswerer answerer(
        Qt::Key_Escape, [&](QMessageBox &box) { boxCentre = box.geometry().center(); });
    w.ok("x", "20");
    QCOMPARE(answerer.seen.size(), 1);
    const SeenBox &message = answerer.seen.first();
    QCOMPARE(message.title, applicationTitle());
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QStringList{"OK"});
    QCOMPARE(message.defaultButton, QStringLiteral("OK"));
    QCOMPARE(message.escapeButton, QStringLiteral("OK"));
    const QPoint screenCentre = w.form.screen()->geometry().center();
    QVERIFY((boxCentre - screenCentre).manhattanLength() <= 2);

    answerer.seen.clear();
    answerer.setKey(Qt::Key_Return);
    w.ok("1e400", "20");
    QCOMPARE(answerer.seen.size(), 1);
    const SeenBox &report = answerer.seen.first();
    QCOMPARE(report.title, applicationTitle());
    QCOMPARE(report.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.buttons, QStringList{"OK"});
    QVERIFY(w.form.isVisible());
}

void tst_Commands::okTwiceDoesNotRedrawTheSpiral()
{
    TestWindow w;
    w.ok("800", "20");
    w.ticks(140);
    const QImage drawn = w.bitmap().copy();
    w.ok("800", "20");
    QCOMPARE(w.form.spiral().step, 134.0);
    // Only the axes were drawn again, over the spiral where it crosses them.
    const QImage again = w.bitmap().copy();
    int changed = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != again.pixel(x, y)) {
                QCOMPARE(again.pixel(x, y), yellow);
                ++changed;
            }
        }
    }
    QVERIFY(changed > 0);
    w.ticks(10);
    QCOMPARE(w.bitmap(), again);
}

void tst_Commands::newInputWipesEverything()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    w.ticks(50);
    button(w.form, 2)->setFocus();
    QTest::mouseClick(button(w.form, 3), Qt::LeftButton);

    QCOMPARE(edit(w.form, 1)->text(), QString());
    QCOMPARE(edit(w.form, 2)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), edit(w.form, 1));
    QCOMPARE(w.form.spiral().fi, 0.0);
    QCOMPARE(w.form.spiral().a, 0.0);
    QCOMPARE(w.form.spiral().step, 0.0);
    QVERIFY(!image1(w.form)->isVisible());
    QImage allWhite(561, 577, QImage::Format_RGB32);
    allWhite.fill(white);
    QCOMPARE(w.bitmap().convertToFormat(QImage::Format_RGB32), allWhite);
    w.ticks(10);
    QCOMPARE(w.bitmap().convertToFormat(QImage::Format_RGB32), allWhite);

    // The next OK starts a fresh spiral from the centre.
    w.ok("6", "20");
    w.ticks(3);
    QCOMPARE(w.form.spiral().step, 1.0);
    QCOMPARE(w.bitmap().pixel(282, 288), black);
}

void tst_Commands::newCoefficientContinuesFromTheTip()
{
    TestWindow w;
    w.ok("60", "20");
    w.ticks(20);
    QCOMPARE(w.form.spiral().step, 10.0);
    w.ok("120", "-20");
    QCOMPARE(w.form.spiral().step, 10.0);
    w.ticks(1);
    QCOMPARE(w.form.spiral().step, 11.0);
    // The piece runs from the tip at step 10 recomputed with a = -20: mirrored, below the axis.
    const PixelPoint from = SpiralPoint(10, -20, 280, 288);
    QCOMPARE(w.bitmap().pixel(from.x, from.y), black);
}

// "Přehrát znovu" in the plot's menu: New input and the last OK's texts again, the same spiral from
// the start; enabled from the first OK on.
void tst_Commands::replayDrawsTheLastSpiralAgain()
{
    TestWindow w;
    QVERIFY(!w.form.action(Command::Replay)->isEnabled());
    QVERIFY(image1(w.form)->actions().contains(w.form.action(Command::Replay)));
    w.ok("60", "20");
    w.ticks(20);
    const QImage drawn = w.bitmap().copy();
    w.ok("120", "-20");
    w.ticks(20);
    edit(w.form, 1)->setText("999");
    QVERIFY(w.form.action(Command::Replay)->isEnabled());
    w.form.action(Command::Replay)->trigger();
    QCOMPARE(edit(w.form, 1)->text(), QStringLiteral("120"));
    QCOMPARE(edit(w.form, 2)->text(), QStringLiteral("-20"));
    QCOMPARE(w.form.spiral().step, 0.0);
    QVERIFY(image1(w.form)->isVisible());
    w.ticks(20);
    QCOMPARE(w.form.spiral().step, 20.0);
    // The same picture as 120 and -20 drawn on a fresh plot.
    TestWindow fresh;
    fresh.ok("120", "-20");
    fresh.ticks(20);
    QCOMPARE(w.bitmap(), fresh.bitmap());
    QVERIFY(w.bitmap() != drawn);
}

void tst_Commands::replayGivesTheMessagesAgain()
{
    TestWindow w;
    BoxAnswerer answerer;
    w.ok("2,5", "x");
    QCOMPARE(answerer.seen.size(), 2);
    w.form.action(Command::Replay)->trigger();
    QCOMPARE(answerer.texts(),
        QStringList({angleMessage, coefficientMessage, angleMessage, coefficientMessage}));
    QCOMPARE(w.form.spiral().fi, 2.0);
    QCOMPARE(w.form.spiral().a, 0.0);
}

// A tick that runs while the angle message is open sees the new fi with the a from before.
void tst_Commands::ticksDuringTheAngleMessageUseTheEarlierCoefficient()
{
    TestWindow w(true);
    w.form.spiral().a = 40;
    double stepWhileOpen = -1;
    BoxAnswerer answerer(Qt::Key_Return, [&](QMessageBox &) {
        QTRY_COMPARE(w.form.spiral().step, 1.0);
        stepWhileOpen = w.form.spiral().step;
    });
    w.ok("2,5", "20");
    QCOMPARE(stepWhileOpen, 1.0);
    QCOMPARE(w.form.spiral().a, 20.0);
    // The one piece ends at the 6-degree point for a = 40, (284, 288), not for a = 20, (282, 288).
    // Row 288 is the horizontal axis, drawn after the message; the pen also covers row 287.
    const QImage &bitmap = w.bitmap();
    QCOMPARE(bitmap.pixel(284, 287), black);
    QTest::qWait(300);
    QCOMPARE(w.form.spiral().step, 1.0);
}

// a is stored before its message is shown, so the ticks already draw with the returned value.
void tst_Commands::ticksDuringTheCoefficientMessageUseTheReturnedValue()
{
    TestWindow w(true);
    BoxAnswerer answerer(
        Qt::Key_Return, [&](QMessageBox &) { QTRY_VERIFY(w.form.spiral().step >= 2); });
    w.ok("800", "40x");
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(w.form.spiral().a, 40.0);
    const PixelPoint tip = SpiralPoint(2, 40, 280, 288);
    QCOMPARE(w.bitmap().pixel(tip.x, tip.y), black);
}

// A warning that comes while OK's message is open shows once the message is closed, alone, and
// OK's next message comes after it.
void tst_Commands::aWarningWaitsForTheOpenMessage()
{
    TestWindow w;
    qsizetype mostOpen = 0;
    BoxAnswerer answerer(Qt::Key_Return, [&](QMessageBox &) {
        if (answerer.seen.size() == 1)
            w.form.session().failed(Command::CopyPicture, "schránka je obsazená");
        const QWidgetList windows = QApplication::topLevelWidgets();
        mostOpen = std::max(mostOpen, std::count_if(windows.begin(), windows.end(), [](QWidget *w) {
            return qobject_cast<QMessageBox *>(w) && w->isVisible();
        }));
    });
    w.ok("x", "y");
    QCOMPARE(answerer.texts(),
        QStringList(
            {angleMessage, "Obrázek se nepodařilo zkopírovat do schránky: schránka je obsazená",
                coefficientMessage}));
    QCOMPARE(answerer.seen[1].icon, QMessageBox::Warning);
    QCOMPARE(mostOpen, qsizetype(1));
    QVERIFY(image1(w.form)->hasBitmap());
}

QTEST_MAIN(tst_Commands)
#include "tst_commands.moc"
