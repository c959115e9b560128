#include "gdiplusstart.h"

#include <windows.h>

#include <gdiplus.h>

namespace {

class GdiPlus
{
public:
    GdiPlus()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    ~GdiPlus() { Gdiplus::GdiplusShutdown(m_token); }
    GdiPlus(const GdiPlus &) = delete;
    GdiPlus &operator=(const GdiPlus &) = delete;

private:
    ULONG_PTR m_token = 0;
};

} // namespace

void startGdiPlus()
{
    static GdiPlus started;
}
