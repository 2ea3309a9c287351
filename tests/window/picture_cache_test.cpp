/*
 * Checks when PictureCache decodes a file again, when it warns and how many pictures it keeps. It
 * runs on a fake backend whose files live in a map, and a picture is just the number of the decode
 * that made it, so a repeated number proves that the cache was used. Tests change a file by
 * changing its stamp or removing it from the map; the cache can learn of that only through open().
 * Each test has its own backend and cache, so the numbers start at 1.
 */
#include "window/picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace ponipuramu;

namespace {

// Files as the backend sees them: a stamp and whether the content decodes, or no file at all.
// Each decode makes a picture numbered in turn, so a test sees which decode it is shown.
struct FakeBackend {
    struct FakeFile {
        FileStamp stamp;
        bool decodes = true;
    };
    // Points into the map, whose entries stay in place until they are erased. The default one,
    // returned for a missing file, converts to false.
    struct OpenFile {
        const FakeFile* file = nullptr;
        FileStamp stamp;
        explicit operator bool() const { return file != nullptr; }
    };

    std::map<std::filesystem::path, FakeFile> files;
    int decodes = 0;
    std::vector<std::string> warnings;

    OpenFile open(const std::filesystem::path& path, std::string& reason)
    {
        const auto found = files.find(path);
        if (found == files.end()) {
            reason = "No such file or directory";
            return {};
        }
        return {&found->second, found->second.stamp};
    }
    std::optional<int> decode(OpenFile& file, PixelSize, std::string& reason)
    {
        // Counted before the content is checked, so a failed decode uses up a number too.
        ++decodes;
        if (!file.file->decodes) {
            reason = "Unsupported image format";
            return std::nullopt;
        }
        return decodes;
    }
    void warn(const std::string& line) { warnings.push_back(line); }
};

const std::filesystem::path frame0 = "kelo/mf410.kelo";
const std::filesystem::path frame1 = "kelo/mf411.kelo";
constexpr PixelSize box{100, 100};

class PictureCacheTest : public testing::Test {
  protected:
    // The number of the decode whose picture is shown; 0 for an empty box.
    int shown(const std::filesystem::path& file, PixelSize size = box)
    {
        // The first decode is number 1, so 0 cannot be mistaken for a picture.
        const int* picture = cache.picture(backend, file, size);
        return picture ? *picture : 0;
    }

    FakeBackend backend;
    PictureCache<int> cache;
};

TEST_F(PictureCacheTest, AThousandTicksOverTwoFramesDecodeEachFileOnce)
{
    backend.files = {{frame0, {{100, 1}}}, {frame1, {{200, 1}}}};
    // Even ticks show frame0 from decode 1, odd ticks frame1 from decode 2. A cache of a single
    // picture would decode on each tick.
    for (int tick = 0; tick < 1000; ++tick)
        EXPECT_EQ(shown(tick % 2 ? frame1 : frame0), tick % 2 ? 2 : 1);
    EXPECT_EQ(backend.decodes, 2);
    EXPECT_TRUE(backend.warnings.empty());
}

TEST_F(PictureCacheTest, ANewSizeOrTimeOrBoxIsDecodedAgain)
{
    backend.files = {{frame0, {{100, 1}}}};
    EXPECT_EQ(shown(frame0), 1);
    // Each half of the stamp is changed by itself, and either change must be enough for a new
    // decode.
    backend.files[frame0].stamp = {101, 1};
    EXPECT_EQ(shown(frame0), 2);
    backend.files[frame0].stamp = {101, 2};
    EXPECT_EQ(shown(frame0), 3);
    EXPECT_EQ(shown(frame0, {150, 150}), 4); // a screen of another density
    EXPECT_EQ(shown(frame0, {150, 150}), 4);
}

TEST_F(PictureCacheTest, ABadFileIsReportedAndDecodedOncePerPathAndContent)
{
    backend.files = {{frame0, {{100, 1}}}, {frame1, {{50, 1}, false}}};
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_EQ(shown(frame0), 1);
        EXPECT_EQ(shown(frame1), 0);
    }
    // Twenty calls, two decodes: the failure is remembered as well, and showing the good frame in
    // between does not wipe it out.
    EXPECT_EQ(backend.decodes, 2);
    ASSERT_EQ(backend.warnings.size(), 1u);
    EXPECT_EQ(backend.warnings[0],
              "ponipuramu: cannot show the picture " + frame1.string() + ": Unsupported image format");

    // A new stamp makes the bad file worth another try, which costs one more decode and one more
    // warning.
    backend.files[frame1].stamp = {60, 2}; // other bad content
    EXPECT_EQ(shown(frame1), 0);
    EXPECT_EQ(shown(frame1), 0);
    EXPECT_EQ(backend.decodes, 3);
    EXPECT_EQ(backend.warnings.size(), 2u);
}

TEST_F(PictureCacheTest, AFileThatFailsAgainAfterItWasShownIsReportedAgain)
{
    backend.files = {{frame0, {{100, 1}}}};
    EXPECT_EQ(shown(frame0), 1);
    backend.files.clear();
    // A missing file empties the box even though its picture was decoded before; the second call
    // adds no warning.
    EXPECT_EQ(shown(frame0), 0);
    EXPECT_EQ(shown(frame0), 0);
    EXPECT_EQ(backend.warnings.size(), 1u);
    // Showing the file again ends the memory of its failure, so the next removal is reported as a
    // new one.
    backend.files = {{frame0, {{100, 2}}}};
    EXPECT_EQ(shown(frame0), 2);
    backend.files.clear();
    EXPECT_EQ(shown(frame0), 0);
    EXPECT_EQ(backend.warnings.size(), 2u);
}

// The animation's two frames and the dead and ending pictures stay; memory does not grow with
// the number of files shown.
TEST_F(PictureCacheTest, OnlyTheFourLastShownPicturesAreKept)
{
    std::vector<std::filesystem::path> names;
    for (int age = 0; age < 10; ++age) {
        names.push_back("kelo/mf" + std::to_string(age) + "00.kelo");
        backend.files[names.back()] = {{100, 1}};
    }
    for (const auto& name : names)
        shown(name);
    EXPECT_EQ(backend.decodes, 10);
    // After ten pictures the cache holds those of ages 6 to 9. Showing them again in that order
    // costs no decode, while age 0 has been dropped and needs the eleventh.
    for (std::size_t kept = names.size() - 4; kept < names.size(); ++kept)
        shown(names[kept]);
    EXPECT_EQ(backend.decodes, 10);
    shown(names.front());
    EXPECT_EQ(backend.decodes, 11);
}

} // namespace
