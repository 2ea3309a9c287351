#pragma once

#include "window/system/folder_watch.h"
#include "window/description/picture_cache.h"

#include <QPixmap>

#include <filesystem>

namespace ponipuramu {

// Reads Image1's pictures from the picture folder: a regular file opened without blocking, its
// format recognised by its content (".kelo" names none), decoded only when the file is new or
// changed and kept scaled to the box in device pixels, so it stays sharp at any scale and paints
// without scaling.
class PictureLoader {
  public:
    PictureLoader(std::filesystem::path folder, Watching watching);

    // The picture for a box of the given size in device pixels, drawn at the given ratio of
    // device pixels to the window's; null for an empty box.
    const QPixmap* load(const PetPicture& picture, PixelSize box, qreal devicePixelRatio);

  private:
    FolderWatch watch_;
    PictureCache<QPixmap> cache_;
};

} // namespace ponipuramu
