#include "plotactions.h"

#include "frontend.h"
#include "plotmenu.h"
#include "session.h"

#include <QAction>
#include <QWidget>

PlotActions::PlotActions(
    QWidget &window, QWidget &plot, const FrontEnd &frontEnd, std::function<void(Command)> run)
    : QObject(&window)
{
    for (const MenuItem &item : plotMenu()) {
        if (!frontEnd.offers(item.command))
            continue;
        auto *action = new QAction(QString::fromUtf8(item.text), this);
        if (!item.keys.empty()) {
            action->setShortcut(
                QKeySequence(QString::fromUtf8(item.keys.data(), qsizetype(item.keys.size())),
                    QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
            window.addAction(action);
        }
        plot.addAction(action);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [run, command = item.command] { run(command); });
        m_actions[item.command] = action;
    }
    plot.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction *PlotActions::action(Command command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void PlotActions::follow(const Session &session)
{
    for (const auto &[command, action] : m_actions)
        action->setEnabled(session.available(command));
}
