/*
 * Reads, writes and interprets laboratory enzyme list files, whose lines are catalogue entry
 * texts. Writing uses the single-byte encoding when every character passes text::fitsCp1252, and
 * UTF-8 with a byte-order mark otherwise. Reading decodes the bytes, strips extra leading marks,
 * replaces lone surrogates and refuses control characters. Lines are matched to catalogue entries
 * by comparing upper-cased texts, and the matches become a 242-entry selection where matched
 * entries are Grayed. The rest maps the list window's mode text and emptiness flags to the action
 * a cut button takes, and builds the legend and print lines.
 */
#include "core/restriction/enzymelist.h"

#include "core/common/textcase.h"
#include "core/common/textfile.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

namespace yarwick::restriction {

namespace {

    // The catalogue texts upper-cased once, for matching file lines.
    const std::vector<QString> &upperEntryTexts()
    {
        // Built once on first use, in catalogue index order, so element i is entry i's upper-cased
        // text.
        static const std::vector<QString> texts = [] {
            std::vector<QString> upper;
            upper.reserve(kCatalogueSize);
            for (const CatalogueEntry &entry : catalogue())
                upper.push_back(text::toUpperAnsi(entry.text.toString()));
            return upper;
        }();
        return texts;
    }

    // An index past the span's end reads as Unchecked, so a shorter state list counts as
    // unselected from there on. A negative index converts to a huge unsigned value and also reads
    // Unchecked.
    SelectionState stateAt(std::span<const SelectionState> states, int index)
    {
        return static_cast<std::size_t>(index) < states.size() ? states[static_cast<std::size_t>(index)]
                                                               : SelectionState::Unchecked;
    }

    constexpr std::array<QStringView, 10> kLegend = { u"B= C or  G or T  ", u"D= A or G or T", u"H= A or C or T",
        u"M=A or C   ", u"N=A, G, C, T ", u"R=A or G ", u"S=C or G  ", u"V=A or C or G ", u"W=A or T  ", u"Y=C or T" };

    constexpr QStringView kIndent = u"        ";

} // namespace

// ---- The file -------------------------------------------------------------

QByteArray encodeEnzymeList(const QStringList &items)
{
    // Every character of every item is tested; a single character that does not fit sends the
    // whole list down the UTF-8 path.
    const bool fits = std::all_of(items.begin(), items.end(),
        [](const QString &item) { return std::all_of(item.begin(), item.end(), text::fitsCp1252); });
    if (fits) {
        QByteArray ansi = text::encodeLines(items);
        // A first item beginning "ï»¿", "ÿþ" or "þÿ" would read back as a
        // byte-order mark; such a list goes the UTF-8 way.
        if (!ansi.startsWith("\xEF\xBB\xBF") && !ansi.startsWith("\xFF\xFE") && !ansi.startsWith("\xFE\xFF"))
            return ansi;
    }
    // The UTF-8 output starts with a byte-order mark and ends each item, the last one too, with CR
    // LF.
    QByteArray out("\xEF\xBB\xBF");
    for (const QString &item : items) {
        out += item.toUtf8();
        out += "\r\n";
    }
    return out;
}

QStringList decodeEnzymeList(const QByteArray &bytes)
{
    QStringList items = text::decodeLines(bytes);
    // Further byte-order marks behind the first are an encoding accident, not
    // part of the first item (UTF-8 decoding already drops one of them).
    if (!items.isEmpty()) {
        // Only the first item is stripped, of all its leading U+FEFF characters; marks inside
        // later items stay.
        QString &first = items.front();
        qsizetype marks = 0;
        while (marks < first.size() && first[marks] == QChar(0xFEFF))
            ++marks;
        first.remove(0, marks);
    }
    // A UTF-16 file may hold half of a surrogate pair; it stands for no
    // character and could not be written back, so it reads as U+FFFD.
    for (QString &item : items) {
        for (qsizetype i = 0; i < item.size(); ++i) {
            const QChar c = item[i];
            // A valid high-low pair is stepped over as one; a lone half, such as a high surrogate
            // at an item's end, is replaced.
            if (c.isHighSurrogate() && i + 1 < item.size() && item[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                item[i] = QChar::ReplacementCharacter;
        }
    }
    return items;
}

bool isEnzymeListText(const QStringList &items)
{
    for (const QString &item : items) {
        for (const QChar c : item) {
            const char16_t u = c.unicode();
            // Any control character other than tab, or DEL, makes the whole list not text. An
            // empty list counts as text.
            if ((u < 0x20 && u != u'\t') || u == 0x7F)
                return false;
        }
    }
    return true;
}

EnzymeListRead readEnzymeListFile(const QString &path)
{
    EnzymeListRead read;
    // Through the one reader: a pipe is refused without waiting on it, and
    // a name that is not UTF-8 reaches its file.
    text::BytesRead file = text::readFile(path, { kEnzymeListMaxBytes, text::kMaxLines });
    // Returns before decoding; tooLarge tells a size refusal apart from the other failures, whose
    // text comes through error.
    if (!file.ok) {
        read.tooLarge = file.refusal == text::ReadRefusal::TooLarge;
        read.error = file.error;
        return read;
    }
    QStringList items = decodeEnzymeList(file.bytes);
    // A list that is not text is refused whole, and its decoded items are dropped.
    if (!isEnzymeListText(items)) {
        read.notText = true;
        return read;
    }
    read.items = std::move(items);
    read.ok = true;
    return read;
}

bool writeEnzymeListFile(const QString &path, const QStringList &items, QString *error)
{
    return text::writeBytes(path, encodeEnzymeList(items), error);
}

QString withEnzymeListSuffix(const QString &path)
{
    // An empty path or one that already has a suffix is returned as it is; "lab" becomes "lab."
    // followed by the suffix.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // "list." has an empty suffix too; do not make it "list..YWE".
    const QString suffix = kEnzymeListSuffix.toString();
    return path.endsWith(u'.') ? path + suffix : path + u'.' + suffix;
}

QString enzymeListReadFailedMessage(const QString &path, const EnzymeListRead &read, QStringView languageFlag)
{
    // Only the exact flag "Es" gives Spanish; any other flag gives English.
    const bool spanish = languageFlag == u"Es";
    QString reason = read.error;
    // The size and not-text reasons take the place of read.error; otherwise the reader's error
    // text is the reason.
    if (read.tooLarge)
        reason = spanish ? QStringLiteral("El archivo es demasiado grande para una lista de enzimas.")
                         : QStringLiteral("The file is too large for an enzyme list.");
    else if (read.notText)
        reason = spanish ? QStringLiteral("El archivo no es un texto: no es una lista de enzimas.")
                         : QStringLiteral("The file is not text: it is no enzyme list.");
    const QString text = spanish ? QStringLiteral("No se puede abrir la lista %1\n%2")
                                 : QStringLiteral("The list %1 cannot be opened\n%2");
    return text.arg(path, reason);
}

QString enzymeListWriteFailedMessage(const QString &path, const QString &reason, QStringView languageFlag)
{
    const QString text = languageFlag == u"Es" ? QStringLiteral("No se puede salvar la lista %1\n%2")
                                               : QStringLiteral("The list %1 cannot be saved\n%2");
    return text.arg(path, reason);
}

// ---- Matching ----------------------------------------------------------------

int matchCatalogueEntry(QStringView line)
{
    const std::vector<QString> &texts = upperEntryTexts();
    // Cheap length test first: most lines of a list differ in length from
    // most entries.
    QString upper;
    for (int i = 0; i < kCatalogueSize; ++i) {
        const QString &text = texts[static_cast<std::size_t>(i)];
        if (text.size() != line.size())
            continue;
        // The line is upper-cased at most once, and only when some entry has its length; a line of
        // no entry's length is never converted.
        if (upper.isNull())
            upper = text::toUpperAnsi(line.toString());
        // The comparison is exact after upper-casing, so leading and trailing blanks must match
        // the entry's text. The first equal index is returned.
        if (text == upper)
            return i;
    }
    return -1;
}

qsizetype unmatchedLineCount(const QStringList &lines)
{
    qsizetype count = 0;
    for (const QString &line : lines) {
        // Blank and whitespace-only lines are not counted as unmatched.
        if (!line.trimmed().isEmpty() && matchCatalogueEntry(line) < 0)
            ++count;
    }
    return count;
}

QString unmatchedLinesMessage(qsizetype count, QStringView languageFlag)
{
    if (count <= 0)
        return {};
    const bool spanish = languageFlag == u"Es";
    if (count == 1)
        return spanish ? QStringLiteral("1 línea de la lista no corresponde a ninguna enzima del catálogo")
                       : QStringLiteral("1 line of the list matches no enzyme of the catalogue");
    return (spanish ? QStringLiteral("%1 líneas de la lista no corresponden a ninguna enzima del catálogo")
                    : QStringLiteral("%1 lines of the list match no enzyme of the catalogue"))
        .arg(count);
}

QList<SelectionState> selectionFromLines(const QStringList &lines)
{
    // A line that matches no entry changes nothing, and a repeated line marks the same entry
    // again.
    QList<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (const QString &line : lines) {
        const int index = matchCatalogueEntry(line);
        if (index >= 0)
            states[index] = SelectionState::Grayed;
    }
    return states;
}

// ---- The list built from the states -------------------------------------------

LabListState rebuildLabList(std::span<const SelectionState> states)
{
    // Only Grayed entries carry over, in index order, with their catalogue texts as the items; a
    // Checked entry becomes Unchecked.
    LabListState state;
    state.states.resize(kCatalogueSize, SelectionState::Unchecked);
    for (int i = 0; i < kCatalogueSize; ++i) {
        const SelectionState s = stateAt(states, i);
        if (s == SelectionState::Grayed) {
            state.states[i] = SelectionState::Grayed;
            state.items << entryAt(i)->text.toString();
        }
    }
    return state;
}

LabListState labListFromLines(const QStringList &lines)
{
    // The file's lines are kept as items as read, unmatched and blank ones too, while the states
    // mark only the matched entries.
    return { selectionFromLines(lines), lines };
}

QList<int> selectedEntries(std::span<const SelectionState> states)
{
    QList<int> indices;
    for (int i = 0; i < kCatalogueSize; ++i) {
        if (stateAt(states, i) == SelectionState::Grayed)
            indices << i;
    }
    return indices;
}

QList<SelectionState> handOverStates(std::span<const SelectionState> states)
{
    // Gives the same states as rebuildLabList, without the items.
    QList<SelectionState> out(kCatalogueSize, SelectionState::Unchecked);
    for (int i : selectedEntries(states))
        out[i] = SelectionState::Grayed;
    return out;
}

// ---- Modes -------------------------------------------------------------------

LabListMode labListMode(QStringView modeText)
{
    // Exact comparisons; any other text is None.
    if (modeText == kRestrictionModeText)
        return LabListMode::Restriction;
    if (modeText == kRflpModeText)
        return LabListMode::Rflp;
    return LabListMode::None;
}

QStringView labListModeText(LabListMode mode)
{
    switch (mode) {
    case LabListMode::Restriction:
        return kRestrictionModeText;
    case LabListMode::Rflp:
        return kRflpModeText;
    case LabListMode::None:
        break;
    }
    return kNoModeText;
}

std::optional<bool> cutCircularShown(LabListMode mode)
{
    switch (mode) {
    case LabListMode::Restriction:
        return true;
    case LabListMode::Rflp:
        return false;
    case LabListMode::None:
        break;
    }
    return std::nullopt;
}

CutLinealAction cutLinealAction(LabListMode mode, bool labListEmpty, bool restrictionSequenceEmpty)
{
    // An empty list is reported before the mode is looked at, so it wins even with no mode.
    if (labListEmpty)
        return CutLinealAction::EmptyListMessage;
    switch (mode) {
    case LabListMode::Rflp:
        return CutLinealAction::HandToRflp;
    case LabListMode::Restriction:
        // Only restriction mode needs the restriction window's sequence; the RFLP hand-over does
        // not check it.
        return restrictionSequenceEmpty ? CutLinealAction::NoSequenceMessage : CutLinealAction::HandToRestriction;
    case LabListMode::None:
        break;
    }
    return CutLinealAction::Nothing;
}

CutCircularAction cutCircularAction(bool restrictionSequenceEmpty, bool labListEmpty, bool keptCopyEmpty)
{
    // Checked in this order: the sequence, then the list, then the kept copy.
    if (restrictionSequenceEmpty)
        return CutCircularAction::NoSequenceMessage;
    if (labListEmpty)
        return CutCircularAction::EmptyListMessage;
    if (keptCopyEmpty)
        return CutCircularAction::NoKeptCopyMessage;
    return CutCircularAction::HandOver;
}

// ---- Texts -------------------------------------------------------------------

std::span<const QStringView> labListLegend()
{
    return kLegend;
}

QStringList labListPrintLines(const QString &path, const QStringList &items)
{
    QStringList lines;
    // Five header lines, one line per item and one closing " " line: items.size() + 6.
    lines.reserve(items.size() + 6);
    lines << QStringLiteral(" ") << QStringLiteral("        LIST OF ENZYMES (LABORATORY LIST)") << QStringLiteral(" ")
          << kIndent.toString() + path << QStringLiteral(" ");
    for (const QString &item : items)
        lines << kIndent.toString() + item;
    lines << QStringLiteral(" ");
    return lines;
}

} // namespace yarwick::restriction
