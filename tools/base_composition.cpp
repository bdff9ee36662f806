// base_composition: the base counts of the composition window, from the
// command line, without a window.
//
//   base_composition SEQUENCE_FILE
//
// SEQUENCE_FILE is plain text or FASTA; header lines (starting with ">" or
// ";") are skipped. Prints "A G C T U others total" as the window counts
// them (either case; every other character is other, a line break two).
//
// It links only the byte kernels, so it starts as fast as a plain program.

#include "core/kernels/basecounts.h"
#include "core/kernels/filebytes.h"

#include <cstdio>

using namespace yarwick::kernels;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: base_composition SEQUENCE_FILE\n", stderr);
        return 2;
    }
    // The file a piece at a time, header lines dropped: the counts see only
    // the sequence's lines, and the file is never held whole.
    struct Reader {
        SequenceLines lines;
        BaseCounter counter;
    } reader;
    const ReadOutcome read
        = readPieces(argv[1], kMaxFileSize, kMaxLines, 1 << 16, &reader, [](void *context, char *piece, Index n) {
              Reader &r = *static_cast<Reader *>(context);
              r.counter.take(piece, r.lines.keep(piece, n));
              return true;
          });
    if (read.refusal != ReadRefusal::None) {
        std::fprintf(stderr, "base_composition: cannot read %s: %s\n", argv[1],
            refusalText(read, kMaxFileSize, kMaxLines).c_str());
        return 1;
    }
    const BaseCounts counts = reader.counter.counts();
    std::printf("A %lld\nG %lld\nC %lld\nT %lld\nU %lld\nothers %lld\ntotal %lld\n", counts.a, counts.g, counts.c,
        counts.t, counts.u, counts.others, counts.total());
    return 0;
}
