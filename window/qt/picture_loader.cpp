#include "picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <iostream>

QImage PictureLoader::load(const std::filesystem::path& file)
{
    QFile in(QFileInfo(file).filePath());
    QByteArray bytes;
    QString failure;
    if (in.open(QIODevice::ReadOnly))
        bytes = in.readAll();
    else
        failure = in.errorString();

    const std::size_t content = qHash(bytes);
    const auto known = failed_.find(file);
    if (failure.isEmpty() && known != failed_.end() && known->second == content)
        return {};

    QImage image;
    if (failure.isEmpty()) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
        if (image.isNull())
            failure = reader.errorString();
    }
    if (image.isNull() && failed_.insert_or_assign(file, content).second)
        std::cerr << "ponipuramu: cannot show the picture " << file.string() << ": " << failure.toStdString()
                  << std::endl;
    return image;
}
