#pragma once

#include <cstdio>
#include <optional>

// The GNU information options: --help prints a short Czech help and --version the version, to
// `out`, without a display. Returns the exit code when one of them was given; nothing otherwise,
// and the program starts as usual. Arguments after "--" are not options.
std::optional<int> answerInformationOption(int argc, char **argv, std::FILE *out);
