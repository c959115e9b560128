// Writes the designed form and the program's texts as JSON on standard output, for the page to
// carry: run by node when the page is put together.
#include "formjson.h"

#include <cstdio>

int main()
{
    return std::puts(formJson().c_str()) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
