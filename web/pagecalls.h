#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the page's script does for the core: the plot's canvas and the two fields. Each call goes
// to a function of the page object handed to the module when it was made (pagecalls.cpp).
extern "C" {

int page_plot_width();
int page_plot_height();
// Device pixels for each plot pixel, as the page shows the plot now.
double page_plot_ratio();
// Makes the bitmap of the plot's size at the ratio, white; with `rescale`, the picture it held is
// scaled onto it instead.
void page_make_bitmap(int width, int height, double ratio, bool rescale);
// A rectangle of plot pixels, in plot coordinates.
void page_fill(double left, double top, double width, double height, std::uint32_t rgb);
// A line between two points of the plot, `width` plot pixels wide, antialiased; round ends unless
// `flat`.
void page_stroke(
    double x0, double y0, double x1, double y1, int width, bool flat, std::uint32_t rgb);
void page_set_plot_visible(bool visible);

// A field's text, UTF-8, of `length` bytes, into `buffer`.
int page_field_text_length(int field);
void page_copy_field_text(int field, char *buffer, int length);
void page_set_field_text(int field, const char *text, int length);
void page_focus_field(int field);

// The fragment of the page's address after its "#", UTF-8, of `length` bytes, into `buffer`.
int page_fragment_length();
void page_copy_fragment(char *buffer, int length);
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
