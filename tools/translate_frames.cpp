// translate_frames: the three forward frames of a sequence file under the
// standard code, from the command line, without a window.
//
//   translate_frames SEQUENCE_FILE [display|orfs]
//
// SEQUENCE_FILE is plain text or FASTA (lines starting with ">" or ";" are
// headers and skipped). Prints each frame's residues on a line of its own
// ("·" fillers left out); with "display", prints the translation window's
// all-frames view instead; with "orfs", every ORF of the nested listing of
// each frame as "frame start-base stop-base amino-acids" and then the
// largest ORF of each frame as "largest frame start-base amino-acids".

#include "core/translation/frames.h"
#include "core/translation/frameview.h"
#include "core/translation/orf.h"

#include <QFile>

#include <cstdio>

using namespace yarwick::translation;

int main(int argc, char **argv)
{
    const QByteArray mode = argc == 3 ? QByteArray(argv[2]) : QByteArray();
    if (argc < 2 || argc > 3 || (argc == 3 && mode != "display" && mode != "orfs")) {
        std::fputs("usage: translate_frames SEQUENCE_FILE [display|orfs]\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "translate_frames: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    QString text(bytes.size(), Qt::Uninitialized);
    qsizetype n = 0;
    bool header = false;
    bool lineStart = true;
    for (const char c : bytes) {
        if (lineStart)
            header = c == '>' || c == ';';
        lineStart = c == '\n';
        if (!header)
            text[n++] = QChar(uchar(c));
    }
    text.truncate(n);
    const QString clean = prepareTranslationText(text);
    const FrameTexts frames = standardFrames(clean);
    QByteArray out;
    out.reserve(clean.size() + 3);
    if (mode == "orfs") {
        for (int k = 1; k <= 3; ++k) {
            const LoadedFrame frame = loadFrame(frames[k - 1]);
            for (const NestedOrf &o : nestedOrfs(frame).orfs)
                out += QByteArray::number(k) + ' ' + QByteArray::number(o.base) + ' ' + QByteArray::number(o.stopBase)
                    + ' ' + QByteArray::number(o.aminoAcids()) + '\n';
            const LargestOrf largest = largestOrf(frame);
            out += "largest " + QByteArray::number(k) + ' ' + QByteArray::number(largest.found() ? largest.base() : 0)
                + ' ' + QByteArray::number(largest.aminoAcids()) + '\n';
        }
    } else if (mode == "display") {
        out = frameView(clean, { frames[0], frames[1], frames[2] }).toUtf8();
    } else {
        for (const QString &f : frames) {
            for (const QChar c : f) {
                if (c != kCellDot)
                    out += char(c.unicode());
            }
            out += '\n';
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
