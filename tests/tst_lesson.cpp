// The lesson's controls in the window: pause and on, one step, the speed, the tip's position and
// the polar grid, from the plot's menu and by their keys; the picture after a pause as after a run
// never paused, and what shows over the plot never in a copied picture.
#include "modalboxes.h"
#include "plotimage.h"
#include "session.h"
#include "testwindow.h"
#include "valuetabledialog.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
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
    void gridInRadians();
    void valueTableShowsTheCoresRows();
};

void tst_Lesson::menuOffersTheLessonsItems()
{
    TestWindow w;
    QCOMPARE(menuItems(w.form),
        QStringList({"Pozastavit Alt+P", "Krok Alt+K", "Rychlost Alt+R", "Ukazovat polohu Alt+O",
            "Ukazovat mřížku Alt+M", "Úhly v radiánech Alt+G", "Ukazovat vzdálenost závitů",
            "Značka o dílek zpět Alt+,", "Značka o dílek dál Alt+.", "Přidat do porovnání",
            "Smazat porovnání", "Tabulka hodnot Alt+X", "Kopírovat obrázek Alt+C",
            "Uložit obrázek jako… Alt+U", "Uložit animaci… Alt+A", "Přehrát znovu Alt+N",
            "Promítat Ctrl+Shift+F"}));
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

// Its key labels the rays in radians, and again in degrees.
void tst_Lesson::gridInRadians()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    QTest::keyClick(w.form.Edit1, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(w.form.Edit1, Qt::Key_G, Qt::AltModifier);
    QVERIFY(w.form.action(Command::ShowRadians)->isChecked());
    QStringList labels;
    for (const OverlayLabel &label : w.form.Image1->overlay().labels)
        labels << QString::fromStdString(label.text);
    QVERIFY2(labels.contains("π/2") && labels.contains("11π/6") && labels.contains("0"),
        qPrintable(labels.join(' ')));
    QVERIFY(!labels.contains("90°"));
    QTest::keyClick(w.form.Edit1, Qt::Key_G, Qt::AltModifier);
    QVERIFY(!w.form.action(Command::ShowRadians)->isChecked());
    QCOMPARE(w.form.Image1->overlay().labels.back().text, "330°");
}

// The table the core designed, its rows under their columns' names, named for screen readers by
// its caption; another step shows it anew, the copy puts its text on the clipboard and leaves a
// note, and the ticks go on while it is open.
void tst_Lesson::valueTableShowsTheCoresRows()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QVERIFY(!w.form.action(Command::ValueTable)->isEnabled());
    w.ok("800", "20");
    w.ticks(20);
    QTest::keyClick(w.form.Edit1, Qt::Key_X, Qt::AltModifier);
    auto *dialog = w.form.findChild<ValueTableDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Tabulka hodnot"));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    auto *rows = dialog->findChild<QTableWidget *>();
    QVERIFY(rows);
    QCOMPARE(rows->accessibleName(),
        QStringLiteral("Hodnoty spirály r = a·φ pro a = 20 nakreslené do úhlu 120°, po 30°"));
    QStringList columns;
    for (int c = 0; c < rows->columnCount(); ++c)
        columns << rows->horizontalHeaderItem(c)->text();
    QCOMPARE(columns, QStringList({"φ [°]", "φ [rad]", "r = a·φ [px]", "x [px]", "y [px]"}));
    QCOMPARE(rows->rowCount(), 5);
    QStringList last;
    for (int c = 0; c < 5; ++c)
        last << rows->item(4, c)->text();
    QCOMPARE(last, QStringList({"120", "2,09", "41,9", "-20,9", "36,3"}));
    QVERIFY(rows->item(4, 4)->textAlignment() & Qt::AlignRight);
    QVERIFY(rows->editTriggers() == QAbstractItemView::NoEditTriggers);

    // The spiral goes on to its end while the table is open; another step shows it anew, up to
    // where the spiral is then.
    w.form.Timer2->start(1);
    QTRY_COMPARE(w.form.spiral().step, 134.0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(rows->rowCount(), 5);
    auto *steps = dialog->findChild<QComboBox *>();
    QVERIFY(steps);
    QCOMPARE(steps->currentText(), QStringLiteral("30°"));
    steps->setCurrentIndex(0);
    QCOMPARE(rows->rowCount(), 135);
    QCOMPARE(rows->item(134, 0)->text(), QStringLiteral("804"));

    QPushButton *copy = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Kopírovat tabulku"))
            copy = button;
    }
    QVERIFY(copy);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QString::fromStdString(valueTable({800, 20, 134}, 0).tabSeparated));
    auto *note = w.form.findChild<QLabel *>(QStringLiteral("Note"));
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Tabulka je ve schránce."));
    dialog->reject();
    QVERIFY(!dialog->isVisible());
    // Opened again, it keeps the step chosen.
    w.form.action(Command::ValueTable)->trigger();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(steps->currentText(), QStringLiteral("6°"));
    dialog->reject();
}

QTEST_MAIN(tst_Lesson)
#include "tst_lesson.moc"
