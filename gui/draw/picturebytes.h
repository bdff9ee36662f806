#pragma once
// A picture file's bytes, already read through the one reader of outside
// files, decoded with a bound on the picture's size: the stated size is read
// from the file's header before anything is decoded.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

namespace yarwick::draw {

struct DecodedPicture {
    enum class Outcome { Decoded, NoPicture, TooLarge };
    Outcome outcome = Outcome::NoPicture;
    QImage image; ///< when decoded
    QSize size; ///< the size the file states, when too large
};

/// Decodes the bytes when their picture is of a size accepted says yes to;
/// a file that does not state its size is measured once decoded. A reader
/// takes at most allocationMiB while decoding.
DecodedPicture decodePicture(const QByteArray &bytes, const std::function<bool(QSize)> &accepted, int allocationMiB);

} // namespace yarwick::draw
