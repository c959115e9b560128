/*
 * Turns the session's menu entries into Qt actions once, in the constructor, and keeps them in a
 * map by command. The plot carries the top-level ones as its context menu; the window also carries
 * those with keys. A triggered action only hands its command to the callback, while texts, checks
 * and availability come back through follow, which finds existing actions by command and creates
 * none. An event filter on the window and its controls sends keyboard requests for a context menu
 * to openAtPlot.
 */
#include "plotactions.h"

#include "plotmenu.h"
#include "session.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QKeySequence keySequence(std::string_view keys)
{
    // Portable text reads the key names the same way on each platform and in each language.
    return QKeySequence(text(keys), QKeySequence::PortableText);
}

} // namespace

PlotActions::PlotActions(
    QWidget &window, QWidget &plot, const Session &session, std::function<void(Command)> run)
    : QObject(&window)
    , m_plot(plot)
{
    // Each connection keeps its own copy of `run`, since the actions outlive the constructor's
    // arguments.
    const auto triggers = [&, run](QAction *action, Command command) {
        connect(action, &QAction::triggered, this, [run, command] { run(command); });
        m_actions[command] = action;
    };
    for (const MenuEntry &entry : session.menu()) {
        if (entry.separator()) {
            auto *separator = new QAction(this);
            separator->setSeparator(true);
            plot.addAction(separator);
            continue;
        }
        const CommandRow &row = entry.row();
        QAction *action;
        if (row.kind == MenuKind::Choices) {
            auto *submenu = new QMenu(text(entry.text), &window);
            auto *group = new QActionGroup(submenu);
            for (const MenuEntry::Choice &choice : entry.choices) {
                QAction *option = submenu->addAction(text(choice.text));
                option->setCheckable(true);
                group->addAction(option);
                triggers(option, choice.command);
            }
            // The submenu's own action stands for the row's command, so follow can rename or
            // disable the submenu as a whole.
            action = submenu->menuAction();
        } else {
            action = new QAction(text(entry.text), this);
            action->setCheckable(row.kind == MenuKind::Toggle);
        }
        // The order matters: the menu shows the first key as the item's shortcut.
        QList<QKeySequence> keys;
        for (std::string_view k : {row.keys, row.alsoKeys}) {
            if (!k.empty())
                keys << keySequence(k);
        }
        if (!keys.isEmpty()) {
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            window.addAction(action);
        }
        plot.addAction(action);
        triggers(action, row.command);
    }
    plot.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Shift+F10 reaches a program only as a key; the menu key, on X11 and Wayland, as a context
    // menu for the focused control first, then as a key, which finds the menu open.
    auto *opener = new QAction(this);
    opener->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    opener->setShortcutContext(Qt::WindowShortcut);
    // On the window alone, so that it does not become an item of the plot's menu.
    window.addAction(opener);
    connect(opener, &QAction::triggered, this, &PlotActions::openAtPlot);
    window.installEventFilter(this);
    // Only controls that exist by now get the filter, so the window must create them before this
    // object.
    for (QWidget *control : window.findChildren<QWidget *>())
        control->installEventFilter(this);
    follow(session);
}

void PlotActions::openAtPlot()
{
    const QPoint corner(16, 16);
    QMenu::exec(m_plot.actions(), m_plot.mapToGlobal(corner), nullptr, &m_plot);
}

bool PlotActions::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu
        || static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    openAtPlot();
    // Consumed, or the focused control would go on to open its own menu.
    return true;
}

QAction *PlotActions::action(Command command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void PlotActions::follow(const Session &session)
{
    for (const MenuEntry &entry : session.menu()) {
        QAction *item = entry.separator() ? nullptr : action(*entry.command);
        if (!item)
            continue;
        item->setText(text(entry.text));
        item->setEnabled(entry.available);
        // setChecked emits toggled but not triggered, so following the session runs no command.
        item->setChecked(entry.checked);
        for (const MenuEntry::Choice &choice : entry.choices) {
            if (QAction *option = action(choice.command))
                option->setChecked(choice.checked);
        }
    }
}
