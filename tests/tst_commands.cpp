#include "apptitle.h"
#include "modalboxes.h"
#include "plotcommands.h"
#include "plotimage.h"
#include "testwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(SpiralState)

namespace {

const double inf = std::numeric_limits<double>::infinity();
const QRgb white = qRgb(255, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb black = qRgb(0, 0, 0);
const QString overflowReport = QStringLiteral("Floating point overflow.");
const QString angleMessage = QString::fromUtf8(AngleMessage.data(), AngleMessage.size());
const QString coefficientMessage
    = QString::fromUtf8(CoefficientMessage.data(), CoefficientMessage.size());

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

bool anyBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == black)
                return true;
    return false;
}

} // namespace

class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void ok_data();
    void ok();
    void messageBoxes();
    void okTwiceDoesNotRedrawTheSpiral();
    void newInputWipesEverything();
    void newCoefficientContinuesFromTheTip();
    void ticksDuringTheAngleMessageUseTheEarlierCoefficient();
    void ticksDuringTheCoefficientMessageUseTheReturnedValue();
    void nonAsciiAndTabsAreBadCharacters_data();
    void nonAsciiAndTabsAreBadCharacters();
};

void tst_Commands::ok_data()
{
    QTest::addColumn<bool>("newInputFirst");
    QTest::addColumn<SpiralState>("before");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("axes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("step");

    const SpiralState zero;
    const SpiralState earlier{7, 3, 0};
    const QStringList none;
    // clang-format off
    QTest::newRow("800 and 20 from a fresh start")
        << false << zero << "800" << "20" << none << 800.0 << 20.0 << true << 140 << 134.0;
    QTest::newRow("decimal comma: message, fi 2, one piece")
        << false << zero << "2,5" << "20" << QStringList{angleMessage} << 2.0 << 20.0 << true << 5 << 1.0;
    QTest::newRow("negative angle: axes only")
        << false << zero << "-100" << "20" << none << -100.0 << 20.0 << true << 5 << 0.0;
    QTest::newRow("empty angle: message, nothing drawn")
        << false << zero << "" << "20" << QStringList{angleMessage} << 0.0 << 20.0 << true << 5 << 0.0;
    QTest::newRow("blanks only in the angle")
        << false << zero << "   " << "20" << QStringList{angleMessage} << 0.0 << 20.0 << true << 5 << 0.0;
    QTest::newRow("bad coefficient keeps the digits read")
        << false << zero << "60" << "2x5" << QStringList{coefficientMessage} << 60.0 << 2.0 << true << 12 << 10.0;
    QTest::newRow("New input, then OK with empty fields: both messages in turn")
        << true << zero << "" << "" << QStringList{angleMessage, coefficientMessage} << 0.0 << 0.0 << true << 3 << 0.0;
    QTest::newRow("angle beyond a double: report, nothing else")
        << true << earlier << "1e400" << "20" << QStringList{overflowReport} << 7.0 << 3.0 << false << 0 << 0.0;
    QTest::newRow("angle beyond the extended range")
        << true << earlier << "1e5000" << "2,5" << QStringList{overflowReport} << 7.0 << 3.0 << false << 0 << 0.0;
    QTest::newRow("coefficient beyond a double: angle stored, no axes")
        << true << earlier << "800" << "-1e400" << QStringList{overflowReport} << 800.0 << 3.0 << false << 0 << 0.0;
    QTest::newRow("bad angle message comes before the coefficient overflow")
        << true << earlier << "8x" << "1e400" << QStringList{angleMessage, overflowReport} << 8.0 << 3.0 << false << 0 << 0.0;
    QTest::newRow("infinite angle grows without end")
        << false << zero << "1e5120" << "20" << none << inf << 20.0 << true << 200 << 200.0;
    QTest::newRow("infinite coefficient")
        << false << zero << "800" << "1e9999" << none << 800.0 << inf << true << 140 << 134.0;
    // clang-format on
}

void tst_Commands::ok()
{
    QFETCH(bool, newInputFirst);
    QFETCH(SpiralState, before);
    QFETCH(QString, angle);
    QFETCH(QString, coefficient);
    QFETCH(QStringList, boxes);
    QFETCH(double, fi);
    QFETCH(double, a);
    QFETCH(bool, axes);
    QFETCH(int, ticks);
    QFETCH(double, step);

    TestWindow w;
    if (newInputFirst)
        w.form.Button3Click();
    w.form.spiral = before;
    const bool hadBitmap = w.form.Image1->hasBitmap();

    BoxAnswerer answerer;
    w.ok(angle, coefficient);
    QCOMPARE(answerer.texts(), boxes);
    if (!boxes.isEmpty() && boxes.last() == overflowReport)
        QCOMPARE(answerer.seen.last().icon, QMessageBox::Critical);
    QCOMPARE(w.form.spiral.fi, fi);
    QCOMPARE(w.form.spiral.a, a);
    QCOMPARE(w.form.spiral.step, before.step);

    QCOMPARE(w.form.Image1->isVisible(), axes);
    if (axes) {
        QCOMPARE(w.bitmap().convertToFormat(QImage::Format_RGB32), axesOnWhite());
    } else {
        QCOMPARE(w.form.Image1->hasBitmap(), hadBitmap);
        if (hadBitmap)
            QVERIFY(!anyBlack(w.bitmap()) && w.bitmap().pixel(551, 288) == white);
    }

    w.ticks(ticks);
    QCOMPARE(w.form.spiral.step, step);
    if (axes)
        QCOMPARE(anyBlack(w.bitmap()), step > 0 && a != 0);
    if (fi == 800 && a == 20)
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
    QCOMPARE(w.form.spiral.step, 134.0);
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
    w.form.Button2->setFocus();
    QTest::mouseClick(w.form.Button3, Qt::LeftButton);

    QCOMPARE(w.form.Edit1->text(), QString());
    QCOMPARE(w.form.Edit2->text(), QString());
    QCOMPARE(QApplication::focusWidget(), w.form.Edit1);
    QCOMPARE(w.form.spiral.fi, 0.0);
    QCOMPARE(w.form.spiral.a, 0.0);
    QCOMPARE(w.form.spiral.step, 0.0);
    QVERIFY(!w.form.Image1->isVisible());
    QImage allWhite(561, 577, QImage::Format_RGB32);
    allWhite.fill(white);
    QCOMPARE(w.bitmap().convertToFormat(QImage::Format_RGB32), allWhite);
    w.ticks(10);
    QCOMPARE(w.bitmap().convertToFormat(QImage::Format_RGB32), allWhite);

    // The next OK starts a fresh spiral from the centre.
    w.ok("6", "20");
    w.ticks(3);
    QCOMPARE(w.form.spiral.step, 1.0);
    QCOMPARE(w.bitmap().pixel(282, 288), black);
}

void tst_Commands::newCoefficientContinuesFromTheTip()
{
    TestWindow w;
    w.ok("60", "20");
    w.ticks(20);
    QCOMPARE(w.form.spiral.step, 10.0);
    w.ok("120", "-20");
    QCOMPARE(w.form.spiral.step, 10.0);
    w.ticks(1);
    QCOMPARE(w.form.spiral.step, 11.0);
    // The piece runs from the tip at step 10 recomputed with a = -20: mirrored, below the axis.
    const PixelPoint from = SpiralPoint(10, -20, 280, 288);
    QCOMPARE(w.bitmap().pixel(from.x, from.y), black);
}

// A tick that runs while the angle message is open sees the new fi with the a from before.
void tst_Commands::ticksDuringTheAngleMessageUseTheEarlierCoefficient()
{
    TestWindow w(true);
    w.form.spiral.a = 40;
    double stepWhileOpen = -1;
    BoxAnswerer answerer(Qt::Key_Return, [&](QMessageBox &) {
        QTRY_COMPARE(w.form.spiral.step, 1.0);
        stepWhileOpen = w.form.spiral.step;
    });
    w.ok("2,5", "20");
    QCOMPARE(stepWhileOpen, 1.0);
    QCOMPARE(w.form.spiral.a, 20.0);
    // The one piece ends at the 6-degree point for a = 40, (284, 288), not for a = 20, (282, 288).
    // Row 288 is the horizontal axis, drawn after the message; the pen also covers row 287.
    const QImage &bitmap = w.bitmap();
    QCOMPARE(bitmap.pixel(284, 287), black);
    QTest::qWait(300);
    QCOMPARE(w.form.spiral.step, 1.0);
}

// a is stored before its message is shown, so the ticks already draw with the returned value.
void tst_Commands::ticksDuringTheCoefficientMessageUseTheReturnedValue()
{
    TestWindow w(true);
    BoxAnswerer answerer(
        Qt::Key_Return, [&](QMessageBox &) { QTRY_VERIFY(w.form.spiral.step >= 2); });
    w.ok("800", "40x");
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(w.form.spiral.a, 40.0);
    const PixelPoint tip = SpiralPoint(2, 40, 280, 288);
    QCOMPARE(w.bitmap().pixel(tip.x, tip.y), black);
}

void tst_Commands::nonAsciiAndTabsAreBadCharacters_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("fi");

    QTest::newRow("tab before the number") << "\t60" << 0.0;
    QTest::newRow("Czech letter after digits") << "60č" << 60.0;
    QTest::newRow("full-width digit") << "6０" << 6.0;
    QTest::newRow("emoji between digits") << "1\U0001F600"
                                             "2"
                                          << 1.0;
    QTest::newRow("non-breaking space") << "\u00A012" << 0.0;
}

void tst_Commands::nonAsciiAndTabsAreBadCharacters()
{
    QFETCH(QString, angle);
    QFETCH(double, fi);

    TestWindow w;
    BoxAnswerer answerer;
    w.ok(angle, "20");
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, angleMessage);
    QCOMPARE(w.form.spiral.fi, fi);
}

QTEST_MAIN(tst_Commands)
#include "tst_commands.moc"
