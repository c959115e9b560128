#pragma once

#include "frontend.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

class PlotWindow;
class Session;
class TableWindow;

// What the window does for its session: the picture on the clipboard, the Save dialog and the file
// it writes, the keyboard focus, and closing the window at the end. Each tells the session how its
// work ended from the message loop, once the session's call that asked for it is over.
class WinDevices final : public FrontEnd
{
public:
    // `control` finds a control of the designed form by its name; `togglePresentation` begins or
    // ends the presentation view.
    WinDevices(HWND window, const PlotWindow &plot, std::function<HWND(std::string_view)> control,
        std::function<void()> togglePresentation);
    ~WinDevices();

    // The session that hears of a failure: the window's, once it is made; `later` runs work from
    // the message loop, once the session's call that asked for it is over.
    void setSession(Session &session, std::function<void(std::function<void()>)> later)
    {
        m_session = &session;
        m_later = std::move(later);
    }

    bool has(Needs needs) const override;
    void copyPicture() override;
    void savePicture(const std::string &fileName) override;
    void saveAnimation(const std::string &fileName, const std::vector<std::uint8_t> &gif) override;
    void showTable(const ValueTable &table) override;
    void copyTable(const std::string &tabSeparated) override;
    void togglePresentation() override;
    void focus(std::string_view control) override;
    void quit() override;

    // The table's window, while it is made, for the window's dialog keys.
    HWND tableWindow() const;

private:
    // Asks where to save and writes the bytes `make` gives there, whole or not at all; a failure
    // goes to the session. The folder saved to is where the dialog opens next.
    void save(Command command, std::string_view title, std::string_view fileType,
        std::string_view suffix, const std::string &fileName,
        const std::function<std::vector<std::uint8_t>(DWORD &error)> &make);
    void failed(Command command, std::string reason, const std::wstring &path = {});

    HWND m_window;
    const PlotWindow &m_plot;
    std::function<HWND(std::string_view)> m_control;
    std::function<void()> m_togglePresentation;
    Session *m_session = nullptr;
    std::function<void(std::function<void()>)> m_later;
    std::wstring m_folder;
    std::unique_ptr<TableWindow> m_table;
};
