/*
 * Walks the arguments once, left to right, and stops at the first that settles the outcome. Qt's
 * options are recognised only to be stepped over, with their values; argv itself stays unchanged
 * for Qt to parse later. Because the walk stops early, "--help --bogus" prints the help, while
 * "--bogus --help" reports the unknown option and returns 2.
 */
#include "commandline.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

const char *const help
    = "Použití: spirala [VOLBA QT]...\n"
      "Ukáže pohyb po Archimédově spirále r = a·φ.\n"
      "\n"
      "Do prvního pole zadejte úhel pootočení φ ve stupních (0 < φ ≤ 800), do druhého\n"
      "koeficient a (pro první kreslení 20) a stiskněte OK. Čísla se píší s desetinnou\n"
      "tečkou, například 800, -2.5 nebo 1.5e2.\n"
      "\n"
      "  -h, --help      vypíše tuto nápovědu a skončí\n"
      "  -v, --version   vypíše verzi a skončí\n"
      "\n"
      "Program přijímá i standardní volby Qt, například -platform wayland.\n"
      "Podrobný popis: man spirala\n";

const char *const version = "spirala " SPIRALA_VERSION "\n"
                            "Copyright © 2026 vývojáři Spirály\n"
                            "Licence MIT: program je svobodný software, smíte jej měnit a šířit.\n"
                            "Neposkytuje se ŽÁDNÁ ZÁRUKA v rozsahu povoleném zákonem.\n";

// Qt's options as Qt reads them: with one dash, or two. Those of the first list take the next
// argument as their value; style, stylesheet and qmljsdebugger also take it after "=".
constexpr std::string_view qtOptionsWithValue[]
    = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
        "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
        "qmljsdebugger", "display", "name", "visual"};
constexpr std::string_view qtFlags[]
    = {"reverse", "testability", "widgetcount", "dograb", "nograb", "sync"};
constexpr std::string_view qtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

bool contains(std::span<const std::string_view> names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool startsWithAny(std::span<const std::string_view> prefixes, std::string_view name)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
        [name](std::string_view prefix) { return name.starts_with(prefix); });
}

int print(const char *text, std::FILE *out)
{
    // The flush brings out a write error that buffering would hide, such as a full disk, so that
    // it reaches the exit code.
    return std::fputs(text, out) >= 0 && std::fflush(out) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv, std::FILE *out, std::FILE *err)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        // An empty argument or a lone "-" is no option; testing the size first also keeps arg[0]
        // within the text.
        if (arg.size() < 2 || arg[0] != '-')
            continue;
        if (arg == "--help" || arg == "-h")
            return print(help, out);
        if (arg == "--version" || arg == "-v")
            return print(version, out);
        // Drops one dash or two, so "-style" and "--style" both look up "style".
        const std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        if (contains(qtOptionsWithValue, name)) {
            // Skips the value unread, so in "-title --help" the second word is a title and no help
            // is printed. If the value is missing, the loop simply ends.
            ++i;
            continue;
        }
        if (contains(qtFlags, name) || startsWithAny(qtOptionsWithEquals, name))
            continue;
        std::fprintf(err, "spirala: neznámá volba „%s“; nápovědu vypíše příkaz „spirala --help“.\n",
            argv[i]);
        return 2;
    }
    return std::nullopt;
}
