#include "support/png_file.h"
#include "support/temp_folder.h"
#include "support/window_printers.h"
#include "window/win32/picture.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace ponipuramu;

namespace {

constexpr COLORREF panel = RGB(255, 0, 255);

// The pictures these tests write, by what they show: mf000.kelo, dead.kelo, end.kelo.
const PetPicture baby{PetPicture::Kind::Frame, "もも", 0, 0, 0};
const PetPicture dead{PetPicture::Kind::Dead, "もも", 0};
const PetPicture ending{PetPicture::Kind::Ending, "もも", 10};

// Two by two pixels, top row red and green, bottom row blue and fully transparent, as BGRA.
constexpr std::uint8_t pixels[] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0};

// A picture folder of the test's own, its pictures loaded with the folder watched or not.
class PictureFolder : public testing::Test {
  protected:
    void SetUp() override
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_IWICImagingFactory,
                                                  reinterpret_cast<void**>(&factory)));
        std::filesystem::create_directory(folder);
        pictures.emplace(factory, folder, watching());
    }
    virtual Watching watching() const { return Watching::On; }
    void TearDown() override
    {
        pictures.reset();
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
        EXPECT_HRESULT_SUCCEEDED(frame->WritePixels(2, 8, sizeof(pixels), const_cast<BYTE*>(pixels)));
        EXPECT_HRESULT_SUCCEEDED(frame->Commit());
        EXPECT_HRESULT_SUCCEEDED(encoder->Commit());
        frame->Release();
        encoder->Release();
        stream->Release();
        return file;
    }

    // A 24-bit BMP of the same pixels (the transparent one black), written byte by byte.
    std::filesystem::path writeBmp(const char* name = "dead.kelo")
    {
        const auto file = folder / name;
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

    // The picture drawn over a box of the panel's colour; the colours at the points.
    std::vector<COLORREF> drawnAt(const Picture& picture, PixelSize size, const std::vector<POINT>& points)
    {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP canvas = CreateCompatibleBitmap(screen, size.width, size.height);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, canvas);
        const RECT box{0, 0, size.width, size.height};
        HBRUSH brush = CreateSolidBrush(panel);
        FillRect(dc, &box, brush);
        DeleteObject(brush);
        picture.draw(dc, box);
        std::vector<COLORREF> colours;
        for (const POINT& point : points)
            colours.push_back(GetPixel(dc, point.x, point.y));
        SelectObject(dc, old);
        DeleteObject(canvas);
        DeleteDC(dc);
        return colours;
    }
    // The picture stretched over a 20 by 20 box of the panel's colour; the colours of its corners.
    std::vector<COLORREF> drawnCorners(const Picture& picture)
    {
        return drawnAt(picture, {20, 20}, {{1, 1}, {18, 1}, {1, 18}, {18, 18}});
    }

    // Waits until a change made to the folder has been noticed, as it will have been by the next
    // tick: Wine hands the system's notice on to the program a moment after the change.
    void awaitNotice(HANDLE notice)
    {
        EXPECT_EQ(WaitForSingleObject(notice, 10000), WAIT_OBJECT_0);
        FindNextChangeNotification(notice);
    }
    // A notice of any change to the folder or to the folder's name in its parent.
    HANDLE folderNotice(const std::filesystem::path& watched)
    {
        return FindFirstChangeNotificationW(watched.c_str(), FALSE,
                                            FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                                FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    }

    IWICImagingFactory* factory = nullptr;
    TempFolder temp;
    const std::filesystem::path folder = temp.path() / "kelo";
    std::optional<Pictures> pictures;
};

class PictureTest : public PictureFolder, public testing::WithParamInterface<Watching> {
    Watching watching() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Watch, PictureTest, testing::Values(Watching::On, Watching::Off),
                         [](const auto& info) { return info.param == Watching::On ? "On" : "Off"; });

constexpr PixelSize box{20, 20};

TEST_P(PictureTest, PngNamedKeloIsStretchedToTheBoxWithItsTransparencyShowingThePanel)
{
    writePng();
    const Picture* picture = pictures->load(baby, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture),
              (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), panel}));
}

TEST_P(PictureTest, BmpIsRecognisedByItsContentToo)
{
    writeBmp();
    const Picture* picture = pictures->load(dead, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture),
              (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0)}));
}

TEST_P(PictureTest, MissingOrUnreadableFileLeavesTheBoxEmpty)
{
    writePng();
    ASSERT_NE(pictures->load(baby, box), nullptr);
    std::ofstream(folder / "end.kelo") << "not a picture";
    EXPECT_EQ(pictures->load(ending, box), nullptr);
    EXPECT_EQ(pictures->load({PetPicture::Kind::Frame, "", 9, 9, 9}, box), nullptr); // no file
}

TEST_P(PictureTest, AFileReplacedOnDiskShowsAtTheNextLoad)
{
    const HANDLE notice = folderNotice(folder);
    const auto file = writePng();
    ASSERT_NE(pictures->load(baby, box), nullptr);
    std::filesystem::rename(writeBmp(), file); // another size
    awaitNotice(notice);
    const Picture* picture = pictures->load(baby, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(0, 0, 0));

    // The same size with a newer time: the bottom-right pixel turned white.
    const auto time = std::filesystem::last_write_time(file);
    std::fstream bmp(file, std::ios::in | std::ios::out | std::ios::binary);
    bmp.seekp(57);
    bmp.write("\xff\xff\xff", 3);
    bmp.close();
    std::filesystem::last_write_time(file, time + std::chrono::seconds(1));
    awaitNotice(notice);
    picture = pictures->load(baby, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(255, 255, 255));
    FindCloseChangeNotification(notice);
}

TEST_P(PictureTest, ARemovedFileEmptiesTheBoxUntilItIsBack)
{
    const HANDLE notice = folderNotice(folder);
    writePng();
    ASSERT_NE(pictures->load(baby, box), nullptr);
    std::filesystem::remove(folder / "mf000.kelo");
    awaitNotice(notice);
    EXPECT_EQ(pictures->load(baby, box), nullptr);
    EXPECT_EQ(pictures->load(baby, box), nullptr);
    writeBmp("mf000.kelo");
    awaitNotice(notice);
    const Picture* picture = pictures->load(baby, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(0, 0, 0));
    FindCloseChangeNotification(notice);
}

TEST_P(PictureTest, TheFolderReplacedByAnotherShowsItsPictures)
{
    writePng();
    ASSERT_NE(pictures->load(baby, box), nullptr);
    std::filesystem::create_directory(temp.path() / "kelo.new");
    std::filesystem::rename(writeBmp(), temp.path() / "kelo.new" / "mf000.kelo");
    const HANDLE notice =
        FindFirstChangeNotificationW(temp.path().c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    std::filesystem::rename(folder, temp.path() / "kelo.old");
    std::filesystem::rename(temp.path() / "kelo.new", folder);
    awaitNotice(notice);
    const Picture* picture = pictures->load(baby, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(0, 0, 0));

    // The new folder is the one watched now.
    const HANDLE inside = folderNotice(folder);
    writePng();
    awaitNotice(inside);
    picture = pictures->load(baby, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], panel);
    FindCloseChangeNotification(inside);
    FindCloseChangeNotification(notice);
}

// The file's time of last change, read or set to the system's own precision.
FILETIME writeTime(const std::filesystem::path& file, const FILETIME* newTime = nullptr)
{
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME time{};
    EXPECT_TRUE(newTime ? SetFileTime(handle, nullptr, nullptr, newTime)
                        : GetFileTime(handle, nullptr, nullptr, &time));
    CloseHandle(handle);
    return time;
}

// A file whose size and time are unchanged is not decoded again: its picture is the one kept.
TEST_P(PictureTest, AnUnchangedFileIsNotDecodedAgain)
{
    const auto file = writeBmp();
    ASSERT_NE(pictures->load(dead, box), nullptr);
    const FILETIME time = writeTime(file);
    std::fstream bmp(file, std::ios::in | std::ios::out | std::ios::binary);
    bmp.seekp(57);
    bmp.write("\xff\xff\xff", 3);
    bmp.close();
    writeTime(file, &time);
    const Picture* picture = pictures->load(dead, box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(drawnCorners(*picture)[3], RGB(0, 0, 0));
}

TEST_P(PictureTest, AFileBeyondTheBoundsOrNoFileAtAllIsRefused)
{
    // A header that declares 5000 pixels across.
    const auto wide = writeBmp();
    std::fstream bmp(wide, std::ios::in | std::ios::out | std::ios::binary);
    bmp.seekp(18);
    bmp.write("\x88\x13\0\0", 4);
    bmp.close();
    EXPECT_EQ(pictures->load(dead, box), nullptr);

    const auto large = writePng();
    std::filesystem::resize_file(large, 16 * 1024 * 1024 + 1);
    EXPECT_EQ(pictures->load(baby, box), nullptr);

    std::filesystem::create_directory(folder / "end.kelo");
    EXPECT_EQ(pictures->load(ending, box), nullptr);
}

// Each kind of PNG file, enlarged to the box and made smaller: every cell of its pattern shows its
// colour, the transparent ones the panel behind the box.
class PngKindTest : public PictureFolder, public testing::WithParamInterface<std::tuple<PngKind, int>> {};

TEST_P(PngKindTest, ShowsAsItIs)
{
    const auto& [kind, cell] = GetParam();
    constexpr int columns = 5;
    constexpr int rows = 4;
    const std::vector<Rgba> colours = pngColours(kind);
    writeBytes(folder / "mf000.kelo", pngFile(kind, PngPicture::cells(colours, columns, rows, cell)));
    constexpr PixelSize shown{100, 100};
    const Picture* picture = pictures->load(baby, shown);
    ASSERT_NE(picture, nullptr);
    std::vector<POINT> centres;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            centres.push_back(
                {(2 * column + 1) * shown.width / (2 * columns), (2 * row + 1) * shown.height / (2 * rows)});
    const std::vector<COLORREF> drawn = drawnAt(*picture, shown, centres);
    const Rgba background{GetRValue(panel), GetGValue(panel), GetBValue(panel)};
    for (std::size_t at = 0; at < centres.size(); ++at) {
        const Rgba expected = shownOver(colours[at % colours.size()], background);
        const Rgba seen{GetRValue(drawn[at]), GetGValue(drawn[at]), GetBValue(drawn[at])};
        EXPECT_TRUE(nearlyEqual(seen, expected))
            << "cell " << at % columns << " of row " << at / columns << ": " << std::hex << drawn[at]
            << " shown, " << RGB(expected.red, expected.green, expected.blue) << " expected (as COLORREF)";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PngKindTest,
                         testing::Combine(testing::ValuesIn(everyPngKind()), testing::Values(3, 100)),
                         [](const auto& info) {
                             std::string name =
                                 std::get<0>(info.param).name() +
                                 (std::get<1>(info.param) == 3 ? " enlarged" : " made smaller");
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

} // namespace
