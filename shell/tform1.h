#pragma once

#include "commands.h"
#include "spiral.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class DesktopDevices;
class FormFields;
struct FormScale;
class NoteLabel;
class PlotActions;
class QAction;
class PlotImage;
class Session;
class WindowPlacer;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;

// The program's one window: the equation, the input group, End, and the plot area. Every piece of
// behaviour is one of its handlers, run by the event loop one at a time; each hands the user's
// action to the program's session, shows the boxes the session asks for and what changed.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, by their designed names, in creation order.
    PlotImage *Image1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label6;
    QLabel *Label5;
    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label4;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button3;
    QLineEdit *Edit2;
    QPushButton *Button2;
    QTimer *Timer2;

    // fi, a and step of the spiral being drawn; they live as long as the window, which is the run.
    SpiralState &spiral();
    Session &session() { return *m_session; }

    void Timer2Timer();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void FormCloseQuery(bool &CanClose);

    // The plot menu's item of a command, or nullptr where the window has none.
    QAction *action(Command command) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    template<typename T>
    T *place(const char *name);
    void dispatch(const std::function<void()> &action);
    void showBoxes();
    void showChanges();
    void updateScrollExtent();
    void followPresentation(bool presenting);
    void layOut(QSize area);
    void placeReadoutLine(const FormScale &scale);
    void showOverlay();

    QScrollArea *m_scrollArea;
    QWidget *m_client;
    WindowPlacer *m_placer;
    qreal m_layoutScale = 1;
    // The presentation view: the window full screen, the form scaled to it, and what ends it.
    bool m_presenting = false;
    // The size to return to from the view, until the window system gives the window its own.
    std::optional<QSize> m_sizeBeforePresentation;
    QPushButton *m_endPresentation;
    QAction *m_escapeEndsPresentation;
    // The boxes are being shown, one after another; a box asked for meanwhile follows in turn.
    bool m_showingBoxes = false;
    // Declared last, so that the session goes first and its devices after it.
    std::unique_ptr<FormFields> m_fields;
    std::unique_ptr<DesktopDevices> m_devices;
    std::unique_ptr<Session> m_session;
    PlotActions *m_actions = nullptr;
    NoteLabel *m_note = nullptr;
    // The tip's read-out where the plot shows too small for it over the plot.
    QLabel *m_readoutLine = nullptr;
};
