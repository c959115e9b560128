#pragma once

#include "formcontrols.h"
#include "plotimage.h"
#include "tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The program's window, shown, with its timer stopped unless asked for, so that a test decides
// when the tick runs.
struct TestWindow
{
    TForm1 form;
    explicit TestWindow(bool timerRunning = false)
    {
        if (!timerRunning)
            timer2(form)->stop();
        form.show();
    }
    // Types the two fields and clicks OK.
    void ok(const QString &angle, const QString &coefficient)
    {
        edit(form, 1)->setText(angle);
        edit(form, 2)->setText(coefficient);
        QTest::mouseClick(button(form, 1), Qt::LeftButton);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            form.Timer2Timer();
    }
    const QImage &bitmap() { return image1(form)->canvas().image(); }
};
