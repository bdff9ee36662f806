/*
 * Counts base letters in byte text that is fed in pieces. take tallies every byte into histograms
 * and counts the line feeds that have no carriage return before them; counts then sums the
 * histograms. A lone feed adds one more to others, so each line break counts as two others however
 * it is written.
 */
#include "core/kernels/basecounts.h"

#include <cstring>

namespace yarwick::kernels {

void BaseCounter::take(const char *text, Index size)
{
    if (size == 0)
        return;
    auto &h = m_histogram;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    Index i = 0;
    for (; i + 4 <= size; i += 4) {
        ++h[0][p[i]];
        ++h[1][p[i + 1]];
        ++h[2][p[i + 2]];
        ++h[3][p[i + 3]];
    }
    for (; i < size; ++i)
        ++h[0][p[i]];
    // A line feed after a carriage return is the second half of one CR LF;
    // a lone one stands for a whole CR LF.
    for (const char *f = static_cast<const char *>(std::memchr(p, '\n', std::size_t(size))); f;) {
        const Index at = f - text;
        m_loneFeeds += at == 0 ? !m_afterCr : p[at - 1] != '\r';
        f = at + 1 < size ? static_cast<const char *>(std::memchr(f + 1, '\n', std::size_t(size - at - 1))) : nullptr;
    }
    // This is set after the feeds are checked, so when a piece ends in CR, a feed at the start of
    // the next piece counts as its pair.
    m_afterCr = p[size - 1] == '\r';
    m_size += size;
}

BaseCounts BaseCounter::counts() const
{
    const auto &h = m_histogram;
    const auto count = [&h](unsigned char c) { return h[0][c] + h[1][c] + h[2][c] + h[3][c]; };
    BaseCounts n;
    if (m_size == 0)
        return n;
    n.a = count('A') + count('a');
    n.g = count('G') + count('g');
    n.c = count('C') + count('c');
    n.t = count('T') + count('t');
    n.u = count('U') + count('u');
    n.others = m_size - n.total() + m_loneFeeds;
    return n;
}

BaseCounts countBases(const char *text, Index size)
{
    BaseCounter counter;
    counter.take(text, size);
    return counter.counts();
}

} // namespace yarwick::kernels
