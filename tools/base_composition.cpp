// base_composition: the base counts of the composition window, from the
// command line, without a window.
//
//   base_composition SEQUENCE_FILE
//
// SEQUENCE_FILE is plain text or FASTA; header lines (starting with ">" or
// ";") are skipped. Prints "A G C T U others total" as the window counts
// them (either case; every other character is other, a line break two).

#include "core/app/composition.h"
#include "core/common/textfile.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: base_composition SEQUENCE_FILE\n", stderr);
        return 2;
    }
    QByteArray bytes;
    QString error;
    if (!yarwick::text::readBytes(yarwick::text::pathFromNative(argv[1]), bytes, &error)) {
        std::fprintf(stderr, "base_composition: cannot read %s: %s\n", argv[1], error.toLocal8Bit().constData());
        return 1;
    }
    // Header lines go in place: the counts see only the sequence's lines.
    char *d = bytes.data();
    qsizetype n = 0;
    bool header = false, lineStart = true;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = d[i];
        if (lineStart)
            header = c == '>' || c == ';';
        const bool lineEnd = c == '\n' || c == '\r';
        if (!header)
            d[n++] = c;
        lineStart = lineEnd;
    }
    const auto counts = yarwick::composition::countBases(QByteArrayView(d, n));
    std::printf("A %lld\nG %lld\nC %lld\nT %lld\nU %lld\nothers %lld\ntotal %lld\n", (long long)counts.a,
        (long long)counts.g, (long long)counts.c, (long long)counts.t, (long long)counts.u, (long long)counts.others,
        (long long)counts.total());
    return 0;
}
