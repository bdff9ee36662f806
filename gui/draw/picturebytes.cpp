#include "gui/draw/picturebytes.h"

#include <QBuffer>
#include <QImageReader>

namespace yarwick::draw {

DecodedPicture decodePicture(const QByteArray &bytes, const std::function<bool(QSize)> &accepted, int allocationMiB)
{
    DecodedPicture out;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationMiB);
    // A few bytes can claim a picture far larger than any canvas: refused
    // before memory is taken for it.
    const QSize stated = reader.size();
    if (stated.isValid() && !accepted(stated)) {
        out.outcome = DecodedPicture::Outcome::TooLarge;
        out.size = stated;
        return out;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return out;
    if (!accepted(image.size())) {
        out.outcome = DecodedPicture::Outcome::TooLarge;
        out.size = image.size();
        return out;
    }
    out.outcome = DecodedPicture::Outcome::Decoded;
    out.image = std::move(image);
    return out;
}

} // namespace yarwick::draw
