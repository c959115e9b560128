#include "formdesign.h"
#include "formscale.h"
#include "presentation.h"

#include <QRect>
#include <QTest>

#include <vector>

// The presentation view's layout of the designed form, worked out for screens of several sizes.
class tst_Presentation : public QObject
{
    Q_OBJECT

private slots:
    void view_data();
    void view();
    void scalesWithTheFontDensity();
};

namespace {

struct Placed
{
    QString name;
    QRect rect;
};

// Every control where the view puts it on the screen, the plot and the view's own control too; a
// group box's controls within the box.
std::vector<Placed> placed(const FormScale &scale)
{
    std::vector<Placed> all;
    for (const ControlDesign &control : formControls()) {
        QRect rect = control.kind == ControlKind::Image
            ? scale.plotPlace()
            : scale.place(control.geometry, control.parent == nullptr);
        if (control.parent)
            rect.translate(scale.place(controlDesign(control.parent).geometry).topLeft());
        all.push_back({QString::fromLatin1(control.name), rect});
    }
    all.push_back({QStringLiteral("EndPresentation"), scale.place(EndPresentationPlace)});
    return all;
}

} // namespace

void tst_Presentation::view_data()
{
    QTest::addColumn<QSize>("screen");
    // The plot's least share of the screen's height, or of its width on an upright screen.
    QTest::addColumn<double>("plotShare");
    // Whether the controls are drawn smaller than the plot, to leave it its share.
    QTest::addColumn<bool>("controlsSmaller");

    QTest::newRow("1920 x 1080: the whole form fits") << QSize(1920, 1080) << 0.97 << false;
    QTest::newRow("1366 x 768: the whole form fits") << QSize(1366, 768) << 0.97 << false;
    QTest::newRow("1280 x 1024: the plot takes 84 %") << QSize(1280, 1024) << 0.839 << true;
    QTest::newRow("1024 x 768: the plot takes 84 %") << QSize(1024, 768) << 0.839 << true;
    QTest::newRow("768 x 1024 upright") << QSize(768, 1024) << 0.84 << true;
    QTest::newRow("1080 x 1920 upright") << QSize(1080, 1920) << 0.98 << true;
}

// The plot takes its share; nothing leaves the screen or its margin, and no control lies over the
// plot or over another control on the window.
void tst_Presentation::view()
{
    QFETCH(QSize, screen);
    QFETCH(double, plotShare);
    QFETCH(bool, controlsSmaller);

    const FormScale scale = presentationScale(screen);
    const QRect plot = scale.plotPlace();
    const bool upright = screen.height() > screen.width();
    const double share
        = upright ? double(plot.width()) / screen.width() : double(plot.height()) / screen.height();
    QVERIFY2(share >= plotShare, qPrintable(QString::number(share)));
    QCOMPARE(scale.controls < scale.plot, controlsSmaller);
    QCOMPARE(scale.text, scale.controls);
    // The plot keeps its proportions and its designed size in its own pixels.
    QCOMPARE(qRound(plot.width() / scale.plot), 561);
    QCOMPARE(qRound(plot.height() / scale.plot), 577);

    const QRect inner = QRect(QPoint(0, 0), screen).adjusted(7, 7, -7, -7);
    const std::vector<Placed> all = placed(scale);
    for (const Placed &control : all)
        QVERIFY2(inner.contains(control.rect), qPrintable(control.name));
    for (const Placed &control : all) {
        if (control.name == QLatin1String("Image1"))
            continue;
        QVERIFY2(!control.rect.intersects(plot), qPrintable(control.name));
    }
    // The view's control has the column's empty band to itself.
    for (const Placed &control : all) {
        if (control.name != QLatin1String("EndPresentation"))
            QVERIFY2(!control.rect.intersects(all.back().rect), qPrintable(control.name));
    }
    // On an upright screen the form is above the plot; else beside it, its top at the plot's.
    const QRect label2 = all[1].rect;
    if (upright) {
        QVERIFY(all[3].rect.bottom() < plot.top());
        QCOMPARE(plot.left(), scale.place({8, 0, 0, 0}).left());
    } else {
        QVERIFY(label2.right() < plot.left());
        QCOMPARE(plot.top(), scale.place({0, 40, 0, 0}).top());
    }
}

// Where the fonts are made for 192 dpi the window is laid out at twice its size, and so is the view
// on a screen of twice the pixels; the texts' points grow only by the view's own scale.
void tst_Presentation::scalesWithTheFontDensity()
{
    const FormScale plain = presentationScale(QSizeF(1920, 1080));
    const FormScale dense = presentationScale(QSizeF(3840, 2160), 2);
    QCOMPARE(dense.controls, 2 * plain.controls);
    QCOMPARE(dense.plot, 2 * plain.plot);
    QCOMPARE(dense.origin, 2 * plain.origin);
    QCOMPARE(dense.plotAt, 2 * plain.plotAt);
    QCOMPARE(dense.text, plain.text);
}

QTEST_GUILESS_MAIN(tst_Presentation)
#include "tst_presentation.moc"
