#pragma once

#include <QString>

class QWidget;
struct Report;

// Asks "Opravdu chcete skončit?" with Yes (Enter) and No (Esc). True only for Yes.
bool confirmQuit(QWidget *parent);

// A warning with one "OK" button, titled with the application title and centred on the screen.
void showWarning(QWidget *parent, const QString &text);

// A command's report, in a modal box with one "OK" button that Enter and Esc both press, titled
// with the application title and centred on the screen: a message plain, an error report with the
// stop icon. Returns once the user has closed it.
void showReport(QWidget *parent, const Report &report);
