#pragma once

#include "base/held_folder.h"
#include "window/system/picture_cache.h"
#include "window/system/folder_watch.h"

#include <QPixmap>

#include <filesystem>

namespace ponipuramu {

// Reads Image1's pictures from the picture folder: a regular file opened without blocking, its
// format recognised by its content (".kelo" names none), decoded only when the file is new or
// changed and kept scaled to the box in device pixels, so it stays sharp at any scale and paints
// without scaling. The folder that holds the picture folder is held from the start, as the save
// folder is, so that the pictures follow it when it is moved or renamed while the game runs; a
// picture folder laid anew in it shows.
class PictureLoader {
  public:
    PictureLoader(const GameFolders& folders, Watching watching);

    // The picture for a box of the given size in device pixels, drawn at the given ratio of
    // device pixels to the window's; null for an empty box.
    const QPixmap* load(const PetPicture& picture, PixelSize box, qreal devicePixelRatio);

  private:
    HeldFolder held_;
    FolderWatch watch_;
    PictureCache<QPixmap> cache_;
};

} // namespace ponipuramu
