#include "picture_loader.h"

#include <QFileInfo>
#include <QImageReader>

#include <iostream>

QImage PictureLoader::load(const std::filesystem::path& file)
{
    QImageReader reader(QFileInfo(file).filePath());
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull() && failed_.insert(file).second)
        std::cerr << "ponipuramu: cannot show the picture " << file.string() << ": "
                  << reader.errorString().toStdString() << std::endl;
    return image;
}
