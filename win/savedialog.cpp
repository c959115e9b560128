/*
 * Runs the system's Save dialog through COM and turns the user's choice into a file-system path.
 * The dialog gets its options, file type, name and starting folder before it is shown, and the
 * path is read from the item it returns. COM must already be initialised on the calling thread.
 */
#include "savedialog.h"

#include "handles.h"
#include "wide.h"

#include <shlobj.h>
#include <shobjidl.h>

namespace {

// The user's Pictures folder where there is one, else the home folder.
ComPtr<IShellItem> startFolder(const std::wstring &folder)
{
    ComPtr<IShellItem> item;
    // A given folder that can't be resolved, such as one since deleted, falls through to the known
    // folders rather than stopping the save.
    if (!folder.empty()
        && SUCCEEDED(
            SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_IShellItem, item.putVoid())))
        return item;
    for (REFKNOWNFOLDERID known : {FOLDERID_Pictures, FOLDERID_Profile}) {
        if (SUCCEEDED(SHGetKnownFolderItem(
                known, KF_FLAG_DEFAULT, nullptr, IID_IShellItem, item.putVoid())))
            return item;
    }
    return {};
}

} // namespace

std::optional<std::wstring> askWhereToSave(HWND owner, std::string_view title,
    std::string_view fileType, std::string_view suffix, const std::string &fileName,
    const std::wstring &folder)
{
    ComPtr<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
            IID_IFileSaveDialog, dialog.putVoid())))
        return std::nullopt;
    const std::wstring type = widen(fileType);
    const std::wstring extension = widen(suffix);
    // The suffix comes without its dot: "png" gives "*.png" here and serves as it is for the
    // default extension.
    const std::wstring pattern = L"*." + extension;
    const COMDLG_FILTERSPEC filter{type.c_str(), pattern.c_str()};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // SetOptions replaces the whole set, so the dialog's own defaults are read first and kept.
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT | FOS_PATHMUSTEXIST);
    dialog->SetTitle(widen(title).c_str());
    dialog->SetFileTypes(1, &filter);
    dialog->SetDefaultExtension(extension.c_str());
    dialog->SetFileName(widen(fileName).c_str());
    if (const ComPtr<IShellItem> start = startFolder(folder))
        dialog->SetFolder(start.get());
    ComPtr<IShellItem> chosen;
    if (FAILED(dialog->Show(owner)) || FAILED(dialog->GetResult(chosen.put())))
        return std::nullopt;
    wchar_t *path = nullptr;
    if (FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return std::nullopt;
    std::wstring result(path);
    CoTaskMemFree(path);
    return result;
}
