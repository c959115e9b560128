// Writes QR codes of links as the page shows them, each as a plain PBM picture with its quiet
// zone, four pixels a module, beside the text it holds: qrcode_pbm <folder> <count>. The links are
// of every printable ASCII character and of every length a code holds, from a fixed seed.
#include "qrcode.h"
#include "splitmix.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int QuietZone = 4;
constexpr int PixelsAModule = 4;

void writePbm(const std::string &path, const std::vector<std::string> &code)
{
    const int modules = int(code.size()) + 2 * QuietZone;
    const int side = modules * PixelsAModule;
    std::ofstream out(path);
    out << "P1\n" << side << ' ' << side << '\n';
    for (int y = 0; y < side; ++y) {
        const int row = y / PixelsAModule - QuietZone;
        for (int x = 0; x < side; ++x) {
            const int column = x / PixelsAModule - QuietZone;
            const bool inside
                = row >= 0 && column >= 0 && row < int(code.size()) && column < int(code.size());
            out << (inside ? code[std::size_t(row)][std::size_t(column)] : '0');
        }
        out << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qrcode_pbm <folder> <count>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    SplitMix r{3800};
    for (int i = 0; i < count; ++i) {
        // Mostly of a link's length, a few up to the longest a code holds.
        const unsigned length = 1 + (i % 8 == 7 ? r.below(2331) : r.below(300));
        std::string text;
        for (unsigned k = 0; k < length; ++k)
            text += char('!' + r.below(94));
        const std::optional<std::vector<std::string>> code = qrCode(text);
        if (!code) {
            std::fprintf(stderr, "no code for a text of %u bytes\n", length);
            return 1;
        }
        const std::string name = folder + "/" + std::to_string(i);
        writePbm(name + ".pbm", *code);
        std::ofstream(name + ".txt") << text;
    }
    return 0;
}
