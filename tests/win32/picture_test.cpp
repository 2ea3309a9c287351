/*
 * Checks that picture files on disk are decoded, kept and drawn correctly, using real image files
 * and real GDI drawing. The fixture supplies a WIC imaging factory and a temporary folder. Each
 * test builds its own Pictures on that factory, writes files into the folder and loads them. A
 * load that should fail must return null; one that should succeed is drawn into an off-screen
 * bitmap whose corners are then compared. Pictures keeps what it decoded between loads, so several
 * tests change a file and load it again through the same object.
 */
#include "support/temp_folder.h"
#include "window/win32/picture.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <wincodec.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace ponipuramu;

namespace {

// None of the test pixels has this colour, so finding it in a corner proves that the picture let
// the background through there.
constexpr COLORREF panel = RGB(255, 0, 255);

// Two by two pixels, top row red and green, bottom row blue and fully transparent, as BGRA.
constexpr std::uint8_t pixels[] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0};

class PictureTest : public testing::Test {
  protected:
    void SetUp() override
    {
        // COM has to be started on this thread before CoCreateInstance can make the factory.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_IWICImagingFactory,
                                                  reinterpret_cast<void**>(&factory)));
    }
    void TearDown() override
    {
        // The factory must go while COM is still running. The Pictures that uses it is a local of
        // the test body and is already destroyed by now.
        factory->Release();
        CoUninitialize();
    }

    // A PNG written by the system's own encoder, under the name the game gives its pictures.
    std::filesystem::path writePng()
    {
        const auto file = folder / "mf000.kelo";
        IWICStream* stream = nullptr;
        IWICBitmapEncoder* encoder = nullptr;
        IWICBitmapFrameEncode* frame = nullptr;
        // SetPixelFormat takes this by pointer and may write back another format that the encoder
        // prefers. The check after it makes sure that the BGRA bytes are stored as they are.
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        EXPECT_HRESULT_SUCCEEDED(factory->CreateStream(&stream));
        EXPECT_HRESULT_SUCCEEDED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE));
        EXPECT_HRESULT_SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
        EXPECT_HRESULT_SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache));
        EXPECT_HRESULT_SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr));
        EXPECT_HRESULT_SUCCEEDED(frame->Initialize(nullptr));
        EXPECT_HRESULT_SUCCEEDED(frame->SetSize(2, 2));
        EXPECT_HRESULT_SUCCEEDED(frame->SetPixelFormat(&format));
        EXPECT_TRUE(format == GUID_WICPixelFormat32bppBGRA);
        // Two rows of 8 bytes each (2 pixels of 4 bytes), 16 bytes in all.
        EXPECT_HRESULT_SUCCEEDED(frame->WritePixels(2, 8, sizeof(pixels), const_cast<BYTE*>(pixels)));
        // WIC wants the frame committed before its encoder; without both commits the PNG is not
        // complete.
        EXPECT_HRESULT_SUCCEEDED(frame->Commit());
        EXPECT_HRESULT_SUCCEEDED(encoder->Commit());
        // The stream holds the file open, so everything is released before the path is handed to a
        // test that loads, replaces or resizes the file.
        frame->Release();
        encoder->Release();
        stream->Release();
        return file;
    }

    // A 24-bit BMP of the same pixels (the transparent one black), written byte by byte.
    std::filesystem::path writeBmp()
    {
        const auto file = folder / "dead.kelo";
        // The headers take 14 + 40 = 54 bytes and the pixels 2 rows of 8 (6 bytes of colour, 2 of
        // padding), which gives the 70 in the file header. The bottom-right pixel is therefore at
        // 54 + 3 = 57 and the width field at 14 + 4 = 18, the offsets that the tests below patch.
        const std::uint8_t bytes[] = {
            'B', 'M', 70,  0, 0,   0, 0,  0, 0, 0, 54, 0, 0, 0, // file header
            40,  0,   0,   0, 2,   0, 0,  0, 2, 0, 0,  0, 1, 0,
            24,  0,   0,   0, 0,   0, 16, 0, 0, 0, // info header
            0,   0,   0,   0, 0,   0, 0,  0, 0, 0, 0,  0, 0, 0,
            0,   0,   255, 0, 0,   0, 0,  0, 0, 0, // bottom row first: blue, black, padding
            0,   0,   255, 0, 255, 0, 0,  0,       // top row: red, green, padding
        };
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
        return file;
    }

    // The picture stretched over a 20 by 20 box of the panel's colour; the colours of its corners.
    std::vector<COLORREF> drawnCorners(const Picture& picture)
    {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        // Made to match the screen and not the new memory DC, whose initial bitmap is monochrome
        // and would lose the colours.
        HBITMAP canvas = CreateCompatibleBitmap(screen, 20, 20);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, canvas);
        const RECT box{0, 0, 20, 20};
        HBRUSH brush = CreateSolidBrush(panel);
        FillRect(dc, &box, brush);
        DeleteObject(brush);
        picture.draw(dc, box);
        // In the order top left, top right, bottom left, bottom right, so index 3 is the pixel
        // that is transparent in the PNG and black in the BMP. Each sample lies one pixel inside
        // the box, far from the middle where the stretched pixels meet.
        std::vector<COLORREF> corners{GetPixel(dc, 1, 1), GetPixel(dc, 18, 1), GetPixel(dc, 1, 18),
                                      GetPixel(dc, 18, 18)};
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(canvas);
        DeleteDC(dc);
        return corners;
    }

    IWICImagingFactory* factory = nullptr;
    TempFolder temp;
    // Initialised from temp, so it has to be declared after it.
    const std::filesystem::path folder = temp.path();
};

constexpr PixelSize box{20, 20};

TEST_F(PictureTest, PngNamedKeloIsStretchedToTheBoxWithItsTransparencyShowingThePanel)
{
    Pictures pictures(factory);
    const Picture* picture = pictures.load(writePng(), box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture),
              (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), panel}));
}

TEST_F(PictureTest, BmpIsRecognisedByItsContentToo)
{
    Pictures pictures(factory);
    const Picture* picture = pictures.load(writeBmp(), box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture),
              (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0)}));
}

TEST_F(PictureTest, MissingOrUnreadableFileLeavesTheBoxEmpty)
{
    Pictures pictures(factory);
    // A good load comes first, so the nulls below also show that a failed load does not hand back
    // the picture loaded before it.
    ASSERT_NE(pictures.load(writePng(), box), nullptr);
    std::ofstream(folder / "end.kelo") << "not a picture";
    for (const char* name : {"end.kelo", "mf999.kelo"})
        EXPECT_EQ(pictures.load(folder / name, box), nullptr) << name;
}

TEST_F(PictureTest, AFileReplacedOnDiskShowsAtTheNextLoad)
{
    Pictures pictures(factory);
    const auto file = writePng();
    ASSERT_NE(pictures.load(file, box), nullptr);
    // Renaming puts the 70-byte BMP in the PNG's place under the same path, so only the file
    // itself can tell that the kept picture is out of date.
    std::filesystem::rename(writeBmp(), file); // another size
    const Picture* picture = pictures.load(file, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(0, 0, 0));

    // The same size with a newer time: the bottom-right pixel turned white.
    const auto time = std::filesystem::last_write_time(file);
    std::fstream bmp(file, std::ios::in | std::ios::out | std::ios::binary);
    bmp.seekp(57);
    bmp.write("\xff\xff\xff", 3);
    bmp.close();
    // Set by hand because the rewrite may fall so close to the first write that the recorded time
    // would hardly differ.
    std::filesystem::last_write_time(file, time + std::chrono::seconds(1));
    picture = pictures.load(file, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(255, 255, 255));
}

// The file's time of last change, read or set to the system's own precision.
FILETIME writeTime(const std::filesystem::path& file, const FILETIME* newTime = nullptr)
{
    // Reading the time needs the read right and setting it needs FILE_WRITE_ATTRIBUTES, so one
    // handle serves both uses.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME time{};
    EXPECT_TRUE(newTime ? SetFileTime(handle, nullptr, nullptr, newTime)
                        : GetFileTime(handle, nullptr, nullptr, &time));
    CloseHandle(handle);
    return time;
}

// A file whose size and time are unchanged is not decoded again: its picture is the one kept.
TEST_F(PictureTest, AnUnchangedFileIsNotDecodedAgain)
{
    Pictures pictures(factory);
    const auto file = writeBmp();
    ASSERT_NE(pictures.load(file, box), nullptr);
    const FILETIME time = writeTime(file);
    std::fstream bmp(file, std::ios::in | std::ios::out | std::ios::binary);
    bmp.seekp(57);
    bmp.write("\xff\xff\xff", 3);
    // The file is closed before the time is put back, since flushing the bytes would change the
    // time again.
    bmp.close();
    writeTime(file, &time);
    const Picture* picture = pictures.load(file, box);
    ASSERT_NE(picture, nullptr);
    // Black although the file now holds white there: a second decoding would have given white, as
    // in the test before.
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(0, 0, 0));
}

TEST_F(PictureTest, AFileBeyondTheBoundsOrNoFileAtAllIsRefused)
{
    Pictures pictures(factory);
    // A header that declares 5000 pixels across.
    const auto wide = writeBmp();
    std::fstream bmp(wide, std::ios::in | std::ios::out | std::ios::binary);
    bmp.seekp(18);
    // 0x1388 is 5000, stored low byte first. The length is given because the text contains zero
    // bytes.
    bmp.write("\x88\x13\0\0", 4);
    bmp.close();
    EXPECT_EQ(pictures.load(wide, box), nullptr);

    const auto large = writePng();
    // One byte over 16 MiB. The valid PNG is still at the front, so the refusal comes from the
    // file's size and not from its content.
    std::filesystem::resize_file(large, 16 * 1024 * 1024 + 1);
    EXPECT_EQ(pictures.load(large, box), nullptr);

    std::filesystem::create_directory(folder / "end.kelo");
    EXPECT_EQ(pictures.load(folder / "end.kelo", box), nullptr);
}

} // namespace
