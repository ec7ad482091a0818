/*
 * Paints a grey pattern into a bitmap that GDI can draw on and the program can read directly, then
 * encodes those same pixels as PNG through WIC. The constructor selects the bitmap into a memory
 * context, callers draw through that context, and saving reads the shared pixel memory.
 */
#include "example/image.h"

#include <wincodec.h>

#include <cmath>

#include "example/com_support.h"

namespace {

constexpr int Width = Image::Area.right;
constexpr int Height = Image::Area.bottom;
constexpr int Stride = 3 * Width;
static_assert(Stride % 4 == 0, "the rows need no padding");

}  // namespace

Image::Image() : Context(CreateCompatibleDC(nullptr)) {
    // The negative height stores the top row first, so pixel (x, y) is at y * Width + x.
    const BITMAPINFO info{{sizeof info.bmiHeader, Width, -Height, 1, 24, BI_RGB, 0, 0, 0, 0, 0},
                          {}};
    void* bits = nullptr;
    Bitmap = CreateDIBSection(Context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!Bitmap) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        DeleteDC(Context);
        throw std::runtime_error("cannot make the image");
    }
    SelectObject(Context, Bitmap);
    Pixels = static_cast<RGBTRIPLE*>(bits);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const auto grey = static_cast<BYTE>(BrightnessAt(x, y));
            Pixels[y * Width + x] = {grey, grey, grey};
        }
    }
}

Image::~Image() {
    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(Context);
    DeleteObject(Bitmap);
}

int Image::BrightnessAt(int x, int y) {
    // The waves add at most 35 either way and the slope less than 25 inside the image, so the
    // result stays between 50 and 145 and fits a byte.
    return static_cast<int>(85 + 35 * std::sin(x / 90.0) * std::cos(y / 70.0) + x / 40.0);
}

void Image::SaveAsPng(const wchar_t* path) const {
    // GDI may still hold batched drawing calls; they must reach the pixels before these are read.
    GdiFlush();
    const auto factory =
        CreateInstance<IWICImagingFactory>(CLSID_WICImagingFactory, IID_IWICImagingFactory);

    IWICStream* stream = nullptr;
    Check(factory->CreateStream(&stream), "make a stream");
    const ComPtr<IWICStream> streamOwner(stream);
    Check(stream->InitializeFromFilename(path, GENERIC_WRITE), "open the picture's file");

    const auto encoder =
        CreateInstance<IWICBitmapEncoder>(CLSID_WICPngEncoder, IID_IWICBitmapEncoder);
    Check(encoder->Initialize(stream, WICBitmapEncoderNoCache), "start the picture");

    IWICBitmapFrameEncode* frame = nullptr;
    Check(encoder->CreateNewFrame(&frame, nullptr), "make a frame");
    const ComPtr<IWICBitmapFrameEncode> frameOwner(frame);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    Check(frame->Initialize(nullptr), "start the frame");
    Check(frame->SetSize(Width, Height), "size the frame");
    Check(frame->SetPixelFormat(&format), "set the pixel format");
    Check(frame->WritePixels(Height, Stride, Stride * Height, reinterpret_cast<BYTE*>(Pixels)),
          "write the pixels");
    // The frame has to be committed before its encoder.
    Check(frame->Commit(), "finish the frame");
    Check(encoder->Commit(), "finish the picture");
}
