#pragma once

// The scan behind the site search: one pass over a sequence that records
// where every distinct site of the catalogue begins. Internal to the search.

#include <QByteArrayView>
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

// The same scan fed the text a piece at a time, for a sequence read from a
// file that is never held whole. Each piece is scanned up to lookahead()
// characters short of its end (those come again at the start of the next),
// since a spacer's site reads that far past the position it begins at.
class SiteScanner {
public:
    // expectedLength: about the text's length, to size the hit lists.
    SiteScanner(const std::vector<char> &wantString, const std::vector<char> &wantSpacer, qsizetype expectedLength);
    qsizetype lookahead() const { return m_lookahead; }
    // Scans the positions [0, scanCount) of text, whose first character is
    // position `first` of the whole; n characters are there, at least
    // scanCount + lookahead() unless the text ends with them.
    void scan(const char16_t *text, qsizetype n, qsizetype scanCount, qsizetype first);
    void scan(const unsigned char *text, qsizetype n, qsizetype scanCount, qsizetype first);
    SiteHits take();

private:
    template <typename Char> void scanText(const Char *data, qsizetype n, qsizetype scanCount, qsizetype first);

    std::vector<char> m_wantString;
    std::vector<char> m_wantSpacer;
    std::vector<std::uint8_t> m_suffixMask;
    bool m_anyWanted = false;
    qsizetype m_lookahead = 0;
    SiteHits m_hits;
    std::uint32_t m_code = 0; // the rolling code between pieces
    unsigned m_run = 0;
};

SiteHits scanSites(QStringView text, const std::vector<char> &wantString, const std::vector<char> &wantSpacer);
/// The same over 8-bit text, one byte a character.
SiteHits scanSites(QByteArrayView text, const std::vector<char> &wantString, const std::vector<char> &wantSpacer);

} // namespace yarwick::restriction::detail
