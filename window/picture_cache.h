#pragma once

#include "save/path_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ponipuramu {

// Image1 shows the picture file of the current name on every tick, so a file replaced on disk
// shows at the next tick. Decoding it every second would cost the tick nearly all its time,
// so a picture is decoded only when its file is new or changed, and kept scaled to the box.

// A file's size and time of last change, read without reading its content: as Qt's own pixmap
// cache keys its files, an unchanged stamp stands for unchanged content.
struct FileStamp {
    std::uint64_t bytes = 0;
    std::int64_t modified = 0; // in the file system's own units
    bool operator==(const FileStamp&) const = default;
};

// A size in device pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// No picture of the game comes near these; a file beyond them is refused before it is decoded.
constexpr std::uint64_t maxPictureBytes = 16 * 1024 * 1024;
constexpr int maxPictureSide = 4096;

// Why a file of this size is refused; empty within the bound.
inline std::string pictureBytesRefusal(std::uint64_t bytes)
{
    return bytes > maxPictureBytes ? "larger than 16 MiB" : "";
}

// Why a picture of these sides (as its header declares them) is refused; empty within the bound.
inline std::string pictureSidesRefusal(long long width, long long height)
{
    if (width >= 1 && height >= 1 && width <= maxPictureSide && height <= maxPictureSide)
        return {};
    return std::to_string(width) + " by " + std::to_string(height) + " pixels, not 1 to " +
           std::to_string(maxPictureSide) + " a side";
}

// The one policy of both backends for when to decode and when to warn. A backend supplies
//   File open(path, std::string& reason): opens a regular file of at most maxPictureBytes
//       without blocking; File has a `stamp` and tells `false` with the reason when refused;
//   std::optional<Picture> decode(File&, PixelSize box, std::string& reason): decodes it,
//       refusing more than maxPictureSide pixels a side, and scales it to the box;
//   void warn(const std::string& line): writes a warning where a developer looks.
// A picture that cannot be shown is warned of once for each path and content (the image
// libraries add their own line on every decode, so the same bad content is not decoded again).
template <class Picture> class PictureCache {
  public:
    // The picture to show, or null for an empty box.
    template <class Backend>
    const Picture* picture(Backend& backend, const std::filesystem::path& file, PixelSize box)
    {
        std::string reason;
        auto opened = backend.open(file, reason);
        if (!opened) {
            fail(backend, file, {std::nullopt, reason});
            return nullptr;
        }
        const FileStamp stamp = opened.stamp;
        const auto known = std::ranges::find(entries_, file, &Entry::file);
        if (known != entries_.end() && known->stamp == stamp && known->box == box) {
            failures_.erase(file);
            std::rotate(entries_.begin(), known, known + 1); // the most recently shown first
            return &entries_.front().picture;
        }
        if (const auto failed = failures_.find(file);
            failed != failures_.end() && failed->second.stamp == stamp)
            return nullptr;
        if (known != entries_.end())
            entries_.erase(known);
        std::optional<Picture> decoded = backend.decode(opened, box, reason);
        if (!decoded) {
            fail(backend, file, {stamp, reason});
            return nullptr;
        }
        failures_.erase(file);
        if (entries_.size() == capacity)
            entries_.pop_back();
        entries_.insert(entries_.begin(), Entry{file, stamp, box, std::move(*decoded)});
        return &entries_.front().picture;
    }

  private:
    // The two frames of the animation, the dead and the ending picture.
    static constexpr std::size_t capacity = 4;

    struct Entry {
        std::filesystem::path file;
        FileStamp stamp;
        PixelSize box;
        Picture picture;
    };
    // What a file failed with: its stamp, or none when it could not be opened.
    struct Failure {
        std::optional<FileStamp> stamp;
        std::string reason;
        bool operator==(const Failure&) const = default;
    };

    template <class Backend> void fail(Backend& backend, const std::filesystem::path& file, Failure failure)
    {
        auto [known, added] = failures_.try_emplace(file, failure);
        if (!added && known->second == failure)
            return;
        known->second = std::move(failure);
        backend.warn("ponipuramu: cannot show the picture " + pathText(file) + ": " + known->second.reason);
    }

    std::vector<Entry> entries_;
    std::map<std::filesystem::path, Failure> failures_;
};

} // namespace ponipuramu
