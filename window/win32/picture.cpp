/*
 * Decodes picture files with the Windows Imaging Component into 32-bit premultiplied bitmaps of a
 * box's size, and draws them with their transparency. Pictures::load lends the decoder factory and
 * the folder watch to a short-lived WicPictures and hands that to the cache together with the
 * wanted box. Opening a file yields a handle with its stamp, and decoding reads through that same
 * handle, so both concern one file even if another takes its name meanwhile. Failures are returned
 * as Error values.
 */
#include "picture.h"

#include "base/owned_win32.h"
#include "base/wide_text_win32.h"

#include <wincodec.h>

#include <string>
#include <vector>

namespace ponipuramu {

namespace {
// A picture file opened for reading, closed when it goes out of scope.
class OpenFile {
  public:
    explicit OpenFile(HANDLE handle) : handle_(handle) {}
    explicit operator bool() const { return static_cast<bool>(handle_); }
    HANDLE handle() const { return handle_.get(); }

    // Size in bytes and last write time, read from the open handle; open sets it once the file has
    // passed its checks.
    FileStamp stamp;

  private:
    OwnedHandle handle_;
};

Error failure(const char* call, HRESULT result)
{
    return systemError(call, windowsCode(static_cast<unsigned long>(result)));
}

// Made anew for each load. It borrows the factory, which may be null, and the watch from Pictures
// and owns neither.
struct WicPictures {
    IWICImagingFactory* factory;
    FolderWatch& folderWatch;

    Expected<OpenFile> open(const std::filesystem::path& file)
    {
        // Sharing writes and deletes lets other programs go on saving, renaming or deleting the
        // picture while it is open here.
        OpenFile opened(CreateFileW(file.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!opened)
            return lastSystemError("CreateFileW", file);
        BY_HANDLE_FILE_INFORMATION info{};
        // A path can also name a device or a pipe, which may open without error, so the handle
        // itself is asked what it is.
        if (GetFileType(opened.handle()) != FILE_TYPE_DISK ||
            !GetFileInformationByHandle(opened.handle(), &info) ||
            (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return Error{.kind = Error::Kind::NotAFile, .path = file};
        // Windows gives the size in two 32-bit halves: high 1 and low 0 make 4294967296 bytes. The
        // high half is widened before the shift, since a 32-bit value cannot be shifted by 32.
        const std::uint64_t bytes = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
        if (std::optional<Error> refused = pictureBytesRefusal(bytes))
            return *refused;
        const std::uint64_t modified =
            (std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime;
        opened.stamp = {bytes, static_cast<std::int64_t>(modified)};
        return opened;
    }

    Expected<Picture> decode(OpenFile& file, PixelSize box)
    {
        // Asked only here, after open, so a missing or refused file is still reported as such when
        // there is no decoder.
        if (!factory)
            return Error{.kind = Error::Kind::NotAPicture, .detail = "no picture decoder"};
        ComRef<IWICBitmapDecoder> decoder;
        ComRef<IWICBitmapFrameDecode> frame;
        ComRef<IWICBitmapSource> pixels;
        ComRef<IWICBitmapScaler> scaler;
        UINT width = 0;
        UINT height = 0;
        // Names the step under way. It is set again just before each later step, and a failure
        // skips the rest, so the shared check below reports the call that failed.
        const char* call = "IWICImagingFactory::CreateDecoderFromFileHandle";
        HRESULT result =
            factory->CreateDecoderFromFileHandle(reinterpret_cast<ULONG_PTR>(file.handle()), nullptr,
                                                 WICDecodeMetadataCacheOnDemand, decoder.out());
        if (SUCCEEDED(result))
            result = (call = "IWICBitmapDecoder::GetFrame", decoder->GetFrame(0, frame.out()));
        // The size its header declares is checked before any pixel is decoded.
        if (SUCCEEDED(result))
            result = (call = "IWICBitmapFrameDecode::GetSize", frame->GetSize(&width, &height));
        if (FAILED(result))
            return failure(call, result);
        if (std::optional<Error> refused = pictureSidesRefusal(width, height))
            return *refused;
        // Enlarged, the picture keeps its hard pixels; made smaller, each pixel is an average.
        const bool smaller = static_cast<UINT>(box.width) < width || static_cast<UINT>(box.height) < height;
        call = "WICConvertBitmapSource";
        // Colours are premultiplied before scaling, so averaging does not bleed the colour of
        // transparent pixels into the edges. AlphaBlend needs the same format.
        result = WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.get(), pixels.out());
        if (SUCCEEDED(result))
            result =
                (call = "IWICImagingFactory::CreateBitmapScaler", factory->CreateBitmapScaler(scaler.out()));
        if (SUCCEEDED(result))
            result =
                (call = "IWICBitmapScaler::Initialize",
                 scaler->Initialize(pixels.get(), static_cast<UINT>(box.width), static_cast<UINT>(box.height),
                                    smaller ? WICBitmapInterpolationModeFant
                                            : WICBitmapInterpolationModeNearestNeighbor));
        if (FAILED(result))
            return failure(call, result);

        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = box.width;
        info.bmiHeader.biHeight = -box.height; // top-down, as WIC hands the rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        // The picture owns the bitmap from here on, so the error returns below free it.
        Picture picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), box.width,
                        box.height);
        if (!bits)
            return lastSystemError("CreateDIBSection");
        // Four bytes a pixel keep each row on the 4-byte boundary a DIB needs, without padding: 3
        // pixels make 12 bytes.
        const UINT stride = static_cast<UINT>(box.width) * 4;
        // The steps above only set up a chain; the pixels are read, converted and scaled here. The
        // file must stay open until now, and damaged picture data may first show as a failure of
        // this call.
        result = scaler->CopyPixels(nullptr, stride, stride * static_cast<UINT>(box.height),
                                    static_cast<BYTE*>(bits));
        if (FAILED(result))
            return failure("IWICBitmapScaler::CopyPixels", result);
        return picture;
    }

    // For a developer with a debugger; the player sees an empty box.
    void warn(const std::string& line) { OutputDebugStringW(wideText(line + "\n").c_str()); }

    Expected<> watch(const std::vector<std::filesystem::path>& files) { return folderWatch.watch(files); }
    bool changed() { return folderWatch.changed(); }
};
} // namespace

void Picture::draw(HDC dc, const RECT& box) const
{
    // A default-made Picture has no bitmap and draws nothing.
    if (!bitmap_)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_.get());
    // 255 adds no fading of its own, so each pixel's alpha alone decides.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, source, 0, 0, width_,
               height_, blend);
    // The bitmap must leave the DC before the DC goes: while selected it can be neither deleted
    // nor selected into another one.
    SelectObject(source, old);
    DeleteDC(source);
}

const Picture* Pictures::load(const PetPicture& picture, PixelSize box)
{
    WicPictures pictures{factory_, watch_};
    return cache_.picture(pictures, picture, box);
}

} // namespace ponipuramu
