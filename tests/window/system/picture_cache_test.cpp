#include "window/system/picture_cache.h"

#include "support/window_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace ponipuramu;

namespace {

const std::filesystem::path folder = "kelo";

// Files as the backend sees them: a stamp and whether the content decodes, or no file at all.
// Each decode makes a picture numbered in turn, so a test sees which decode it is shown. Its watch
// sees every change made through put() and remove(), as inotify would.
struct FakeBackend {
    struct FakeFile {
        FileStamp stamp;
        bool decodes = true;
    };
    struct OpenFile {
        const FakeFile* file = nullptr;
        FileStamp stamp;
    };

    void put(const std::filesystem::path& path, FakeFile file)
    {
        files[path] = file;
        seenChange = true;
    }
    void remove(const std::filesystem::path& path)
    {
        files.erase(path);
        seenChange = true;
    }

    Expected<OpenFile> open(const std::filesystem::path& path)
    {
        ++opens;
        if (watchable && std::ranges::find(watched, path) == watched.end())
            unwatchedOpens.push_back(path);
        const auto found = files.find(path);
        if (found == files.end())
            return Error{.kind = Error::Kind::Missing, .code = posixCode(ENOENT)};
        return OpenFile{&found->second, found->second.stamp};
    }
    Expected<int> decode(OpenFile& file, PixelSize)
    {
        ++decodes;
        if (!file.file->decodes)
            return Error{.kind = Error::Kind::NotAPicture, .detail = "Unsupported image format"};
        return decodes;
    }
    void warn(const std::string& line) { warnings.push_back(line); }
    Expected<> watch(const std::vector<std::filesystem::path>& paths)
    {
        ++watches;
        if (!watchable)
            return Error{.code = posixCode(ENOSPC)};
        watched = paths;
        return success();
    }
    bool changed() { return std::exchange(seenChange, false); }

    std::map<std::filesystem::path, FakeFile> files;
    bool watchable = true;
    bool seenChange = false;
    std::vector<std::filesystem::path> watched;
    std::vector<std::filesystem::path> unwatchedOpens; // looked at before a watch was set on them
    int opens = 0;
    int decodes = 0;
    int watches = 0;
    std::vector<std::string> warnings;
};

PetPicture frame(std::int16_t age, std::int16_t animation = 0)
{
    return {PetPicture::Kind::Frame, "もも", age, 1, animation};
}

const PetPicture frame0 = frame(4, 0);
const PetPicture frame1 = frame(4, 1);
const std::filesystem::path file0 = folder / "mf410.kelo";
const std::filesystem::path file1 = folder / "mf411.kelo";
constexpr PixelSize box{100, 100};

// Every rule of when to decode and when to warn holds with the watch and without it.
class PictureCacheTest : public testing::TestWithParam<Watching> {
  protected:
    // The number of the decode whose picture is shown; 0 for an empty box.
    int shown(const PetPicture& picture, PixelSize size = box)
    {
        const int* decoded = cache.picture(backend, picture, size);
        return decoded ? *decoded : 0;
    }

    FakeBackend backend;
    PictureCache<int> cache{folder, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Watch, PictureCacheTest, testing::Values(Watching::On, Watching::Off),
                         [](const auto& info) { return info.param == Watching::On ? "On" : "Off"; });

TEST_P(PictureCacheTest, AThousandTicksOverTwoFramesDecodeEachFileOnce)
{
    backend.put(file0, {{100, 1}});
    backend.put(file1, {{200, 1}});
    for (int tick = 0; tick < 1000; ++tick)
        EXPECT_EQ(shown(tick % 2 ? frame1 : frame0), tick % 2 ? 2 : 1);
    EXPECT_EQ(backend.decodes, 2);
    EXPECT_TRUE(backend.warnings.empty());
    // With the watch, an idle tick touches no file.
    EXPECT_EQ(backend.opens, GetParam() == Watching::On ? 2 : 1000);
    if (GetParam() == Watching::On) {
        EXPECT_TRUE(backend.unwatchedOpens.empty());
    }
}

TEST_P(PictureCacheTest, ANewSizeOrTimeOrBoxIsDecodedAgain)
{
    backend.put(file0, {{100, 1}});
    EXPECT_EQ(shown(frame0), 1);
    backend.put(file0, {{101, 1}});
    EXPECT_EQ(shown(frame0), 2);
    backend.put(file0, {{101, 2}});
    EXPECT_EQ(shown(frame0), 3);
    EXPECT_EQ(shown(frame0, {150, 150}), 4); // a screen of another density
    EXPECT_EQ(shown(frame0, {150, 150}), 4);
}

TEST_P(PictureCacheTest, ABadFileIsReportedAndDecodedOncePerPathAndContent)
{
    backend.put(file0, {{100, 1}});
    backend.put(file1, {{50, 1}, false});
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_EQ(shown(frame0), 1);
        EXPECT_EQ(shown(frame1), 0);
    }
    EXPECT_EQ(backend.decodes, 2);
    ASSERT_EQ(backend.warnings.size(), 1u);
    EXPECT_EQ(backend.warnings[0],
              "ponipuramu: cannot show the picture " + file1.string() + ": Unsupported image format");

    backend.put(file1, {{60, 2}, false}); // other bad content
    EXPECT_EQ(shown(frame1), 0);
    EXPECT_EQ(shown(frame1), 0);
    EXPECT_EQ(backend.decodes, 3);
    EXPECT_EQ(backend.warnings.size(), 2u);
}

TEST_P(PictureCacheTest, AFileThatFailsAgainAfterItWasShownIsReportedAgain)
{
    backend.put(file0, {{100, 1}});
    EXPECT_EQ(shown(frame0), 1);
    backend.remove(file0);
    EXPECT_EQ(shown(frame0), 0);
    EXPECT_EQ(shown(frame0), 0);
    EXPECT_EQ(backend.warnings.size(), 1u);
    backend.put(file0, {{100, 2}});
    EXPECT_EQ(shown(frame0), 2);
    backend.remove(file0);
    EXPECT_EQ(shown(frame0), 0);
    EXPECT_EQ(backend.warnings.size(), 2u);
}

// The animation's two frames and the dead and ending pictures stay; memory does not grow with
// the number of files shown.
TEST_P(PictureCacheTest, OnlyTheFourLastShownPicturesAreKept)
{
    std::vector<PetPicture> pictures;
    for (std::int16_t age = 0; age < 10; ++age) {
        pictures.push_back(frame(age));
        backend.put(folder / ("mf" + std::to_string(age) + "10.kelo"), {{100, 1}});
    }
    for (const auto& picture : pictures)
        shown(picture);
    EXPECT_EQ(backend.decodes, 10);
    for (std::size_t kept = pictures.size() - 4; kept < pictures.size(); ++kept)
        shown(pictures[kept]);
    EXPECT_EQ(backend.decodes, 10);
    shown(pictures.front());
    EXPECT_EQ(backend.decodes, 11);
}

// The file is named from the numbers alone: another name or the dead pet's age is the same file.
TEST_P(PictureCacheTest, PicturesOfOneFileShareItsDecode)
{
    backend.put(file0, {{100, 1}});
    backend.put(folder / "dead.kelo", {{100, 1}});
    PetPicture renamed = frame0;
    renamed.petName = "ぽち";
    EXPECT_EQ(shown(frame0), 1);
    EXPECT_EQ(shown(renamed), 1);
    EXPECT_EQ(shown({PetPicture::Kind::Dead, "もも", 4}), 2);
    EXPECT_EQ(shown({PetPicture::Kind::Dead, "ぽち", 7}), 2);
}

// The folder may have been replaced: the watch is set again on what its path names now, and every
// file is looked at once more, after the watch is set, so that no change in between is missed.
TEST(PictureCacheWatch, AChangeSetsTheWatchAgainAndEachFileIsLookedAtAgainAfterIt)
{
    FakeBackend backend;
    PictureCache<int> cache(folder, Watching::On);
    backend.put(file0, {{100, 1}});
    backend.put(file1, {{100, 1}});
    cache.picture(backend, frame0, box);
    cache.picture(backend, frame1, box);
    EXPECT_EQ(backend.watched, (std::vector{file1, file0}));
    const int watches = backend.watches;
    const int opens = backend.opens;

    backend.seenChange = true; // say, a file beside them
    cache.picture(backend, frame0, box);
    cache.picture(backend, frame1, box);
    cache.picture(backend, frame0, box);
    EXPECT_EQ(backend.watches, watches + 1);
    EXPECT_EQ(backend.opens, opens + 2);
    EXPECT_EQ(backend.decodes, 2);
}

TEST(PictureCacheWatch, WhereNoWatchCanBeSetThatIsSaidOnceAndEveryTickLooksAtTheFile)
{
    FakeBackend backend;
    backend.watchable = false;
    PictureCache<int> cache(folder, Watching::On);
    backend.files[file0] = {{100, 1}};
    backend.files[file1] = {{100, 1}};
    for (int tick = 0; tick < 10; ++tick)
        cache.picture(backend, tick % 2 ? frame1 : frame0, box);
    EXPECT_EQ(backend.watches, 1);
    EXPECT_EQ(backend.warnings, std::vector<std::string>{
                                    "ponipuramu: cannot watch the pictures in kelo: No space left on device; "
                                    "they are looked at on every tick"});
    backend.files[file0] = {{200, 2}}; // unseen by any watch
    EXPECT_EQ(*cache.picture(backend, frame0, box), 3);
    EXPECT_EQ(backend.opens, 11);
}

} // namespace
