#include "webfrontend.h"

#include "boxjson.h"
#include "pagecalls.h"
#include "qrcode.h"

#include <cmath>

void WebFrontEnd::copyPicture()
{
    page_copy_picture();
}

void WebFrontEnd::savePicture(const std::string &fileName)
{
    page_save_picture(fileName.data(), int(fileName.size()));
}

void WebFrontEnd::saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif)
{
    page_save_animation(fileName.data(), int(fileName.size()), gif.data(), int(gif.size()));
}

void WebFrontEnd::sharePicture(const std::string &fileName)
{
    page_share_picture(fileName.data(), int(fileName.size()));
}

std::string WebFrontEnd::address() const
{
    return pageText(page_address_length(), page_copy_address);
}

std::optional<QrModules> WebFrontEnd::qrCode(std::string_view link) const
{
    return ::qrCode(link);
}

void WebFrontEnd::copyLink(const std::string &link)
{
    page_copy_link(link.data(), int(link.size()));
}

void WebFrontEnd::showTable(const ValueTable &table)
{
    const std::string json = tableJson(table);
    page_show_table(json.data(), int(json.size()));
}

void WebFrontEnd::copyTable(const std::string &text)
{
    page_copy_table(text.data(), int(text.size()));
}

void WebFrontEnd::saveShownPicture(const std::string &fileName, const Drawing &picture)
{
    const std::string json = drawingJson(picture);
    page_save_shown_picture(fileName.data(), int(fileName.size()), json.data(), int(json.size()));
}

std::vector<std::uint32_t> WebFrontEnd::paintedPixels(const Drawing &drawing)
{
    const std::string json = drawingJson(drawing);
    std::vector<std::uint32_t> pixels(
        std::size_t(std::ceil(drawing.width)) * std::size_t(std::ceil(drawing.height)));
    page_paint_drawing(json.data(), int(json.size()), pixels.data(), int(pixels.size()));
    return pixels;
}

void WebFrontEnd::printWorksheet(const Drawing &worksheet, const std::string &title)
{
    const std::string json = drawingJson(worksheet);
    page_print_worksheet(json.data(), int(json.size()), title.data(), int(title.size()));
}

void WebFrontEnd::togglePresentation()
{
    page_toggle_presentation();
}

void WebFrontEnd::focus(std::string_view control)
{
    page_focus(control.data(), int(control.size()));
}

void WebFrontEnd::bringPlotIntoView()
{
    page_bring_plot_into_view();
}

void WebFrontEnd::quit()
{
    page_quit();
}
