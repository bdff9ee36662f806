/*
 * Builds the translated reading frame for the restriction text map and splices it under the map's
 * base lines. mapFrameText turns the clean sequence into three-character cells, one per complete
 * codon. framesUnderMap walks the saved map line by line and, after each base line (the line that
 * follows a mark line), inserts the next kTextMapBlock-character slice of that frame text.
 * mapParagraphs regroups the map's lines into one paragraph per block for the editor.
 */
#include "core/restriction/mapframes.h"

#include "core/restriction/textmap.h"
#include "core/translation/geneticcode.h"

namespace yarwick::restriction {

namespace {

    // A block's mark line: "*" for every base and "|" where something cuts.
    // No name line is one, since every name carries letters.
    bool isMarkLine(QStringView line)
    {
        // Without this check an empty line, such as the one after a trailing "\n", would pass the
        // loop below and count as a mark line.
        if (line.isEmpty())
            return false;
        for (QChar ch : line) {
            if (ch != u'*' && ch != u'|')
                return false;
        }
        return true;
    }

} // namespace

QString mapFrameText(QStringView cleanSequence, int frame)
{
    if (frame < 1 || frame > 3)
        return {};
    using namespace yarwick::translation;
    const qsizetype start = frame - 1;
    // Only complete codons from the start base get a cell. For example, 10 letters in frame 2 give
    // start 1 and (10 - 1) / 3 = 3 codons, so the text is "_" plus 9 characters, 10 in all; 2
    // letters in frame 3 give no codon and the text "__".
    const qsizetype codons = cleanSequence.size() > start ? (cleanSequence.size() - start) / 3 : 0;
    QString text;
    text.reserve(start + 3 * codons);
    // The leading underscores shift every cell so that character j stands under base j.
    text.append(QString(start, u'_'));
    const QChar *bases = cleanSequence.data();
    for (qsizetype c = 0; c < codons; ++c) {
        // Letter case does not matter to the code; U is no base here.
        const int codon = codonIndex(bases + start + 3 * c, false);
        // A negative index means codonIndex found no codon in these three characters.
        if (codon < 0) {
            text.append(u"XXX");
        } else {
            text.append(QChar::fromLatin1(residueOf(GeneticCode::Standard, codon)));
            text.append(u"..");
        }
    }
    return text;
}

QString framesUnderMap(QStringView savedMap, QStringView frameText)
{
    QString out;
    // Extra room for the added line breaks: one per block, plus a margin.
    out.reserve(savedMap.size() + frameText.size() + savedMap.size() / kTextMapBlock + 16);
    qsizetype s = 0;
    bool afterMark = false;
    bool first = true;
    for (QStringView line : savedMap.split(u'\n')) {
        if (!first)
            out.append(u'\n');
        first = false;
        out.append(line);
        // afterMark means the line just appended is a base line, so its frame slice goes on the
        // next line.
        if (afterMark) {
            out.append(u'\n');
            // Once the frame text is used up, each further base line still gets an empty line
            // under it; s keeps advancing, and std::min shortens the final slice.
            if (s < frameText.size())
                out.append(frameText.sliced(s, std::min(kTextMapBlock, frameText.size() - s)));
            s += kTextMapBlock;
        }
        // This is decided after the line is written, so it is the following line that receives the
        // frame.
        afterMark = isMarkLine(line);
    }
    return out;
}

QString framesUnderMap(const TextMap &map, const QString &frameText)
{
    return map.withFrame(frameText).text();
}

QString mapParagraphs(QStringView map)
{
    QString out;
    out.reserve(map.size());
    bool previousBlank = false;
    bool first = true;
    bool blockEnded = false;
    for (QStringView line : map.split(u'\n')) {
        if (!first)
            out.append(blockEnded ? QChar(u'\n') : QChar(QChar::LineSeparator));
        first = false;
        out.append(line);
        const bool blank = line == u" ";
        // Two " " lines in a row end a block, and previousBlank is then reset, so a third " "
        // starts a new pair. For example, "a", " ", " ", "b" puts "\n" before "b".
        blockEnded = blank && previousBlank;
        previousBlank = blank && !blockEnded;
    }
    return out;
}

bool framesMayShow(QStringView shownText)
{
    // Only a map's mark lines hold "*".
    return shownText.contains(u'*');
}

} // namespace yarwick::restriction
