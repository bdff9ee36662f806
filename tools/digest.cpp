// digest: the site search from the command line, without a window.
//
//   digest [--circular|--positions|--map] SEQUENCE_FILE all|INDEX...
//
// SEQUENCE_FILE is plain text or FASTA (lines starting with ">" or ";" are
// headers and skipped), read as the program reads its text files (Windows-1252
// or a byte-order mark; lines ended by CR LF, LF or CR); blanks, line breaks, digits, "|", "." and the group
// separator are removed, as the restriction window cleans its text. The
// entries given by catalogue index (0 to 241), or all of them, are selected.
// Prints the result lines exactly as the search produces them, one per line,
// then one line "cut:" followed by the indices of the entries that cut.
// With --circular or --positions the circular result list or the cut-position
// list stands in place of the result lines; with --map the text map does
// (nothing when no entry cuts), as the restriction window's linear cut
// writes them.

#include "core/common/textfile.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/cutting.h"
#include "core/restriction/site_search.h"

#include "core/kernels/filebytes.h"
#include "core/kernels/output.h"

#include <QTextStream>

#include <array>
#include <span>

#include <cstdio>
#include <vector>

#include <sys/stat.h>

using namespace yarwick::restriction;

namespace {

int usage()
{
    std::fputs("usage: digest [--circular|--positions|--map] SEQUENCE_FILE all|INDEX...\n", stderr);
    return 2;
}

// What the site search drops from the decoded text, by character below 256:
// blanks, line breaks, digits, "|", "." and "·".
const std::array<bool, 256> &droppedCharacters()
{
    static const auto dropped = [] {
        std::array<bool, 256> table {};
        for (char16_t c = 0; c < 256; ++c)
            table[c] = QChar(c).isSpace() || QChar(c).isDigit() || c == u'|' || c == u'.' || c == u'\u00b7';
        return table;
    }();
    return dropped;
}

// The sequence of the whole decoded file in one pass: header lines dropped,
// and the characters the search drops. Reading the file as one text rather
// than a list of lines keeps a 5 Mb genome to two copies.
QString cleanSequence(QStringView text)
{
    const std::array<bool, 256> &dropped = droppedCharacters();
    QString clean(text.size(), Qt::Uninitialized);
    QChar *out = clean.data();
    qsizetype n = 0;
    bool header = false;
    bool lineStart = true;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (lineStart)
            header = c == u'>' || c == u';';
        lineStart = c == u'\n' || c == u'\r';
        if (header || (c < 256 ? dropped[c] : ch.isSpace() || ch.isDigit()))
            continue;
        out[n++] = ch;
    }
    clean.truncate(n);
    return clean;
}

// The linear search over a plain ASCII file, read a piece at a time and
// cleaned on the way, so that a genome is never held whole: what it holds is
// the sites found. A byte beyond ASCII stops it (the file is then read as
// text, whatever its encoding, by the caller).
class StreamedDigest {
public:
    StreamedDigest(std::span<const SelectionState> states, qsizetype expectedLength)
        : m_search(states, expectedLength)
    {
    }
    yarwick::kernels::ReadOutcome read(const char *path)
    {
        namespace k = yarwick::kernels;
        return k::readPieces(path, k::kMaxFileSize, k::kMaxLines, 1 << 16, this,
            [](void *self, char *piece, k::Index n) { return static_cast<StreamedDigest *>(self)->take(piece, n); });
    }
    void finish(CutGroupSink &sink) { m_search.finish(sink); }

private:
    bool take(const char *piece, qsizetype n)
    {
        const std::array<bool, 256> &dropped = droppedCharacters();
        m_clean.resize(std::size_t(n));
        qsizetype kept = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(piece[i]);
            if (c >= 0x80)
                return false;
            if (m_lineStart)
                m_header = c == '>' || c == ';';
            m_lineStart = c == '\n' || c == '\r';
            // Letter case is kept: sites match either.
            if (!m_header && !dropped[c])
                m_clean[std::size_t(kept++)] = char(c);
        }
        m_search.feed(QByteArrayView(m_clean.data(), kept));
        return true;
    }

    StreamedSiteSearch m_search;
    std::vector<char> m_clean;
    bool m_header = false;
    bool m_lineStart = true;
};

// The sequence one byte a character, as the linear search reads it, from a
// file read as text: each character beyond ASCII becomes a byte that, like
// the character, matches no site letter.
QByteArray searchedBytes(QByteArray bytes)
{
    const QString sequence = cleanSequence(yarwick::text::decodeText(bytes));
    bytes.resize(sequence.size());
    char *d = bytes.data();
    for (const QChar ch : sequence)
        *d++ = ch.unicode() >= 0x80 ? '\x80' : char(ch.unicode());
    return bytes;
}

// Writes each group's result lines as the search finds it, and notes the
// entries that cut: a genome's million lines are never held at once.
class LineWriter : public CutGroupSink {
public:
    void begin(int entry) override
    {
        const CatalogueEntry *e = entryAt(entry);
        m_writing = e != nullptr;
        if (!m_writing)
            return;
        m_cut[std::size_t(entry)] = 1;
        m_out.put(e->nameLine.toLocal8Bit().toStdString());
        m_out.put('\n');
        for (QStringView isoschizomer : e->isoschizomerLines) {
            m_out.put(isoschizomer.toLocal8Bit().toStdString());
            m_out.put('\n');
        }
    }
    void fragment(qsizetype length) override
    {
        if (m_writing) {
            m_out.number(length);
            m_out.put('\n');
        }
    }
    void end() override
    {
        if (m_writing)
            m_out.put(" \n");
    }
    // The entries that cut, each once, ascending, as the search checks them.
    // Returns whether none did.
    bool finish()
    {
        m_out.put("cut:");
        bool none = true;
        for (int index = 0; index < kCatalogueSize; ++index) {
            if (m_cut[std::size_t(index)]) {
                m_out.put(' ');
                m_out.number(index);
                none = false;
            }
        }
        m_out.put('\n');
        m_out.flush();
        return none;
    }

private:
    yarwick::kernels::Output m_out;
    std::vector<char> m_cut = std::vector<char>(kCatalogueSize, 0);
    bool m_writing = false;
};

} // namespace

int main(int argc, char **argv)
{
    enum class Output { Linear, Circular, Positions, Map } output = Output::Linear;
    int first = 1;
    if (argc > 1 && argv[1][0] == '-') {
        const QString option = QString::fromLocal8Bit(argv[1]);
        if (option == u"--circular")
            output = Output::Circular;
        else if (option == u"--positions")
            output = Output::Positions;
        else if (option == u"--map")
            output = Output::Map;
        else
            return usage();
        first = 2;
    }
    if (argc < first + 2)
        return usage();
    const auto readFile = [path = argv[first]](QByteArray &bytes) {
        QString error;
        if (yarwick::text::readBytes(yarwick::text::pathFromNative(path), bytes, &error))
            return true;
        std::fprintf(stderr, "digest: cannot read %s: %s\n", path, error.toLocal8Bit().constData());
        return false;
    };

    std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (int a = first + 1; a < argc; ++a) {
        const QString arg = QString::fromLocal8Bit(argv[a]);
        if (arg == u"all") {
            states.assign(kCatalogueSize, SelectionState::Grayed);
            continue;
        }
        bool number = false;
        const int index = arg.toInt(&number);
        if (!number || !entryAt(index)) {
            // A file that cannot be read is the first complaint.
            QByteArray bytes;
            if (!readFile(bytes))
                return 1;
            std::fprintf(stderr, "digest: no catalogue entry %s\n", argv[a]);
            return 2;
        }
        states[static_cast<std::size_t>(index)] = SelectionState::Grayed;
    }

    // The linear result lines are the common case and the genome-sized one:
    // they run on bytes and stream out.
    if (output == Output::Linear) {
        namespace k = yarwick::kernels;
        struct stat st;
        StreamedDigest digest(states, ::stat(argv[first], &st) == 0 ? qsizetype(st.st_size) : 0);
        const k::ReadOutcome read = digest.read(argv[first]);
        if (read.refusal != k::ReadRefusal::None) {
            std::fprintf(stderr, "digest: cannot read %s: %s\n", argv[first],
                k::refusalText(read, k::kMaxFileSize, k::kMaxLines).c_str());
            return 1;
        }
        LineWriter writer;
        if (read.stopped) {
            QByteArray bytes;
            if (!readFile(bytes))
                return 1;
            const QByteArray sequence = searchedBytes(std::move(bytes));
            // The clean copy is the sequence itself: cleaning has already
            // removed all that the copy's cleaning would.
            findCutGroups(sequence, sequence, states, writer);
        } else {
            digest.finish(writer);
        }
        if (writer.finish())
            std::fprintf(stderr, "%s\n", kNoCutMessage.toString().toLocal8Bit().constData());
        return 0;
    }
    QByteArray bytes;
    if (!readFile(bytes))
        return 1;
    const QString sequence = cleanSequence(yarwick::text::decodeText(bytes));
    bytes = QByteArray();
    if (output == Output::Map) {
        const LinearCut cut = cutLinear(sequence, states);
        if (cut.textMap) {
            // Block by block: a genome's map is a hundred million characters
            // and never needs to be held whole.
            QTextStream out(stdout);
            for (qsizetype b = 0; b < cut.textMap->blockCount(); ++b)
                out << cut.textMap->block(b, u'\n') << '\n';
            if (cut.textMap->isEmpty())
                out << '\n';
        }
        return 0;
    }
    // Only what is printed is computed: the map and the position list cost
    // more than the search itself.
    const SiteSearchResult result = searchLinear(sequence, states);
    const QStringList lines
        = output == Output::Circular ? circularResultList(result.lines) : cutPositionList(result.lines);
    // One buffer, one write: a million short lines through a text stream
    // cost more than the search that made them.
    QString text;
    qsizetype size = 8;
    for (const QString &line : lines)
        size += line.size() + 1;
    text.reserve(size + 4 * qsizetype(result.cutEntries.size()));
    for (const QString &line : lines) {
        text += line;
        text += u'\n';
    }
    text += QStringLiteral("cut:");
    for (int index : result.cutEntries) {
        text += u' ';
        text += QString::number(index);
    }
    text += u'\n';
    const QByteArray encoded = text.toLocal8Bit();
    std::fwrite(encoded.constData(), 1, size_t(encoded.size()), stdout);
    std::fflush(stdout);
    if (result.noneCut)
        std::fprintf(stderr, "%s\n", kNoCutMessage.toString().toLocal8Bit().constData());
    return 0;
}
