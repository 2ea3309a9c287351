#include "picture_loader.h"

#include <QBuffer>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

QImage PictureLoader::load(const std::filesystem::path& file)
{
    // Opened by the path's own bytes: Qt takes file names as text, and a folder's name need not
    // be UTF-8 (Shift-JIS from an unpacked zip).
    std::ifstream in(file, std::ios::binary);
    QByteArray bytes;
    QString failure;
    if (in)
        bytes =
            QByteArray::fromStdString({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    else
        failure = QString::fromLocal8Bit(std::strerror(errno));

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
