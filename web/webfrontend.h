#pragma once

#include "frontend.h"

// The page's front end: the clipboard, downloads and the share sheet, the link's address, the
// table of values, the presentation view, the focus and the end, each the page script's.
class WebFrontEnd : public FrontEnd
{
public:
    bool has(Needs) const override { return true; }
    void copyPicture() override;
    void savePicture(const std::string &fileName) override;
    void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif) override;
    void sharePicture(const std::string &fileName) override;
    void copyLink(const std::string &fragment) override;
    void showTable(const ValueTable &table) override;
    void copyTable(const std::string &text) override;
    void togglePresentation() override;
    void focus(std::string_view control) override;
    void bringPlotIntoView() override;
    void quit() override;
};
