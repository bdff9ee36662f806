/*
 * Implements the restriction window's find, print and menu helpers. The string findNext scans for
 * the next occurrence and skips hits that fail the whole-word test. The TextMap overload builds
 * the text one block at a time, adding as many following blocks as a hit and its next character
 * need, and passes each chunk to the string version. The print lines put a title and the source
 * name before the shown text and indent every line; the paragraph form joins runs of non-blank
 * lines with U+2028. Each help menu is built once from its own head and the shared English tail.
 */
#include "core/restriction/commands.h"

#include <algorithm>
#include <array>
#include <vector>

namespace yarwick::restriction {

namespace {

    // A letter, digit or underscore; the whole-word test looks at the characters just before and
    // just after a hit.
    bool wordCharacter(QChar ch)
    {
        return ch.isLetterOrNumber() || ch == u'_';
    }

    constexpr std::array kPopup {
        PopupItem { u"Cut", u"Cortar", u"Ctrl+X" },
        PopupItem { u"Copy", u"Copiar", u"Ctrl+C" },
        PopupItem { u"Paste", u"Pegar", u"Ctrl+V" },
        PopupItem { u"Select All", u"Seleccionar todo", u"Ctrl+A" },
    };

    constexpr std::array<QStringView, 9> kHelpEnglishHead {
        u"HELP FOR THIS FORM",
        u"-",
        u"1-Open one sequence",
        u"2-Select enzymes either",
        u"                 -By Checking enzymes in the list.",
        u"                  -By Pressing SELECT ALL ENZYMES",
        u"                 -Alternatively choose the enzymes in the polylinker of various  VECTORS",
        u"                 -If the enzyme is not in the list,  Press EDIT ONE ENZYME to write a new enzyme",
        u"3-Press Cut Lineal or Cut Circular to make the restriction",
    };

    constexpr std::array<QStringView, 11> kHelpSpanishHead {
        u"Ayuda para esta p\u00e1gina",
        u"-",
        u"1. Abra, copie o pegue una secuencia de nucle\u00f3tidos ",
        u"2. Seleccione las enzimas:",
        u"                 -Apretando el bot\u00f3n SELECCIONAR TODAS.",
        u"                  -Seleccionando enzimas de la lista haciendo clic en los recuadros.",
        u"                 -Seleccionando las enzimas que aparecen en los vectores del bot\u00f3n CORTAR PARA "
        u"VECTOR.",
        u"                 -Si una enzima no se encuentra en la lista apretando el bot\u00f3n EDITAR ENZIMA.",
        u"                 -Con las enzimas del laboratorio en el bot\u00f3n LISTA DEL LAB.",
        u"3-Presionar en uno de los botones CORTAR LINEAL \u00f3 CORTAR CIRCULAR.",
        u"-",
    };

    // Both menus end with these items, in English.
    constexpr std::array<QStringView, 11> kHelpTail {
        u"-",
        u"AFTER RESTRICTION",
        u"Click REPORT ENZYMES to check enzimes that either cut or do not cut the sequence",
        u"Press REPORT RESTRICTION SITES",
        u"        - To display the size of the restriction fragments",
        u"        - To display the position of the restriction sites in the sequence",
        u"Click SHOW PROTEIN to add the translated protein of the sequence",
        u"See the Gel",
        u"See one Graph of restriction sites (only for lineal sequences)",
        u"",
        u"Use ALIGN AND RESTRICTION to analyze restriction sites in aligned sequences",
    };

    // Copies the head and appends the tail, dropping the tail's leading "-" when asked, so that
    // two separators never follow each other.
    template <std::size_t N>
    std::vector<QStringView> withTail(const std::array<QStringView, N> &head, bool skipTailSeparator)
    {
        std::vector<QStringView> items(head.begin(), head.end());
        items.insert(items.end(), kHelpTail.begin() + (skipTailSeparator ? 1 : 0), kHelpTail.end());
        return items;
    }

} // namespace

std::optional<FindHit> findNext(QStringView text, QStringView what, qsizetype from, FindOptions options)
{
    // An empty pattern gives no hit rather than matching at every position.
    if (what.isEmpty())
        return std::nullopt;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A negative start reads as 0; the loop ends once fewer than what.size() characters remain
    // from at.
    qsizetype at = std::max<qsizetype>(from, 0);
    while (at <= text.size() - what.size()) {
        const qsizetype hit = text.indexOf(what, at, cs);
        if (hit < 0)
            return std::nullopt;
        const qsizetype end = hit + what.size();
        const bool whole
            = (hit == 0 || !wordCharacter(text[hit - 1])) && (end == text.size() || !wordCharacter(text[end]));
        if (!options.wholeWord || whole)
            return FindHit { hit, what.size() };
        // A hit that is not a whole word is passed over by searching again one character after its
        // start, so overlapping occurrences are still tried: "ab" as a whole word in "xab ab" is
        // rejected at 1 and found at 4.
        at = hit + 1;
    }
    return std::nullopt;
}

std::optional<FindHit> findNext(const TextMap &map, QStringView what, qsizetype from, FindOptions options)
{
    if (what.isEmpty() || map.isEmpty())
        return std::nullopt;
    const qsizetype size = map.size();
    from = std::max<qsizetype>(from, 0);
    // No hit can start after size - what.size(), so the search stops before any block is written.
    if (from > size - what.size())
        return std::nullopt;
    const qsizetype blocks = map.blockCount();
    // Starts at the block holding from, and each pass accepts only hits that start before the next
    // block's start. Hits found in the appended blocks are left to the passes for those blocks.
    for (qsizetype b = map.blockAt(from); b < blocks; ++b) {
        // A hit that starts in block b (or on its block break) is searched
        // with enough of the blocks after it that the character after the
        // hit, which tells a whole word, is in the searched text too. What
        // comes before a block is a block break, as good as the text's start.
        const qsizetype start = map.blockStart(b);
        const qsizetype end = map.blockStart(b + 1);
        QString chunk = map.block(b, u'\n');
        // Appends blocks, each after a '\n', until the chunk spans block b plus what.size() + 1
        // characters: room for any hit that starts in b and for the character that follows it.
        for (qsizetype next = b + 1; next < blocks && chunk.size() < end - start + what.size() + 1; ++next) {
            chunk.append(u'\n');
            chunk.append(map.block(next, u'\n'));
        }
        // from is made relative to the chunk; for every block after the first, start is at least
        // from, so that search begins at 0.
        const std::optional<FindHit> hit = findNext(chunk, what, std::max<qsizetype>(from - start, 0), options);
        // The hit is moved back into map positions, and it is kept only if it starts inside block
        // b.
        if (hit && start + hit->start < end)
            return FindHit { start + hit->start, hit->length };
    }
    return std::nullopt;
}

QStringList restrictionPrintLines(QStringView sourceName, QStringView shownText)
{
    // Empty shown text gives no lines at all, not even the title.
    if (shownText.isEmpty())
        return {};
    const QString indent(8, u' ');
    QStringList lines;
    lines << QStringLiteral("        Yarwick-Restriction") << QStringLiteral(" ") << indent + sourceName.toString()
          << QStringLiteral(" ");
    // Every line gets the indent, an empty one too, so a blank line in the text becomes eight
    // blanks; the paragraph code still treats it as blank because it trims.
    for (QStringView line : shownText.split(u'\n'))
        lines << indent + line.toString();
    return lines;
}

QStringList restrictionPrintParagraphs(QStringView sourceName, QStringView shownText)
{
    const QStringList lines = restrictionPrintLines(sourceName, shownText);
    QStringList paragraphs;
    QString block;
    // A null QString marks that no block is open, which is not the same as an open block that is
    // empty.
    auto endBlock = [&] {
        if (!block.isNull())
            paragraphs << block;
        block = QString();
    };
    for (const QString &line : lines) {
        // Blank lines end the open block and stay as paragraphs of their own, so the spacing
        // survives. The title, " ", the name, " ", "a", "b" give five paragraphs, the last "a"
        // U+2028 "b".
        if (line.trimmed().isEmpty()) {
            endBlock();
            paragraphs << line;
        } else if (block.isNull()) {
            block = line;
        } else {
            block += QChar::LineSeparator + line;
        }
    }
    endBlock();
    return paragraphs;
}

bool graphMayOpen(QStringView shownText)
{
    return shownText.contains(u'*');
}

bool gelMayOpen(QStringView shownText)
{
    return shownText.contains(u'|');
}

std::span<const PopupItem> restrictionPopupMenu()
{
    return kPopup;
}

std::span<const QStringView> restrictionHelpMenuEnglish()
{
    // Built on the first call and kept in static storage, so the returned span stays valid for
    // later calls.
    static const std::vector<QStringView> items = withTail(kHelpEnglishHead, false);
    return items;
}

std::span<const QStringView> restrictionHelpMenuSpanish()
{
    // The Spanish head ends with its own separator before "AFTER RESTRICTION".
    static const std::vector<QStringView> items = withTail(kHelpSpanishHead, true);
    return items;
}

} // namespace yarwick::restriction
