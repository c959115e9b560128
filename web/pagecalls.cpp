#include "pagecalls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, page_plot_width, (), { return Module.page.plotWidth(); });
EM_JS(int, page_plot_height, (), { return Module.page.plotHeight(); });
EM_JS(double, page_plot_ratio, (), { return Module.page.plotRatio(); });
EM_JS(void, page_make_bitmap, (int width, int height, double ratio, bool rescale), {
    Module.page.makeBitmap(width, height, ratio, rescale);
});
EM_JS(void, page_fill, (double left, double top, double width, double height, std::uint32_t rgb), {
    Module.page.fill(left, top, width, height, rgb);
});
EM_JS(void, page_stroke, (double x0, double y0, double x1, double y1, int width, bool flat,
    std::uint32_t rgb), {
    Module.page.stroke(x0, y0, x1, y1, width, flat, rgb);
});
EM_JS(void, page_set_plot_visible, (bool visible), { Module.page.setPlotVisible(visible); });
EM_JS(int, page_field_text_length, (int field), {
    return lengthBytesUTF8(Module.page.fieldText(field));
});
EM_JS(void, page_copy_field_text, (int field, char *buffer, int length), {
    stringToUTF8(Module.page.fieldText(field), buffer, length + 1);
});
EM_JS(void, page_set_field_text, (int field, const char *text, int length), {
    Module.page.setFieldText(field, UTF8ToString(text, length));
});
EM_JS(void, page_focus_field, (int field), { Module.page.focusField(field); });
EM_JS(int, page_fragment_length, (), { return lengthBytesUTF8(Module.page.fragment()); });
EM_JS(void, page_copy_fragment, (char *buffer, int length), {
    stringToUTF8(Module.page.fragment(), buffer, length + 1);
});
// clang-format on
