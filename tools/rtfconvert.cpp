// rtfconvert: reads a rich-text or plain-text file the way the editors open
// it and writes it again as the editors save it.
//
//   rtfconvert INPUT OUTPUT.rtf
//
// Used to make the files that other word processors read back.

#include "core/common/rtf.h"
#include "core/common/textfile.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: rtfconvert INPUT OUTPUT.rtf\n", stderr);
        return 2;
    }
    QByteArray bytes;
    QString error;
    if (!yarwick::text::readBytes(QString::fromLocal8Bit(argv[1]), bytes, &error)) {
        std::fprintf(stderr, "rtfconvert: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray out = yarwick::rtf::write(yarwick::rtf::read(bytes));
    if (!yarwick::text::writeBytes(QString::fromLocal8Bit(argv[2]), out, &error)) {
        std::fprintf(stderr, "rtfconvert: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
