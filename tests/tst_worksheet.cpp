#include "formcontrols.h"
#include "modalboxes.h"
#include "printedpage.h"
#include "runcommand.h"
#include "savedialog.h"
#include "spiral.h"
#include "testwindow.h"
#include "worksheet.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a tool of Debian's poppler-utils writes for a PDF file.
QString poppler(const QString &tool, const QStringList &arguments)
{
    const Ran ran = run(QStringList{tool} + arguments);
    if (ran.code != 0)
        return QStringLiteral("%1 failed: %2").arg(tool).arg(ran.code);
    return QString::fromUtf8(ran.printed);
}

// The text with every run of white space one space.
QString words(const QString &text)
{
    return text.simplified();
}

// Its only page rendered in grey at `dpi`.
QImage rendered(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    poppler(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
            QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The darkest grey within `reach` pixels of (x, y).
int darkestNear(const QImage &page, double x, double y, int reach)
{
    int darkest = 255;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            darkest = std::min(darkest, qGray(page.pixel(qRound(x) + dx, qRound(y) + dy)));
    return darkest;
}

// Where the worksheet prints the plot's pixel (x, y), in pixels of a rendering at `dpi`.
QPointF onRendering(PixelPoint p, int dpi)
{
    const WorksheetPlotPlace place = worksheetPlotPlace();
    const double perMm = dpi / 25.4;
    return {
        (place.left + p.x * MmPerPlotPixel) * perMm, (place.top + p.y * MmPerPlotPixel) * perMm};
}

} // namespace

class tst_Worksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsNeedAPicture();
    void savedPdfIsOneA4Page();
    void savedPdfHoldsTheTexts_data();
    void savedPdfHoldsTheTexts();
    void verticesLieWhereTheScalePutsThem_data();
    void verticesLieWhereTheScalePutsThem();
    void keptSpiralsPrintWithTheirLegend();
    void printDialogPrintsTheSamePage();

private:
    QString savedWorksheet(
        const QString &angle, const QString &coefficient, const QStringList &kept = {});
    QTemporaryDir m_home;
    QTemporaryDir m_out;
    int m_saved = 0;
};

void tst_Worksheet::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
}

// The worksheet's path, saved through the Save dialog after OK with these texts and the spiral
// drawn to its end, the spirals of 800 and each of `kept` kept for comparison before.
QString tst_Worksheet::savedWorksheet(
    const QString &angle, const QString &coefficient, const QStringList &kept)
{
    TestWindow w;
    BoxAnswerer boxes(Qt::Key_Return);
    for (const QString &a : kept) {
        w.ok(QStringLiteral("800"), a);
        w.form.action(Command::Compare)->trigger();
        button(w.form, 3)->click();
    }
    w.ok(angle, coefficient);
    w.ticks(140);
    const QString path = m_out.filePath(QStringLiteral("list-%1.pdf").arg(++m_saved));
    SaveDialogAnswerer answerer(path);
    w.form.action(Command::SaveWorksheet)->trigger();
    [&] { QTRY_VERIFY(answerer.closed()); }();
    return path;
}

void tst_Worksheet::commandsNeedAPicture()
{
    TestWindow w;
    QAction *print = w.form.action(Command::Worksheet);
    QAction *save = w.form.action(Command::SaveWorksheet);
    QVERIFY(print && save);
    QCOMPARE(print->text().section(QLatin1Char('\t'), 0, 0), QStringLiteral("Pracovní list…"));
    QCOMPARE(print->shortcuts(), QList{QKeySequence(QStringLiteral("Ctrl+P"))});
    QVERIFY(!print->isEnabled());
    QVERIFY(!save->isEnabled());
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    QVERIFY(print->isEnabled());
    QVERIFY(save->isEnabled());
}

void tst_Worksheet::savedPdfIsOneA4Page()
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {savedWorksheet("800", "20")});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("pts (A4)")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Pracovní list: spirála 800 a 20")), qPrintable(info));
}

void tst_Worksheet::savedPdfHoldsTheTexts_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QStringList>("texts");
    const QStringList always = {QStringLiteral("Pracovní list: Archimédova spirála"),
        QStringLiteral("Měřítko: 1 cm = 50 px"),
        QStringLiteral("Spočítejte z rovnice, jak daleko od středu je spirála při φ = 180°."),
        QStringLiteral("Platí to pro každou otáčku?"),
        QStringLiteral("Najděte a, pro které by spirála po 720° právě dosáhla kružnice 250 px."),
        QStringLiteral("250 px"), QStringLiteral("90°")};
    QTest::newRow("800 and 20") << "800"
                                << "20"
                                << always + QStringList{QStringLiteral("r = 20 · φ, φ = 0 … 800°")};
    QTest::newRow("a decimal a") << "360"
                                 << "-12.5"
                                 << QStringList{QStringLiteral("r = -12,5 · φ, φ = 0 … 360°")};
    QTest::newRow("without end") << "1e5120"
                                 << "20"
                                 << QStringList{QStringLiteral("r = 20 · φ, φ od 0 bez konce")};
}

// Its text, as pdftotext reads it: the equation with the spiral's values, the scale, the grid's
// labels and the three tasks.
void tst_Worksheet::savedPdfHoldsTheTexts()
{
    QFETCH(QString, angle);
    QFETCH(QString, coefficient);
    QFETCH(QStringList, texts);
    const QString text = words(poppler(
        QStringLiteral("pdftotext"), {savedWorksheet(angle, coefficient), QStringLiteral("-")}));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(words(expected)), qPrintable(expected + "\n in \n" + text));
}

void tst_Worksheet::verticesLieWhereTheScalePutsThem_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("dpi");
    QTest::newRow("20 at 150 dpi") << 20.0 << 150;
    QTest::newRow("20 at 300 dpi") << 20.0 << 300;
    QTest::newRow("-10 at 200 dpi") << -10.0 << 200;
}

// Rendered, each vertex of the spiral lies on its line where 1 cm for 50 plot pixels puts it, and
// the paper a pen's width beside the curve is white: the spiral is where the scale says.
void tst_Worksheet::verticesLieWhereTheScalePutsThem()
{
    QFETCH(double, a);
    QFETCH(int, dpi);
    const QImage page = rendered(savedWorksheet("800", QString::number(a)), dpi);
    QVERIFY(qAbs(page.width() - 210 / 25.4 * dpi) < 1.5);
    QVERIFY(qAbs(page.height() - 297 / 25.4 * dpi) < 1.5);
    for (int n = 0; n <= 134; ++n) {
        const PixelPoint vertex = SpiralPoint(n, a, 280, 288);
        if (vertex.x < 0 || vertex.y < 0 || vertex.x > 561 || vertex.y > 577)
            continue;
        const QPointF at = onRendering(vertex, dpi);
        QVERIFY2(darkestNear(page, at.x(), at.y(), 1) < 96,
            qPrintable(QStringLiteral("vertex %1 at (%2, %3)").arg(n).arg(at.x()).arg(at.y())));
    }
    // The tip of 800 and 20 and a point 4 plot pixels beyond it, along the axis of x.
    if (a == 20) {
        const QPointF beyond = onRendering({309 + 4, 9 + 4}, dpi);
        QVERIFY(darkestNear(page, beyond.x(), beyond.y(), 0) > 200);
    }
}

// The kept spirals print in grey under the black one, each vertex of the solid one where the scale
// puts it, and the legend names each spiral as the plot's legend does.
void tst_Worksheet::keptSpiralsPrintWithTheirLegend()
{
    const QString pdf = savedWorksheet("800", "20", {"10", "-20"});
    const int dpi = 200;
    const QImage page = rendered(pdf, dpi);
    int grey = 0;
    for (int n = 0; n <= 134; ++n) {
        const QPointF at = onRendering(SpiralPoint(n, 10, 280, 288), dpi);
        const int darkest = darkestNear(page, at.x(), at.y(), 1);
        QVERIFY2(darkest < 160,
            qPrintable(QStringLiteral("vertex %1 at (%2, %3)").arg(n).arg(at.x()).arg(at.y())));
        grey += darkest > 48;
    }
    // Away from the black spiral, which crosses it only here and there.
    QVERIFY2(grey > 100, qPrintable(QString::number(grey)));
    const QString text = words(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const char *entry : {"a = 20, φ = 800°", "a = 10, φ = 800°", "a = -20, φ = 800°"})
        QVERIFY2(text.contains(QString::fromUtf8(entry)), qPrintable(text));
    // Without them, no grey where the solid one runs.
    const QImage alone = rendered(savedWorksheet("800", "20"), dpi);
    // At 222°, clear of the axes and the rays of the grid.
    const QPointF at = onRendering(SpiralPoint(37, 10, 280, 288), dpi);
    QVERIFY(darkestNear(alone, at.x(), at.y(), 1) > 160);
}

// The print dialog offers to print into a PDF file, and what it prints is the page saved as PDF.
void tst_Worksheet::printDialogPrintsTheSamePage()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    const QString path = m_out.filePath(QStringLiteral("printed.pdf"));
    QString title;
    QPageSize::PageSizeId size = QPageSize::Custom;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        title = dialog->printer()->docName();
        size = dialog->printer()->pageLayout().pageSize().id();
        // As a user would: the printer that prints into a file, its name typed, and Print.
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(path);
        dialog->accept();
    });
    poll.start();
    QTest::keyClick(edit(w.form, 1), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo::exists(path));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(title, QStringLiteral("Pracovní list: spirála 800 a 20"));
    QCOMPARE(size, QPageSize::A4);
    const QString info = poppler(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString printed
        = words(poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    const QString saved = words(
        poppler(QStringLiteral("pdftotext"), {savedWorksheet("800", "20"), QStringLiteral("-")}));
    QCOMPARE(printed, saved);
}

QTEST_MAIN(tst_Worksheet)
#include "tst_worksheet.moc"
