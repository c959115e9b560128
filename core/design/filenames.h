#pragma once

#include <string>
#include <string_view>

struct SpiralState;

// The name offered for saving a file of the plot, after the values of the last OK, with the
// file's suffix: spirala-800-20.png for the picture, spirala-800-20.gif for its animation.
std::string plotFileName(const SpiralState &state, std::string_view suffix);
std::string pictureFileName(const SpiralState &state);
// The name of the picture as the plot shows it, with the grid: spirala-800-20-mrizka.png.
std::string shownFileName(const SpiralState &state, std::string_view suffix);
