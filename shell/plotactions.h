#pragma once

#include "commands.h"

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
//
// A right click on the plot opens it there. The keyboard's context-menu keys, Shift+F10 and the
// menu key, open it at the plot wherever the focus is in the window, in a field too: the field's
// own menu of editing commands, whose every item has its key, still opens by a right click.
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
    // Opens the menu over the plot's corner, as the keyboard does.
    void openAtPlot();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_plot;
    std::map<Command, QAction *> m_actions;
};
