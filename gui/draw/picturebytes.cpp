#include "gui/draw/picturebytes.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace yarwick::draw {

namespace {

    // The size a GIF file's header gives its logical screen, which the
    // decoder allocates whole whatever its frames are; Qt's reader states the
    // size of the first frame instead. At least one pixel a side, since a
    // side of 0 takes the frame's.
    std::optional<QSize> gifScreenSize(const QByteArray &bytes)
    {
        if (bytes.size() < 10 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
            return std::nullopt;
        const auto word = [&bytes](qsizetype at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
        return QSize(std::max(word(6), 1), std::max(word(8), 1));
    }

} // namespace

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
    for (const std::optional<QSize> &stated : { gifScreenSize(bytes), std::optional<QSize>(reader.size()) }) {
        if (stated && stated->isValid() && !accepted(*stated)) {
            out.outcome = DecodedPicture::Outcome::TooLarge;
            out.size = *stated;
            return out;
        }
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
