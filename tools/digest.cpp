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

#include <QTextStream>

#include <cstdio>
#include <vector>

using namespace yarwick::restriction;

namespace {

int usage()
{
    std::fputs("usage: digest [--circular|--positions|--map] SEQUENCE_FILE all|INDEX...\n", stderr);
    return 2;
}

QString cleanSequence(const QStringList &lines)
{
    QString clean;
    for (const QString &line : lines) {
        if (line.startsWith(u'>') || line.startsWith(u';'))
            continue;
        for (QChar ch : line) {
            if (ch.isSpace() || ch.isDigit() || ch == u'|' || ch == u'.' || ch == u'\u00b7')
                continue;
            clean.append(ch);
        }
    }
    return clean;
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
    const auto file = yarwick::text::readLines(yarwick::text::pathFromNative(argv[first]));
    if (!file.ok) {
        std::fprintf(stderr, "digest: cannot read %s: %s\n", argv[first], file.error.toLocal8Bit().constData());
        return 1;
    }
    const QString sequence = cleanSequence(file.lines);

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
    const SiteSearchResult result = searchLinear(sequence, states);
    const QStringList lines = output == Output::Circular ? circularResultList(result.lines)
        : output == Output::Positions                    ? cutPositionList(result.lines)
                                                         : result.lines;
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
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    if (result.noneCut)
        std::fprintf(stderr, "%s\n", kNoCutMessage.toString().toLocal8Bit().constData());
    return 0;
}
