// translate_frames: the three forward frames of a sequence file under the
// standard code, from the command line, without a window.
//
//   translate_frames SEQUENCE_FILE [display|orfs]
//
// SEQUENCE_FILE is plain text or FASTA (lines starting with ">" or ";" are
// headers and skipped). Prints each frame's residues on a line of its own
// ("·" fillers left out, "NO=" where three characters are no codon); with
// "display", prints the translation window's all-frames view instead; with
// "orfs", every ORF of the nested listing of each frame as "frame start-base
// stop-base amino-acids" and then the largest ORF of each frame as "largest
// frame start-base amino-acids".
//
// It links only the byte kernels: a run over a genome takes little more than
// starting a plain program, reading the file and writing the answer.

#include "core/kernels/codons.h"
#include "core/kernels/filebytes.h"
#include "core/kernels/output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

using namespace yarwick::kernels;

int main(int argc, char **argv)
{
    const std::string_view mode = argc == 3 ? std::string_view(argv[2]) : std::string_view();
    if (argc < 2 || argc > 3 || (argc == 3 && mode != "display" && mode != "orfs")) {
        std::fputs("usage: translate_frames SEQUENCE_FILE [display|orfs]\n", stderr);
        return 2;
    }
    // The file a piece at a time, read onto the end of the bases so far:
    // header lines dropped, then the bases cleaned as a translation reads
    // them while the piece is fresh in the cache. Nothing is copied.
    SequenceLines lines;
    ByteBuffer clean;
    const ReadOutcome read
        = readKept(argv[1], kMaxFileSize, kMaxLines, 1 << 16, clean, &lines, [](void *context, char *piece, Index n) {
              return prepareInPlace(piece, static_cast<SequenceLines *>(context)->keep(piece, n));
          });
    if (read.refusal != ReadRefusal::None) {
        std::fprintf(stderr, "translate_frames: cannot read %s: %s\n", argv[1],
            refusalText(read, kMaxFileSize, kMaxLines).c_str());
        return 1;
    }
    const char *bases = clean.data();
    const Index n = clean.size();
    Output out;
    if (mode == "display") {
        const std::vector<char> view = frameViewUtf8(bases, n);
        out.put(view.data(), Index(view.size()));
    } else if (mode == "orfs") {
        for (int k = 1; k <= 3; ++k) {
            // Each ORF goes out as its stop is found.
            struct Line {
                Output &out;
                int k;
            } line { out, k };
            const FrameOrfs orfs = frameOrfs(bases, n, k, &line, [](void *context, const NestedOrf &o) {
                const Line &l = *static_cast<Line *>(context);
                for (const long long v : { (long long)l.k, o.base, o.stopBase }) {
                    l.out.number(v);
                    l.out.put(' ');
                }
                l.out.number(o.aminoAcids());
                l.out.put('\n');
            });
            out.put("largest ");
            for (const long long v : { (long long)k, orfs.largest.base }) {
                out.number(v);
                out.put(' ');
            }
            out.number(orfs.largest.aminoAcids);
            out.put('\n');
        }
    } else {
        // Frames are translated a slice at a time into a small buffer that
        // is reused, one character a residue and three for "NO=".
        constexpr Index kCodons = 1 << 16;
        std::vector<char> residues(kCodons);
        for (int k = 1; k <= 3; ++k) {
            for (Index from = k - 1; from + 3 <= n; from += 3 * kCodons) {
                const Index count
                    = frameResidues(bases + from, std::min(3 * kCodons, n - from), 1, kStandardCode, residues.data());
                // Runs of residues go out whole; only "?" is written out.
                const char *r = residues.data();
                const char *const end = r + count;
                while (r < end) {
                    const auto *unread = static_cast<const char *>(std::memchr(r, '?', std::size_t(end - r)));
                    const char *runEnd = unread ? unread : end;
                    out.put(r, runEnd - r);
                    if (unread)
                        out.put("NO=");
                    r = runEnd + (unread ? 1 : 0);
                }
            }
            out.put('\n');
        }
    }
    return 0;
}
