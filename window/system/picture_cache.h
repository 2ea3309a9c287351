#pragma once

#include "window/commands/failure_words.h"
#include "window/commands/game_folders.h"
#include "pet/pictures.h"
#include "base/path_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ponipuramu {

// Image1 shows the picture's file as it is at every tick, so a file replaced on disk shows at the
// next tick. Decoding it every second would cost the tick nearly all its time, so a picture is
// decoded only when its file is new or changed, and kept scaled to the box. Looking at the file
// would be all the system calls of an idle tick, so it is looked at again only when a watch of
// the folder tells of a change.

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

// Why a file of this size is refused; none within the bound.
inline std::optional<Error> pictureBytesRefusal(std::uint64_t bytes)
{
    if (bytes <= maxPictureBytes)
        return std::nullopt;
    return Error{.kind = Error::Kind::TooLarge, .number = static_cast<long long>(maxPictureBytes)};
}

// Why a picture of these sides (as its header declares them) is refused; none within the bound.
inline std::optional<Error> pictureSidesRefusal(long long width, long long height)
{
    if (width >= 1 && height >= 1 && width <= maxPictureSide && height <= maxPictureSide)
        return std::nullopt;
    return Error{.kind = Error::Kind::TooManyPixels, .number = width, .otherNumber = height};
}

// Whether the cache may trust a watch of the picture folder instead of looking at the files.
enum class Watching { On, Off };

// The one policy of both backends for when to look at a picture's file, when to decode it and
// when to warn. A backend supplies
//   Expected<File> open(path): opens a regular file of at most maxPictureBytes without
//       blocking; File has a `stamp`;
//   Expected<Picture> decode(File&, PixelSize box): decodes it, refusing more than
//       maxPictureSide pixels a side, and scales it to the box;
//   void warn(const std::string& line): writes a warning where a developer looks;
//   Expected<> watch(const std::vector<std::filesystem::path>& files): from now
//       on, and instead of what it watched before, changed() tells of any change to these
//       files, to the folders that hold them and to those folders' names in their parents (a
//       file or folder that does not exist is watched through the one that would hold it);
//       why not where no such watch can be set;
//   bool changed(): whether the watch saw a change since the last call; it neither blocks nor
//       touches a file.
// While the watch sees no change, a file once looked at is not looked at again, so an idle tick
// touches no file. Where no watch can be set, every file is looked at on every call, and that
// is said once. A picture that cannot be shown is warned of once for each file and content (the
// image libraries add their own line on every decode, so the same bad content is not decoded
// again).
template <class Picture> class PictureCache {
  public:
    // Messages name the folder as named, where it is reached otherwise (through a descriptor).
    PictureCache(std::filesystem::path folder, Watching watching, std::filesystem::path named = {})
        : folder_(std::move(folder)), named_(named.empty() ? folder_ : std::move(named)),
          watched_(watching == Watching::On)
    {
    }

    // The picture to show, or null for an empty box.
    template <class Backend> const Picture* picture(Backend& backend, const PetPicture& shown, PixelSize box)
    {
        if (watched_ && backend.changed()) {
            // The folder may be another one now: the watch is set on what the paths name.
            for (Known& known : known_)
                known.checked = false;
            watch(backend);
        }
        auto found =
            std::ranges::find_if(known_, [&](const Known& known) { return sameFile(known.shown, shown); });
        if (found == known_.end()) {
            // Watched before it is looked at, so that no change in between is missed.
            known_.insert(
                known_.begin(),
                Known{shown, pictureFile(folder_, shown), false, std::nullopt, {}, {}, std::nullopt});
            if (watched_)
                watch(backend);
        } else {
            std::rotate(known_.begin(), found, found + 1); // the most recently shown first
        }
        Known& known = known_.front();
        if (known.checked && (!known.picture || known.box == box))
            return known.picture ? &*known.picture : nullptr;
        return look(backend, known, box);
    }

  private:
    // The two frames of the animation, the dead and the ending picture.
    static constexpr std::size_t capacity = 4;

    // What a file failed with: its stamp, or none when it could not be opened, and the warning's
    // words, by which a failure told of already is known.
    struct Failure {
        std::optional<FileStamp> stamp;
        std::string why;
        bool operator==(const Failure&) const = default;
    };
    // A picture's file shown before, with what it held when it was last looked at.
    struct Known {
        PetPicture shown; // one of the pictures shown from the file
        std::filesystem::path file;
        bool checked = false; // looked at since the watch last saw a change
        std::optional<Picture> picture;
        FileStamp stamp; // the picture's
        PixelSize box;   // the picture's
        std::optional<Failure> failure;
    };

    template <class Backend> const Picture* look(Backend& backend, Known& known, PixelSize box)
    {
        known.checked = watched_;
        auto opened = backend.open(known.file);
        if (!opened.ok()) {
            known.picture.reset();
            fail(backend, known, {std::nullopt, warningLine(opened.error())});
            return nullptr;
        }
        const FileStamp stamp = opened->stamp;
        if (known.picture && known.stamp == stamp && known.box == box) {
            known.failure.reset();
            return &*known.picture;
        }
        if (known.failure && known.failure->stamp == stamp)
            return nullptr;
        known.picture.reset();
        auto decoded = backend.decode(*opened, box);
        if (!decoded.ok()) {
            fail(backend, known, {stamp, warningLine(decoded.error())});
            return nullptr;
        }
        known.failure.reset();
        known.picture = std::move(*decoded);
        known.stamp = stamp;
        known.box = box;
        keepFewPictures();
        return &known.picture.value();
    }

    // Decoded pictures are dropped, least recently shown first, beyond the capacity; what is known
    // of a file that failed costs no memory to speak of and is kept.
    void keepFewPictures()
    {
        std::size_t pictures = 0;
        for (auto known = known_.begin(); known != known_.end(); ++known) {
            if (known->picture && ++pictures > capacity) {
                known_.erase(known);
                return;
            }
        }
    }

    template <class Backend> void watch(Backend& backend)
    {
        std::vector<std::filesystem::path> files;
        for (const Known& known : known_)
            files.push_back(known.file);
        const Expected<> watching = backend.watch(files);
        if (watching.ok())
            return;
        watched_ = false;
        for (Known& known : known_)
            known.checked = false;
        backend.warn("ponipuramu: cannot watch the pictures in " + pathText(named_) + ": " +
                     warningLine(watching.error()) + "; they are looked at on every tick");
    }

    template <class Backend> void fail(Backend& backend, Known& known, Failure failure)
    {
        if (known.failure == failure)
            return;
        known.failure = std::move(failure);
        backend.warn("ponipuramu: cannot show the picture " +
                     pathText(named_ / known.file.lexically_relative(folder_)) + ": " + known.failure->why);
    }

    std::filesystem::path folder_;
    std::filesystem::path named_;
    bool watched_;
    std::vector<Known> known_; // the most recently shown first
};

} // namespace ponipuramu
