/*
 * Finds rows of CommandTable by control name or by position.
 */
#include "commands.h"

std::optional<Command> controlCommand(std::string_view control)
{
    for (const CommandRow &row : CommandTable) {
        // Most rows have a null control, which must not reach the comparison.
        if (row.control && row.control == control)
            return row.command;
    }
    return std::nullopt;
}

std::span<const CommandRow> choicesOf(Command command)
{
    const std::span<const CommandRow> table = CommandTable;
    // Speed is number 12, so its choices run from row 13 up to, not including, row 17.
    const std::size_t first = std::size_t(command) + 1;
    std::size_t end = first;
    while (end < table.size() && table[end].kind == MenuKind::Choice)
        ++end;
    return table.subspan(first, end - first);
}

std::span<const CommandRow> speeds()
{
    return choicesOf(Command::Speed);
}
