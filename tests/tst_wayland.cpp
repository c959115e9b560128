// The window under a Wayland compositor, where the compositor places every window: the boxes are
// children of the window, so that the compositor puts them over it.
#include "modalboxes.h"
#include "testwindow.h"

#include <QWindow>

class tst_Wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesBelongToTheWindow();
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

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
