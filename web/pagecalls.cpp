#include "pagecalls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, page_make_bitmap, (int width, int height, bool rescale), {
    Module.page.makeBitmap(width, height, rescale);
});
EM_JS(void, page_put_pixels, (const std::uint32_t *pixels, int left, int top, int width,
    int height), {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.page.putPixels(new ImageData(bytes, width, height), left, top);
});
EM_JS(void, page_fill, (double left, double top, double width, double height, std::uint32_t rgb), {
    Module.page.fill(left, top, width, height, rgb);
});
EM_JS(void, page_stroke, (double x0, double y0, double x1, double y1, double width, bool flat,
    std::uint32_t rgb), {
    Module.page.stroke(x0, y0, x1, y1, width, flat, rgb);
});
EM_JS(void, page_set_plot_visible, (bool visible), { Module.page.setPlotVisible(visible); });
EM_JS(double, page_text_advance, (const char *text, int length, double size), {
    return Module.page.textAdvance(UTF8ToString(text, length), size);
});
EM_JS(int, page_field_text_length, (int field), {
    return lengthBytesUTF8(Module.page.fieldText(field));
});
EM_JS(void, page_copy_field_text, (int field, char *buffer, int length), {
    stringToUTF8(Module.page.fieldText(field), buffer, length + 1);
});
EM_JS(void, page_set_field_text, (int field, const char *text, int length), {
    Module.page.setFieldText(field, UTF8ToString(text, length));
});
EM_JS(void, page_focus_field, (int field, bool selectText), {
    Module.page.focusField(field, selectText);
});
EM_JS(int, page_fragment_length, (), { return lengthBytesUTF8(Module.page.fragment()); });
EM_JS(void, page_copy_fragment, (char *buffer, int length), {
    stringToUTF8(Module.page.fragment(), buffer, length + 1);
});
EM_JS(int, page_failure_length, (int part), {
    return lengthBytesUTF8(Module.page.failure()[part]);
});
EM_JS(void, page_copy_failure, (int part, char *buffer, int length), {
    stringToUTF8(Module.page.failure()[part], buffer, length + 1);
});
EM_JS(void, page_copy_picture, (), { Module.page.copyPicture(); });
EM_JS(void, page_save_picture, (const char *fileName, int length), {
    Module.page.savePicture(UTF8ToString(fileName, length));
});
EM_JS(void, page_save_animation, (const char *fileName, int length, const std::uint8_t *gif,
    int size), {
    Module.page.saveAnimation(UTF8ToString(fileName, length), HEAPU8.slice(gif, gif + size));
});
EM_JS(void, page_share_picture, (const char *fileName, int length), {
    Module.page.sharePicture(UTF8ToString(fileName, length));
});
EM_JS(void, page_copy_link, (const char *fragment, int length), {
    Module.page.copyLink(UTF8ToString(fragment, length));
});
EM_JS(void, page_show_table, (const char *json, int length), {
    Module.page.showTable(JSON.parse(UTF8ToString(json, length)));
});
EM_JS(void, page_copy_table, (const char *text, int length), {
    Module.page.copyTable(UTF8ToString(text, length));
});
EM_JS(void, page_toggle_presentation, (), { Module.page.togglePresentation(); });
EM_JS(void, page_focus, (const char *control, int length), {
    Module.page.focus(UTF8ToString(control, length));
});
EM_JS(void, page_bring_plot_into_view, (), { Module.page.bringPlotIntoView(); });
EM_JS(void, page_quit, (), { Module.page.quit(); });
// clang-format on
