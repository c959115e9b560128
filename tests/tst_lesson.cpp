// The lesson's controls in the window: pause and on, one step, the speed, the tip's position and
// the polar grid, from the plot's menu and by their keys; the picture after a pause as after a run
// never paused, and what shows over the plot never in a copied picture.
#include "modalboxes.h"
#include "plotimage.h"
#include "session.h"
#include "testwindow.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The plot's menu as it opens from the plot: each item's text and key, and whether it can act.
QStringList menuItems(TForm1 &form)
{
    QStringList items;
    for (QAction *action : form.Image1->actions()) {
        if (action->isSeparator())
            continue;
        items << action->text()
                + (action->shortcut().isEmpty()
                        ? ""
                        : " " + action->shortcut().toString(QKeySequence::PortableText));
    }
    return items;
}

} // namespace

class tst_Lesson : public QObject
{
    Q_OBJECT

private slots:
    void menuOffersTheLessonsItems();
    void pauseHoldsThePictureAndGoesOnAsIfNeverPaused();
    void stepAddsOnePiece();
    void speedsAskForTheirIntervals_data();
    void speedsAskForTheirIntervals();
    void silentCommandsLeaveANote_data();
    void silentCommandsLeaveANote();
    void positionAndGridShowOverThePlotOnly();
};

void tst_Lesson::menuOffersTheLessonsItems()
{
    TestWindow w;
    QCOMPARE(menuItems(w.form),
        QStringList({"Pozastavit Alt+P", "Krok Alt+K", "Rychlost Alt+R", "Ukazovat polohu Alt+O",
            "Ukazovat mřížku Alt+M", "Kopírovat obrázek Alt+C", "Uložit obrázek jako… Alt+U",
            "Uložit animaci… Alt+A", "Přehrát znovu Alt+N", "Pracovní list… Ctrl+P",
            "Uložit pracovní list jako PDF…", "Promítat Ctrl+Shift+F"}));
    // The speeds in a submenu, 1× chosen.
    QMenu *speeds = w.form.action(Command::Speed)->menu();
    QVERIFY(speeds);
    QStringList names;
    for (QAction *speed : speeds->actions())
        names << speed->text() + (speed->isChecked() ? " ✓" : "");
    QCOMPARE(names, QStringList({"½×", "1× ✓", "2×", "4×"}));
    QVERIFY(!w.form.action(Command::Pause)->isEnabled());
    QVERIFY(!w.form.action(Command::Step)->isEnabled());
    QVERIFY(w.form.action(Command::ShowPosition)->isCheckable());
    QVERIFY(!w.form.action(Command::ShowPosition)->isChecked());
}

// The ticks go on but draw nothing; on again, the end is the picture of a run never paused.
void tst_Lesson::pauseHoldsThePictureAndGoesOnAsIfNeverPaused()
{
    TestWindow unpaused;
    TestWindow w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    unpaused.ok("800", "20");
    w.ticks(20);
    QVERIFY(w.form.action(Command::Pause)->isEnabled());
    QTest::keyClick(w.form.Edit1, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(w.form.action(Command::Pause)->text(), QStringLiteral("Pokračovat"));
    const QImage paused = w.bitmap().copy();
    w.ticks(30);
    QCOMPARE(w.form.spiral().step, 20.0);
    QCOMPARE(w.bitmap(), paused);
    w.form.action(Command::Pause)->trigger();
    QCOMPARE(w.form.action(Command::Pause)->text(), QStringLiteral("Pozastavit"));
    w.ticks(200);
    unpaused.ticks(200);
    QCOMPARE(w.form.spiral().step, 134.0);
    QCOMPARE(rgb(w.bitmap()), rgb(unpaused.bitmap()));
}

void tst_Lesson::stepAddsOnePiece()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    w.ticks(5);
    w.form.action(Command::Pause)->trigger();
    QVERIFY(w.form.action(Command::Step)->isEnabled());
    const QImage before = w.bitmap().copy();
    QTest::keyClick(w.form.Edit2, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(w.form.spiral().step, 6.0);
    QVERIFY(w.bitmap() != before);
    // The piece from the tip at 5 to the tip at 6.
    const PixelPoint tip = SpiralPoint(6, 20, 280, 288);
    QCOMPARE(w.bitmap().pixel(tip.x, tip.y), qRgb(0, 0, 0));
    w.ticks(5);
    QCOMPARE(w.form.spiral().step, 6.0);
}

void tst_Lesson::speedsAskForTheirIntervals_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("interval");

    QTest::newRow("1x at start") << 0 << 100;
    QTest::newRow("2x") << 1 << 50;
    QTest::newRow("4x") << 2 << 25;
    QTest::newRow("half") << 3 << 200;
    QTest::newRow("round to 1x again") << 4 << 100;
}

void tst_Lesson::speedsAskForTheirIntervals()
{
    QFETCH(int, presses);
    QFETCH(int, interval);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(w.form.Edit1, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(w.form.Timer2->interval(), interval);
    // The submenu checks the speed in force, and chooses one.
    const QList<QAction *> speeds = w.form.action(Command::Speed)->menu()->actions();
    const int chosen[] = {1, 2, 3, 0, 1};
    QVERIFY(speeds[chosen[presses]]->isChecked());
    speeds[0]->trigger();
    QCOMPARE(w.form.Timer2->interval(), 200);
}

void tst_Lesson::silentCommandsLeaveANote_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("note");

    QTest::newRow("a new speed") << int(Qt::Key_R) << QStringLiteral("Rychlost 2×.");
    QTest::newRow("a copy of the picture")
        << int(Qt::Key_C) << QStringLiteral("Obrázek je ve schránce.");
}

// A command that shows nothing else leaves a note at the bottom of the window, which goes by
// itself.
void tst_Lesson::silentCommandsLeaveANote()
{
    QFETCH(int, key);
    QFETCH(QString, note);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    auto *label = w.form.findChild<QLabel *>(QStringLiteral("Note"));
    QVERIFY(label);
    QVERIFY(!label->isVisible());
    QTest::keyClick(w.form.Edit1, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(label->isVisible());
    QCOMPARE(label->text(), note);
    QVERIFY(label->geometry().bottom() < w.form.height());
    QVERIFY(label->geometry().top() > w.form.height() / 2);
    QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 5000);
}

// They show on the screen, over the plot; the picture copied is the plot's alone.
void tst_Lesson::positionAndGridShowOverThePlotOnly()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    w.ticks(140);
    const QImage plain = w.form.Image1->grab().toImage();
    QTest::keyClick(w.form.Edit1, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(w.form.Edit1, Qt::Key_M, Qt::AltModifier);
    QVERIFY(w.form.action(Command::ShowPosition)->isChecked());
    QVERIFY(w.form.action(Command::ShowGrid)->isChecked());
    QVERIFY(w.form.Image1->overlay().position);
    QVERIFY(w.form.Image1->overlay().grid);
    QCOMPARE(w.form.Image1->accessibleDescription(),
        QStringLiteral("Spirála je hotová, nakreslená do 804°. φ = 804° = 14,03 rad   r = 20 · "
                       "14,03 = 280,6 px"));
    const QImage shown = w.form.Image1->grab().toImage();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != plain.pixel(x, y);
    QVERIFY2(differing > 2000, qPrintable(QString::number(differing)));
    // The tip's dot in red over the black spiral.
    QCOMPARE(QColor(shown.pixel(309, 9)).red() > 150, true);
    QCOMPARE(plain.pixel(309, 9), qRgb(0, 0, 0));
    w.form.action(Command::CopyPicture)->trigger();
    QCOMPARE(rgb(QGuiApplication::clipboard()->image()), rgb(w.bitmap()));
    QCOMPARE(rgb(QGuiApplication::clipboard()->image()), rgb(plain));
}

QTEST_MAIN(tst_Lesson)
#include "tst_lesson.moc"
