/*
 * Finds the start of every occurrence of the catalogue's search strings and spacer patterns in one
 * pass over a sequence. SiteTable, built once, gives each distinct string and each spacer head a
 * trigger, keyed by its length and its two-bit letter code. Per scan, SiteScanner marks for every
 * 8-letter code which suffix lengths end a wanted trigger. It then rolls a code over the text,
 * records string hits directly, and checks spacer tails after their run. The rolling code and run
 * carry over between scan calls, so a text can be fed in pieces, with first giving each piece's
 * offset; take moves the hits out.
 */
#include "core/restriction/site_scan.h"

#include "core/restriction/catalogue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <string>

namespace yarwick::restriction::detail {

namespace {

    // Eight letters of two bits fill 16 bits, which is the 0xFFFF mask below and the 4^8 = 65536
    // entries of m_suffixMask.
    constexpr int kMaxTrigger = 8; // longest k-mer the rolling code holds
    // 4 lies outside codes 0 to 3, so it can mark every character other than A, C, G and T.
    constexpr unsigned kNotALetter = 4;

    // Two bits per letter; upper and lower case alike, since the search matches
    // the upper-cased sequence and only a to z change in upper-casing.
    constexpr std::array<std::uint8_t, 128> kLetterCode = [] {
        std::array<std::uint8_t, 128> codes {};
        codes.fill(kNotALetter);
        codes['A'] = codes['a'] = 0;
        codes['C'] = codes['c'] = 1;
        codes['G'] = codes['g'] = 2;
        codes['T'] = codes['t'] = 3;
        return codes;
    }();

    template <typename Char> inline unsigned letterCode(Char ch)
    {
        // Characters of 128 or more are rejected before they index the 128-entry table.
        return ch < 128 ? kLetterCode[ch] : kNotALetter;
    }

    std::uint32_t codeOf(std::string_view letters)
    {
        std::uint32_t code = 0;
        // The first letter ends in the highest bits; "GA" gives (2 << 2) | 0 = 8.
        for (char ch : letters)
            code = (code << 2) | kLetterCode[static_cast<unsigned char>(ch)];
        return code;
    }

} // namespace

SiteTable::SiteTable()
{
    std::map<std::string_view, int> stringIds;
    std::map<std::string_view, int> spacerIds;
    // Returns the one trigger for a length and code, creating it when the slot still holds -1;
    // triggerLengths and triggerCodes keep its k and code at the same index for the scanner.
    auto triggerFor = [this](std::string_view letters) -> Trigger & {
        const int k = static_cast<int>(letters.size());
        const std::uint32_t code = codeOf(letters);
        std::int32_t &slot = triggerIndex[k][code];
        if (slot < 0) {
            slot = static_cast<std::int32_t>(triggers.size());
            triggers.emplace_back();
            triggerLengths.push_back(k);
            triggerCodes.push_back(code);
        }
        return triggers[static_cast<std::size_t>(slot)];
    };
    // Each length k gets 4^k slots; for example, k = 2 gives 16.
    for (int k = 1; k <= kMaxTrigger; ++k)
        triggerIndex[k].assign(std::size_t { 1 } << (2 * k), -1);

    for (const CatalogueEntry &entry : catalogue()) {
        // One id list per catalogue entry, in catalogue order; the ids index strings or spacers
        // according to the entry's kind.
        std::vector<int> &ids = entrySites.emplace_back();
        for (const SearchString &search : entry.search) {
            if (entry.kind == EntryKind::Spacer) {
                // Equal letters share one id, and a spacer's pattern is built only when its
                // letters are first seen.
                auto [it, added] = spacerIds.try_emplace(search.letters, static_cast<int>(spacers.size()));
                if (added) {
                    const SpacerPattern pattern = spacerPattern(search);
                    spacers.push_back({ static_cast<int>(pattern.head.size()), pattern.run,
                        static_cast<int>(pattern.tail.size()), codeOf(pattern.tail) });
                    // The head becomes a trigger; a trigger can serve a string and several spacer
                    // heads with the same letters at once.
                    triggerFor(pattern.head).spacers.push_back(it->second);
                }
                ids.push_back(it->second);
            } else {
                auto [it, added] = stringIds.try_emplace(search.letters, static_cast<int>(stringLengths.size()));
                if (added) {
                    stringLengths.push_back(static_cast<int>(search.letters.size()));
                    triggerFor(search.letters).string = it->second;
                }
                ids.push_back(it->second);
            }
        }
    }
}

const SiteTable &SiteTable::instance()
{
    // Built once, on the first call.
    static const SiteTable table;
    return table;
}

SiteScanner::SiteScanner(
    const std::vector<char> &wantString, const std::vector<char> &wantSpacer, qsizetype expectedLength)
    : m_wantString(wantString)
    , m_wantSpacer(wantSpacer)
    , m_suffixMask(std::size_t { 1 } << (2 * kMaxTrigger), 0)
{
    const SiteTable &table = SiteTable::instance();
    m_hits.strings.resize(table.stringLengths.size());
    m_hits.spacers.resize(table.spacers.size());

    // For every 8-letter code, which of its suffixes (bit k-1 for length k)
    // begin a wanted site. Built per scan so that a small selection leaves
    // most positions with nothing to do.
    for (std::size_t t = 0; t < table.triggers.size(); ++t) {
        const SiteTable::Trigger &trigger = table.triggers[t];
        // A trigger is wanted when its string or any of its spacers is wanted.
        bool wanted = trigger.string >= 0 && wantString[static_cast<std::size_t>(trigger.string)];
        for (int spacer : trigger.spacers)
            wanted = wanted || wantSpacer[static_cast<std::size_t>(spacer)];
        if (!wanted)
            continue;
        m_anyWanted = true;
        const int k = table.triggerLengths[t];
        const std::uint32_t code = table.triggerCodes[t];
        // Every 8-letter code whose low 2k bits equal this code gets bit k - 1. For k = 1 and "C"
        // (code 1), that is codes 1, 5, 9 and so on, i.e. every code ending in C.
        const std::uint32_t stride = std::uint32_t { 1 } << (2 * k);
        for (std::uint32_t full = code; full < m_suffixMask.size(); full += stride)
            m_suffixMask[full] |= static_cast<std::uint8_t>(1u << (k - 1));
    }
    for (const SiteTable::Spacer &spacer : table.spacers)
        m_lookahead = std::max<qsizetype>(m_lookahead, spacer.run + spacer.tailLength);
    // When nothing is wanted or the text is too long, no room is reserved; scanText then records
    // nothing.
    if (!m_anyWanted || expectedLength > kMaxScanLength)
        return;

    // Room for what random text holds, and an eighth more for its chance
    // ups and downs, so that a list seldom grows to twice its need;
    // repetitive text grows the lists.
    const qsizetype n = expectedLength;
    // Expected hits for a site with f fixed letters in random text, n / 4^f, plus an eighth and 8.
    // For n = 1,000,000 and f = 6: 244 + 30 + 8 = 282. The shift is capped at 40.
    auto expected = [n](int fixedLetters) {
        const int shift = std::min(2 * fixedLetters, 40);
        return static_cast<std::size_t>((n >> shift) + (n >> (shift + 3))) + 8;
    };
    for (std::size_t id = 0; id < m_hits.strings.size(); ++id)
        if (wantString[id])
            m_hits.strings[id].reserve(expected(table.stringLengths[id]));
    for (std::size_t id = 0; id < m_hits.spacers.size(); ++id)
        if (wantSpacer[id])
            m_hits.spacers[id].reserve(expected(table.spacers[id].headLength + table.spacers[id].tailLength));
}

// One scan for both kinds of text: UTF-16 as the windows hold it, and bytes
// as the command-line digest reads a genome, without a copy of either.
template <typename Char> void SiteScanner::scanText(const Char *data, qsizetype n, qsizetype scanCount, qsizetype first)
{
    if (!m_anyWanted || first + n > kMaxScanLength)
        return;
    const SiteTable &table = SiteTable::instance();
    const std::vector<char> &wantString = m_wantString;
    const std::vector<char> &wantSpacer = m_wantSpacer;
    SiteHits &hits = m_hits;

    auto tailMatches = [data, n](qsizetype from, const SiteTable::Spacer &spacer) {
        // A tail that runs past the n available letters, or that holds a character other than A,
        // C, G or T, does not match.
        if (from + spacer.tailLength > n)
            return false;
        std::uint32_t code = 0;
        for (int i = 0; i < spacer.tailLength; ++i) {
            const unsigned c = letterCode(data[from + i]);
            if (c == kNotALetter)
                return false;
            code = (code << 2) | c;
        }
        return code == spacer.tailCode;
    };

    std::uint32_t code = m_code; // the last letters, two bits each; only `run` of them count
    unsigned run = m_run;
    for (qsizetype end = 0; end < scanCount; ++end) {
        const unsigned c = letterCode(data[end]);
        // Resetting run keeps any site from spanning this character; the stale bits left in code
        // are masked out by run.
        if (c == kNotALetter) {
            run = 0;
            continue;
        }
        code = ((code << 2) | c) & 0xFFFFu;
        // run counts the valid letters and stops at 8.
        run += run < kMaxTrigger;
        // Only suffixes no longer than run can match. For example, with run 3 only k from 1 to 3
        // stay, since longer suffixes would include stale bits.
        unsigned mask = m_suffixMask[code] & ((1u << run) - 1u);
        while (mask != 0) {
            // Takes the shortest remaining k; the next line clears that bit.
            const int k = std::countr_zero(mask) + 1;
            mask &= mask - 1;
            const std::uint32_t kmer = code & ((std::uint32_t { 1 } << (2 * k)) - 1u);
            const SiteTable::Trigger &trigger = table.triggers[static_cast<std::size_t>(table.triggerIndex[k][kmer])];
            // local is the site's start in this piece; adding first gives its place in the whole
            // text.
            const qsizetype local = end - k + 1;
            const Position start = static_cast<Position>(first + local);
            if (trigger.string >= 0 && wantString[static_cast<std::size_t>(trigger.string)])
                hits.strings[static_cast<std::size_t>(trigger.string)].push_back(start);
            for (int id : trigger.spacers) {
                const SiteTable::Spacer &spacer = table.spacers[static_cast<std::size_t>(id)];
                if (wantSpacer[static_cast<std::size_t>(id)]
                    && tailMatches(local + spacer.headLength + spacer.run, spacer))
                    hits.spacers[static_cast<std::size_t>(id)].push_back(start);
            }
        }
    }
    // Saved so that the next piece continues the rolling code.
    m_code = code;
    m_run = run;
}

void SiteScanner::scan(const char16_t *text, qsizetype n, qsizetype scanCount, qsizetype first)
{
    scanText(text, n, scanCount, first);
}

void SiteScanner::scan(const unsigned char *text, qsizetype n, qsizetype scanCount, qsizetype first)
{
    scanText(text, n, scanCount, first);
}

SiteHits SiteScanner::take()
{
    // The hits are moved out, so take gives them only once.
    return std::move(m_hits);
}

SiteHits scanSites(QStringView text, const std::vector<char> &wantString, const std::vector<char> &wantSpacer)
{
    SiteScanner scanner(wantString, wantSpacer, text.size());
    // The whole text is both available for tails and scanned, starting at position 0.
    scanner.scan(text.utf16(), text.size(), text.size(), 0);
    return scanner.take();
}

SiteHits scanSites(QByteArrayView text, const std::vector<char> &wantString, const std::vector<char> &wantSpacer)
{
    SiteScanner scanner(wantString, wantSpacer, text.size());
    // Reading the bytes as unsigned makes each one compare as 0 to 255 against 128 in letterCode.
    scanner.scan(reinterpret_cast<const unsigned char *>(text.data()), text.size(), text.size(), 0);
    return scanner.take();
}

} // namespace yarwick::restriction::detail
