#pragma once

#include "window/system/folder_watch.h"
#include "base/owned_win32.h"
#include "window/system/picture_cache.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>
#include <utility>

struct IWICImagingFactory;

namespace ponipuramu {

// A picture decoded by the Windows Imaging Component and scaled to Image1's box, as a 32-bit
// premultiplied DIB, so it is drawn with its transparency over the panel.
class Picture {
  public:
    Picture() = default;
    Picture(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}

    // Fills the rectangle: without scaling when it has the size the picture was scaled to.
    void draw(HDC dc, const RECT& box) const;

  private:
    OwnedGdi<HBITMAP> bitmap_;
    int width_ = 0;
    int height_ = 0;
};

// Image1's pictures from the picture folder: a regular file, its format recognised by its content
// (".kelo" names none), decoded only when it is new or changed and kept scaled to the box.
class Pictures {
  public:
    // Without a decoder every picture is refused.
    Pictures(IWICImagingFactory* factory, std::filesystem::path folder, Watching watching)
        : factory_(factory), cache_(std::move(folder), watching)
    {
    }

    // The picture for a box of the given size in pixels; null for an empty box.
    const Picture* load(const PetPicture& picture, PixelSize box);

  private:
    IWICImagingFactory* factory_;
    FolderWatch watch_;
    PictureCache<Picture> cache_;
};

} // namespace ponipuramu
