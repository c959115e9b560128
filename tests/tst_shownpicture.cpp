#include "gifcheck.h"
#include "modalboxes.h"
#include "plotpicture.h"
#include "savedialog.h"
#include "shownpicture.h"
#include "spiral.h"
#include "testwindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The core's composition of the spiral of those texts, complete, painted as the desktop paints it.
QImage composed(const OkTexts &texts, bool position)
{
    Replay replay(texts);
    while (piecesRemain(replay.state))
        replay.tick();
    return drawingPicture(
        shownPicture(replay.state, replay.area, {position, false}), ShownPictureScale)
        .convertToFormat(QImage::Format_RGB32);
}

bool dark(QRgb rgb)
{
    return qGray(rgb) < 96;
}

// Whether a pixel within `reach` of (x, y) is dark.
bool darkNear(const QImage &image, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dark(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// How many dark pixels the rectangle holds.
int darkIn(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += dark(image.pixel(x, y));
    return count;
}

} // namespace

class tst_ShownPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedPictureIsTheCoresComposition_data();
    void savedPictureIsTheCoresComposition();
    void pictureShowsTheSpiralTheGridAndTheCaption();

private:
    QImage saved(TestWindow &w, QString *offered = nullptr);
    QTemporaryDir m_home;
    QTemporaryDir m_out;
    int m_saved = 0;
};

void tst_ShownPicture::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
}

// The picture saved through the Save dialog, read back.
QImage tst_ShownPicture::saved(TestWindow &w, QString *offered)
{
    const QString path = m_out.filePath(QStringLiteral("shown-%1.png").arg(++m_saved));
    SaveDialogAnswerer answerer(path);
    w.form.action(Command::SaveShownPicture)->trigger();
    [&] { QTRY_VERIFY(answerer.closed()); }();
    if (offered)
        *offered = answerer.offered;
    return QImage(path);
}

void tst_ShownPicture::savedPictureIsTheCoresComposition_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<bool>("position");
    QTest::newRow("800 and 20") << "800"
                                << "20" << false;
    QTest::newRow("800 and 20 with the tip's position") << "800"
                                                        << "20" << true;
    QTest::newRow("a spiral beyond the plot") << "1500"
                                              << "30" << true;
}

// Decoded, the saved PNG is the core's composition, 1122 x 1154 and its caption's band, at twice
// the resolution of the designed plot, whatever the screen shows it at.
void tst_ShownPicture::savedPictureIsTheCoresComposition()
{
    QFETCH(QString, angle);
    QFETCH(QString, coefficient);
    QFETCH(bool, position);
    TestWindow w;
    BoxAnswerer boxes(Qt::Key_Return);
    w.ok(angle, coefficient);
    w.ticks(300);
    if (position)
        w.form.action(Command::ShowPosition)->trigger();
    QString offered;
    const QImage picture = saved(w, &offered);
    QCOMPARE(offered, QStringLiteral("spirala-%1-%2-mrizka.png").arg(angle, coefficient));
    QCOMPARE(picture.size(), QSize(1122, 1154 + int(CaptionBand)));
    QCOMPARE(picture.dotsPerMeterX(), 7559);
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
        composed({angle.toStdString(), coefficient.toStdString()}, position));
}

// Its pixels: each vertex of the spiral where twice its plot pixel puts it, the grid's colour on a
// circle between its rays, the tip's read-out over the corner only when it shows, and the caption
// in the middle of its band.
void tst_ShownPicture::pictureShowsTheSpiralTheGridAndTheCaption()
{
    TestWindow w;
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    const QImage plain = saved(w);
    w.form.action(Command::ShowPosition)->trigger();
    const QImage withTip = saved(w);
    for (int n = 0; n <= 134; ++n) {
        const PixelPoint v = SpiralPoint(n, 20, 280, 288);
        QVERIFY2(darkNear(plain, 2 * v.x, 2 * v.y, 1), qPrintable(QString::number(n)));
    }
    // On the circle of 150 px at 15 degrees, between two rays.
    const QColor grid = plain.pixelColor(
        qRound(2 * (280.5 + 150 * 0.9659258)), qRound(2 * (288.5 - 150 * 0.2588190)));
    QVERIFY2(
        qAbs(grid.red() - 0xB4) < 40 && qAbs(grid.blue() - 0xDC) < 30, qPrintable(grid.name()));
    const QRect readout(12, 12, 500, 30);
    QCOMPARE(darkIn(plain, readout), 0);
    QVERIFY(darkIn(withTip, readout) > 500);
    const int band = 1154;
    QVERIFY(darkIn(plain, QRect(461, band + 20, 200, 40)) > 300);
    QCOMPARE(darkIn(plain, QRect(0, band, 300, int(CaptionBand))), 0);
}

QTEST_MAIN(tst_ShownPicture)
#include "tst_shownpicture.moc"
