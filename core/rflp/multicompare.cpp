/*
 * Compares each record of list A with each of list B. pairRelation first tests the two whole texts
 * for identity or containment, directly, reversed, complemented or reverse-complemented, and any
 * pair that passes is only recorded as an event. Every other pair is scanned site by site through
 * RecordSites, cached per distinct text, and writes an A hit line and a B hit line per site into
 * LBXA. Only after all pairs are written are those line pairs sorted into LBSame, LBDif and
 * LBNocut, the different lines mapped to catalogue entries through entriesOfLabel, and the summary
 * set.
 */
#include "core/rflp/multicompare.h"

#include "core/app/clasesecuencia.h"
#include "core/restriction/catalogue.h"
#include "core/rflp/multirecords.h"

#include <QHash>
#include <QSet>

#include <array>
#include <initializer_list>
#include <map>

namespace yarwick::rflp {
namespace {

    // Two bits per base for the rolling k-mer code. Lowercase letters and every other character
    // give -1, which the scan below treats as a break in the run of bases.
    int code(QChar c)
    {
        switch (c.unicode()) {
        case u'A':
            return 0;
        case u'C':
            return 1;
        case u'G':
            return 2;
        case u'T':
            return 3;
        default:
            return -1;
        }
    }

    // Only the character order is reversed and no base is complemented: "ACG" gives "GCA".
    QString reversed(const QString &text)
    {
        QString out(text.size(), Qt::Uninitialized);
        std::reverse_copy(text.cbegin(), text.cend(), out.begin());
        return out;
    }

    bool occursIn(const QString &needle, const QString &haystack)
    {
        // A longer text cannot occur; one of equal length only as the whole.
        if (needle.isEmpty() || needle.size() > haystack.size())
            return false;
        return needle.size() == haystack.size() ? needle == haystack : haystack.contains(needle);
    }

    // Position 12 gives "-12/". The trailing slash is one of the points where brokenAtPositions
    // may break a printed line.
    QString hitGroup(qsizetype position)
    {
        return u'-' + QString::number(position) + u'/';
    }

} // namespace

// The label keeps its ">" and the sequence is cleaned, so two items with the same text but
// different names compare as Identical.
MultiRecord multiRecord(const QString &item)
{
    return { RecordLabel(item), recordSequence(item) };
}

// The tests are case-sensitive and run in enum order, and the first that holds returns. With a
// "GAATTC" and b "AATT", Identical fails and BInA holds. With a "ACG" and b "TTGCA", the direct
// tests fail, and reversed a "GCA" occurs in b, giving ReverseAInB.
PairRelation pairRelation(const QString &a, const QString &b)
{
    if (a == b)
        return PairRelation::Identical;
    if (occursIn(b, a))
        return PairRelation::BInA;
    if (occursIn(a, b))
        return PairRelation::AInB;
    if (occursIn(reversed(a), b))
        return PairRelation::ReverseAInB;
    if (occursIn(reversed(b), a))
        return PairRelation::ReverseBInA;
    // The model's Complement and ReverseComplement supply the texts for the last four tests. None
    // of these runs when an earlier test has already decided.
    ClaseSecuencia model;
    if (occursIn(model.Complement(a), b))
        return PairRelation::ComplementAInB;
    if (occursIn(model.Complement(b), a))
        return PairRelation::ComplementBInA;
    if (occursIn(model.ReverseComplement(a), b))
        return PairRelation::ReverseComplementAInB;
    if (occursIn(model.ReverseComplement(b), a))
        return PairRelation::ReverseComplementBInA;
    return PairRelation::Unequal;
}

// A linear search of the table. Unequal has no row and gives an empty string.
QString pairRelationMessage(PairRelation relation, bool spanish)
{
    struct Texts {
        PairRelation relation;
        const char16_t *en;
        const char16_t *es;
    };
    static const Texts kTexts[] = {
        { PairRelation::Identical,
            u"There are identical sequences in the input boxes Sequences A and Sequences B. These sequences were not "
            u"analyzed",
            u"Hay secuencias idénticas en las cajas de entrada Secuencias A y Secuencias B. Esas secuencias no se han "
            u"analizado" },
        { PairRelation::BInA,
            u"The sequences B is identical to a part of the sequence A, there are no restriction differences",
            u"Las secuencia B es idéntica a una parte de la secuencia A, no hay diferencias de restricción" },
        { PairRelation::AInB,
            u"The sequences A is identical to a part of the sequence B, there are no restriction differences",
            u"Las secuencia A es idéntica a una parte de la secuencia B, no hay diferencias de restricción" },
        { PairRelation::ReverseAInB,
            u"The sequences A is reverse to a part of the sequence B, there are no restriction differences",
            u"Las secuencia A es reversa a una parte de la secuencia B, no hay diferencias de restricción" },
        { PairRelation::ReverseBInA,
            u"The sequences B is reverse to a part of the sequence A, there are no restriction differences",
            u"Las secuencia B es reversa a una parte de la secuencia A, no hay diferencias de restricción" },
        { PairRelation::ComplementAInB,
            u"The sequences A is complementary to a part of the sequence B, there are no restriction differences",
            u"Las secuencia A es complementaria a una parte de la secuencia B, no hay diferencias de restricción" },
        { PairRelation::ComplementBInA,
            u"The sequences B is complementary to a part of the sequence A, there are no restriction differences",
            u"Las secuencia B es complementaria a una parte de la secuencia A, no hay diferencias de restricción" },
        { PairRelation::ReverseComplementAInB,
            u"The sequences A is reverse and complementary to a part of the sequence B, there are no restriction "
            u"differences",
            u"Las secuencia A es reversa y complementaria a una parte de la secuencia B, no hay diferencias de "
            u"restricción" },
        { PairRelation::ReverseComplementBInA,
            u"The sequences B is reverse and complementary to a part of the sequence A, there are no restriction "
            u"differences",
            u"Las secuencia B es reversa y complementaria a una parte de la secuencia A, no hay diferencias de "
            u"restricción" },
    };
    for (const Texts &t : kTexts)
        if (t.relation == relation)
            return QString::fromUtf16(spanish ? t.es : t.en);
    return {};
}

// Exact, case-sensitive label match. Any label not listed, an empty one included, adds 0.
int spacerOffset(const QString &label)
{
    static const QHash<QString, int> kOffsets {
        { QStringLiteral("AlwNI"), 4 },
        { QStringLiteral("AspI or Tth111I"), 2 },
        { QStringLiteral("DraIII"), 4 },
        { QStringLiteral("BsaBI or MamI"), 3 },
        { QStringLiteral("XmnI"), 3 },
        { QStringLiteral("AspEI or Eam1105I"), 4 },
        { QStringLiteral("BsiYI or BslI"), 5 },
        { QStringLiteral("PflMI or Van91I"), 5 },
        { QStringLiteral("BglI"), 5 },
        { QStringLiteral("EcoNI"), 4 },
        { QStringLiteral("DrdII"), 5 },
        { QStringLiteral("BssGI or BstXI"), 6 },
        { QStringLiteral("BcgI"), 10 },
        { QStringLiteral("SfiI"), 6 },
        { QStringLiteral("XcmI"), 6 },
    };
    return kOffsets.value(label, 0);
}

// Fills one hit text per list.sites index, so hitText(k) lines up with the k-th site. Plain sites
// (no "-") are searched first, grouped by length; spacer sites are searched head first in the
// second loop.
RecordSites::RecordSites(const QString &sequence, const SiteList &list)
{
    const qsizetype n = sequence.size();
    m_hits.resize(static_cast<std::size_t>(list.sites.size()));
    // Plain sites by length: one rolling pass per length collects the starts
    // of every wanted k-mer, then each site keeps its non-overlapping ones.
    std::map<int, QHash<QString, std::vector<qsizetype>>> byLength;
    // Equal sites share one hash entry, so a site listed twice is searched once. Empty sites and
    // spacer sites are left out.
    for (const QString &site : list.sites)
        if (!site.contains(u'-') && !site.isEmpty())
            byLength[static_cast<int>(site.size())][site];
    for (auto &[k, sites] : byLength) {
        // Above 15 bases the direct table would need 4^k slots. Such sites are found by repeated
        // indexOf, stepping one past each start so that overlapping starts are all kept, in
        // ascending order like the rolling scan.
        if (k > 15) {
            for (auto it = sites.begin(); it != sites.end(); ++it)
                for (qsizetype p = sequence.indexOf(it.key()); p >= 0; p = sequence.indexOf(it.key(), p + 1))
                    it.value().push_back(p);
            continue;
        }
        // One slot per possible k-mer code, pointing at the start list of the site with that code;
        // unused codes stay null.
        std::vector<std::vector<qsizetype> *> table(std::size_t { 1 } << (2 * k), nullptr);
        for (auto it = sites.begin(); it != sites.end(); ++it) {
            // The site's code: "GATC" is 2,0,3,1, giving ((2·4+0)·4+3)·4+1 = 141. A site holding
            // any other letter, such as N or a lowercase base, gets no slot and so no hits here.
            std::uint32_t c = 0;
            bool plain = true;
            for (QChar ch : it.key()) {
                const int b = code(ch);
                plain &= b >= 0;
                c = (c << 2) | static_cast<std::uint32_t>(std::max(b, 0));
            }
            if (plain)
                table[c] = &it.value();
        }
        // Keeps the low 2k bits, so c holds the code of the last k bases read.
        const std::uint32_t mask = static_cast<std::uint32_t>((std::uint64_t { 1 } << (2 * k)) - 1);
        std::uint32_t c = 0;
        int valid = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const int b = code(sequence[i]);
            // valid counts the run of A, C, G, T ending at i. A break resets it, so no k-mer
            // spanning a non-base is looked up.
            valid = b < 0 ? 0 : valid + 1;
            c = ((c << 2) | static_cast<std::uint32_t>(std::max(b, 0))) & mask;
            // Once k bases are in the window, the match starts at i-k+1 (0-based). Starts come out
            // ascending.
            if (valid >= k)
                if (std::vector<qsizetype> *hits = table[c])
                    hits->push_back(i - k + 1);
        }
    }
    for (qsizetype k = 0; k < list.sites.size(); ++k) {
        const QString &site = list.sites[k];
        QString text;
        if (!site.contains(u'-')) {
            const auto lengthIt = byLength.find(static_cast<int>(site.size()));
            // Only an empty site can miss its length here; its hit text stays empty.
            if (site.isEmpty() || lengthIt == byLength.end())
                continue;
            // Non-overlapping choice: a start before the end of the last accepted hit is dropped.
            // "AA" in "AAAA" has starts 0, 1 and 2. Start 0 is kept (next becomes 2), 1 is dropped
            // and 2 is kept, giving "-1/-3/".
            qsizetype next = 0;
            for (qsizetype p : lengthIt->second.value(site)) {
                if (p < next)
                    continue;
                text += hitGroup(p + 1);
                next = p + site.size();
            }
        } else {
            // A spacer site is head, filler, tail. The head runs to the first "-", the tail starts
            // after the last "-", and gap counts everything between them, dashes included.
            // "CCA-----TGG" gives head "CCA", tail "TGG" and gap 5.
            const QString head = site.left(site.indexOf(u'-'));
            const QString tail = site.mid(site.lastIndexOf(u'-') + 1);
            const qsizetype gap = site.size() - head.size() - tail.size();
            // labels.value returns an empty label past the end, which spacerOffset turns into 0.
            const int offset = spacerOffset(list.labels.value(k));
            // Every head occurrence is tried, overlapping ones included. An empty head yields no
            // hits.
            for (qsizetype p = head.isEmpty() ? -1 : sequence.indexOf(head); p >= 0;
                 p = sequence.indexOf(head, p + 1)) {
                // The tail must sit exactly gap characters after the head and lie wholly inside
                // the sequence; an empty tail matches at every head. The reported position is the
                // 1-based head start plus the label's offset: a head at index 9 with offset 4
                // gives "-14/".
                const qsizetype at = p + head.size() + gap;
                if (at + tail.size() <= n && QStringView(sequence).sliced(at, tail.size()) == tail)
                    text += hitGroup(p + 1 + offset);
            }
        }
        m_hits[static_cast<std::size_t>(k)] = std::move(text);
    }
}

namespace {

    // A comparison writes two hit lines and a pair line for every pair and
    // site, some of them kilobytes long: each is written into one buffer of
    // its final size, not grown through a temporary per part.
    QString joined(std::initializer_list<QStringView> parts)
    {
        qsizetype size = 0;
        for (QStringView part : parts)
            size += part.size();
        QString out;
        out.reserve(size);
        for (QStringView part : parts)
            out.append(part);
        return out;
    }

} // namespace

// The hit text already starts with "-", so the site label runs straight into the hits: "Rat>",
// "EcoRI" and "-5/" give "Rat> EcoRI-5/". The sorting step in compareRecords finds the site label
// between ">" and that first "-".
QString HitLine(const QString &recordLabel, const QString &siteLabel, const QString &hitText)
{
    return joined({ recordLabel, u" ", siteLabel, hitText.isEmpty() ? QStringView(u" -No Restriction") : hitText });
}

QString PairLine(const QString &lineA, const QString &lineB)
{
    return joined({ lineA, u" *vs* ", lineB });
}

// The label's words are looked up one by one, each catalogue index kept once in the label's order.
// A word that matches no name adds nothing, so "AspI or Tth111I" gives at most two indices.
std::vector<int> entriesOfLabel(const QString &label)
{
    // Label spellings that are no entry's name.
    static const QHash<QString, QString> kAliases { { QStringLiteral("Dpn1(Methylated)"), QStringLiteral("DpnI") } };
    // Built once, on the first call. Each entry offers two names: its trimmed name line and the
    // first word of its text. When a name occurs in several entries, the lowest index keeps it, in
    // both the exact and the lowercase map.
    static const auto names = [] {
        QHash<QString, int> exact;
        QHash<QString, int> folded;
        for (int i = 0; i < restriction::kCatalogueSize; ++i) {
            const auto &entry = restriction::catalogue()[static_cast<std::size_t>(i)];
            for (const QString &name :
                { entry.nameLine.toString().trimmed(), entry.text.toString().trimmed().section(u' ', 0, 0) }) {
                if (!exact.contains(name))
                    exact.insert(name, i);
                if (!folded.contains(name.toLower()))
                    folded.insert(name.toLower(), i);
            }
        }
        return std::pair { exact, folded };
    }();
    std::vector<int> out;
    for (QString word : label.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"or")
            continue;
        // "orBstOI": a lost blank after "or".
        if (word.startsWith(QLatin1StringView("or")) && word.size() > 2 && word[2].isUpper())
            word = word.mid(2);
        word = word.section(u'_', 0, 0);
        word = kAliases.value(word, word);
        int index = names.first.value(word, -1);
        if (index < 0)
            index = names.second.value(word.toLower(), -1);
        if (index >= 0 && std::find(out.begin(), out.end(), index) == out.end())
            out.push_back(index);
    }
    return out;
}

// The cache is keyed on the cleaned text, so records with equal text share one RecordSites however
// many pairs they are in.
MultiComparison compareRecords(
    const std::vector<MultiRecord> &a, const std::vector<MultiRecord> &b, const SiteList &list)
{
    MultiComparison result;
    // A record's hits do not depend on the pair: found once per distinct text.
    QHash<QString, std::shared_ptr<const RecordSites>> cache;
    auto sitesOf = [&](const QString &sequence) {
        auto &slot = cache[sequence];
        if (!slot)
            slot = std::make_shared<const RecordSites>(sequence, list);
        return slot;
    };
    // Only the first Identical pair of the comparison sets showMessage; every other relation keeps
    // its message.
    bool identicalTold = false;
    // Upper bound: two hit lines per site for every pair, reached when no pair is caught by the
    // pre-check.
    result.LBXA.reserve(static_cast<qsizetype>(a.size() * b.size()) * list.labels.size() * 2);
    for (qsizetype i = 0; i < static_cast<qsizetype>(a.size()); ++i) {
        const MultiRecord &ra = a[static_cast<std::size_t>(i)];
        for (qsizetype j = 0; j < static_cast<qsizetype>(b.size()); ++j) {
            const MultiRecord &rb = b[static_cast<std::size_t>(j)];
            const PairRelation relation = pairRelation(ra.sequence, rb.sequence);
            // A pair that passes any whole-text test is reported as an event and gets no hit
            // lines.
            if (relation != PairRelation::Unequal) {
                const bool show = relation != PairRelation::Identical || !identicalTold;
                identicalTold |= relation == PairRelation::Identical;
                result.events.push_back({ i, j, relation, show });
                continue;
            }
            const auto sa = sitesOf(ra.sequence);
            const auto sb = sitesOf(rb.sequence);
            // Lines go in as A then B for each site. The sorting loop reads LBXA in these fixed
            // pairs (even index A, odd index B), so this order must hold.
            for (qsizetype k = 0; k < list.labels.size(); ++k) {
                result.LBXA.append(HitLine(ra.label, list.labels[k], sa->hitText(k)));
                result.LBXA.append(HitLine(rb.label, list.labels[k], sb->hitText(k)));
            }
        }
    }
    // Nothing was scanned, either because every pair was caught by the pre-check or because an
    // input or the label list was empty. The three lists stay empty and the summary stays None.
    if (!result.scanned())
        return result;

    QSet<QString> nocut; // the no-cut list's duplicate test ignores case
    // Lines are compared from their ">" on, so the record names do not matter. "Rat> EcoRI-5/" and
    // "CHO> EcoRI-5/" both give "> EcoRI-5/" and count as the same. A line without ">" is compared
    // whole.
    auto fromMark = [](const QString &line) {
        const qsizetype at = line.indexOf(u'>');
        return at < 0 ? QStringView(line) : QStringView(line).sliced(at);
    };
    for (qsizetype j = 0; j + 1 < result.LBXA.size(); j += 2) {
        const QString &la = result.LBXA[j];
        const QString &lb = result.LBXA[j + 1];
        const QStringView pa = fromMark(la), pb = fromMark(lb);
        const QString pair = PairLine(la, lb);
        // Pairs whose halves are equal and uncut go to the no-cut list, once per pair line with
        // case ignored. The same and different lists keep every line, duplicates included.
        if (pa == pb && pa.contains(QLatin1StringView("No Restriction"))) {
            const QString key = pair.toCaseFolded();
            if (!nocut.contains(key)) {
                nocut.insert(key);
                result.LBNocut.append(pair);
            }
        } else if (pa == pb) {
            result.LBSame.append(pair);
        } else {
            result.LBDif.append(pair);
        }
    }
    // For "Rat> BsaBI or MamI-12/ *vs* CHO> ..." the label is " BsaBI or MamI", trimmed and looked
    // up word by word. Only the A half up to its first "-" is read; an uncut A line ends the label
    // at the dash of " -No Restriction".
    for (const QString &line : std::as_const(result.LBDif)) {
        // The site label: after the record's ">" up to the hits' first "-".
        const qsizetype mark = line.indexOf(u'>');
        QString label = mark < 0 ? line : line.mid(mark + 1);
        const qsizetype dash = label.indexOf(u'-');
        if (dash >= 0)
            label = label.left(dash);
        for (int index : entriesOfLabel(label.trimmed()))
            result.differential.set(static_cast<std::size_t>(index));
    }
    // pairs counts pair lines, one per scanned record pair and site. AllSame needs every one of
    // them in LBSame. NoneCut compares with the no-cut list after its duplicates were dropped, so
    // a comparison with repeated no-cut lines stays None.
    const qsizetype pairs = result.LBXA.size() / 2;
    if (pairs == result.LBSame.size())
        result.summary = MultiSummary::AllSame;
    else if (pairs == result.LBNocut.size())
        result.summary = MultiSummary::NoneCut;
    return result;
}

// None gives an empty string.
QString summaryMessage(MultiSummary summary, bool spanish)
{
    switch (summary) {
    case MultiSummary::AllSame:
        return spanish
            ? QStringLiteral("Las comparación de pares de secuencias demostró que todas son cortadas por las "
                             "mismas enzimas en las mismas posiciones")
            : QStringLiteral("The comparisson of all pairs of sequences showed that they are all cutted by "
                             "the same enzymes at the same positions");
    case MultiSummary::NoneCut:
        return spanish ? QStringLiteral("Ninguna de las secuencias fue cortada con alguna de las enzimas seleccionadas")
                       : QStringLiteral("None of the sequences were cut with the selected enzymes");
    case MultiSummary::None:
        break;
    }
    return {};
}

} // namespace yarwick::rflp
