#include "gifcheck.h"
#include "modalboxes.h"
#include "plotimage.h"
#include "savedialog.h"
#include "spiralanimation.h"
#include "testwindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// What a popup menu showed: each item's text (a separator's empty) and whether it could act, and
// where it opened.
struct SeenMenu
{
    QStringList items;
    QList<bool> enabled;
    QPoint at;
};

// Notes the first popup menu that opens while it lives, and closes it once it has the focus.
class MenuWatcher : public QObject
{
public:
    MenuWatcher()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QMenu *menu = focusedPopupMenu();
            if (!menu || seen)
                return;
            seen.emplace();
            for (QAction *action : menu->actions()) {
                seen->items << action->text();
                seen->enabled << action->isEnabled();
            }
            seen->at = menu->pos();
            menu->close();
        });
        m_poll.start();
    }

    std::optional<SeenMenu> seen;

private:
    QTimer m_poll;
};

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QString description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Every file under a folder, relative to it, in order.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// What a home holds after the file dialog has run: the test's own folders file, and Qt's file
// with the dialog's history, which every Qt program keeps. The program keeps nothing of its own.
const QStringList homeAfterDialog = {".config/QtProject.conf", ".config/user-dirs.dirs"};

} // namespace

class tst_Picture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsFollowThePlot();
    void contextMenuOffersItsCommands();
    void menuKeysOpenThePlotsMenu_data();
    void menuKeysOpenThePlotsMenu();
    void fieldsKeepTheirMenuForTheMouse_data();
    void fieldsKeepTheirMenuForTheMouse();
    void copyPutsThePictureOnTheClipboard();
    void saveWritesThePictureAtTheMomentOfSaving();
    void cancelledSaveWritesNothing();
    void nextSaveOpensWhereTheLastWasSaved();
    void animationIsTheCoresGif_data();
    void animationIsTheCoresGif();
    void descriptionFollowsARun_data();
    void descriptionFollowsARun();

private:
    QTemporaryDir m_home;
};

// A home of the test's own, as a Czech desktop sets it up: the pictures folder is ~/Obrázky.
// Nothing else may appear in it.
void tst_Picture::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Obrázky")));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral(".config")));
    QFile dirs(m_home.filePath(QStringLiteral(".config/user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n");
}

// Disabled, and their shortcuts doing nothing, while the plot shows no picture: before the first
// OK and after New input.
void tst_Picture::commandsFollowThePlot()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QAction *copy = w.form.action(Command::CopyPicture);
    QAction *save = w.form.action(Command::SavePicture);
    // The keys of the page, which no browser keeps, and the desktop's own for such commands.
    QCOMPARE(copy->shortcuts(),
        QList<QKeySequence>(
            {QKeySequence(QStringLiteral("Alt+C")), QKeySequence(QStringLiteral("Ctrl+Shift+C"))}));
    QCOMPARE(save->shortcuts(),
        QList<QKeySequence>(
            {QKeySequence(QStringLiteral("Alt+U")), QKeySequence(QStringLiteral("Ctrl+S"))}));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    SaveDialogAnswerer answerer({});
    auto tryBoth = [&] {
        QTest::keyClick(w.form.Edit1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(w.form.Edit1, Qt::Key_S, Qt::ControlModifier);
    };
    QVERIFY(!copy->isEnabled() && !save->isEnabled());
    tryBoth();
    QCOMPARE(answerer.seen, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    w.ok(QStringLiteral("60"), QStringLiteral("20"));
    QVERIFY(copy->isEnabled() && save->isEnabled());
    w.form.Edit1->setFocus();
    tryBoth();
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    // Ctrl+C in a field still copies its text.
    w.form.Edit1->selectAll();
    QTest::keyClick(w.form.Edit1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("60"));

    QTest::mouseClick(w.form.Button3, Qt::LeftButton);
    QVERIFY(!copy->isEnabled() && !save->isEnabled());
    tryBoth();
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("60"));
    // The tab order is as designed: the plot takes no focus.
    QCOMPARE(w.form.Image1->focusPolicy(), Qt::NoFocus);
}

// The session's menu, in its order, with the presentation view at its end: the picture's
// commands, the animation and the replay enabled once there has been an OK, the pause while a
// spiral is drawn.
void tst_Picture::contextMenuOffersItsCommands()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    auto openMenu = [&] {
        MenuWatcher watcher;
        const QPoint at(100, 100);
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, at, w.form.Image1->mapToGlobal(at), Qt::NoModifier);
        QApplication::sendEvent(w.form.Image1, &event);
        return watcher.seen.value_or(SeenMenu{});
    };
    SeenMenu menu = openMenu();
    QCOMPARE(menu.items,
        QStringList({"Pozastavit", "Krok", "Rychlost", "Ukazovat polohu", "Ukazovat mřížku",
            "Úhly v radiánech", "Ukazovat vzdálenost závitů", "", "Značka o dílek zpět",
            "Značka o dílek dál", "", "Přidat do porovnání", "Smazat porovnání", "",
            "Tabulka hodnot", "Kopírovat obrázek", "Uložit obrázek jako…", "Uložit animaci…",
            "Přehrát znovu", "", "Promítat"}));
    QCOMPARE(menu.enabled,
        QList<bool>({false, false, true, true, true, true, true, true, false, false, true, false,
            false, true, false, false, false, false, false, true, true}));

    w.ok(QStringLiteral("60"), QStringLiteral("20"));
    menu = openMenu();
    QCOMPARE(menu.enabled,
        QList<bool>({true, false, true, true, true, true, true, true, false, false, true, true,
            false, true, true, true, true, true, true, true, true}));
}

void tst_Picture::menuKeysOpenThePlotsMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeyCombination>("key");

    QTest::newRow("Shift+F10 in the angle field") << "Edit1" << (Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("the menu key in the coefficient field")
        << "Edit2" << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("Shift+F10 on OK") << "Button1" << (Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("the menu key on End") << "Button2" << QKeyCombination(Qt::Key_Menu);
}

// Wherever the focus is, the keyboard's menu keys open the plot's menu at the plot, also while the
// plot is hidden after New input.
void tst_Picture::menuKeysOpenThePlotsMenu()
{
    QFETCH(QString, control);
    QFETCH(QKeyCombination, key);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    auto *focused = w.form.findChild<QWidget *>(control);
    const QPoint plotCorner = w.form.Image1->mapToGlobal(QPoint(16, 16));
    for (bool hidden : {false, true}) {
        if (hidden)
            w.form.Button3Click();
        focused->setFocus();
        MenuWatcher watcher;
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        QTRY_VERIFY(watcher.seen);
        QVERIFY2(watcher.seen->items.contains(QStringLiteral("Promítat")),
            qPrintable(watcher.seen->items.join(" | ")));
        QCOMPARE(watcher.seen->at, plotCorner);
        QCOMPARE(w.form.Image1->isVisible(), !hidden);
    }
}

// A context menu asked for by the keyboard in a field, as X11 and Wayland send the menu key, opens
// the plot's menu; a right click in a field still opens the field's own.
void tst_Picture::fieldsKeepTheirMenuForTheMouse_data()
{
    QTest::addColumn<QContextMenuEvent::Reason>("reason");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("notExpected");

    QTest::newRow("keyboard") << QContextMenuEvent::Keyboard << "Promítat"
                              << "Select All";
    QTest::newRow("mouse") << QContextMenuEvent::Mouse << "Select All"
                           << "Promítat";
}

void tst_Picture::fieldsKeepTheirMenuForTheMouse()
{
    QFETCH(QContextMenuEvent::Reason, reason);
    QFETCH(QString, expected);
    QFETCH(QString, notExpected);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.form.Edit1->setText(QStringLiteral("800"));
    MenuWatcher watcher;
    const QPoint at(5, 5);
    QContextMenuEvent request(reason, at, w.form.Edit1->mapToGlobal(at));
    QApplication::sendEvent(w.form.Edit1, &request);
    QTRY_VERIFY(watcher.seen);
    QStringList texts;
    for (const QString &item : watcher.seen->items)
        texts << item.section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texts.contains(expected), qPrintable(texts.join(" | ")));
    QVERIFY2(!texts.contains(notExpected), qPrintable(texts.join(" | ")));
}

// At a ratio of 1 the picture is exactly the 561 x 577 bitmap, recorded at 96 dpi.
void tst_Picture::copyPutsThePictureOnTheClipboard()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    QTest::keyClick(w.form.Button1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(561, 577));
    QCOMPARE(rgb(copied), rgb(w.bitmap()));
    QCOMPARE(copied.pixel(309, 9), qRgb(0, 0, 0));
    QCOMPARE(copied.dotsPerMeterX(), 3780);
}

// The timer draws on while the dialog is open; the file is the picture when the name was given.
void tst_Picture::saveWritesThePictureAtTheMomentOfSaving()
{
    TestWindow w(true);
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("spirála.png"));
    double stepWhenOpened = -1;
    QImage now;
    SaveDialogAnswerer answerer(path, [&](QFileDialog &) {
        stepWhenOpened = w.form.spiral().step;
        QTRY_VERIFY(w.form.spiral().step >= stepWhenOpened + 3);
        now = w.bitmap().copy();
    });
    QTest::keyClick(w.form.Edit2, Qt::Key_S, Qt::ControlModifier);

    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(answerer.title, QStringLiteral("Uložit obrázek jako"));
    QCOMPARE(answerer.folder, m_home.path() + "/Obrázky");
    QCOMPARE(answerer.offered, QStringLiteral("spirala-800-20.png"));
    QImage saved(path, "png");
    QVERIFY(!saved.isNull());
    QCOMPARE(rgb(saved), rgb(now));
    QCOMPARE(saved.dotsPerMeterX(), 3780);
    QCOMPARE(filesUnder(out.path()), QStringList{"spirála.png"});
    QCOMPARE(filesUnder(m_home.path()), homeAfterDialog);
}

void tst_Picture::cancelledSaveWritesNothing()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(QStringLiteral("-5"), QStringLiteral("2.5"));
    SaveDialogAnswerer answerer({});
    QTest::keyClick(w.form.Edit2, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(answerer.offered, QStringLiteral("spirala--5-2.5.png"));
    QCOMPARE(filesUnder(m_home.path()), homeAfterDialog);
}

// In the pictures folder at first; after a picture is saved elsewhere, in that folder while it is
// there.
void tst_Picture::nextSaveOpensWhereTheLastWasSaved()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    QTemporaryDir out;
    {
        SaveDialogAnswerer answerer(out.filePath(QStringLiteral("první.png")));
        w.form.action(Command::SavePicture)->trigger();
        QTRY_VERIFY(answerer.closed());
        QCOMPARE(answerer.seen, 1);
        QCOMPARE(answerer.folder, m_home.path() + "/Obrázky");
    }
    QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("první.png"))));
    {
        SaveDialogAnswerer answerer({});
        w.form.action(Command::SavePicture)->trigger();
        QTRY_VERIFY(answerer.closed());
        QCOMPARE(answerer.seen, 1);
        QCOMPARE(answerer.folder, out.path());
    }
    // That folder gone, the pictures folder again.
    QVERIFY(out.remove());
    SaveDialogAnswerer answerer({});
    w.form.action(Command::SavePicture)->trigger();
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(answerer.folder, m_home.path() + "/Obrázky");
}

void tst_Picture::animationIsTheCoresGif_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("frames");

    QTest::newRow("800 and 20: saved at once") << "800"
                                               << "20" << QStringList() << 135;
    QTest::newRow("endless: where it stops is told first")
        << "1e5120"
        << "20"
        << QStringList{"Spirála roste bez konce, a tak animace končí po 188 krocích, u úhlu "
                       "1\u00A0128°."}
        << 189;
}

// Its key, whatever the spiral on the screen is doing: the dialog offers the last OK's name in the
// pictures folder, and the file is the GIF the core made, each frame the core's picture after as
// many ticks, 100 ms each, the last held for 2 s, looping.
void tst_Picture::animationIsTheCoresGif()
{
    QFETCH(QString, angle);
    QFETCH(QString, coefficient);
    QFETCH(QStringList, told);
    QFETCH(int, frames);

    TestWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.ok(angle, coefficient);
    w.ticks(3);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("animace.gif"));
    BoxAnswerer boxes;
    SaveDialogAnswerer answerer(path);
    QTest::keyClick(w.form.Edit2, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(boxes.texts(), told);
    QTRY_VERIFY(answerer.closed());
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(answerer.title, QStringLiteral("Uložit animaci jako"));
    QCOMPARE(answerer.folder, m_home.path() + "/Obrázky");
    QCOMPARE(answerer.offered,
        QStringLiteral("spirala-%1-%2.gif").arg(angle == "1e5120" ? "inf" : angle, coefficient));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray read = file.readAll();
    const std::vector<std::uint8_t> bytes(read.begin(), read.end());
    const OkTexts texts{angle.toStdString(), coefficient.toStdString()};
    QVERIFY(bytes == spiralAnimation(texts).gif);
    const std::optional<DecodedGif> gif = decodeGif(bytes);
    QVERIFY(gif);
    QCOMPARE(int(gif->frames.size()), frames);
    QVERIFY(gif->loopsForever);
    for (std::size_t i = 0; i < gif->frames.size(); ++i)
        QCOMPARE(gif->frames[i].delay, i + 1 < gif->frames.size() ? 10 : 200);
    QCOMPARE(firstWrongFrame(*gif, texts), std::nullopt);
    QCOMPARE(filesUnder(out.path()), QStringList{"animace.gif"});
    QCOMPARE(w.form.spiral().step, 3.0);
}

void tst_Picture::descriptionFollowsARun_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("afterEachTick");

    QTest::newRow("18 degrees") << "18"
                                << QStringList{"Spirála nakreslená do 6° z požadovaných 18°.",
                                       "Spirála nakreslená do 12° z požadovaných 18°.",
                                       "Spirála je hotová, nakreslená do 18°.",
                                       "Spirála je hotová, nakreslená do 18°."};
    QTest::newRow("2.5 degrees: one piece, complete at 6")
        << "2.5"
        << QStringList{
               "Spirála je hotová, nakreslená do 6°.", "Spirála je hotová, nakreslená do 6°."};
    QTest::newRow("endless") << "1e9999"
                             << QStringList{"Spirála nakreslená do 6°, roste bez konce.",
                                    "Spirála nakreslená do 12°, roste bez konce."};
    QTest::newRow("negative angle: axes only")
        << "-100"
        << QStringList{"Žluté osy, spirála zatím není nakreslena.",
               "Žluté osy, spirála zatím není nakreslena."};
}

// Empty, the axes, the spiral so far, complete, hidden: what a screen reader hears of the plot.
void tst_Picture::descriptionFollowsARun()
{
    QFETCH(QString, angle);
    QFETCH(QStringList, afterEachTick);

    TestWindow w;
    QCOMPARE(description(w.form.Image1), QStringLiteral("Prázdná plocha pro obrázek spirály."));
    w.ok(angle, QStringLiteral("20"));
    QCOMPARE(
        description(w.form.Image1), QStringLiteral("Žluté osy, spirála zatím není nakreslena."));
    for (const QString &expected : afterEachTick) {
        w.ticks(1);
        QCOMPARE(description(w.form.Image1), expected);
    }
    QTest::mouseClick(w.form.Button3, Qt::LeftButton);
    QCOMPARE(description(w.form.Image1), QStringLiteral("Obrázek je skrytý."));
}

QTEST_MAIN(tst_Picture)
#include "tst_picture.moc"
