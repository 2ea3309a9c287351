#pragma once

#include <QImage>

#include <filesystem>
#include <set>

// Reads Image1's pictures. Every call reads the file anew and recognises the format by the
// file's content, since ".kelo" names none. A picture that cannot be read gives a null image
// and one warning on standard error the first time its path fails, as the tick asks for it
// every second.
class PictureLoader {
public:
    QImage load(const std::filesystem::path& file);

private:
    std::set<std::filesystem::path> failed_;
};
