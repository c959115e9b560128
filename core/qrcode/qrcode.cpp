#include "qrcode.h"

#include <qrencode.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <new>

std::optional<std::vector<std::string>> qrCode(std::string_view text)
{
    if (text.empty() || text.size() > std::size_t(std::numeric_limits<int>::max()))
        return std::nullopt;
    // Version 0: the smallest that holds the data.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char *>(text.data()), 0,
            QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) {
        // Too long, or no memory: a text of any length is valid input.
        if (errno == ERANGE)
            return std::nullopt;
        throw std::bad_alloc();
    }
    const auto width = std::size_t(code->width);
    std::vector<std::string> rows(width, std::string(width, '0'));
    // The lowest bit of each byte says whether that module is dark.
    for (std::size_t y = 0; y < width; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            if (code->data[y * width + x] & 1)
                rows[y][x] = '1';
        }
    }
    return rows;
}
