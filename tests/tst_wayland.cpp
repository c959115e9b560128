// The window under a Wayland compositor, where the compositor places every window: the boxes are
// children of the window, so that the compositor puts them over it.
#include "modalboxes.h"
#include "testwindow.h"

#include <QAction>
#include <QWindow>

class tst_Wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesBelongToTheWindow();
    void presentationFillsTheOutputAndReturns();
    void presentationReturnsMaximised();
    void burstOfTogglesEndsAsOneToggle_data();
    void burstOfTogglesEndsAsOneToggle();
};

void tst_Wayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void tst_Wayland::boxesBelongToTheWindow()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QList<QWindow *> parents;
    BoxAnswerer answerer(Qt::Key_Escape, [&](QMessageBox &box) {
        QTRY_VERIFY(box.windowHandle() && box.windowHandle()->isExposed());
        parents << box.windowHandle()->transientParent();
    });
    w.ok(QStringLiteral("x"), QStringLiteral("20"));
    w.form.Button2Click();
    QTRY_COMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[1].title, QStringLiteral("Confirm"));
    QCOMPARE(parents, (QList<QWindow *>{w.form.windowHandle(), w.form.windowHandle()}));
    QVERIFY(w.form.isVisible());
}

// The compositor makes the window full screen over its output of 1280 x 800, and gives it back its
// size after the view. The headless compositor has no seat, and so no keyboard focus for the
// window's keys: the view is entered by the plot menu's item, and ended by it and by the view's
// own control.
void tst_Wayland::presentationFillsTheOutputAndReturns()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const QSize size = w.form.size();
    QVERIFY(size != QSize(1280, 800));
    QAction *present = w.form.action(Command::Present);
    auto *button = w.form.findChild<QPushButton *>(QStringLiteral("EndPresentation"));
    for (bool byButton : {true, false}) {
        present->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            w.form.windowHandle()->windowStates() & Qt::WindowFullScreen, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.form.size(), QSize(1280, 800), 10000);
        QTRY_VERIFY(button->isVisible());
        if (byButton)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            present->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            !(w.form.windowHandle()->windowStates() & Qt::WindowFullScreen), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.form.size(), size, 10000);
        QVERIFY(!button->isVisible());
    }
}

// Maximised before the view, the window is maximised again after it.
void tst_Wayland::presentationReturnsMaximised()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const QSize size = w.form.size();
    w.form.showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(w.form.isMaximized(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(w.form.size() != size, 10000);
    const QSize maximised = w.form.size();
    QAction *present = w.form.action(Command::Present);
    for (int round = 0; round < 2; ++round) {
        present->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w.form.size(), QSize(1280, 800), 10000);
        present->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!w.form.isFullScreen() && w.form.isMaximized(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.form.size(), maximised, 10000);
    }
}

void tst_Wayland::burstOfTogglesEndsAsOneToggle_data()
{
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("firstInPlace");
    for (int toggles : {4, 3}) {
        QTest::addRow("%d at once", toggles) << toggles << false;
        QTest::addRow("%d, the first in place before the rest", toggles) << toggles << true;
    }
}

// The view's command given again and again faster than the compositor answers: an even number
// leaves the window at its size, an odd number in the view; round trips after it return there.
void tst_Wayland::burstOfTogglesEndsAsOneToggle()
{
    QFETCH(int, toggles);
    QFETCH(bool, firstInPlace);
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const QSize size = w.form.size();
    QAction *present = w.form.action(Command::Present);
    const auto fullScreen
        = [&] { return bool(w.form.windowHandle()->windowStates() & Qt::WindowFullScreen); };
    const auto inView = [&] { return fullScreen() && w.form.size() == QSize(1280, 800); };
    const auto asItWas = [&] { return !fullScreen() && w.form.size() == size; };

    if (firstInPlace) {
        present->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
        --toggles;
    }
    for (int i = 0; i < toggles; ++i)
        present->trigger();
    // Every toggle given is taken up before the window is looked at.
    QCoreApplication::sendPostedEvents();
    if ((toggles + firstInPlace) % 2) {
        QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
        present->trigger();
    }
    QTRY_VERIFY_WITH_TIMEOUT(asItWas(), 10000);

    present->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
    present->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(asItWas(), 10000);
}

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
