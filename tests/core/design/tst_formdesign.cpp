// The designed form as data: the extent that its window's controls cover, which both front ends
// scale by in their presentation views and the page lays its form out from.
#include "formdesign.h"

#include <doctest/doctest.h>

TEST_CASE("the form's extent: the window's controls, the plot's place included")
{
    // The equation's label is leftmost at 8 and the plot topmost at 40; the plot's right edge is
    // at 977 and the credit's bottom at 621, the window's scrollable extent as designed.
    CHECK(formExtent() == DesignedRect{8, 40, 969, 581});
}
