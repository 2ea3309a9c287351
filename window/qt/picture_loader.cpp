#include "picture_loader.h"

#include "png_reader.h"

#include "base/owned_descriptor_posix.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ponipuramu {

namespace {

// A picture file opened for reading, closed when it goes out of scope.
class OpenFile {
  public:
    OpenFile() = default;
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    explicit operator bool() const { return static_cast<bool>(descriptor_); }
    int descriptor() const { return descriptor_.get(); }

    FileStamp stamp;

  private:
    OwnedDescriptor descriptor_;
};

// Why a file of this kind and size is no picture; empty for a regular file within the bound.
std::string refusal(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    return pictureBytesRefusal(static_cast<std::uint64_t>(info.st_size));
}

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";

// A reader that cannot tell the size before decoding gives an invalid one, checked after.
std::string oversize(QSize size)
{
    return size.isValid() ? pictureSidesRefusal(size.width(), size.height()) : std::string();
}

// A picture in a format other than PNG: only for such a file is every image plug-in of Qt's loaded
// to ask whether it knows it.
QImage readOther(QByteArray bytes, std::string& reason)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size its header declares is checked before any pixel is decoded.
    if (reason = oversize(reader.size()); !reason.empty())
        return {};
    QImage image = reader.read();
    if (image.isNull())
        reason = reader.errorString().toStdString();
    else
        reason = oversize(image.size());
    return reason.empty() ? image : QImage();
}

struct QtPictures {
    qreal devicePixelRatio;
    FolderWatch& folderWatch;

    OpenFile open(const std::filesystem::path& file, std::string& reason)
    {
        // The type is checked before opening, since opening a device may itself act; O_NONBLOCK
        // keeps a FIFO put in the file's place since then from holding the window.
        struct stat info = {};
        if (::stat(file.c_str(), &info) != 0) {
            reason = std::strerror(errno);
            return {};
        }
        if (reason = refusal(info); !reason.empty())
            return {};
        OpenFile opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!opened) {
            reason = std::strerror(errno);
            return {};
        }
        if (::fstat(opened.descriptor(), &info) != 0) {
            reason = std::strerror(errno);
            return {};
        }
        if (reason = refusal(info); !reason.empty())
            return {};
        opened.stamp = {static_cast<std::uint64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                            info.st_mtim.tv_nsec};
        return opened;
    }

    std::optional<QPixmap> decode(OpenFile& file, PixelSize box, std::string& reason)
    {
        QFile in;
        if (!in.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            reason = in.errorString().toStdString();
            return std::nullopt;
        }
        // No more than it held when it was opened; should it have changed since, so has its stamp.
        const QByteArray bytes = in.read(static_cast<qint64>(file.stamp.bytes));
        QImage image = bytes.startsWith(pngSignature) ? readPng(bytes, reason) : readOther(bytes, reason);
        if (image.isNull())
            return std::nullopt;
        // Made smaller by more than half, a palette, one-bit or 16-bit picture keeps its format in
        // Qt's smooth scaling, which loses its colours and transparency there (Qt 6.4); the 32-bit
        // formats scale true, and are what the pixmap is made of anyway.
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QPixmap picture = QPixmap::fromImage(
            image.scaled(box.width, box.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.setDevicePixelRatio(devicePixelRatio);
        return picture;
    }

    // stdio, as everywhere in the program: a file including <iostream> builds all of the C++
    // locale at start, a third of a MiB of pages that no one reads.
    void warn(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

    bool watch(const std::vector<std::filesystem::path>& files, std::string& reason)
    {
        return folderWatch.watch(files, reason);
    }
    bool changed() { return folderWatch.changed(); }
};

} // namespace

PictureLoader::PictureLoader(const GameFolders& folders, Watching watching)
    : held_(folders.pictures), cache_(held_.at(pictureFolderName), watching, pictureFolder(folders))
{
}

const QPixmap* PictureLoader::load(const PetPicture& picture, PixelSize box, qreal devicePixelRatio)
{
    QtPictures pictures{devicePixelRatio, watch_};
    return cache_.picture(pictures, picture, box);
}

} // namespace ponipuramu
