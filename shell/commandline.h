#pragma once

#include <cstdio>
#include <optional>

// The command line, read before any display is opened. The GNU information options --help (-h)
// and --version (-v) print a short Czech help or the version to `out`. Qt's own options
// (-platform, -style, -display, ...) are left for Qt. Any other option is named in one Czech line
// on `err`, with a pointer to --help. Returns the exit code where the program ends here (0 after
// an information option, 2 after an unknown one); nothing where it starts as usual. Arguments
// after "--", and arguments that do not start with "-", are not options.
std::optional<int> answerCommandLine(int argc, char **argv, std::FILE *out, std::FILE *err);
