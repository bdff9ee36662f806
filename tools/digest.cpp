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

#include "core/app/clasesecuencia.h"

#include <QTextStream>

#include <array>
#include <charconv>

#include <cstdio>
#include <vector>

using namespace yarwick::restriction;

namespace {

int usage()
{
    std::fputs("usage: digest [--circular|--positions|--map] SEQUENCE_FILE all|INDEX...\n", stderr);
    return 2;
}

// The sequence of the whole decoded file in one pass: header lines dropped,
// blanks, line breaks, digits, "|", "." and "·" removed. Reading the file as
// one text rather than a list of lines keeps a 5 Mb genome to two copies.
QString cleanSequence(QStringView text)
{
    static const auto dropped = [] {
        std::array<bool, 256> table {};
        for (char16_t c = 0; c < 256; ++c)
            table[c] = QChar(c).isSpace() || QChar(c).isDigit() || c == u'|' || c == u'.' || c == u'\u00b7';
        return table;
    }();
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

// The result lines of the groups, one per line, straight into bytes: the
// same lines resultLines() gives, without a million list entries on the way.
QByteArray resultText(const std::vector<CutGroup> &groups)
{
    QByteArray text;
    qsizetype size = 64;
    for (const CutGroup &group : groups)
        size += 64 + 8 * qsizetype(group.fragments.size());
    text.reserve(size);
    char digits[24];
    for (const CutGroup &group : groups) {
        const CatalogueEntry *entry = entryAt(group.entry);
        if (!entry)
            continue;
        text += entry->nameLine.toLocal8Bit();
        text += '\n';
        for (QStringView isoschizomer : entry->isoschizomerLines) {
            text += isoschizomer.toLocal8Bit();
            text += '\n';
        }
        for (const qsizetype fragment : group.fragments) {
            const auto end = std::to_chars(digits, digits + sizeof digits, fragment).ptr;
            text.append(digits, end - digits);
            text += '\n';
        }
        text += " \n";
    }
    return text;
}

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
    QByteArray bytes;
    QString error;
    if (!yarwick::text::readBytes(yarwick::text::pathFromNative(argv[first]), bytes, &error)) {
        std::fprintf(stderr, "digest: cannot read %s: %s\n", argv[first], error.toLocal8Bit().constData());
        return 1;
    }
    const QString sequence = cleanSequence(yarwick::text::decodeText(bytes));
    bytes = QByteArray();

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
            std::fprintf(stderr, "digest: no catalogue entry %s\n", argv[a]);
            return 2;
        }
        states[static_cast<std::size_t>(index)] = SelectionState::Grayed;
    }

    if (output == Output::Map) {
        const LinearCut cut = cutLinear(sequence, states);
        if (cut.textMap) {
            QTextStream out(stdout);
            out << *cut.textMap << '\n';
        }
        return 0;
    }
    // Only what is printed is computed: the map and the position list cost
    // more than the search itself.
    if (output == Output::Linear) {
        const QString upper = upperCaseLetters(sequence);
        const std::vector<CutGroup> groups
            = findCutGroups(yarwick::ClaseSecuencia().CleanSequence(upper), upper, states);
        QByteArray text = resultText(groups);
        // The entries that cut, each once, ascending, as the search checks them.
        std::vector<char> cut(kCatalogueSize, 0);
        for (const CutGroup &group : groups)
            if (entryAt(group.entry))
                cut[std::size_t(group.entry)] = 1;
        text += "cut:";
        bool none = true;
        for (int index = 0; index < kCatalogueSize; ++index) {
            if (cut[std::size_t(index)]) {
                text += ' ';
                text += QByteArray::number(index);
                none = false;
            }
        }
        text += '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
        if (none)
            std::fprintf(stderr, "%s\n", kNoCutMessage.toString().toLocal8Bit().constData());
        return 0;
    }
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
