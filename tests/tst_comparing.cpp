// Comparing and measuring in the window: spirals kept over the plot in their colours and lines, a
// mark placed by a click and moved by its keys, the spacing of the turns, heard with the plot's
// description, shown over the plot and never in a copied picture, and no text over another in the
// window's own face.
#include "plotimage.h"
#include "session.h"
#include "testwindow.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace {

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Whether the image shows the colour: more than a few pixels near it, which the edges of other
// colours antialiased may give.
bool shows(const QImage &image, QRgb colour)
{
    int near = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            near += qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour))
                    + qAbs(qBlue(p) - qBlue(colour))
                < 24;
        }
    return near > 30;
}

// Four spirals kept, 800 with a = 10, 20, 30 and -20, and 800 and 25 drawn to its end.
void keepFour(TestWindow &w)
{
    for (const char *a : {"10", "20", "30", "-20"}) {
        w.form.Button3->click();
        w.ok("800", a);
        w.form.action(Command::Compare)->trigger();
    }
    w.form.Button3->click();
    w.ok("800", "25");
    w.ticks(134);
}

QString noteAfter(TestWindow &w)
{
    auto *note = w.form.findChild<QLabel *>(QStringLiteral("Note"));
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

class tst_Comparing : public QObject
{
    Q_OBJECT

private slots:
    void keptSpiralsShowOverThePlotOnly();
    void aClickMarksTheNearestVertex();
    void theKeysMoveTheMark_data();
    void theKeysMoveTheMark();
    void noTextLiesOverAnother_data();
    void noTextLiesOverAnother();
};

// In their colours under the spiral drawn now, told with the description, and not in the copy.
void tst_Comparing::keptSpiralsShowOverThePlotOnly()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QVERIFY(!w.form.action(Command::Compare)->isEnabled());
    keepFour(w);
    const QImage plain = rgb(w.bitmap());
    QVERIFY(w.form.action(Command::ClearCompared)->isEnabled());
    QTest::keyClick(w.form.Edit1, Qt::Key_M, Qt::AltModifier);
    w.form.action(Command::ShowSpacing)->trigger();
    QVERIFY(w.form.action(Command::ShowSpacing)->isChecked());
    QCOMPARE(w.form.Image1->accessibleDescription(),
        QStringLiteral(
            "Spirála je hotová, nakreslená do 804°. vzdálenost závitů 2π · 25 = 157,1 px "
            "V porovnání: a = 10, φ = 800°; a = 20, φ = 800°; a = 30, φ = 800°; a = "
            "-20, φ = 800°."));
    const QImage shown = rgb(w.form.Image1->grab().toImage());
    for (const KeptLook &look : KeptLooks)
        QVERIFY2(shows(shown, look.colour), qPrintable(QString::number(look.colour, 16)));
    QVERIFY(!shows(plain, KeptLooks[0].colour));
    // The spiral drawn now lies over the kept ones: its tip's pixel stays black.
    const PixelPoint tip = SpiralPoint(134, 25, 280, 288);
    if (tip.x >= 0 && tip.x < 561 && tip.y >= 0 && tip.y < 577)
        QCOMPARE(shown.pixel(tip.x, tip.y), plain.pixel(tip.x, tip.y));
    w.form.action(Command::CopyPicture)->trigger();
    QCOMPARE(rgb(QGuiApplication::clipboard()->image()), plain);
    // Gone from the plot as from the overlay, the grid still under the spiral.
    w.form.action(Command::ClearCompared)->trigger();
    QVERIFY(!w.form.Image1->overlay().kept);
    const QImage cleared = rgb(w.form.Image1->grab().toImage());
    for (const KeptLook &look : KeptLooks)
        QVERIFY2(!shows(cleared, look.colour), qPrintable(QString::number(look.colour, 16)));
    QVERIFY(shows(cleared, GridColour));
}

void tst_Comparing::aClickMarksTheNearestVertex()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    w.ticks(134);
    const PixelPoint at270 = SpiralPoint(45, 20, 280, 288);
    QTest::mouseClick(w.form.Image1, Qt::LeftButton, {}, QPoint(at270.x + 1, at270.y - 1));
    QVERIFY(w.form.Image1->overlay().mark);
    QCOMPARE(w.form.Image1->overlay().mark->at, (PlotPoint{float(at270.x), float(at270.y)}));
    QTRY_COMPARE(
        noteAfter(w), QStringLiteral("Značka: φ = 270° = 4,71 rad   r = 20 · 4,71 = 94,2 px"));
    // The right button opens the menu and marks nothing.
    w.form.Button3->click();
    w.ok("800", "20");
    w.ticks(134);
    QTest::mousePress(w.form.Image1, Qt::RightButton, {}, QPoint(at270.x, at270.y));
    QVERIFY(!w.form.Image1->overlay().mark);
}

void tst_Comparing::theKeysMoveTheMark_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("note");

    QTest::newRow("back") << int(
        Qt::Key_Comma) << QStringLiteral("Značka: φ = 264° = 4,61 rad   r = 20 · 4,61 = 92,2 px");
    QTest::newRow("on") << int(Qt::Key_Period)
                        << QStringLiteral("Značka: φ = 276° = 4,82 rad   r = 20 · 4,82 = 96,3 px");
}

// From the keyboard anywhere in the window, a field too.
void tst_Comparing::theKeysMoveTheMark()
{
    QFETCH(int, key);
    QFETCH(QString, note);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok("800", "20");
    w.ticks(134);
    const PixelPoint at270 = SpiralPoint(45, 20, 280, 288);
    QTest::mouseClick(w.form.Image1, Qt::LeftButton, {}, QPoint(at270.x, at270.y));
    QTest::keyClick(w.form.Edit2, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(noteAfter(w), note);
    QCOMPARE(w.form.Image1->overlay().mark->readout, note.mid(8).toStdString());
}

void tst_Comparing::noTextLiesOverAnother_data()
{
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<int>("mark");

    for (const int mark : {0, 20, 45, 100, 125, 134}) {
        for (const char *a : {"20", "-20"})
            QTest::addRow("a = %s, the mark at %d", a, mark) << QString::fromLatin1(a) << mark;
    }
}

// Measured in the window's own face: each text's box is its advance in that face, and none lies
// over another; only the legend's entries lie in the legend's box.
void tst_Comparing::noTextLiesOverAnother()
{
    QFETCH(QString, coefficient);
    QFETCH(int, mark);

    TestWindow w;
    keepFour(w);
    w.form.Button3->click();
    w.ok("800", coefficient);
    w.ticks(134);
    for (const Command command : {Command::ShowGrid, Command::ShowPosition, Command::ShowSpacing})
        w.form.action(command)->trigger();
    w.form.action(Command::MarkOn)->trigger();
    for (int i = 134; i > mark; --i)
        w.form.action(Command::MarkBack)->trigger();
    QVERIFY(w.form.Image1->overlay().mark);
    QVERIFY(w.form.Image1->overlay().spacing);
    std::vector<TextBox> boxes;
    QStringList texts;
    for (const OverlayShape &shape : w.form.Image1->overlayShapes()) {
        if (shape.kind == OverlayShape::Text) {
            const QString text = QString::fromStdString(shape.text);
            QCOMPARE(shape.advance,
                float(QFontMetricsF(w.form.Image1->textFont(shape.textSize))
                          .horizontalAdvance(text)));
            if (text.startsWith("a = ") && text.endsWith("800°"))
                continue;
            boxes.push_back(textBox(shape));
            texts << text;
        } else if (shape.kind == OverlayShape::Box) {
            boxes.push_back(
                {shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y});
            texts << QStringLiteral("the legend");
        }
    }
    // The read-out, the spacing's line, the mark's read-out and the legend, and labels beside them.
    const PlotOverlay &overlay = w.form.Image1->overlay();
    for (const std::string &text : {overlay.readout, overlay.spacing->lines.front(),
             overlay.mark->readout, std::string("the legend")})
        QVERIFY2(texts.contains(QString::fromStdString(text)), text.c_str());
    QVERIFY2(texts.size() > 10, qPrintable(texts.join(" | ")));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].overlaps(boxes[j]),
                qPrintable(texts[qsizetype(i)] + " / " + texts[qsizetype(j)]));
}

QTEST_MAIN(tst_Comparing)
#include "tst_comparing.moc"
