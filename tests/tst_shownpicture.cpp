#include "comparedspiral.h"
#include "formcontrols.h"
#include "gifcheck.h"
#include "modalboxes.h"
#include "plotpicture.h"
#include "savedialog.h"
#include "shownpicture.h"
#include "spiral.h"
#include "spiralanimation.h"
#include "testwindow.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The core's composition of the spiral of those texts, complete, with the spiral of 800 and `kept`
// kept for comparison where there is one.
Drawing composition(const OkTexts &texts, bool position, const std::string &kept = {})
{
    Replay replay(texts);
    while (piecesRemain(replay.state))
        replay.tick();
    PlotOverlay overlay = shownOverlay(replay.state, replay.area.clientSize(), position, false);
    if (!kept.empty())
        overlay.kept = std::make_shared<const std::vector<KeptSpiral>>(
            1, *comparedSpiral({"800", kept}, replay.area.clientSize()));
    return shownPicture(replay.state, replay.area, overlay);
}

// The composition painted as the desktop paints it.
QImage composed(const OkTexts &texts, bool position, const std::string &kept = {})
{
    return drawingPicture(composition(texts, position, kept), ShownPictureScale)
        .convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel within `reach` of (x, y) is near the colour.
bool colourNear(const QImage &image, int x, int y, int reach, QRgb colour)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QRgb p = image.pixel(x + dx, y + dy);
            if (qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour))
                    + qAbs(qBlue(p) - qBlue(colour))
                < 40)
                return true;
        }
    return false;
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
    void keptSpiralsShowWithTheirLegend();
    void animationAsShownHasTheDesignedTicks();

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

// A kept spiral shows in its colour at twice each vertex's plot pixel, under the black one, its
// legend's entry among the texts; the exact picture saved beside it holds neither.
void tst_ShownPicture::keptSpiralsShowWithTheirLegend()
{
    TestWindow w;
    w.ok(QStringLiteral("800"), QStringLiteral("10"));
    w.form.action(Command::Compare)->trigger();
    button(w.form, 3)->click();
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    const QImage picture = saved(w).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture, composed({"800", "20"}, false, "10"));
    const QRgb blue = KeptLooks[0].colour;
    int shown = 0;
    for (int n = 0; n <= 134; ++n) {
        const PixelPoint v = SpiralPoint(n, 10, 280, 288);
        // Where the black spiral lies over it, it is hidden.
        if (colourNear(picture, 2 * v.x, 2 * v.y, 3, 0x000000))
            continue;
        QVERIFY2(colourNear(picture, 2 * v.x, 2 * v.y, 1, blue), qPrintable(QString::number(n)));
        ++shown;
    }
    QVERIFY2(shown > 100, qPrintable(QString::number(shown)));
    QStringList texts;
    for (const DrawingShape &shape : composition({"800", "20"}, false, "10").shapes) {
        if (shape.kind == DrawingShape::Text)
            texts << QString::fromStdString(shape.text);
    }
    QVERIFY2(texts.contains(QStringLiteral("a = 10, φ = 800°")), qPrintable(texts.join('|')));
    QVERIFY(!colourNear(composed({"800", "20"}, false), 2 * 140, 2 * 288, 2, blue));

    const QString exact = m_out.filePath(QStringLiteral("exact.png"));
    SaveDialogAnswerer answerer(exact);
    w.form.action(Command::SavePicture)->trigger();
    QTRY_VERIFY(answerer.closed());
    const QImage plain = QImage(exact).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(plain.size(), QSize(561, 577));
    for (int n = 0; n <= 134; ++n) {
        const PixelPoint v = SpiralPoint(n, 10, 280, 288);
        QVERIFY(!colourNear(plain, v.x, v.y, 1, blue));
    }
}

// The frames of a GIF laid one over the other up to `last`, in RGB.
QImage composedFrames(const DecodedGif &gif, std::size_t last)
{
    QImage image(gif.size.width, gif.size.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (std::size_t f = 0; f <= last; ++f) {
        const GifFrame &frame = gif.frames[f];
        std::size_t i = 0;
        for (int y = frame.area.top; y < frame.area.bottom; ++y)
            for (int x = frame.area.left; x < frame.area.right; ++x) {
                const std::uint8_t index = frame.pixels[i++];
                if (index != frame.transparent)
                    image.setPixel(x, y, gif.palette[index]);
            }
    }
    return image;
}

// Uložit animaci s mřížkou… saves the spiral growing as the plot shows it: a frame for each of the
// designed animation's, with its delays; the grid, the kept spiral and the caption from the first
// frame on, the spiral drawn tick by tick, and at the end each vertex where its plot pixel is.
void tst_ShownPicture::animationAsShownHasTheDesignedTicks()
{
    TestWindow w;
    BoxAnswerer boxes(Qt::Key_Return);
    w.ok(QStringLiteral("800"), QStringLiteral("10"));
    w.form.action(Command::Compare)->trigger();
    button(w.form, 3)->click();
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    const QString path = m_out.filePath(QStringLiteral("shown.gif"));
    SaveDialogAnswerer answerer(path);
    QAction *save = w.form.action(Command::SaveShownAnimation);
    QVERIFY(save && save->isEnabled());
    save->trigger();
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.offered, QStringLiteral("spirala-800-20-mrizka.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<DecodedGif> gif
        = decodeGif(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    QVERIFY(gif);
    QCOMPARE(gif->size.width, 561);
    QCOMPARE(gif->size.height, 577 + int(CaptionBand) / 2);
    QVERIFY(gif->loopsForever);
    const std::optional<DecodedGif> designed = decodeGif(spiralAnimation({"800", "20"}).gif);
    QCOMPARE(gif->frames.size(), designed->frames.size());
    for (std::size_t f = 0; f < gif->frames.size(); ++f)
        QCOMPARE(gif->frames[f].delay, designed->frames[f].delay);

    const QImage first = composedFrames(*gif, 0);
    const QImage last = composedFrames(*gif, gif->frames.size() - 1);
    const QRgb blue = KeptLooks[0].colour;
    const QRgb black = 0x000000;
    int kept = 0;
    for (int n = 0; n <= 134; ++n) {
        const PixelPoint v = SpiralPoint(n, 10, 280, 288);
        if (!colourNear(first, v.x, v.y, 2, black)) {
            QVERIFY2(colourNear(first, v.x, v.y, 1, blue), qPrintable(QString::number(n)));
            ++kept;
        }
        const PixelPoint drawn = SpiralPoint(n, 20, 280, 288);
        if (drawn.x < 561 && drawn.y < 577)
            QVERIFY2(colourNear(last, drawn.x, drawn.y, 1, black), qPrintable(QString::number(n)));
    }
    QVERIFY2(kept > 100, qPrintable(QString::number(kept)));
    // Not yet drawn after OK; the caption's band dark with text from the first frame on.
    const PixelPoint late = SpiralPoint(120, 20, 280, 288);
    QVERIFY(!colourNear(first, late.x, late.y, 1, black));
    for (const QImage &frame : {first, last})
        QVERIFY(darkIn(frame, QRect(230, 577, 100, 40)) > 50);
}

QTEST_MAIN(tst_ShownPicture)
#include "tst_shownpicture.moc"
