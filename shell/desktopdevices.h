#pragma once

#include "frontend.h"

#include <QString>

#include <functional>
#include <optional>

class PlotImage;
class QWidget;
class ValueTableDialog;

// What the window does for its session: the picture and the table of values on the clipboard, the
// Save dialog and the file it writes, the table's dialog, the window over the whole screen and
// back, the keyboard focus, and closing the window at the end.
class DesktopDevices final : public FrontEnd
{
public:
    DesktopDevices(QWidget &window, const PlotImage &image);

    // Who hears of a failure, from the event loop: the window, which tells its session.
    using Failed
        = std::function<void(Command, const std::string &reason, const std::string &where)>;
    void onFailure(Failed failed) { m_failed = std::move(failed); }
    // Who hears, from the event loop, that a command's work is done.
    void onDone(std::function<void(Command)> done) { m_done = std::move(done); }
    // Who hears the table's choice of a step between its rows, and its copy command.
    void onTableStep(std::function<void(int)> chosen) { m_tableStep = std::move(chosen); }
    void onCopyTable(std::function<void()> copy) { m_copyTable = std::move(copy); }
    // The table of values, once it has been shown.
    ValueTableDialog *table() const { return m_table; }

    bool has(Needs needs) const override;
    void copyPicture() override;
    void savePicture(const std::string &fileName) override;
    void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif) override;
    void showTable(const ValueTable &table) override;
    void copyTable(const std::string &text) override;
    void togglePresentation() override;
    void focus(std::string_view control) override;
    void quit() override;

private:
    // Where to save a file, offering `fileName`: the path given, or empty.
    QString askWhereToSave(std::string_view title, std::string_view fileType,
        std::string_view suffix, const std::string &fileName);
    // A file saved or not: the folder saved to is where the dialog opens next.
    void saved(Command command, const std::optional<std::string> &failure, const QString &path);

    QWidget &m_window;
    const PlotImage &m_image;
    Failed m_failed;
    std::function<void(Command)> m_done;
    std::function<void(int)> m_tableStep;
    std::function<void()> m_copyTable;
    ValueTableDialog *m_table = nullptr;
    // Where the last picture was saved; empty until one is.
    QString m_folder;
};
