#include "webfrontend.h"

#include "boxjson.h"
#include "pagecalls.h"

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

void WebFrontEnd::copyLink(const std::string &fragment)
{
    page_copy_link(fragment.data(), int(fragment.size()));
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
