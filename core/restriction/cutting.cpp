/*
 * Strips non-nucleotide characters, decides whether a cut command may run, and derives the
 * circular and cut-position lists from a linear result list by sorting each line into name,
 * separator or number. cutLinear upper-cases and cleans the kept copy, runs the site search, turns
 * the result lines into running cut positions, and builds the text map from them. Without result
 * lines it skips the positions and the map. Stored number lines are read directly; text lines are
 * parsed, and a line that fails to parse is skipped.
 */
#include "core/restriction/cutting.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::restriction {

namespace {

    // How the derived lists and the map tell lines apart.
    enum class LineKind { Name, Separator, Number };

    // The order of the tests matters: a line holding "I", "V" or "or" is a name even if it holds
    // digits, only exactly " " is a separator, and any other line, an empty one too, is tried as a
    // number.
    LineKind lineKind(const QString &line)
    {
        if (line.contains(u'I') || line.contains(u'V') || line.contains(u"or"))
            return LineKind::Name;
        if (line == u" ")
            return LineKind::Separator;
        return LineKind::Number;
    }

    // A number line is digits alone, so it is always a number.
    LineKind lineKind(const ResultLines &lines, qsizetype i)
    {
        return lines.isNumber(i) ? LineKind::Number : lineKind(lines.text(i));
    }

    // A line after the last one closes its group, as " " does.
    bool closesGroup(const ResultLines &lines, qsizetype next)
    {
        return next >= lines.size() || lines.lineIs(next, u" ");
    }

    // A text line that does not parse as a whole number gives none, and both derived lists then
    // leave it out.
    std::optional<qsizetype> number(const ResultLines &lines, qsizetype i)
    {
        if (lines.isNumber(i))
            return lines.number(i);
        bool ok = false;
        const qlonglong n = lines.text(i).toLongLong(&ok);
        return ok ? std::optional<qsizetype>(static_cast<qsizetype>(n)) : std::nullopt;
    }

    // Line i of one list copied into another as it stands.
    void copyLine(const ResultLines &from, qsizetype i, ResultLines &to)
    {
        if (from.isNumber(i))
            to.appendNumber(from.number(i));
        else
            to.append(from.text(i));
    }

} // namespace

bool isBaseLetter(QChar ch)
{
    switch (ch.unicode()) {
    case u'A':
    case u'C':
    case u'G':
    case u'T':
    case u'a':
    case u'c':
    case u'g':
    case u't':
        return true;
    default:
        return false;
    }
}

NucleotideRemoval removeForNuc(QStringView text)
{
    NucleotideRemoval result;
    result.kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (isBaseLetter(ch)) {
            result.kept.append(ch);
            continue;
        }
        // Each dropped character counts once, and an LF without a CR before it counts once more.
        // So "AC\nG" and "AC\r\nG" both report 2.
        ++result.removed;
        // The editor's text holds a line break as CR LF: a bare LF is two.
        if (ch == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ++result.removed;
    }
    return result;
}

QString removalMessage(qsizetype removed, bool spanish)
{
    if (removed <= 0)
        return {};
    const QString n = QString::number(removed);
    // Exactly one removed character takes the singular wording.
    if (removed == 1) {
        return spanish ? QStringLiteral("La secuencia tenía 1 caracter sin código de nuleótidos y ha sido eliminado")
                       : QStringLiteral("The sequence had 1 character without nucleotide code and was removed");
    }
    return spanish
        ? QStringLiteral("La secuencia tenía %1 caracteres sin código de nuleótidos y han sido eliminados").arg(n)
        : QStringLiteral("The sequence had %1 characters without nucleotide code in it and were removed").arg(n);
}

// The tests run in this order and the first that applies wins, so an empty editor reports
// NoSequence even when entries are checked. Any Checked state blocks the cut, and at least one
// Grayed state is needed.
CutRefusal cutRefusal(QStringView editorText, std::span<const SelectionState> states)
{
    if (editorText.isEmpty())
        return CutRefusal::NoSequence;
    if (editorText.contains(u'*'))
        return CutRefusal::MapShown;
    if (std::find(states.begin(), states.end(), SelectionState::Checked) != states.end())
        return CutRefusal::EntryChecked;
    if (std::find(states.begin(), states.end(), SelectionState::Grayed) == states.end())
        return CutRefusal::NothingSelected;
    return CutRefusal::None;
}

RefusalMessage refusalMessage(CutRefusal refusal)
{
    switch (refusal) {
    case CutRefusal::None:
        break;
    case CutRefusal::NoSequence:
        return { u"Load one sequence", u"Yarwick-RESTRICTION" };
    case CutRefusal::MapShown:
        return { u"Please reload the sequence", u"Yarwick-RESTRICTION" };
    case CutRefusal::EntryChecked:
        return { u"Reload sequence, load a new sequence, or change enzymes on the list", u"Yarwick-RESTRICTION" };
    case CutRefusal::NothingSelected:
        return { u"Please, select enzymes on the list", u"Yarwick" };
    }
    // None falls through to an empty text and caption.
    return {};
}

bool dropLinealLine(ResultLines &linearList)
{
    // Only the first matching line is removed; number lines are skipped without reading their
    // text.
    for (qsizetype i = 0; i < linearList.size(); ++i) {
        if (!linearList.isNumber(i) && linearList.text(i).compare(kLinearStateCaption, Qt::CaseInsensitive) == 0) {
            linearList.removeAt(i);
            return true;
        }
    }
    return false;
}

ResultLines circularResultList(const ResultLines &linearList)
{
    ResultLines circular;
    circular.reserve(linearList.size());
    // firstLength holds the group's first length until the group's last number. Each name line
    // sets nextIsFirst, so the first number after the names is taken as that first length.
    qsizetype firstLength = 0;
    bool nextIsFirst = true;
    for (qsizetype i = 0; i < linearList.size(); ++i) {
        switch (lineKind(linearList, i)) {
        case LineKind::Name:
            copyLine(linearList, i, circular);
            nextIsFirst = true;
            break;
        case LineKind::Separator:
            copyLine(linearList, i, circular);
            firstLength = 0;
            break;
        case LineKind::Number: {
            const std::optional<qsizetype> n = number(linearList, i);
            if (!n)
                break;
            // The first length is not written; it is added to the group's last one. "EcoRI", 10,
            // 20, 30, " " gives "EcoRI", 20, 40, " ". A group with a single number gives no number
            // line.
            if (nextIsFirst) {
                firstLength = *n;
                nextIsFirst = false;
            } else if (closesGroup(linearList, i + 1)) {
                circular.appendNumber(*n + firstLength);
            } else {
                copyLine(linearList, i, circular);
            }
            break;
        }
        }
    }
    return circular;
}

ResultLines cutPositionList(const ResultLines &linearList)
{
    ResultLines positions;
    positions.reserve(linearList.size());
    // The sum restarts at every separator, so the positions of each group count from that group's
    // start.
    qsizetype sum = 0;
    for (qsizetype i = 0; i < linearList.size(); ++i) {
        switch (lineKind(linearList, i)) {
        case LineKind::Name:
            copyLine(linearList, i, positions);
            break;
        case LineKind::Separator:
            copyLine(linearList, i, positions);
            sum = 0;
            break;
        case LineKind::Number: {
            const std::optional<qsizetype> n = number(linearList, i);
            // The group's last number, the rest to the right of the last cut, is not added: 10,
            // 20, 30 before " " give 10 and 30.
            if (!n || closesGroup(linearList, i + 1))
                break;
            sum += *n;
            positions.appendNumber(sum);
            break;
        }
        }
    }
    return positions;
}

SiteSearchResult searchLinear(QStringView keptCopy, std::span<const SelectionState> states)
{
    // Delegates to the QString overload after upper-casing the view into a string.
    return searchLinear(upperCaseLetters(keptCopy), states);
}

SiteSearchResult searchLinear(const QString &keptCopy, std::span<const SelectionState> states)
{
    const QString kept = upperCaseLetters(keptCopy);
    // The search gets both the cleaned sequence and the upper-case kept copy.
    return searchUpperCaseSites(ClaseSecuencia().CleanSequence(kept), kept, states);
}

LinearCut cutLinear(QStringView keptCopy, std::span<const SelectionState> states)
{
    return cutLinear(upperCaseLetters(keptCopy), states);
}

LinearCut cutLinear(const QString &keptCopy, std::span<const SelectionState> states)
{
    const ClaseSecuencia model;
    const QString kept = upperCaseLetters(keptCopy);
    const QString cleaned = model.CleanSequence(kept);

    LinearCut cut;
    cut.search = searchUpperCaseSites(cleaned, kept, states);
    // No result lines means nothing cut: cutPositions stays empty and textMap stays unset.
    if (cut.search.lines.isEmpty())
        return cut;
    cut.cutPositions = cutPositionList(cut.search.lines);
    // The map is built from the cut positions and the kept text, with the cleaned sequence's
    // length.
    cut.textMap = TextMap::build(cut.cutPositions, kept, cleaned.size());
    return cut;
}

} // namespace yarwick::restriction
