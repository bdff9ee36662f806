// Fuzzing the rich-text reader: mutated files from real word processors and
// from our writer, with a fixed seed. Every input must be read to its end
// without a crash, in time linear in its size, into no more text than it
// has bytes. YARWICK_FUZZ_COUNT sets the number of inputs for long runs.
#include "core/common/rtf.h"

#include "rtf_fixtures.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstdlib>

using namespace yarwick::rtf;

namespace {

// Pieces that reach the reader's edges: groups, escapes cut short, huge and
// negative parameters, binary runs, Unicode skips, destinations.
const char *const kTokens[] = { "{", "}", "\\", "\\'", "\\'f", "\\'zz", "\\u", "\\u-99999999999999999999", "\\u65535",
    "\\uc9999999", "\\uc0 ", "\\bin", "\\bin99999999999 ", "\\bin-5 ", "\\*", "{\\*\\x ", "\\fonttbl", "{\\fonttbl",
    "{\\colortbl;", "\\red999", "\\f-1 ", "\\f2147483647 ", "\\fs0 ", "\\fs-20 ", "\\cf99999 ", "\\par ", "\\line",
    "\\tab", "\\plain", "\\pard", "\\b0", "\\ulnone", "\\strike", ";", "{\\pict ", "\\\n", "\\ansicpg1250", "\\deff9 ",
    "}}}}}}}}", "{{{{{{{{", "\x00", "\xFF", "\\\\", "\\{", "\\}" };

QByteArray mutate(QByteArray s, QRandomGenerator &rng)
{
    const int edits = rng.bounded(1, 9);
    for (int e = 0; e < edits; ++e) {
        const int pos = s.isEmpty() ? 0 : rng.bounded(int(s.size()) + 1);
        switch (rng.bounded(6)) {
        case 0: // flip a byte
            if (!s.isEmpty())
                s[rng.bounded(int(s.size()))] = char(rng.bounded(256));
            break;
        case 1: // insert a token
            s.insert(pos, kTokens[rng.bounded(int(std::size(kTokens)))]);
            break;
        case 2: // delete a stretch
            s.remove(pos, rng.bounded(1, 40));
            break;
        case 3: // repeat a stretch
            if (pos < s.size())
                s.insert(pos, s.mid(pos, rng.bounded(1, 60)).repeated(rng.bounded(1, 20)));
            break;
        case 4: // cut the file short
            s.truncate(pos);
            break;
        default: // splice in a piece of the file from elsewhere
            if (!s.isEmpty())
                s.insert(pos, s.mid(rng.bounded(int(s.size())), rng.bounded(1, 80)));
            break;
        }
    }
    // Most inputs should stay RTF so the reader, not the plain-text path, is hit.
    if (rng.bounded(8) != 0 && !s.startsWith("{\\rtf"))
        s.prepend("{\\rtf1 ");
    return s;
}

void checkRead(const QByteArray &input)
{
    const Document d = read(input);
    ASSERT_FALSE(d.paragraphs.isEmpty());
    qsizetype chars = d.paragraphs.size() - 1;
    for (const Paragraph &p : d.paragraphs) {
        for (const yarwick::rtf::Run &r : p.runs) {
            ASSERT_FALSE(r.text.isEmpty());
            ASSERT_GE(r.format.halfPoints, 0);
            chars += r.text.size();
        }
    }
    // Each character costs the file at least one byte (plain text with a
    // UTF-16 mark: two bytes per character, after the mark).
    ASSERT_LE(chars, input.size());
}

} // namespace

TEST(RtfFuzz, MutatedFilesAreReadSafely)
{
    int count = 20000;
    if (const char *env = std::getenv("YARWICK_FUZZ_COUNT"))
        count = std::max(1, std::atoi(env));

    Document sample;
    sample.append(
        QStringLiteral("ACGT caf\u00E9 \u0142 {x} \\ \t"), { "Courier New", 20, true, false, true, false, 0xFF0000 });
    sample.newParagraph();
    sample.append("TTGA", {});
    const QList<QByteArray> seeds = { fixture("pandoc.rtf"), fixture("libreoffice.rtf"), fixture("ours.rtf"),
        fixture("ours_libreoffice.rtf"), write(sample),
        "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1\\green2\\blue3;}\\f0\\cf1\\uc2\\u322??{\\*\\x y}z\\par}" };

    QRandomGenerator rng(11);
    for (int i = 0; i < count; ++i) {
        const QByteArray input = mutate(seeds[i % seeds.size()], rng);
        checkRead(input);
        if (HasFatalFailure()) {
            ADD_FAILURE() << "input " << i << ": " << input.toStdString();
            return;
        }
    }
}

TEST(RtfFuzz, RandomBytesAreReadSafely)
{
    QRandomGenerator rng(12);
    for (int i = 0; i < 2000; ++i) {
        QByteArray input = "{\\rtf1";
        const int len = rng.bounded(0, 400);
        for (int k = 0; k < len; ++k)
            input += "{}\\'uc0123456789 abfsp;*"[rng.bounded(24)];
        checkRead(input);
        ASSERT_FALSE(HasFatalFailure()) << input.toStdString();
    }
}
