/*
 * Feeds the input fields and the tick function with extreme values: huge numbers, infinities,
 * megabytes of text, random bytes and foreign digits. The table-driven test presses OK with each
 * pair of texts, compares the boxes raised and the stored angle and coefficient, then ticks on and
 * compares again. The soak test skips the window and drives the tick function directly on an
 * image, watching the resident memory of the process.
 */
#include "formcontrols.h"
#include "inputcommands.h"
#include "modalboxes.h"
#include "plotimage.h"
#include "spiraltick.h"
#include "testwindow.h"
#include "texts.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <limits>
#include <unistd.h>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const QString overflowReport = QStringLiteral("Floating point overflow.");
const QString angleMessage = QString::fromUtf8(AngleMessage.data(), AngleMessage.size());
const QString coefficientMessage
    = QString::fromUtf8(CoefficientMessage.data(), CoefficientMessage.size());

QString randomBytes(int size, quint32 seed)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = static_cast<char>(random.bounded(256));
    return QString::fromLatin1(bytes);
}

long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages, hence the page size. A missing field gives 0, which
    // the caller's check for a positive value rejects along with the -1 above.
    return fields.value(1).toLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class tst_Hostile : public QObject
{
    Q_OBJECT

private slots:
    void fieldsTakeAnyLength();
    void hostileInput_data();
    void hostileInput();
    void soakWithInfiniteAngle();
};

void tst_Hostile::fieldsTakeAnyLength()
{
    TForm1 form;
    // QLineEdit cuts text at 32767 characters by default, so this length passes only if the form
    // raises that limit.
    const QString text(100000, QLatin1Char('7'));
    edit(form, 2)->setText(text);
    QCOMPARE(edit(form, 2)->text().size(), text.size());
}

void tst_Hostile::hostileInput_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("a");

    const QString megabyteOfDigits(1 << 20, QLatin1Char('9'));
    const QStringList none;
    QTest::newRow("a = 1e300") << "800"
                               << "1e300" << none << 800.0 << 1e300;
    QTest::newRow("a = -1e300") << "800"
                                << "-1e300" << none << 800.0 << -1e300;
    QTest::newRow("a infinite") << "800"
                                << "1e5120" << none << 800.0 << inf;
    QTest::newRow("fi infinite") << "1e5120"
                                 << "20" << none << inf << 20.0;
    QTest::newRow("both infinite") << "1e9999"
                                   << "-1e9999" << none << inf << -inf;
    // The overflow in the angle leaves both values at 0, although the coefficient is valid. In the
    // next row the angle is already stored as 800 when the coefficient overflows.
    QTest::newRow("a megabyte of digits in the angle")
        << megabyteOfDigits << "20" << QStringList{overflowReport} << 0.0 << 0.0;
    QTest::newRow("a megabyte of digits in a")
        << "800" << megabyteOfDigits << QStringList{overflowReport} << 800.0 << 0.0;
    QTest::newRow("a megabyte of zeros after the point")
        << "0." + QString(1 << 20, QLatin1Char('0')) << "20" << none << 0.0 << 20.0;
    QTest::newRow("ten megabytes of random bytes")
        << randomBytes(10 << 20, 20261215) << "20" << QStringList{angleMessage} << 0.0 << 20.0;
    QTest::newRow("tabs") << "\t800\t"
                          << "20\t" << QStringList{angleMessage, coefficientMessage} << 0.0 << 20.0;
    QTest::newRow("non-ASCII digits")
        << "८००"
        << "２０" << QStringList{angleMessage, coefficientMessage} << 0.0 << 0.0;
}

// Each bad input gets its one box; the ticks that follow never raise another.
void tst_Hostile::hostileInput()
{
    QFETCH(QString, angle);
    QFETCH(QString, coefficient);
    QFETCH(QStringList, boxes);
    QFETCH(double, fi);
    QFETCH(double, a);

    TestWindow w;
    BoxAnswerer answerer;
    w.ok(angle, coefficient);
    QCOMPARE(answerer.texts(), boxes);
    QCOMPARE(w.form.spiral().fi, fi);
    QCOMPARE(w.form.spiral().a, a);

    w.ticks(300);
    // Runs the event loop briefly, so that a box raised late is also counted.
    QTest::qWait(20);
    QCOMPARE(answerer.texts(), boxes);
    // A finite spiral stops by itself: 800 / 6 = 133.3, so at step 134, well within the 300 ticks.
    // An infinite one advances on every tick.
    if (fi > 0)
        QCOMPARE(w.form.spiral().step, std::isinf(fi) ? 300.0 : std::ceil(fi / 6));
}

// The tick that never stops must not grow the program: 100 000 ticks of an endless spiral.
void tst_Hostile::soakWithInfiniteAngle()
{
    PlotImage image;
    image.resize(561, 577);
    PlotArea area(image);
    SpiralState state{inf, 20, 0};
    // Warms up first, so that one-time allocations don't count as growth.
    for (int i = 0; i < 1000; ++i)
        spiralTick(state, area);
    const long before = residentBytes();
    QVERIFY(before > 0);
    for (int i = 0; i < 100000; ++i)
        spiralTick(state, area);
    const long growth = residentBytes() - before;
    qInfo("resident memory grew by %ld bytes over 100000 ticks", growth);
    // 1000 + 100000 steps: every tick advanced the spiral, so the memory figure comes from real
    // work.
    QCOMPARE(state.step, 101000.0);
#if defined(__SANITIZE_ADDRESS__) || defined(SPIRALA_ADDRESS_SANITIZER)
    QSKIP("AddressSanitizer keeps freed memory in quarantine: resident memory says nothing here");
#endif
    // One mebibyte over 100000 ticks allows about 10 bytes a tick, so even a small steady leak
    // exceeds it.
    QVERIFY(growth < 1024 * 1024);
}

QTEST_MAIN(tst_Hostile)
#include "tst_hostile.moc"
