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
    std::vector<char> clean;
    const ReadOutcome read = readWhole(argv[1], clean);
    if (read.refusal != ReadRefusal::None) {
        std::fprintf(stderr, "translate_frames: cannot read %s: %s\n", argv[1],
            refusalText(read, kMaxFileSize, kMaxLines).c_str());
        return 1;
    }
    // The sequence in place: header lines dropped, then the bases cleaned as
    // a translation reads them. Fresh memory is what costs most at this
    // size, so nothing is copied.
    const Index n = prepareInPlace(clean.data(), dropHeaderLines(clean.data(), Index(clean.size())));
    const char *bases = clean.data();
    Output out;
    if (mode == "display") {
        const std::vector<char> view = frameViewUtf8(bases, n);
        out.put(view.data(), Index(view.size()));
    } else if (mode == "orfs") {
        for (int k = 1; k <= 3; ++k) {
            const FrameOrfs orfs = frameOrfs(bases, n, k);
            for (const NestedOrf &o : orfs.nested) {
                for (const long long v : { (long long)k, o.base, o.stopBase }) {
                    out.number(v);
                    out.put(' ');
                }
                out.number(o.aminoAcids());
                out.put('\n');
            }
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
                char *d = out.room(3 * count);
                char *const begin = d;
                for (Index j = 0; j < count; ++j) {
                    if (residues[std::size_t(j)] == '?') {
                        std::memcpy(d, "NO=", 3);
                        d += 3;
                    } else {
                        *d++ = residues[std::size_t(j)];
                    }
                }
                out.used(d - begin);
            }
            out.put('\n');
        }
    }
    return 0;
}
