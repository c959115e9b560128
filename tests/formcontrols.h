#pragma once

#include "plotimage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The window's controls and its timer, found as a user's tools find them: by their designed names.
template<typename T>
T *designed(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The window has no %s of its designed kind", name);
    return found;
}

inline PlotImage *image1(const QWidget &window)
{
    return designed<PlotImage>(window, "Image1");
}
inline QLabel *label(const QWidget &window, int number)
{
    return designed<QLabel>(window, qPrintable(QStringLiteral("Label%1").arg(number)));
}
inline QGroupBox *groupBox1(const QWidget &window)
{
    return designed<QGroupBox>(window, "GroupBox1");
}
inline QLineEdit *edit(const QWidget &window, int number)
{
    return designed<QLineEdit>(window, qPrintable(QStringLiteral("Edit%1").arg(number)));
}
inline QPushButton *button(const QWidget &window, int number)
{
    return designed<QPushButton>(window, qPrintable(QStringLiteral("Button%1").arg(number)));
}
inline QTimer *timer2(const QWidget &window)
{
    return designed<QTimer>(window, "Timer2");
}
