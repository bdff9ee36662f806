#pragma once

// The restriction enzyme catalogue: 242 entries in one fixed order. Windows
// address entries in each other's check lists by index alone, so the order
// is an interface and the table is generated (tools/gen_catalogue.py) from
// tools/data/catalogue.tsv rather than edited by hand.

#include <QStringList>
#include <QStringView>

#include <span>
#include <string_view>

namespace yarwick::restriction {

inline constexpr int kCatalogueSize = 242;

// How the site search finds an entry's cuts.
enum class EntryKind {
    Plain, // one concrete site (two for AciI), searched letter for letter
    Variant, // concrete variants, each with its own boundary, marked in list order
    Spacer, // head, a run of any letters, tail (BcgI: one pattern per orientation)
};

// One searched string. Plain and variant strings hold A, C, G and T only; a
// spacer string holds its head, one N per letter of the run and its tail.
// The boundary is the number of pattern letters left of the cut; it may be 0
// or the full length for a variant, and is at least 1 otherwise.
struct SearchString {
    std::string_view letters;
    int boundary;
};

struct CatalogueEntry {
    QStringView text; // shown in the check lists; trailing blanks belong to it
    QStringView nameLine; // first line of the entry's group in the result list
    std::span<const QStringView> isoschizomerLines; // "or " and a name, in order
    EntryKind kind;
    std::span<const SearchString> search; // in the order the search uses them
    std::string_view note; // what is particular to the entry, or empty
};

// A spacer string taken apart.
struct SpacerPattern {
    std::string_view head;
    int run; // letters of any kind between head and tail
    std::string_view tail;
    int boundary;
};

// All entries in index order.
std::span<const CatalogueEntry, kCatalogueSize> catalogue();

// The entry at a catalogue index, or nullptr outside 0 to 241.
const CatalogueEntry *entryAt(int index);

// The 242 entry texts in index order, as the catalogue check lists hold them.
QStringList catalogueEntryTexts();

// Head, run and tail of a spacer string such as {"CAGNNNCTG", 6}.
SpacerPattern spacerPattern(const SearchString &search);

} // namespace yarwick::restriction
