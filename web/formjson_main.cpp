// Writes the designed form and the program's texts as JSON on standard output, for the page to
// carry: run by node when the page is put together. With "app", the program's names for the
// installable page's manifest.
#include "formjson.h"

#include <cstdio>
#include <string_view>

int main(int argc, char **argv)
{
    const std::string json
        = argc > 1 && std::string_view(argv[1]) == "app" ? appJson() : formJson();
    return std::puts(json.c_str()) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
