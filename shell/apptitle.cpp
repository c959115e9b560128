/*
 * Hands the running executable's path to the applicationTitle overload that takes one.
 */
#include "apptitle.h"

#include "texts.h"

#include <QCoreApplication>

QString applicationTitle()
{
    return QString::fromStdString(
        ::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}
