#pragma once

#include "frontend.h"

// The page's front end: the clipboard, downloads and the share sheet, the page's address, the
// table of values, the presentation view, the focus and the end, each the page script's; a link's
// QR code, the core's.
class WebFrontEnd : public FrontEnd
{
public:
    // The browser writes a PDF only from its print dialog.
    bool has(Needs needs) const override { return needs != Needs::PdfFile; }
    void copyPicture() override;
    void savePicture(const std::string &fileName) override;
    void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif) override;
    void sharePicture(const std::string &fileName) override;
    std::string address() const override;
    std::optional<QrModules> qrCode(std::string_view link) const override;
    void copyLink(const std::string &link) override;
    void saveShownPicture(const std::string &fileName, const Drawing &picture) override;
    std::vector<std::uint32_t> paintedPixels(const Drawing &drawing) override;
    void printWorksheet(const Drawing &worksheet, const std::string &title) override;
    void showTable(const ValueTable &table) override;
    void copyTable(const std::string &text) override;
    void togglePresentation() override;
    void focus(std::string_view control) override;
    void bringPlotIntoView() override;
    void quit() override;
};
