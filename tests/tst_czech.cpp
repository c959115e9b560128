// The window in a Czech session on a real X server: the C library runs in the Czech locale, as
// the application object sets it from the environment, and the program's numbers stay as they are
// in it; the texts that Qt supplies (a field's context menu, the file dialog and its questions)
// are Czech, while the program's two boxes keep their designed captions.
#include "formcontrols.h"
#include "modalboxes.h"
#include "testwindow.h"
#include "translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <clocale>
#include <functional>

namespace {

// Calls `inspect` once with the first widget that `find` returns, from the event loop, while the
// test waits in the widget's own loop; `inspect` must close it.
class WhenOpen : public QObject
{
public:
    WhenOpen(std::function<QWidget *()> find, std::function<void(QWidget &)> inspect)
        : m_find(std::move(find))
        , m_inspect(std::move(inspect))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *widget = m_find();
            if (!widget || widget == m_seen)
                return;
            m_seen = widget;
            ++seen;
            m_inspect(*widget);
        });
        m_poll.start();
    }
    int seen = 0;

private:
    QTimer m_poll;
    std::function<QWidget *()> m_find;
    std::function<void(QWidget &)> m_inspect;
    QPointer<QWidget> m_seen;
};

QStringList actionTexts(const QWidget &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

} // namespace

class tst_Czech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void numbersInTheCzechLocale();
    void fieldContextMenu();
    void fileDialog();
    void boxesKeepTheirCaptions();
};

// Qt reads the language from the environment itself; the C library's locale is there only where
// the system has it installed, and without it this session would run in C unnoticed.
void tst_Czech::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QLocale().language(), QLocale::Czech);
    QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray("cs_CZ.UTF-8"));
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
    installQtTranslations(*qApp);
}

// The read-out over the plot and the file name offered, where the C library writes a decimal
// comma.
void tst_Czech::numbersInTheCzechLocale()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    QTest::keyClick(edit(w.form, 1), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QString::fromStdString(image1(w.form)->overlay().readout),
        QStringLiteral("φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 px"));

    w.ok(QStringLiteral("12.5"), QStringLiteral("0.5"));
    QString offered;
    WhenOpen dialog([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [&](QWidget &widget) {
            auto &fileDialog = static_cast<QFileDialog &>(widget);
            offered = QFileInfo(fileDialog.selectedFiles().value(0)).fileName();
            fileDialog.reject();
        });
    w.form.action(Command::SavePicture)->trigger();
    QTRY_COMPARE(dialog.seen, 1);
    QCOMPARE(offered, QStringLiteral("spirala-12.5-0.5.png"));
}

void tst_Czech::fieldContextMenu()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    edit(w.form, 1)->setText(QStringLiteral("800"));
    QStringList texts;
    WhenOpen menu([] { return QApplication::activePopupWidget(); },
        [&](QWidget &popup) {
            texts = actionTexts(popup);
            popup.close();
        });
    QContextMenuEvent request(
        QContextMenuEvent::Mouse, QPoint(5, 5), edit(w.form, 1)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit(w.form, 1), &request);
    QTRY_COMPARE(menu.seen, 1);
    for (const char *czech : {"&Zpět", "&Vyjmout", "&Kopírovat", "&Vložit", "Vybrat vše"})
        QVERIFY2(texts.contains(QString::fromUtf8(czech)), qPrintable(texts.join(" | ")));
}

// The Save dialog in Czech, and its question before a file is replaced.
void tst_Czech::fileDialog()
{
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("spirala-800-20.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));

    QString lookIn, fileName, question;
    QStringList buttons, questionButtons;
    WhenOpen replace(
        [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box && qobject_cast<QFileDialog *>(box->parentWidget()) ? box : nullptr;
        },
        [&](QWidget &widget) {
            auto &box = static_cast<QMessageBox &>(widget);
            question = box.text();
            for (QAbstractButton *button : box.buttons())
                questionButtons << button->text();
            box.reject();
        });
    WhenOpen dialog([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [&](QWidget &widget) {
            auto &fileDialog = static_cast<QFileDialog &>(widget);
            auto text = [&](const char *name) {
                const auto *label = fileDialog.findChild<QLabel *>(QLatin1String(name));
                return label ? label->text() : QString();
            };
            lookIn = text("lookInLabel");
            fileName = text("fileNameLabel");
            if (const auto *box = fileDialog.findChild<QDialogButtonBox *>()) {
                for (QAbstractButton *button : box->buttons())
                    buttons << button->text();
            }
            // Over a file that is there already: Qt asks first; No keeps the dialog open.
            fileDialog.setDirectory(folder.path());
            fileDialog.selectFile(existing.fileName());
            static_cast<QDialog &>(fileDialog).accept();
            QTRY_COMPARE(replace.seen, 1);
            fileDialog.reject();
        });
    w.form.action(Command::SavePicture)->trigger();
    QTRY_COMPARE(dialog.seen, 1);
    QCOMPARE(lookIn, QStringLiteral("Hledat v:"));
    QCOMPARE(fileName, QStringLiteral("Název &souboru:"));
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Uložit"), QStringLiteral("Zrušit")}));
    QVERIFY2(question.contains(QStringLiteral("již existuje")), qPrintable(question));
    QCOMPARE(questionButtons, (QStringList{QStringLiteral("&Ano"), QStringLiteral("&Ne")}));
}

void tst_Czech::boxesKeepTheirCaptions()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    BoxAnswerer answerer(Qt::Key_Escape);
    w.ok(QStringLiteral("x"), QStringLiteral("20"));
    w.form.Button2Click();
    QTRY_COMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[0].buttons, QStringList{"OK"});
    const SeenBox &quit = answerer.seen[1];
    QCOMPARE(quit.title, QStringLiteral("Confirm"));
    QCOMPARE(quit.text, QStringLiteral("Opravdu chcete skončit?"));
    QCOMPARE(quit.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    QCOMPARE(quit.defaultButton, QStringLiteral("&Yes"));
    QCOMPARE(quit.escapeButton, QStringLiteral("&No"));
    QVERIFY(w.form.isVisible());
}

QTEST_MAIN(tst_Czech)
#include "tst_czech.moc"
