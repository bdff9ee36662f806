/*
 * Outcome collects what the recipes append. siteSearch upper-cases a to z, walks the catalogue in
 * order and hands each grayed entry to the recipe its kind names. Each recipe appends a group
 * (names, fragment lengths, a closing " ") for each pass that finds something and returns whether
 * it did. Group headings come from appendNames, and variant markers from cutMarker; both read the
 * entry's name line and isoschizomer lines. The clean copy is read only for plain presence and the
 * spacer's closing count, and all cutting works on private copies of the upper-cased sequence.
 */
#pragma once

// The site search's recipes carried out literally, step by step on a text
// buffer: copy the sequence, find the first site, write down the number,
// delete the letters up to the cut, search again; for variants, replace
// every occurrence by the letters around a cut marker, then walk the
// markers. Slow on purpose and easy to check against the recipes; the fast
// search must give exactly the same lines.
//
// Header-only so that the benchmark can put it beside the fast search.

#include "core/restriction/catalogue.h"
#include "core/restriction/site_search.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace yarwick::restriction::literal {

// lines is the flat result list, each group closed by a " " line; cutEntries holds, in ascending
// order, the catalogue indices whose recipe returned true.
struct Outcome {
    QStringList lines;
    QList<int> cutEntries;
};

// Each byte becomes one Latin-1 character, so a site's letters map one to one onto QChars.
inline QString letters(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "/AcyI+BbiII+BsaHI+HindI+Hsp92I+Msp17I/": the entry's name and those of
// its isoschizomers.
inline QString cutMarker(const CatalogueEntry &entry)
{
    // mid(3) drops each isoschizomer line's first three characters, such as an "or " prefix,
    // keeping only the name.
    QString marker = QLatin1Char('/') + entry.nameLine.toString();
    for (QStringView line : entry.isoschizomerLines)
        marker += QLatin1Char('+') + line.mid(3).toString();
    return marker + QLatin1Char('/');
}

inline void appendNames(QStringList &lines, const CatalogueEntry &entry)
{
    // A group's heading is the name line, then every isoschizomer line unchanged.
    lines.append(entry.nameLine.toString());
    for (QStringView line : entry.isoschizomerLines)
        lines.append(line.toString());
}

// Handles one or two search strings. Presence is taken from the clean copy, so when only the clean
// copy holds a site, the group holds just the whole length.
inline bool plainRecipe(
    QStringList &lines, const CatalogueEntry &entry, const QString &sequence, const QString &cleanCopy)
{
    const QString site1 = letters(entry.search[0].letters);
    const qsizetype b1 = entry.search[0].boundary;
    const bool twoSites = entry.search.size() == 2;
    const QString site2 = twoSites ? letters(entry.search[1].letters) : QString();
    const qsizetype b2 = twoSites ? entry.search[1].boundary : 0;

    // Presence ignores case, like the other recipes.
    if (!cleanCopy.contains(site1, Qt::CaseInsensitive)
        && !(twoSites && cleanCopy.contains(site2, Qt::CaseInsensitive)))
        return false;
    appendNames(lines, entry);
    QString work = sequence;
    for (;;) {
        // Positions are 1-based with 0 for not found. No case option is passed because siteSearch
        // has already upper-cased a to z.
        const qsizetype p1 = work.indexOf(site1) + 1;
        const qsizetype p2 = twoSites ? work.indexOf(site2) + 1 : 0;
        if (p1 == 0 && p2 == 0)
            break;
        // On a tie (p1 == p2) the second site is the one that cuts.
        const bool first = p1 != 0 && (p2 == 0 || p1 < p2);
        // With boundary 3: a site at p1 = 3 gives cut 2 + 3 = 5. After five letters go, a site at
        // p1 = 6 gives 8.
        const qsizetype cut = first ? p1 - 1 + b1 : p2 - 1 + b2;
        lines.append(QString::number(cut));
        // Removing the letters before the cut makes each number count from the previous cut.
        work.remove(0, cut);
    }
    // The letters left are the last fragment; this is 0 when the cut falls after the last letter.
    lines.append(QString::number(work.size()));
    lines.append(QStringLiteral(" "));
    return true;
}

// Every variant is marked first, in list order, and only then are markers counted. replace works
// left to right without overlap, so a self-overlapping run is marked once.
inline bool variantRecipe(QStringList &lines, const CatalogueEntry &entry, const QString &sequence)
{
    const QString marker = cutMarker(entry);
    QString work = sequence;
    for (const SearchString &variant : entry.search) {
        const QString v = letters(variant.letters);
        // The marker goes after the first boundary letters of each occurrence. With boundary 2 and
        // an occurrence starting at index 2, "AAGT" precedes it, giving a 4.
        work.replace(v, v.left(variant.boundary) + marker + v.mid(variant.boundary), Qt::CaseInsensitive);
    }
    // Presence is judged on the marked text, not on the clean copy.
    if (!work.contains(marker))
        return false;
    appendNames(lines, entry);
    // p - 1 letters precede the marker, which is the fragment. Removing them and the marker makes
    // the next count start at zero.
    for (qsizetype p; (p = work.indexOf(marker) + 1) != 0;) {
        lines.append(QString::number(p - 1));
        work.remove(0, p - 1 + marker.size());
    }
    lines.append(QString::number(work.size()));
    lines.append(QStringLiteral(" "));
    return true;
}

// Each search string is its own pass with its own group, so an entry whose strings both hit gives
// two groups.
inline bool spacerRecipe(
    QStringList &lines, const CatalogueEntry &entry, const QString &sequence, const QString &cleanCopy)
{
    bool anyPass = false;
    for (const SearchString &search : entry.search) {
        const SpacerPattern pattern = spacerPattern(search);
        const QString head = letters(pattern.head);
        const QString tail = letters(pattern.tail);
        // Letters dropped by failed heads since the last cut; they are added back so that each
        // number still counts from that cut.
        qsizetype skipped = 0;
        // The sum of this pass's numbers; the closing count is the clean copy's length minus it.
        qsizetype sum = 0;
        bool found = false;
        QString work = sequence;
        for (;;) {
            const qsizetype p = work.indexOf(head) + 1;
            if (p == 0)
                break;
            // The tail is read head + run letters after the head's start; the run itself is never
            // inspected. With p = 2, a three-letter head and run 3, the tail starts at index 7.
            if (work.mid(p + head.size() + pattern.run - 1, tail.size()) == tail) {
                if (!found)
                    appendNames(lines, entry);
                found = true;
                const qsizetype number = skipped + p - 1 + pattern.boundary;
                lines.append(QString::number(number));
                sum += number;
                work.remove(0, p - 1 + pattern.boundary);
                skipped = 0;
            } else {
                // Only the head's first letter is dropped, so a head starting at the next letter
                // is still found.
                work.remove(0, p);
                skipped += p;
            }
        }
        if (found) {
            // This comes from the clean copy's length, not from work, so it differs from the
            // letters left when the two texts differ.
            lines.append(QString::number(cleanCopy.size() - sum));
            lines.append(QStringLiteral(" "));
            anyPass = true;
        }
    }
    return anyPass;
}

inline Outcome siteSearch(const QString &sequenceText, const QString &cleanCopy, std::span<const SelectionState> states)
{
    QString sequence = sequenceText;
    // Only a to z shift by 32; accented letters and other characters stay as they are.
    for (QChar &ch : sequence) {
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - 32);
    }
    Outcome outcome;
    for (int i = 0; i < kCatalogueSize; ++i) {
        // Entries beyond a short states list, and any that are not Grayed, are skipped.
        if (static_cast<std::size_t>(i) >= states.size()
            || states[static_cast<std::size_t>(i)] != SelectionState::Grayed)
            continue;
        const CatalogueEntry &entry = catalogue()[static_cast<std::size_t>(i)];
        bool cut = false;
        switch (entry.kind) {
        case EntryKind::Plain:
            cut = plainRecipe(outcome.lines, entry, sequence, cleanCopy);
            break;
        case EntryKind::Variant:
            cut = variantRecipe(outcome.lines, entry, sequence);
            break;
        case EntryKind::Spacer:
            cut = spacerRecipe(outcome.lines, entry, sequence, cleanCopy);
            break;
        }
        if (cut)
            outcome.cutEntries.append(i);
    }
    return outcome;
}

} // namespace yarwick::restriction::literal
