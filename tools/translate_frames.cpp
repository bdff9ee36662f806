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

#include "core/common/textfile.h"
#include "core/translation/basekernels.h"
#include "core/translation/frames.h"
#include "core/translation/frameview.h"

#include <QFile>

#include <charconv>
#include <cstdio>
#include <cstring>

using namespace yarwick::translation;

namespace {

// The sequence of the file's bytes, in place: header lines dropped, then the
// bases cleaned as a translation reads them. Fresh memory is what costs most
// at this size, so nothing is copied.
void keepSequence(QByteArray &bytes)
{
    char *d = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype n = 0;
    bool header = false;
    bool lineStart = true;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = d[i];
        if (lineStart)
            header = c == '>' || c == ';';
        lineStart = c == '\n' || c == '\r';
        if (!header)
            d[n++] = c;
    }
    bytes.truncate(bases::prepareInPlace(d, n));
}

// Output through one small buffer, written whenever it fills.
class Writer {
public:
    Writer() { m_buffer.resize(1 << 20); }
    ~Writer() { flush(); }
    void put(const char *p, qsizetype n)
    {
        if (m_used + n > m_buffer.size())
            flush();
        if (n > m_buffer.size()) {
            std::fwrite(p, 1, size_t(n), stdout);
            return;
        }
        std::memcpy(m_buffer.data() + m_used, p, size_t(n));
        m_used += n;
    }
    void put(char c) { put(&c, 1); }
    void put(const QByteArray &b) { put(b.constData(), b.size()); }
    void put(const char *s) { put(s, qsizetype(std::strlen(s))); }
    void number(qint64 v)
    {
        char *d = room(24);
        used(std::to_chars(d, d + 24, v).ptr - d);
    }
    char *room(qsizetype n)
    {
        if (m_used + n > m_buffer.size())
            flush();
        return m_buffer.data() + m_used;
    }
    void used(qsizetype n) { m_used += n; }
    void flush()
    {
        std::fwrite(m_buffer.constData(), 1, size_t(m_used), stdout);
        m_used = 0;
    }

private:
    QByteArray m_buffer;
    qsizetype m_used = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc == 3 ? QByteArray(argv[2]) : QByteArray();
    if (argc < 2 || argc > 3 || (argc == 3 && mode != "display" && mode != "orfs")) {
        std::fputs("usage: translate_frames SEQUENCE_FILE [display|orfs]\n", stderr);
        return 2;
    }
    QFile file(yarwick::text::pathFromNative(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "translate_frames: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray clean = file.readAll();
    keepSequence(clean);
    Writer out;
    if (mode == "display") {
        const QString text = QString::fromLatin1(clean);
        const FrameTexts frames = standardFrames(text);
        out.put(frameView(text, { frames[0], frames[1], frames[2] }).toUtf8());
    } else if (mode == "orfs") {
        for (int k = 1; k <= 3; ++k) {
            const bases::FrameOrfs orfs = bases::frameOrfs(clean, k);
            for (const NestedOrf &o : orfs.nested.orfs) {
                for (const qint64 v : { qint64(k), qint64(o.base), qint64(o.stopBase) }) {
                    out.number(v);
                    out.put(' ');
                }
                out.number(o.aminoAcids());
                out.put('\n');
            }
            out.put("largest ");
            for (const qint64 v : { qint64(k), qint64(orfs.largest.base) }) {
                out.number(v);
                out.put(' ');
            }
            out.number(orfs.largest.aminoAcids);
            out.put('\n');
        }
    } else {
        // Frames are translated a slice at a time into a small buffer that
        // is reused, one character a residue and three for "NO=".
        constexpr qsizetype kCodons = 1 << 16;
        for (int k = 1; k <= 3; ++k) {
            for (qsizetype from = k - 1; from + 3 <= clean.size(); from += 3 * kCodons) {
                const QByteArray residues = bases::frameResidues(
                    QByteArrayView(clean).sliced(from, std::min(3 * kCodons, clean.size() - from)), 1);
                char *d = out.room(3 * residues.size());
                char *const begin = d;
                for (const char r : residues) {
                    if (r == '?') {
                        std::memcpy(d, "NO=", 3);
                        d += 3;
                    } else {
                        *d++ = r;
                    }
                }
                out.used(d - begin);
            }
            out.put('\n');
        }
    }
    return 0;
}
