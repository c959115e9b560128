#include "designedgeometry.h"
#include "formscale.h"
#include "plotimage.h"
#include "session.h"
#include "testwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

// Run with Qt's scaling off on an offscreen screen whose fonts are made for 192 dpi: the fonts
// come out twice their designed pixel size, and the layout must grow with them.
class tst_FontDensity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsGrowWithTheFonts_data();
    void controlsGrowWithTheFonts();
    void textsFitTheirControls();
    void plotKeepsItsPicture();
    void outerSizeStays();
    void presentationViewAtTheFontsDensity();
};

void tst_FontDensity::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 192.0);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

void tst_FontDensity::controlsGrowWithTheFonts_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Image1", "Label2", "Label3", "Label6", "Label5", "GroupBox1",
             "Label1", "Label4", "Edit1", "Button1", "Button3", "Edit2", "Button2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every place and size twice the designed one; labels may grow further with their text.
void tst_FontDensity::controlsGrowWithTheFonts()
{
    QFETCH(QString, name);

    TForm1 form;
    QWidget *control = form.findChild<QWidget *>(name);
    QVERIFY(control);
    const QRect designed = designedGeometry(controlDesign(name.toStdString()));
    const QRect doubled(designed.topLeft() * 2, designed.size() * 2);
    if (qobject_cast<QLabel *>(control)) {
        QCOMPARE(control->pos(), doubled.topLeft());
        QVERIFY(control->width() >= doubled.width() && control->height() >= doubled.height());
    } else {
        QCOMPARE(control->geometry(), doubled);
    }
}

// What breaks when only the fonts grow: the introduction runs into the plot, the red prompt is cut
// at the group box's edge and New input shows only the middle of its caption.
void tst_FontDensity::textsFitTheirControls()
{
    TForm1 form;
    QVERIFY(form.Label2->geometry().right() < form.Image1->x());
    QVERIFY(form.Label1->geometry().right() < form.GroupBox1->width());
    for (const ControlDesign &design : formControls()) {
        if (design.kind != ControlKind::Label)
            continue;
        const auto *label = form.findChild<QLabel *>(QLatin1String(design.name));
        QVERIFY2(label->size().expandedTo(label->sizeHint()) == label->size(), design.name);
    }
    for (QPushButton *button : {form.Button1, form.Button3, form.Button2})
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    for (QLineEdit *edit : {form.Edit1, form.Edit2})
        QVERIFY(edit->fontMetrics().height() + 8 <= edit->height());
}

// The plot is still the designed 561 x 577 picture, drawn at two device pixels for each.
void tst_FontDensity::plotKeepsItsPicture()
{
    TestWindow w;
    PlotImage &image = *w.form.Image1;
    QCOMPARE(image.size(), QSize(1122, 1154));
    QCOMPARE(QSize(image.clientSize().width, image.clientSize().height), QSize(561, 577));
    const PlotArea &area = w.form.session().plot();
    QCOMPARE(QPoint(plotCentre(area).x, plotCentre(area).y), QPoint(280, 288));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(134);
    QCOMPARE(image.ratio(), 2.0);
    const QImage &bitmap = image.canvas().image();
    QCOMPARE(bitmap.size(), QSize(1122, 1154));
    QCOMPARE(bitmap.pixel(100, 576), qRgb(255, 255, 0));
    QCOMPARE(bitmap.pixel(100, 578), qRgb(255, 255, 255));
    QCOMPARE(bitmap.pixel(309 * 2, 9 * 2), qRgb(0, 0, 0));
}

// The window's outer size is not scaled: the scroll bars reach the rest.
void tst_FontDensity::outerSizeStays()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry().size(), QSize(1003, 670));
}

// The view scales the form laid out for the fonts' density: the screen is 1200 x 800 of the form's
// pixels, where the whole form fits at 1.22 times its doubled size, the plot 88 % of the height;
// the picture at that ratio, the texts' points by the view's scale alone; and back as before.
void tst_FontDensity::presentationViewAtTheFontsDensity()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    const QRect designed = w.form.Image1->geometry();
    QTest::keyClick(w.form.Edit1, Qt::Key_F11);
    QTRY_COMPARE(w.form.geometry().size(), QSize(2400, 1600));
    const FormScale scale = presentationScale(QSizeF(2400, 1600), 2);
    QCOMPARE(qRound(scale.plot * 100), 244);
    QCOMPARE(qRound(scale.text * 100), 122);
    QCOMPARE(w.form.Image1->geometry(), scale.plotPlace());
    QCOMPARE(QSize(w.form.Image1->clientSize().width, w.form.Image1->clientSize().height),
        QSize(561, 577));
    QTRY_COMPARE(w.form.Image1->canvas().ratio(), scale.plot);
    QCOMPARE(w.form.Label3->font().pointSizeF(), 14 * scale.text);
    QCOMPARE(w.form.Label3->pos(), scale.place(controlDesign("Label3").geometry).topLeft());

    QTest::keyClick(w.form.Edit1, Qt::Key_Escape);
    QTRY_VERIFY(!w.form.isFullScreen());
    QCOMPARE(w.form.Image1->geometry(), designed);
    QCOMPARE(w.form.Label3->font().pointSize(), 14);
    QTRY_COMPARE(w.form.Image1->canvas().ratio(), 2.0);
}

QTEST_MAIN(tst_FontDensity)
#include "tst_fontdensity.moc"
