#include "formfont.h"

#include "formdesign.h"
#include "wide.h"

#include <string>

namespace {

LOGFONTW logFont(const wchar_t *family, BYTE charSet, int pixels)
{
    LOGFONTW font{};
    font.lfHeight = -pixels;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = charSet;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    wcsncpy(font.lfFaceName, family, LF_FACESIZE - 1);
    return font;
}

// Whether the system has the family in that character set: asked of the font list, which spares
// making a font that the font mapper would only stand in for.
bool installed(const LOGFONTW &font)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = font.lfCharSet;
    wcscpy(wanted.lfFaceName, font.lfFaceName);
    WindowDc dc(nullptr);
    bool found = false;
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool *>(found) = true;
            return 0;
        },
        LPARAM(&found), 0);
    return found;
}

// Whether the family is installed and the font made of it has a glyph for every character of
// `text`.
bool shows(const LOGFONTW &font, const std::wstring &text)
{
    if (!installed(font))
        return false;
    const Font made(CreateFontIndirectW(&font));
    WindowDc dc(nullptr);
    Selection selected(dc, made.get());
    std::wstring glyphs(text.size(), L'\0');
    if (GetGlyphIndicesW(dc, text.c_str(), int(text.size()),
            reinterpret_cast<WORD *>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS)
        == GDI_ERROR)
        return false;
    return glyphs.find(wchar_t(0xFFFF)) == std::wstring::npos;
}

// Chosen once, for the whole run.
const LOGFONTW &chosenFont()
{
    static const LOGFONTW chosen = [] {
        std::wstring texts = widen(WindowCaption);
        for (const ControlDesign &c : formControls())
            texts += widen(c.text);
        const LOGFONTW candidates[] = {
            logFont(L"MS Sans Serif", DEFAULT_CHARSET, 11),
            logFont(L"MS Sans Serif", EASTEUROPE_CHARSET, 11),
            logFont(L"Microsoft Sans Serif", DEFAULT_CHARSET, 11),
            logFont(L"Tahoma", DEFAULT_CHARSET, 11),
        };
        for (const LOGFONTW &candidate : candidates) {
            if (shows(candidate, texts))
                return candidate;
        }
        return candidates[0];
    }();
    return chosen;
}

} // namespace

Font formFont(int pixels)
{
    LOGFONTW font = chosenFont();
    font.lfHeight = -pixels;
    return Font(CreateFontIndirectW(&font));
}

const std::wstring &overlayFaceName()
{
    static const std::wstring face = [] {
        const LOGFONTW wanted = logFont(L"Segoe UI", DEFAULT_CHARSET, 13);
        const Font font(CreateFontIndirectW(&wanted));
        WindowDc dc(nullptr);
        Selection selected(dc, font.get());
        wchar_t name[LF_FACESIZE] = L"Tahoma";
        GetTextFaceW(dc, LF_FACESIZE, name);
        return std::wstring(name);
    }();
    return face;
}

Font overlayFont(int pixels)
{
    const LOGFONTW font = logFont(overlayFaceName().c_str(), DEFAULT_CHARSET, pixels);
    return Font(CreateFontIndirectW(&font));
}

int textHeight(HFONT font)
{
    WindowDc dc(nullptr);
    Selection selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}
