#pragma once

#include "frontend.h"

#include <QString>

#include <optional>

class PlotImage;
class PresentationSwitch;
class QWidget;
class Session;

// What the window does for its session: the picture on the clipboard, the Save dialog and the file
// it writes, the window over the whole screen and back, the keyboard focus, and closing the window
// at the end.
class DesktopDevices final : public FrontEnd
{
public:
    DesktopDevices(QWidget &window, const PlotImage &image, PresentationSwitch &presentation);

    // The session that hears of a failure: the window's, once it is made.
    void setSession(Session &session) { m_session = &session; }

    bool offers(Command command) const override;
    void copyPicture() override;
    void savePicture(const std::string &fileName) override;
    void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif) override;
    void togglePresentation() override;
    void focus(std::string_view control) override;
    void quit() override;

private:
    // Where to save a file, offering `fileName`: the path given, or empty.
    QString askWhereToSave(std::string_view title, std::string_view fileType,
        std::string_view suffix, const std::string &fileName);
    // A file saved or not: the folder saved to is where the dialog opens next.
    void saved(Command command, const std::optional<QString> &failure, const QString &path);

    QWidget &m_window;
    const PlotImage &m_image;
    PresentationSwitch &m_presentation;
    Session *m_session = nullptr;
    // Where the last picture was saved; empty until one is.
    QString m_folder;
};
