/*
 * Checks the main window TForm1 from the outside: where its controls stand, how focus and keys
 * move between them, how it scrolls, animates, asks before closing and what it tells a screen
 * reader. Each test that needs a window builds a fresh form, so no spiral state or open question
 * passes from one to the next. Tests that must not see the animation stop Timer2 before showing
 * the form; the others let the event loop run and poll for the result. Key tests wait until the
 * window is active, because QApplication::focusWidget() can be null before that. A BoxAnswerer is
 * set up before the action that raises a message box, and its record of seen boxes is checked
 * afterwards.
 */
#include "apptitle.h"
#include "designedgeometry.h"
#include "modalboxes.h"
#include "plotimage.h"
#include "tform1.h"

#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

// Gives the first scroll area below the form, or null if there is none; scrollBars() uses the
// result unchecked.
QScrollArea *scrollArea(TForm1 &form)
{
    return form.findChild<QScrollArea *>();
}

// Finds a control by its object name at any depth below the form. An unknown name gives null,
// which layout() and accessibleNames() catch before going on.
QWidget *control(TForm1 &form, const QString &name)
{
    return form.findChild<QWidget *>(name);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void creationOrder();
    void labelsShowAllTheirText();
    void fontStandsInForMsSansSerif();
    void window();
    void tabChain();
    void firstActivationFocusesAngleField();
    void enteringFieldSelectsItsText();
    void enterAndEscInFieldsStartNothing();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void plotAreaShowsWindowBeforeFirstOk();
    void scrollBars_data();
    void scrollBars();
    void enlargingLeavesControlsInPlace();
    void timerDrivesTheTick();
    void quit_data();
    void quit();
    void oneQuestionForManyCloseRequests_data();
    void oneQuestionForManyCloseRequests();
    void animationGoesOnWhileQuitIsAsked();
    void accessibleNames_data();
    void accessibleNames();
    void windowIsAFrameNamedByItsCaption();
    void keyboardOnlyOkAndNewInput();
    void iconIs32x32With16Colours();
};

// What the layout table does not say: each control's class and parent, the font size a control
// without one of its own takes from its parent (0 where it has its own), and the text colour.
void tst_Form::layout_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("inheritedPointSize");
    QTest::addColumn<QColor>("color");

    // Read from the running application's palette rather than fixed, so the rows hold under
    // whatever palette the platform supplies.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // clang-format off
    QTest::newRow("Image1") << "PlotImage" << "Client" << 8 << windowText;
    QTest::newRow("Label2") << "QLabel" << "Client" << 0 << windowText;
    QTest::newRow("Label3") << "QLabel" << "Client" << 0 << windowText;
    QTest::newRow("Label6") << "QLabel" << "Client" << 0 << windowText;
    QTest::newRow("Label5") << "QLabel" << "Client" << 8 << windowText;
    QTest::newRow("GroupBox1") << "QGroupBox" << "Client" << 0 << windowText;
    QTest::newRow("Label1") << "QLabel" << "GroupBox1" << 0 << QColor(255, 0, 0);
    QTest::newRow("Label4") << "QLabel" << "GroupBox1" << 12 << windowText;
    QTest::newRow("Edit1") << "QLineEdit" << "GroupBox1" << 12 << windowText;
    QTest::newRow("Button1") << "QPushButton" << "GroupBox1" << 0 << windowText;
    QTest::newRow("Button3") << "QPushButton" << "GroupBox1" << 12 << windowText;
    QTest::newRow("Edit2") << "QLineEdit" << "GroupBox1" << 12 << windowText;
    QTest::newRow("Button2") << "QPushButton" << "Client" << 0 << windowText;
    // clang-format on
}

// Each control where the layout table puts it, with its text and its own font size. Labels may
// only grow beyond the designed size, where the stand-in font runs wider.
void tst_Form::layout()
{
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(int, inheritedPointSize);
    QFETCH(QColor, color);

    TForm1 form;
    // The row's tag is also the control's object name and its key in the layout table, so renaming
    // a row breaks both lookups.
    const ControlDesign &designed = controlDesign(QTest::currentDataTag());
    const QRect geometry = designedGeometry(designed);
    QWidget *w = control(form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // The class name is compared exactly, so replacing a QLabel with a subclass that has its own
    // meta-object fails here.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (className == QLatin1String("QLabel")) {
        QCOMPARE(w->pos(), geometry.topLeft());
        QVERIFY(w->width() >= geometry.width() && w->height() >= geometry.height());
    } else {
        QCOMPARE(w->geometry(), geometry);
    }
    // Stays null for a control of none of these classes, such as Image1. A null QString compares
    // equal to an empty one, so such a control passes only with an empty text in the table.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        shown = box->title();
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        shown = edit->text();
    else if (auto *button = qobject_cast<QPushButton *>(w))
        shown = button->text();
    QCOMPARE(shown, QString::fromUtf8(designed.text));
    // A 0 in the row is a check too: should the control lose its own size in the layout table, the
    // font would be compared with 0 and the test would fail.
    QCOMPARE(
        w->font().pointSize(), designed.pointSize != 0 ? designed.pointSize : inheritedPointSize);
    QCOMPARE(w->palette().color(QPalette::WindowText), color);
}

void tst_Form::creationOrder()
{
    TForm1 form;
    QStringList order;
    // The search goes depth first and lists siblings in their order in the parent, so GroupBox1
    // comes just before its own six children and Button2 after them. Besides the order of
    // creation, raise() and lower() change that order.
    const auto all = control(form, QStringLiteral("Client"))->findChildren<QWidget *>();
    for (QWidget *w : all)
        order << w->objectName();
    // Widgets without an object name are dropped, so only named ones count in the comparison.
    order.removeAll(QString());
    // The read-out's line outside the plot is the program's own, not the designed form's.
    order.removeAll(QStringLiteral("ReadoutLine"));
    QCOMPARE(order,
        QStringList({"Image1", "Label2", "Label3", "Label6", "Label5", "GroupBox1", "Label1",
            "Label4", "Edit1", "Button1", "Button3", "Edit2", "Button2"}));
    // Every control is also a member by the same name.
    QCOMPARE(form.Edit2, control(form, QStringLiteral("Edit2")));
    QCOMPARE(form.Image1, control(form, QStringLiteral("Image1")));
}

void tst_Form::labelsShowAllTheirText()
{
    TForm1 form;
    for (QLabel *label : form.findChildren<QLabel *>()) {
        // Measured with the label's own font as a single line, so a label that relied on wrapping
        // would be found too narrow.
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
            qPrintable(label->objectName()));
    }
}

void tst_Form::fontStandsInForMsSansSerif()
{
    TForm1 form;
    const QStringList acceptable
        = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo"};
    // The casts give the list one element type, since the three members point to different
    // classes.
    for (QWidget *w : {static_cast<QWidget *>(form.Label5), static_cast<QWidget *>(form.Edit1),
             static_cast<QWidget *>(form.Button2)}) {
        // QFontInfo tells which font was really matched; the widget's font would only repeat the
        // family that was asked for.
        const QString family = QFontInfo(w->font()).family();
        QVERIFY2(acceptable.contains(family), qPrintable(family));
    }
    QCOMPARE(form.font().pointSize(), 8);
}

// The expected numbers hold on the offscreen platform with its 800 x 800 screen, which is checked
// first so that another screen fails there and not in the frame's geometry.
void tst_Form::window()
{
    TForm1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Archimédova spirála"));
    QCOMPARE(form.windowIconText(), QStringLiteral("tst_form"));
    // The offscreen desktop is 800 x 800: too narrow for the designed 1003 pixels, so the window
    // takes the screen's width from its left edge; tall enough to centre the 670 pixels at
    // (800 - 670) / 2 = 65.
    QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 800, 800));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The offscreen platform draws a frame of its own; window and frame keep the outer size.
    QVERIFY(form.frameGeometry() != form.geometry());
    // Polled, because the platform may settle the frame's place and size only after the window is
    // exposed.
    QTRY_COMPARE(form.frameGeometry(), QRect(0, 65, 800, 670));
    QVERIFY(form.Image1->isVisibleTo(&form));
    QVERIFY(!form.Image1->hasBitmap());
    QCOMPARE(
        form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

void tst_Form::tabChain()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setFocus();
    // Five steps for five controls: the last one lands on Edit1 again, which shows that the chain
    // is closed. The backward list walks the same ring the other way.
    const QStringList forward = {"Button1", "Button3", "Edit2", "Button2", "Edit1"};
    for (const QString &next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    const QStringList backward = {"Button2", "Edit2", "Button3", "Button1", "Edit1"};
    for (const QString &next : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void tst_Form::firstActivationFocusesAngleField()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Nothing here sets the focus, so it must come from the form itself.
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
}

void tst_Form::enteringFieldSelectsItsText()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit2->setText(QStringLiteral("20"));
    // Button3 stands just before Edit2 in the tab chain, so a single Tab enters the field. The
    // text set above is not selected by setText(), so the selection must come from entering.
    form.Button3->setFocus();
    QTest::keyClick(form.Button3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Edit2);
    QCOMPARE(form.Edit2->selectedText(), QStringLiteral("20"));
}

void tst_Form::enterAndEscInFieldsStartNothing()
{
    TForm1 form;
    // With the timer stopped no tick runs, so whatever the checks find was started by the keys.
    form.Timer2->stop();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    BoxAnswerer answerer;
    form.Edit1->setText(QStringLiteral("800"));
    form.Edit2->setText(QStringLiteral("20"));
    for (QLineEdit *edit : {form.Edit1, form.Edit2}) {
        edit->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(edit, key);
    }
    // Leaves time for a question that is opened later from the event loop; without the wait, one
    // queued by Esc could be missed.
    QTest::qWait(50);
    QCOMPARE(form.spiral().fi, 0.0);
    QVERIFY(!form.Image1->hasBitmap());
    QVERIFY(answerer.seen.isEmpty());
    QCOMPARE(form.Edit1->text(), QStringLiteral("800"));
    QVERIFY(form.isVisible());
    // In a dialog Qt passes Return from a field to the default button, so no button may be one.
    for (QPushButton *button : form.findChildren<QPushButton *>())
        QVERIFY(!button->isDefault());
}

void tst_Form::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

// As Space does: OK draws, New input empties the fields, End asks.
void tst_Form::returnPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);

    TForm1 form;
    form.Timer2->stop();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setText(QStringLiteral("60"));
    form.Edit2->setText(QStringLiteral("20"));
    form.Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Button1, key);
    // OK has taken the angle from Edit1, and the bitmap is there although the timer stands still.
    QCOMPARE(form.spiral().fi, 60.0);
    QVERIFY(form.Image1->hasBitmap());

    form.Button3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Button3, key);
    QCOMPARE(form.Edit2->text(), QString());
    QCOMPARE(form.spiral().fi, 0.0);

    // Escape answers No, so the form must still be visible at the end.
    BoxAnswerer answerer(Qt::Key_Escape);
    form.Button2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Button2, key);
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Opravdu chcete skončit?"));
    QVERIFY(form.isVisible());
}

void tst_Form::plotAreaShowsWindowBeforeFirstOk()
{
    TForm1 form;
    form.Timer2->stop();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    // (280, 288) is the middle of the 561 x 577 plot, mapped from the plot's coordinates to those
    // of the form, which the grabbed image uses.
    const QPoint inside = form.Image1->mapTo(&form, QPoint(280, 288));
    QCOMPARE(shot.pixelColor(inside), form.palette().color(QPalette::Window));
    // Gives the check above its meaning: were the window colour white, an already painted white
    // plot would pass it as well.
    QVERIFY(shot.pixelColor(inside) != QColor(Qt::white));
}

void tst_Form::scrollBars_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("plotVisible");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");

    // The limits are tested one pixel apart. With the plot shown, a width of 976 needs the bar and
    // 977 does not; with it hidden the limit lies between 405 and 406, and for the height between
    // 620 and 621. The width of 900 lies between both horizontal limits, so it needs no bar only
    // because the plot is hidden.
    QTest::newRow("designed size") << QSize(1003, 670) << true << false << false;
    QTest::newRow("narrower than the plot's right edge")
        << QSize(976, 670) << true << true << false;
    QTest::newRow("exactly the plot's right edge") << QSize(977, 670) << true << false << false;
    QTest::newRow("narrow, plot hidden") << QSize(900, 670) << false << false << false;
    QTest::newRow("narrower than the hidden extent") << QSize(405, 670) << false << true << false;
    QTest::newRow("exactly the hidden extent") << QSize(406, 670) << false << false << false;
    QTest::newRow("lower than the lowest control") << QSize(1003, 620) << true << false << true;
    QTest::newRow("exactly the lowest control") << QSize(1003, 621) << true << false << false;
}

void tst_Form::scrollBars()
{
    QFETCH(QSize, size);
    QFETCH(bool, plotVisible);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);

    TForm1 form;
    form.Timer2->stop();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!plotVisible)
        form.Button3Click();
    // resize() sets the size without the window's frame, so the sizes in the table are those of
    // the inside.
    form.resize(size);
    QApplication::processEvents();
    QCOMPARE(scrollArea(form)->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(scrollArea(form)->verticalScrollBar()->isVisible(), vertical);

    // Showing the plot again brings the wide extent back.
    form.Edit1->setText(QStringLiteral("-1"));
    form.Edit2->setText(QStringLiteral("1"));
    form.Button1Click();
    QApplication::processEvents();
    // The plot is now visible in every row, so the width alone decides: the rows of 900 and 405,
    // whose expectations assumed a hidden plot, must show the bar here.
    QCOMPARE(scrollArea(form)->horizontalScrollBar()->isVisible(), size.width() < 977);
}

void tst_Form::enlargingLeavesControlsInPlace()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QRect> before;
    // The pattern takes a known prefix and exactly one digit, which leaves out Qt's inner widgets
    // such as the scroll area's viewport.
    const auto controls = form.findChildren<QWidget *>(
        QRegularExpression("^(Image|Label|Edit|Button|GroupBox)\\d$"));
    // Guards the loops below: if the names stopped matching, they would run over an empty list and
    // prove nothing.
    QCOMPARE(controls.size(), 13);
    // Places are taken relative to the form and not to the parent, so a shift of the group box or
    // the scrolled area shows too.
    for (QWidget *w : controls)
        before << QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
    form.resize(1500, 1000);
    QApplication::processEvents();
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(QRect(controls[i]->mapTo(&form, QPoint(0, 0)), controls[i]->size()), before[i]);
}

void tst_Form::timerDrivesTheTick()
{
    TForm1 form;
    // The timer already runs after construction, before the window is shown.
    QVERIFY(form.Timer2->isActive());
    QCOMPARE(form.Timer2->interval(), 100);
    QCOMPARE(form.Timer2->timerType(), Qt::PreciseTimer);
    // Sets the state directly, without OK, so that the steps and the bitmap can come only from the
    // timer.
    form.spiral() = {60, 20, 0};
    // At 100 ms a tick, ten ticks take about a second; the limit of 5000 ms leaves room for a busy
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(form.spiral().step, 10.0, 5000);
    QVERIFY(form.Image1->hasBitmap());
}

void tst_Form::quit_data()
{
    QTest::addColumn<bool>("viaEndButton");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("closes");

    // Return presses the default button, Yes; N and Y are the buttons' mnemonics; Escape presses
    // the escape button, No.
    QTest::newRow("End, then Yes") << true << Qt::Key_Return << true;
    QTest::newRow("End, then No") << true << Qt::Key_N << false;
    QTest::newRow("End, then Esc") << true << Qt::Key_Escape << false;
    QTest::newRow("close box, then Yes") << false << Qt::Key_Y << true;
    QTest::newRow("close box, then Esc") << false << Qt::Key_Escape << false;
}

void tst_Form::quit()
{
    QFETCH(bool, viaEndButton);
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Must exist before the click or close() below, so that it is there when the question opens.
    BoxAnswerer answerer(key);
    if (viaEndButton)
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    else
        form.close();
    QTRY_COMPARE(answerer.seen.size(), 1);
    const SeenBox &box = answerer.seen.first();
    QCOMPARE(box.title, QStringLiteral("Confirm"));
    QCOMPARE(box.text, QStringLiteral("Opravdu chcete skončit?"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QStringList({"&Yes", "&No"}));
    QCOMPARE(box.defaultButton, QStringLiteral("&Yes"));
    QCOMPARE(box.escapeButton, QStringLiteral("&No"));
    // Polled, because the form may close only some time after the box has been answered.
    QTRY_COMPARE(form.isVisible(), !closes);
    if (!closes)
        QVERIFY(form.Timer2->isActive());
}

void tst_Form::oneQuestionForManyCloseRequests_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("then No") << Qt::Key_Escape << false;
    QTest::newRow("then Yes") << Qt::Key_Return << true;
}

// Two requests in a row, then End and the window manager's close while the question is open: one
// question, and its answer alone decides.
void tst_Form::oneQuestionForManyCloseRequests()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bool stillOpen = false;
    // Runs while the question is open. The result is stored and checked later, because a failing
    // QVERIFY in a lambda would return from the lambda only and the test would go on.
    BoxAnswerer answerer(key, [&](QMessageBox &) {
        form.close();
        // Closes through the QWindow, the way a request from the window system arrives, and not
        // through the widget as the line above does.
        form.windowHandle()->close();
        // A second question put off to the event loop would open here, while the first still
        // waits.
        QCoreApplication::processEvents();
        stillOpen = form.isVisible();
    });
    // False even in the row that ends with Yes: close() refuses at once and the answer comes
    // later. The second call therefore arrives before the first has been answered.
    QVERIFY(!form.close());
    QVERIFY(!form.close());
    QTRY_COMPARE(answerer.seen.size(), 1);
    QVERIFY(stillOpen);
    // A request still waiting would ask again here.
    QCoreApplication::processEvents();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(form.isVisible(), !closes);
}

void tst_Form::animationGoesOnWhileQuitIsAsked()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An angle of 800 gives far more steps than the test waits for, so the spiral cannot be
    // complete before the last check.
    form.spiral() = {800, 20, 0};
    double stepWhenAsked = -1;
    // Both start at -1 so that the check after the box fails if the callback never ran or gave up
    // early: -1 >= -1 + 3 is false.
    double stepWhenAnswered = -1;
    BoxAnswerer answerer(Qt::Key_Escape, [&](QMessageBox &) {
        stepWhenAsked = form.spiral().step;
        // Polling runs the event loop inside the callback, which lets the timer tick while the box
        // is still open.
        QTRY_VERIFY(form.spiral().step >= stepWhenAsked + 3);
        stepWhenAnswered = form.spiral().step;
    });
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTRY_COMPARE(answerer.seen.size(), 1);
    QVERIFY(stepWhenAnswered >= stepWhenAsked + 3);
    QVERIFY(form.isVisible());
    // The drawing must also go on after the answer, not only while the box is up.
    QTRY_VERIFY(form.spiral().step > stepWhenAnswered);
}

void tst_Form::accessibleNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("Edit1") << "Zadejte uhel pootočení spirály 0 < fi <= 800 ve stupních";
    // Edit1 has no caption of its own, so its expected name is the text of Label1, its buddy; the
    // Label1 row below expects the same words.
    QTest::newRow("Edit2") << "Zadejte a [20]";
    QTest::newRow("Button1") << "OK";
    QTest::newRow("Button3") << "Nové zadání";
    QTest::newRow("Button2") << "Konec";
    QTest::newRow("GroupBox1") << "Pohyb po spirále";
    QTest::newRow("Image1") << "Obrázek spirály";
    QTest::newRow("Label3") << "r = a*fi";
    QTest::newRow("Label1") << "Zadejte uhel pootočení spirály 0 < fi <= 800 ve stupních";
    QTest::newRow("Label5")
        << "Hodnota uvedená v hranaté závorce je pouze doporučená pro první kreslení.";
}

// What a screen reader announces for each control: a Czech name, and a description.
void tst_Form::accessibleNames()
{
    QFETCH(QString, name);

    TForm1 form;
    QWidget *w = control(form, QString::fromLatin1(QTest::currentDataTag()));
    // Qt owns the interface and keeps it in a cache, so it must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Only the length is checked, so the wording of a description can change freely as long as it
    // has more than ten characters.
    QVERIFY(accessible->text(QAccessible::Description).size() > 10);
    if (w == form.Image1)
        QCOMPARE(accessible->role(), QAccessible::Graphic);
}

// A screen reader meets the window as a frame with the caption's name, and the controls within it.
void tst_Form::windowIsAFrameNamedByItsCaption()
{
    TForm1 form;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Archimédova spirála"));
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(form.Button1);
    QAccessibleInterface *ancestor = ok->parent();
    // Climbs until it reaches the form or runs out of parents; in the second case the null pointer
    // fails the comparison. Comparing pointers works because Qt keeps one cached interface for
    // each object.
    while (ancestor && ancestor->object() != &form)
        ancestor = ancestor->parent();
    QCOMPARE(ancestor, window);
}

void tst_Form::keyboardOnlyOkAndNewInput()
{
    TForm1 form;
    form.Timer2->stop();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.Label1->buddy(), form.Edit1);
    QCOMPARE(form.Label4->buddy(), form.Edit2);
    // Sends each key to whatever has the focus at that moment, so a wrong turn in the tab chain
    // makes the later checks fail.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    // Typed without setting the focus first: this relies on the first activation putting it in
    // Edit1.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("60"));
    // Three Tabs go from Edit1 over Button1 and Button3 to Edit2.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
    // Two steps back lead from Edit2 over Button3 to Button1, which Space then presses.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Space);
    QCOMPARE(form.spiral().fi, 60.0);
    QCOMPARE(form.spiral().a, 20.0);
    QVERIFY(form.Image1->hasBitmap());

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button3);
    press(Qt::Key_Space);
    QCOMPARE(form.Edit1->text(), QString());
    QCOMPARE(form.spiral().fi, 0.0);
    QVERIFY(!form.Image1->isVisible());
    // Button3 had the focus when it was pressed; New input moves it to the angle field, ready for
    // typing.
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
}

void tst_Form::iconIs32x32With16Colours()
{
    const QImage icon(QStringLiteral(":/icons/spirala.png"));
    // A resource that is missing or cannot be read gives a null image of size 0 x 0, so this check
    // catches that as well.
    QCOMPARE(icon.size(), QSize(32, 32));
    // Counts the entries of the colour table, not the colours in use. An image without a table
    // reports 0, so the icon has to stay a palette image.
    QCOMPARE(icon.colorCount(), 16);
}

// Creates a QApplication, which the widgets need, before the first slot or data function runs.
QTEST_MAIN(tst_Form)
#include "tst_form.moc"
