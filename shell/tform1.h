#pragma once

#include "plotcommands.h"
#include "plotstatus.h"
#include "spiral.h"

#include <QWidget>

#include <optional>

class PictureActions;
class QAction;
class PlotImage;
class WindowPlacer;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;

// The program's one window: the equation, the input group, End, and the plot area. Every piece of
// behaviour is one of its handlers, run by the event loop one at a time.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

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
    SpiralState spiral;

    void Timer2Timer();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void FormCloseQuery(bool &CanClose);
    // The plot's "Přehrát znovu": the last OK's spiral again from the start.
    void ReplayClick();

    // The plot's command that replays, enabled once there has been an OK.
    QAction *replayAction() const { return m_replay; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    template<typename T>
    T *place(const char *name);
    void dispatch(void (TForm1::*handler)());
    void askToClose();
    void updatePlotState();
    void updateScrollExtent();

    QScrollArea *m_scrollArea;
    QWidget *m_client;
    PictureActions *m_pictureActions;
    QAction *m_replay;
    // The texts of the last OK, which the replay types again.
    std::optional<OkTexts> m_lastOk;
    WindowPlacer *m_placer;
    PlotStatus m_plotStatus;
    qreal m_layoutScale = 1;
    bool m_quitConfirmed = false;
    // The quit question is open.
    bool m_asking = false;
};
