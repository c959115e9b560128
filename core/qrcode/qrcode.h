#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The QR code of a text, made by libqrencode: at error correction level M, which takes back up to
// 15 % of the modules lost, in the smallest version that holds the text's bytes, all of them in the
// 8-bit mode. Its modules row by row from the top, each row from the left, "1" where dark and "0"
// where light, with no quiet zone round them. Nothing for an empty text, and for one too long for
// any version (more than 2,331 bytes).
std::optional<std::vector<std::string>> qrCode(std::string_view text);
