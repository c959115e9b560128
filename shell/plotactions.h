#pragma once

#include "command.h"

#include <QObject>

#include <functional>
#include <map>

class FrontEnd;
class QAction;
class QWidget;
class Session;

// The plot's menu as the window shows it: the core's items that the window offers, in their order,
// as the plot's context menu, each with its key shown beside it and working anywhere in the window.
class PlotActions : public QObject
{
    Q_OBJECT

public:
    // `run` gives the command of a triggered item.
    PlotActions(
        QWidget &window, QWidget &plot, const FrontEnd &frontEnd, std::function<void(Command)> run);

    // The item of a command, or nullptr where the window does not offer it.
    QAction *action(Command command) const;
    // Each item enabled while its command can act.
    void follow(const Session &session);

private:
    std::map<Command, QAction *> m_actions;
};
