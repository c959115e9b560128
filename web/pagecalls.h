#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the page's script does for the core: the plot's canvas, the two fields and the rest of the
// front end. Each call goes to a function of the page object handed to the module when it was made
// (pagecalls.cpp). Texts go as UTF-8 of a given length.
extern "C" {

// Makes the canvas's bitmap `width` x `height` device pixels; with `rescale`, the picture it held
// is scaled onto it.
void page_make_bitmap(int width, int height, bool rescale);
// Pixels of the bitmap as they are, 0xAABBGGRR each, row after row, `width` x `height` of them from
// (left, top) on.
void page_put_pixels(const std::uint32_t *pixels, int left, int top, int width, int height);
// A rectangle of device pixels.
void page_fill(double left, double top, double width, double height, std::uint32_t rgb);
// A line between two points, in device pixels, `width` device pixels wide, antialiased; round ends
// unless `flat`.
void page_stroke(
    double x0, double y0, double x1, double y1, double width, bool flat, std::uint32_t rgb);
void page_set_plot_visible(bool visible);
// The advance of a text set in the canvas's sans-serif face, `size` pixels high, in those pixels.
double page_text_advance(const char *text, int length, double size);

// A field's text, UTF-8, of `length` bytes, into `buffer`.
int page_field_text_length(int field);
void page_copy_field_text(int field, char *buffer, int length);
void page_set_field_text(int field, const char *text, int length);
void page_focus_field(int field, bool selectText);

// The fragment of the page's address after its "#".
int page_fragment_length();
void page_copy_fragment(char *buffer, int length);
// Why the page's work for a command failed (part 0) and on which file (part 1), as the page told
// the core in spirala_failed().
int page_failure_length(int part);
void page_copy_failure(int part, char *buffer, int length);

// The front end's work, started by the core; a failure comes back through spirala_failed().
void page_copy_picture();
void page_save_picture(const char *fileName, int length);
void page_share_picture(const char *fileName, int length);
void page_save_animation(const char *fileName, int length, const std::uint8_t *gif, int size);
void page_copy_link(const char *fragment, int length);
// The table of values as tableJson() writes it: shown, or shown anew where it is open.
void page_show_table(const char *json, int length);
void page_copy_table(const char *text, int length);
void page_toggle_presentation();
void page_focus(const char *control, int length);
void page_bring_plot_into_view();
void page_quit();
}

// A text of the page's, UTF-8: its length in bytes, then its bytes copied by `copy(buffer,
// length)`, which writes a terminating zero after them.
template<typename Copy>
std::string pageText(int length, Copy copy)
{
    std::string text(std::size_t(length) + 1, '\0');
    copy(text.data(), length);
    text.resize(std::size_t(length));
    return text;
}
