/*
 * Feeds 32-bit pixels row by row to a WIC encoder that writes into a stream in global memory, then
 * copies the finished bytes out. Each step runs only while `error` holds success, so the first
 * failure skips the rest and reaches the caller. COM must be initialised on the calling thread.
 */
#include "picturepng.h"

#include "handles.h"

#include <wincodec.h>

std::vector<std::uint8_t> encodePng(
    const std::uint32_t *pixels, PixelSize size, double dotsPerInch, HRESULT &error)
{
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    error = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
        IID_IWICImagingFactory, factory.putVoid());
    // TRUE lets the stream free its memory with its last release, so the bytes are copied before
    // returning.
    if (SUCCEEDED(error))
        error = CreateStreamOnHGlobal(nullptr, TRUE, stream.put());
    if (SUCCEEDED(error))
        error = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put());
    if (SUCCEEDED(error))
        error = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    if (SUCCEEDED(error))
        error = encoder->CreateNewFrame(frame.put(), nullptr);
    if (SUCCEEDED(error))
        error = frame->Initialize(nullptr);
    if (SUCCEEDED(error))
        error = frame->SetSize(UINT(size.width), UINT(size.height));
    if (SUCCEEDED(error))
        error = frame->SetResolution(dotsPerInch, dotsPerInch);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(error))
        error = frame->SetPixelFormat(&format);
    // SetPixelFormat() may put another format in `format`; the rows below are laid out for this
    // one only.
    if (SUCCEEDED(error) && format != GUID_WICPixelFormat24bppBGR)
        error = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (SUCCEEDED(error)) {
        // Rounds a row up to a multiple of four bytes: a width of 5 gives (15 + 3) & ~3 = 16.
        const UINT stride = (UINT(size.width) * 3 + 3) & ~3u;
        std::vector<BYTE> row(stride);
        for (int y = 0; y < size.height && SUCCEEDED(error); ++y) {
            const std::uint32_t *from = pixels + std::size_t(y) * size.width;
            for (int x = 0; x < size.width; ++x) {
                row[3 * x] = BYTE(from[x]);
                row[3 * x + 1] = BYTE(from[x] >> 8);
                row[3 * x + 2] = BYTE(from[x] >> 16);
            }
            error = frame->WritePixels(1, stride, stride, row.data());
        }
    }
    // The frame has to be committed before its encoder.
    if (SUCCEEDED(error))
        error = frame->Commit();
    if (SUCCEEDED(error))
        error = encoder->Commit();
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(error))
        error = GetHGlobalFromStream(stream.get(), &memory);
    STATSTG stat{};
    // The memory block can be larger than what was written; the stream's own size is the PNG's
    // length.
    if (SUCCEEDED(error))
        error = stream->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(error))
        return {};
    const auto *bytes = static_cast<const std::uint8_t *>(GlobalLock(memory));
    std::vector<std::uint8_t> png(bytes, bytes + stat.cbSize.QuadPart);
    GlobalUnlock(memory);
    return png;
}
