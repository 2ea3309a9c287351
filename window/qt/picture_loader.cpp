#include "picture_loader.h"

#include "png_reader.h"

#include "base/owned_descriptor_posix.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstdio>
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
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    explicit operator bool() const { return static_cast<bool>(descriptor_); }
    int descriptor() const { return descriptor_.get(); }

    FileStamp stamp;

  private:
    OwnedDescriptor descriptor_;
};

// Why a file of this kind and size is no picture; none for a regular file within the bound.
std::optional<Error> refusal(const struct stat& info, const std::filesystem::path& file)
{
    if (!S_ISREG(info.st_mode))
        return Error{.kind = Error::Kind::NotAFile, .path = file};
    return pictureBytesRefusal(static_cast<std::uint64_t>(info.st_size));
}

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";

// A reader that cannot tell the size before decoding gives an invalid one, checked after.
std::optional<Error> oversize(QSize size)
{
    return size.isValid() ? pictureSidesRefusal(size.width(), size.height()) : std::nullopt;
}

// A picture in a format other than PNG: only for such a file is every image plug-in of Qt's loaded
// to ask whether it knows it.
Expected<QImage> readOther(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size its header declares is checked before any pixel is decoded.
    if (std::optional<Error> refused = oversize(reader.size()))
        return *refused;
    QImage image = reader.read();
    if (image.isNull())
        return Error{.kind = Error::Kind::NotAPicture, .detail = reader.errorString().toStdString()};
    if (std::optional<Error> refused = oversize(image.size()))
        return *refused;
    return image;
}

struct QtPictures {
    qreal devicePixelRatio;
    FolderWatch& folderWatch;

    Expected<OpenFile> open(const std::filesystem::path& file)
    {
        // The type is checked before opening, since opening a device may itself act; O_NONBLOCK
        // keeps a FIFO put in the file's place since then from holding the window.
        struct stat info = {};
        if (::stat(file.c_str(), &info) != 0)
            return lastSystemError("stat", file);
        if (std::optional<Error> refused = refusal(info, file))
            return *refused;
        OpenFile opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!opened)
            return lastSystemError("open", file);
        if (::fstat(opened.descriptor(), &info) != 0)
            return lastSystemError("fstat", file);
        if (std::optional<Error> refused = refusal(info, file))
            return *refused;
        opened.stamp = {static_cast<std::uint64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                            info.st_mtim.tv_nsec};
        return opened;
    }

    Expected<QPixmap> decode(OpenFile& file, PixelSize box)
    {
        QFile in;
        if (!in.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            return Error{.kind = Error::Kind::NotAPicture, .detail = in.errorString().toStdString()};
        // No more than it held when it was opened; should it have changed since, so has its stamp.
        const QByteArray bytes = in.read(static_cast<qint64>(file.stamp.bytes));
        Expected<QImage> read = bytes.startsWith(pngSignature) ? readPng(bytes) : readOther(bytes);
        if (!read.ok())
            return read.error();
        QImage& image = *read;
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

    Expected<> watch(const std::vector<std::filesystem::path>& files) { return folderWatch.watch(files); }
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
