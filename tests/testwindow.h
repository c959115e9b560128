#pragma once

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
            form.Timer2->stop();
        form.show();
    }
    // Types the two fields and clicks OK.
    void ok(const QString &angle, const QString &coefficient)
    {
        form.Edit1->setText(angle);
        form.Edit2->setText(coefficient);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            form.Timer2Timer();
    }
    const QImage &bitmap() { return form.Image1->canvas().image(); }
};
