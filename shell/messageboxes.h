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

// The report of an error that ended a command: a stop icon and the error's text, which gets a
// closing full stop if it lacks one.
void showErrorReport(QWidget *parent, const QString &message);

// A command's report: a message as ShowMessage shows it, an error report as showErrorReport does.
void showReport(QWidget *parent, const Report &report);
