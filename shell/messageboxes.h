#pragma once

#include <QString>

class QWidget;
struct Report;

// A plain modal message with one "OK" button that Enter and Esc both press, titled with the
// application title and centred on the screen. Returns once the user has closed it.
void ShowMessage(QWidget *parent, const QString &text);

// Asks "Opravdu chcete skončit?" with Yes (Enter) and No (Esc). True only for Yes.
bool confirmQuit(QWidget *parent);

// A warning with one "OK" button, titled with the application title and centred on the screen.
void showWarning(QWidget *parent, const QString &text);

// A command's report: a message as ShowMessage shows it; an error report with the stop icon and
// one "OK" button, titled with the application title and centred on the screen.
void showReport(QWidget *parent, const Report &report);
