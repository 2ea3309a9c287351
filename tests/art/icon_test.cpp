/*
 * Checks the icon artwork: the small PNG, the ICO file made of the same picture, and the larger
 * launcher PNGs. Pictures are decoded by Qt into one pixel format, so that colours and alpha
 * compare directly. The ICO is also read as raw bytes, which pins its header fields and exact
 * size, things a decoded picture does not reveal. The tests share no state and can run in any
 * order.
 */
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>

// Qt's types as a failed assertion prints them, beside them in the global namespace.
void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

void PrintTo(const QImage& image, std::ostream* out)
{
    *out << "a " << image.width() << "x" << image.height() << " picture";
}

namespace {
// A file that fails to decode gives a null image, which stays null through the conversion, so
// callers can test for it.
QImage readByContent(const QString& file)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Starts at the highest byte and shifts down to the lowest: E8 02 00 00 gives 0x2E8, or 744. The
// cast to unsigned keeps a byte such as E8 from being sign-extended. The caller must keep at +
// size within the array, and size at most 4.
std::uint32_t little(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

QByteArray contents(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

TEST(Icon, IsA32By32PictureOfAtMost16Colours)
{
    const QImage icon = readByContent(PONIPURAMU_ICON_PNG);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // Alpha is part of each value, so a transparent tone takes one of the 16 places too.
    std::set<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            colours.insert(icon.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16u);
    // The face is round: the corners are transparent, the middle is not.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 18)), 255);
}

TEST(Icon, IcoFileHoldsOne32By32ImageOf4BitsWithPaletteAndMask)
{
    const QByteArray ico = contents(PONIPURAMU_ICON_ICO);
    const int palette = 16 * 4;
    const int colourBitmap = 32 * 16;
    const int mask = 32 * 4;
    // Stops the test here on a missing or short file, since the reads below index without a check
    // of their own. The sum is 766 bytes; rows of 16 and 4 bytes need no padding.
    ASSERT_EQ(ico.size(), 6 + 16 + 40 + palette + colourBitmap + mask);
    // ICONDIR
    EXPECT_EQ(little(ico, 0, 2), 0u);
    EXPECT_EQ(little(ico, 2, 2), 1u); // an icon, not a cursor
    EXPECT_EQ(little(ico, 4, 2), 1u); // one image
    // ICONDIRENTRY
    EXPECT_EQ(little(ico, 6, 1), 32u);
    EXPECT_EQ(little(ico, 7, 1), 32u);
    EXPECT_EQ(little(ico, 8, 1), 16u);
    EXPECT_EQ(little(ico, 10, 2), 1u);
    EXPECT_EQ(little(ico, 12, 2), 4u);
    EXPECT_EQ(little(ico, 14, 4), static_cast<std::uint32_t>(ico.size() - 22));
    EXPECT_EQ(little(ico, 18, 4), 22u);
    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
    EXPECT_EQ(little(ico, 22, 4), 40u);
    EXPECT_EQ(little(ico, 26, 4), 32u);
    EXPECT_EQ(little(ico, 30, 4), 64u);
    EXPECT_EQ(little(ico, 34, 2), 1u);
    EXPECT_EQ(little(ico, 36, 2), 4u);
    EXPECT_EQ(little(ico, 38, 4), 0u); // uncompressed
}

TEST(Icon, IcoFileShowsTheSamePictureAsThePng)
{
    const QImage png = readByContent(PONIPURAMU_ICON_PNG);
    const QImage ico = readByContent(PONIPURAMU_ICON_ICO);
    ASSERT_FALSE(ico.isNull()) << "the icon file does not decode";
    ASSERT_EQ(ico.size(), png.size());
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb expected = png.pixel(x, y);
            const QRgb actual = ico.pixel(x, y);
            // Colour beneath full transparency is invisible, so there only the alpha has to match.
            if (qAlpha(expected) == 0) {
                EXPECT_EQ(qAlpha(actual), 0) << x << "," << y;
            } else {
                EXPECT_EQ(actual, expected) << x << "," << y;
            }
        }
    }
}
// The launchers' icons are the same face drawn at their size: smooth edges of many tones, not
// the 32 by 32 pixels enlarged; round as the small one is.
TEST(Icon, LaunchersIconsAreTheFaceDrawnAtTheirSize)
{
    const QImage small = readByContent(PONIPURAMU_ICON_PNG);
    for (int size : {48, 64, 128, 256}) {
        const QImage icon = readByContent(QString(PONIPURAMU_ART_DIR "/icon-%1.png").arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0) << size;
        // The small icon's opaque point (16, 18), scaled: at 48 pixels it is (24, 27).
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size * 18 / 32)), 255) << size;
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(icon.pixel(x, y));
        // Plain enlargement by repeating pixels adds no tones, so it would stay at 16 or fewer.
        EXPECT_GT(colours.size(), 64u) << size;
        EXPECT_NE(icon, small.scaled(size, size)) << size;
    }
}
} // namespace
