/*
 * Checks window placement as plain arithmetic, without a real screen. The rows expect the outer
 * size, frame included, to be cut to the available area, centred in the other area with halves
 * rounded down, moved inside the available area and then reduced by the frame.
 */
#include "placement.h"

#include <QTest>

// The rule that places the window and the message boxes, on its own: from the area to centre in,
// the available area of the screen and the frame, the window's own geometry inside the frame.
class tst_Placement : public QObject
{
    Q_OBJECT

private slots:
    void centredGeometry_data();
    void centredGeometry();
};

void tst_Placement::centredGeometry_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMarginsF>("frame");
    QTest::addColumn<QRect>("geometry");

    const QSize designed(1003, 670);
    const QRect screen(0, 0, 1280, 800);
    // clang-format off
    QTest::newRow("no frame: centred")
        << designed << screen << screen << QMarginsF() << QRect(138, 65, 1003, 670);
    QTest::newRow("a window manager's frame is inside the outer size")
        << designed << screen << screen << QMarginsF(1, 21, 1, 5) << QRect(139, 86, 1001, 644);
    QTest::newRow("frame of fractions at 125 %: the window starts a whole pixel further in")
        << designed << screen << screen << QMarginsF(0.8, 18.4, 0.8, 0.8)
        << QRect(139, 84, 1001, 650);
    // Inside the frame the outer edges 138 and 1141 become 138.5 and 1140.5; the left rounds up to
    // 139 and the right down to 1140, which leaves 1001, not 1003 - 1 = 1002.
    QTest::newRow("frame of fractions: the size rounds down")
        << designed << screen << screen << QMarginsF(0.5, 0.5, 0.5, 0.5)
        << QRect(139, 66, 1001, 668);
    QTest::newRow("narrow screen: its width from its left edge")
        << designed << QRect(0, 0, 800, 800) << QRect(0, 0, 800, 800) << QMarginsF()
        << QRect(0, 65, 800, 670);
    QTest::newRow("small screen: the whole screen")
        << designed << QRect(0, 0, 640, 400) << QRect(0, 0, 640, 400) << QMarginsF(2, 2, 2, 2)
        << QRect(2, 2, 636, 396);
    QTest::newRow("screen right of another")
        << designed << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024) << QMarginsF()
        << QRect(2058, 177, 1003, 670);
    // The gap of 277 is halved to 138 before the left edge is added: -1280 + 138 = -1142.
    QTest::newRow("screen left of the primary one")
        << designed << QRect(-1280, 0, 1280, 800) << QRect(-1280, 0, 1280, 800) << QMarginsF()
        << QRect(-1142, 65, 1003, 670);
    // Centring in the desktop gives x = 778, whose right edge 1781 passes 1280, so the window
    // moves left to 1280 - 1003 = 277.
    QTest::newRow("desktop of two screens: kept within the screen under its middle")
        << designed << QRect(0, 0, 2560, 800) << QRect(0, 0, 1280, 800) << QMarginsF()
        << QRect(277, 65, 1003, 670);
    QTest::newRow("panels at the top and left: moved clear of them")
        << designed << screen << QRect(200, 100, 1080, 700) << QMarginsF()
        << QRect(200, 100, 1003, 670);
    // The outer height drops to 600 and its top to 0; the frame then takes 21 above and 5 below,
    // leaving 574 from y = 21.
    QTest::newRow("panel at the bottom: shorter than the outer size")
        << designed << screen << QRect(0, 0, 1280, 600) << QMarginsF(1, 21, 1, 5)
        << QRect(139, 21, 1001, 574);
    QTest::newRow("message box centred on its screen")
        << QSize(406, 110) << screen << screen << QMarginsF(1, 21, 1, 5)
        << QRect(438, 366, 404, 84);
    // clang-format on
}

void tst_Placement::centredGeometry()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, area);
    QFETCH(QRect, available);
    QFETCH(QMarginsF, frame);
    QFETCH(QRect, geometry);

    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide.
    QCOMPARE(::centredGeometry(outer, area, available, frame), geometry);
}

QTEST_GUILESS_MAIN(tst_Placement)
#include "tst_placement.moc"
