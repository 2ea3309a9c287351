#pragma once

#include <QImage>

#include <cstddef>
#include <filesystem>
#include <map>

// Reads Image1's pictures. Every call reads the file anew and recognises the format by the
// file's content, since ".kelo" names none. A picture that cannot be read gives a null image
// and one warning on standard error the first time its path fails, as the tick asks for it
// every second.
class PictureLoader {
  public:
    QImage load(const std::filesystem::path& file);

  private:
    // For each path that failed, a hash of the content that failed to decode. The image
    // libraries write their own complaint on every decode of a bad file, so the same bad
    // content is not decoded again; changed content is.
    std::map<std::filesystem::path, std::size_t> failed_;
};
