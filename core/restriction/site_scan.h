#pragma once

// The scan behind the site search: one pass over a sequence that records
// where every distinct site of the catalogue begins. Internal to the search.

#include <QStringView>

#include <cstdint>
#include <vector>

namespace yarwick::restriction::detail {

// Every distinct searched string of the catalogue, numbered. Entries that
// share a site share its id, so the scan records each site once. Plain and
// variant strings are "string" sites, spacer strings are "spacer" sites.
struct SiteTable {
    struct Spacer {
        int headLength;
        int run;
        int tailLength;
        std::uint32_t tailCode; // two bits a letter, first letter highest
    };
    // What a k-mer ending at the scan position begins: at most one string
    // and any number of spacers whose head it is.
    struct Trigger {
        int string = -1;
        std::vector<int> spacers;
    };

    static const SiteTable &instance();

    std::vector<int> stringLengths;
    std::vector<Spacer> spacers;
    std::vector<std::vector<int>> entrySites; // per entry: one id per search string
    std::vector<Trigger> triggers;
    std::vector<int> triggerLengths; // k of each trigger
    std::vector<std::uint32_t> triggerCodes; // its k-mer code
    std::vector<std::int32_t> triggerIndex[9]; // [k][k-mer code] -> trigger, or -1

private:
    SiteTable();
};

// Positions in a sequence. Four bytes keep the hit lists of a
// multi-megabase sequence small; longer texts are not scanned.
using Position = std::uint32_t;
inline constexpr qsizetype kMaxScanLength = 0xFFFF'FF00;

// Start positions (0-based, ascending, overlapping ones included) of the
// requested sites in a text of at most kMaxScanLength characters. Letters match A, C, G and T in either case; any
// other character matches no site letter, though a spacer's run takes any.
struct SiteHits {
    std::vector<std::vector<Position>> strings;
    std::vector<std::vector<Position>> spacers;
};

SiteHits scanSites(QStringView text, const std::vector<char> &wantString, const std::vector<char> &wantSpacer);

} // namespace yarwick::restriction::detail
