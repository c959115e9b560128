/*
 * Checks the spiral's arithmetic without a window: where a step lies in pixels and whether the
 * next step may be taken. Table rows feed the two data-driven tests, while a loop over
 * coefficients and steps compares mirrored points. One step is 6 degrees, and the distance from
 * the centre is the coefficient times the angle in radians, cut to whole pixels.
 */
#include "spiral.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(PixelPoint)

namespace {
// The centre of the 561 x 577 plot area.
constexpr int cx = 280;
constexpr int cy = 288;
const double inf = std::numeric_limits<double>::infinity();
} // namespace

class tst_Spiral : public QObject
{
    Q_OBJECT

private slots:
    void spiralPoint_data();
    void spiralPoint();
    void negativeCoefficientMirrorsThroughCentre();
    void advanceStep_data();
    void advanceStep();
};

void tst_Spiral::spiralPoint_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("a");
    QTest::addColumn<PixelPoint>("point");

    QTest::newRow("step 0 is the centre") << 0.0 << 20.0 << PixelPoint{cx, cy};
    QTest::newRow("6 degrees") << 1.0 << 20.0 << PixelPoint{cx + 2, cy};
    // Step 15 is pi/2 radians, so the distance is 20 * 1.5708 = 31.4, cut to 31; y grows
    // downwards, so up is a subtraction.
    QTest::newRow("90 degrees: cosine of the rounded angle cut to 0")
        << 15.0 << 20.0 << PixelPoint{cx, cy - 31};
    QTest::newRow("180 degrees: -62.8 is cut to -62") << 30.0 << 20.0 << PixelPoint{cx - 62, cy};
    QTest::newRow("804 degrees: the tip of an 800 degree spiral")
        << 134.0 << 20.0 << PixelPoint{309, 9};
    QTest::newRow("zero coefficient stays at the centre") << 77.0 << 0.0 << PixelPoint{cx, cy};
    QTest::newRow("offset of about 1e9 is held at the bound")
        << 1.0 << 1e11 << PixelPoint{cx + OffsetBound, cy - OffsetBound};
    QTest::newRow("1e300 held at the bound")
        << 30.0 << 1e300 << PixelPoint{cx - OffsetBound, cy + OffsetBound};
    QTest::newRow("-1e300 held at the bound")
        << 1.0 << -1e300 << PixelPoint{cx - OffsetBound, cy + OffsetBound};
    // Infinity times the zero angle is not a number, so step 0 must still give the centre.
    QTest::newRow("infinite coefficient at step 0 is the centre")
        << 0.0 << inf << PixelPoint{cx, cy};
    QTest::newRow("infinite coefficient")
        << 1.0 << inf << PixelPoint{cx + OffsetBound, cy - OffsetBound};
    QTest::newRow("negative infinite coefficient")
        << 30.0 << -inf << PixelPoint{cx + OffsetBound, cy - OffsetBound};
}

void tst_Spiral::spiralPoint()
{
    QFETCH(double, n);
    QFETCH(double, a);
    QFETCH(PixelPoint, point);

    const PixelPoint p = SpiralPoint(n, a, cx, cy);
    QCOMPARE(p.x, point.x);
    QCOMPARE(p.y, point.y);
}

// Truncation towards zero is symmetric, so -a puts every point exactly opposite the centre.
void tst_Spiral::negativeCoefficientMirrorsThroughCentre()
{
    // With a = 3.7 the first offset is about 0.39 and must become 0 for both signs; rounding down
    // would give -1 for the negative one.
    for (double a : {20.0, 3.7, 150.0}) {
        for (int n = 1; n <= 200; ++n) {
            const PixelPoint p = SpiralPoint(n, a, cx, cy);
            const PixelPoint m = SpiralPoint(n, -a, cx, cy);
            QCOMPARE(m.x - cx, cx - p.x);
            QCOMPARE(m.y - cy, cy - p.y);
        }
    }
}

void tst_Spiral::advanceStep_data()
{
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("advances");

    QTest::newRow("fresh spiral") << 800.0 << 0.0 << true;
    // A step is taken while fi is greater than 6 * step: 800 > 798 here, but not 800 > 804 in the
    // next row.
    QTest::newRow("last piece of 800 degrees") << 800.0 << 133.0 << true;
    QTest::newRow("800 degrees complete at 134") << 800.0 << 134.0 << false;
    QTest::newRow("equal is not greater") << 6.0 << 1.0 << false;
    QTest::newRow("just above a multiple of 6") << 6.000000000000001 << 1.0 << true;
    QTest::newRow("half a degree allows one piece") << 0.5 << 0.0 << true;
    QTest::newRow("zero angle") << 0.0 << 0.0 << false;
    QTest::newRow("negative angle") << -100.0 << 0.0 << false;
    QTest::newRow("infinite angle never completes") << inf << 1e15 << true;
}

void tst_Spiral::advanceStep()
{
    QFETCH(double, fi);
    QFETCH(double, step);
    QFETCH(bool, advances);

    SpiralState state{fi, 20, step};
    // The leading :: reaches the function under test; without it the name means this test method.
    QCOMPARE(::advanceStep(state), advances);
    QCOMPARE(state.step, advances ? step + 1 : step);
    QCOMPARE(state.fi, fi);
}

QTEST_GUILESS_MAIN(tst_Spiral)
#include "tst_spiral.moc"
