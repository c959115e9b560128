#pragma once

#include <QGuiApplication>
#include <QScreen>

// One of the offscreen screens the test's configuration describes, by its name; nullptr where
// there is none.
inline QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}
