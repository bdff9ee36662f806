#include "core/restriction/site_scan.h"

#include "core/restriction/catalogue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <string>

namespace yarwick::restriction::detail {

namespace {

    constexpr int kMaxTrigger = 8; // longest k-mer the rolling code holds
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

    inline unsigned letterCode(char16_t ch)
    {
        return ch < 128 ? kLetterCode[ch] : kNotALetter;
    }

    std::uint32_t codeOf(std::string_view letters)
    {
        std::uint32_t code = 0;
        for (char ch : letters)
            code = (code << 2) | kLetterCode[static_cast<unsigned char>(ch)];
        return code;
    }

} // namespace

SiteTable::SiteTable()
{
    std::map<std::string_view, int> stringIds;
    std::map<std::string_view, int> spacerIds;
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
    for (int k = 1; k <= kMaxTrigger; ++k)
        triggerIndex[k].assign(std::size_t { 1 } << (2 * k), -1);

    for (const CatalogueEntry &entry : catalogue()) {
        std::vector<int> &ids = entrySites.emplace_back();
        for (const SearchString &search : entry.search) {
            if (entry.kind == EntryKind::Spacer) {
                auto [it, added] = spacerIds.try_emplace(search.letters, static_cast<int>(spacers.size()));
                if (added) {
                    const SpacerPattern pattern = spacerPattern(search);
                    spacers.push_back({ static_cast<int>(pattern.head.size()), pattern.run,
                        static_cast<int>(pattern.tail.size()), codeOf(pattern.tail) });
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
    static const SiteTable table;
    return table;
}

SiteHits scanSites(QStringView text, const std::vector<char> &wantString, const std::vector<char> &wantSpacer)
{
    const SiteTable &table = SiteTable::instance();
    SiteHits hits;
    hits.strings.resize(table.stringLengths.size());
    hits.spacers.resize(table.spacers.size());

    // For every 8-letter code, which of its suffixes (bit k-1 for length k)
    // begin a wanted site. Built per call so that a small selection leaves
    // most positions with nothing to do.
    std::vector<std::uint8_t> suffixMask(std::size_t { 1 } << (2 * kMaxTrigger), 0);
    bool anyWanted = false;
    for (std::size_t t = 0; t < table.triggers.size(); ++t) {
        const SiteTable::Trigger &trigger = table.triggers[t];
        bool wanted = trigger.string >= 0 && wantString[static_cast<std::size_t>(trigger.string)];
        for (int spacer : trigger.spacers)
            wanted = wanted || wantSpacer[static_cast<std::size_t>(spacer)];
        if (!wanted)
            continue;
        anyWanted = true;
        const int k = table.triggerLengths[t];
        const std::uint32_t code = table.triggerCodes[t];
        const std::uint32_t stride = std::uint32_t { 1 } << (2 * k);
        for (std::uint32_t full = code; full < suffixMask.size(); full += stride)
            suffixMask[full] |= static_cast<std::uint8_t>(1u << (k - 1));
    }
    if (!anyWanted || text.size() > kMaxScanLength)
        return hits;

    const char16_t *data = text.utf16();
    const qsizetype n = text.size();

    // Room for what random text holds; repetitive text grows the lists.
    auto expected = [n](int fixedLetters) { return static_cast<std::size_t>(n >> std::min(2 * fixedLetters, 40)) + 8; };
    for (std::size_t id = 0; id < hits.strings.size(); ++id)
        if (wantString[id])
            hits.strings[id].reserve(expected(table.stringLengths[id]));
    for (std::size_t id = 0; id < hits.spacers.size(); ++id)
        if (wantSpacer[id])
            hits.spacers[id].reserve(expected(table.spacers[id].headLength + table.spacers[id].tailLength));

    auto tailMatches = [data, n](qsizetype from, const SiteTable::Spacer &spacer) {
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

    std::uint32_t code = 0; // the last letters, two bits each; only `run` of them count
    unsigned run = 0;
    for (qsizetype end = 0; end < n; ++end) {
        const unsigned c = letterCode(data[end]);
        if (c == kNotALetter) {
            run = 0;
            continue;
        }
        code = ((code << 2) | c) & 0xFFFFu;
        run += run < kMaxTrigger;
        unsigned mask = suffixMask[code] & ((1u << run) - 1u);
        while (mask != 0) {
            const int k = std::countr_zero(mask) + 1;
            mask &= mask - 1;
            const std::uint32_t kmer = code & ((std::uint32_t { 1 } << (2 * k)) - 1u);
            const SiteTable::Trigger &trigger = table.triggers[static_cast<std::size_t>(table.triggerIndex[k][kmer])];
            const Position start = static_cast<Position>(end - k + 1);
            if (trigger.string >= 0 && wantString[static_cast<std::size_t>(trigger.string)])
                hits.strings[static_cast<std::size_t>(trigger.string)].push_back(start);
            for (int id : trigger.spacers) {
                const SiteTable::Spacer &spacer = table.spacers[static_cast<std::size_t>(id)];
                if (wantSpacer[static_cast<std::size_t>(id)]
                    && tailMatches(start + spacer.headLength + spacer.run, spacer))
                    hits.spacers[static_cast<std::size_t>(id)].push_back(start);
            }
        }
    }
    return hits;
}

} // namespace yarwick::restriction::detail
