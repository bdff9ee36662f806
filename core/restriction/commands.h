#pragma once

// What the restriction window's own commands compute, apart from the window:
// find and find-next over the shown text, the print text, the openers' tests
// and messages, the popup and the help menus.

#include "core/restriction/textmap.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace yarwick::restriction {

// ---------------------------------------------------------------------------
// Find

struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

struct FindHit {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const FindHit &, const FindHit &) = default;
};

/// The next occurrence of what in text at or after from (the end of the
/// current selection), searching down to the end only; none when there is
/// none or what is empty. A whole word has no letter, digit or "_" on
/// either side.
std::optional<FindHit> findNext(QStringView text, QStringView what, qsizetype from, FindOptions options);
/// The same search over a map's text, written a block at a time where the
/// search goes rather than whole: the same hit as findNext(map.text(), ...).
std::optional<FindHit> findNext(const TextMap &map, QStringView what, qsizetype from, FindOptions options);

/// Shown when find-next reaches the end (OK); the caret then goes to kFindRestartCaret.
inline constexpr QStringView kFindEndMessage = u"End of Document Reached!";
inline constexpr QStringView kFindEndCaption = u"Yarwick";
inline constexpr qsizetype kFindRestartCaret = 1;

// ---------------------------------------------------------------------------
// Print

/// The print document's title; the page is portrait.
inline constexpr QStringView kRestrictionPrintTitle = u"Restriction";

/// The print text: the title line, " ", the source name (Edit6), " ", then
/// every line of the shown text, each led by eight blanks. Empty when the
/// shown text is empty: nothing is printed then.
QStringList restrictionPrintLines(QStringView sourceName, QStringView shownText);

/// The print text as paragraphs: the lines of restrictionPrintLines, where
/// the lines between two blank lines (a block of the text map: its cut
/// lines with the enzymes' names, the mark line, the bases, the ruler and
/// the numbers) are joined by U+2028 into one paragraph, which the printout
/// keeps on one page.
QStringList restrictionPrintParagraphs(QStringView sourceName, QStringView shownText);

// ---------------------------------------------------------------------------
// Graph and gel openers

/// The graph opens once a text map ("*") is shown.
bool graphMayOpen(QStringView shownText);
inline constexpr QStringView kGraphNeedsCut = u"Please, cut the sequence first with the enzymes";
inline constexpr QStringView kGraphNeedsCutCaption = u"Yarwick";

/// The gel opens once the shown text holds "|" (every map's tick line does).
bool gelMayOpen(QStringView shownText);
inline constexpr QStringView kGelNeedsCut = u"Please, first CUT  the sequence ";
inline constexpr QStringView kGelNeedsCutCaption = u"Yarwick RESTRICTION";

// ---------------------------------------------------------------------------
// Menus

/// One item of the editor's popup menu.
struct PopupItem {
    QStringView english;
    QStringView spanish;
    QStringView shortcut; // as a key sequence text, "Ctrl+X"
};

/// The popup menu: Cut, Copy, Paste (runs the type check), Select All.
std::span<const PopupItem> restrictionPopupMenu();

/// The help menus' items in order; "-" is a separator, "" an item without
/// caption. The items are reading aids and run no command.
std::span<const QStringView> restrictionHelpMenuEnglish();
std::span<const QStringView> restrictionHelpMenuSpanish();

} // namespace yarwick::restriction
