#include "png_reader.h"

#include "window/system/picture_cache.h"

#include <png.h>

#include <cstring>
#include <optional>

namespace ponipuramu {

namespace {

// The file as libpng reads it, and why it stopped.
struct Reading {
    const QByteArray& bytes;
    qsizetype at = 0;
    std::optional<Error> failure;
};

void readFromBytes(png_structp png, png_bytep out, size_t length)
{
    Reading& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (length > static_cast<size_t>(reading.bytes.size() - reading.at))
        png_error(png, "the file ends too soon");
    std::memcpy(out, reading.bytes.constData() + reading.at, length);
    reading.at += static_cast<qsizetype>(length);
}

// Back into decode(), where the program warns once with the reason: were this to return, libpng
// would print its own line too.
[[noreturn]] void keepReason(png_structp png, png_const_charp message)
{
    static_cast<Reading*>(png_get_error_ptr(png))->failure =
        Error{.kind = Error::Kind::NotAPicture, .detail = message};
    png_longjmp(png, 1);
}

// What libpng mends or passes over by itself does not keep a picture from showing.
void passOver(png_structp, png_const_charp) {}

// Reads the picture; libpng reports a failure by a long jump out of here, over frames that own
// nothing: what they leave behind lives in the caller's objects.
bool read(png_structp png, png_infop info, Reading& reading, QImage& image)
{
    png_set_read_fn(png, &reading, readFromBytes);
    // Files whose deflate stream looks further back than its header declares still show, as they
    // do in Qt's reader and elsewhere.
    png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (reading.failure = pictureSidesRefusal(width, height); reading.failure)
        return false;
    const bool transparent =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Red, green, blue and alpha, a byte each: the palette looked up, tRNS made alpha, grey made
    // colour, fewer bits widened and 16 rounded to 8.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image = QImage(static_cast<int>(width), static_cast<int>(height),
                   transparent ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (image.isNull())
        png_error(png, "out of memory");
    // Each pass of an interlaced file adds its pixels to the rows the passes before it left.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < image.height(); ++y)
            png_read_row(png, image.scanLine(y), nullptr);
    return true;
}

bool decode(png_structp png, png_infop info, Reading& reading, QImage& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    return read(png, info, reading, image);
}

} // namespace

Expected<QImage> readPng(const QByteArray& bytes)
{
    Reading reading{bytes, 0, std::nullopt};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, keepReason, passOver);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QImage image;
    const bool read = info && decode(png, info, reading, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (read)
        return image;
    return reading.failure ? *reading.failure
                           : Error{.kind = Error::Kind::NotAPicture, .detail = "out of memory"};
}

} // namespace ponipuramu
