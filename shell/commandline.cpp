#include "commandline.h"

#include <cstdlib>
#include <cstring>

namespace {

const char *const help
    = "Použití: spirala [VOLBA QT]...\n"
      "Ukáže pohyb po Archimédově spirále r = a·φ.\n"
      "\n"
      "Do prvního pole zadejte úhel pootočení φ ve stupních (0 < φ ≤ 800), do druhého\n"
      "koeficient a (pro první kreslení 20) a stiskněte OK. Čísla se píší s desetinnou\n"
      "tečkou, například 800, -2.5 nebo 1.5e2.\n"
      "\n"
      "  --help      vypíše tuto nápovědu a skončí\n"
      "  --version   vypíše verzi a skončí\n"
      "\n"
      "Program přijímá i standardní volby Qt, například -platform wayland.\n"
      "Podrobný popis: man spirala\n";

const char *const version = "spirala " SPIRALA_VERSION "\n"
                            "Copyright © 2026 vývojáři Spirály\n"
                            "Licence MIT: program je svobodný software, smíte jej měnit a šířit.\n"
                            "Neposkytuje se ŽÁDNÁ ZÁRUKA v rozsahu povoleném zákonem.\n";

} // namespace

std::optional<int> answerInformationOption(int argc, char **argv, std::FILE *out)
{
    for (int i = 1; i < argc; ++i) {
        const char *text = nullptr;
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0)
            text = help;
        else if (std::strcmp(argv[i], "--version") == 0)
            text = version;
        if (text)
            return std::fputs(text, out) >= 0 && std::fflush(out) == 0 ? EXIT_SUCCESS
                                                                       : EXIT_FAILURE;
    }
    return std::nullopt;
}
