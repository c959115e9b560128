#pragma once

#include "command.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class Session;

// The plot's menu as the window shows it, as the core's session describes it: the items whose
// commands the window offers, in their order, as the plot's context menu, the speeds in a submenu,
// each item with its key shown beside it and working anywhere in the window; texts, checks and
// whether each can act follow the session.
class PlotActions : public QObject
{
    Q_OBJECT

public:
    // `run` gives the command of a triggered item.
    PlotActions(
        QWidget &window, QWidget &plot, const Session &session, std::function<void(Command)> run);

    // The item of a command (a speed's too), or nullptr where the window does not offer it.
    QAction *action(Command command) const;
    // Each item as the session says it is now.
    void follow(const Session &session);

private:
    std::map<Command, QAction *> m_actions;
};
