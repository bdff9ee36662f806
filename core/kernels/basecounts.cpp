#include "core/kernels/basecounts.h"

#include <cstring>

namespace yarwick::kernels {

BaseCounts countBases(const char *text, Index size)
{
    if (size == 0)
        return {};
    // Four interleaved histograms keep the counting loop free of stalls
    // on a repeated letter.
    std::array<std::array<long long, 256>, 4> h {};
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
    const auto count = [&h](unsigned char c) { return h[0][c] + h[1][c] + h[2][c] + h[3][c]; };
    BaseCounts n;
    n.a = count('A') + count('a');
    n.g = count('G') + count('g');
    n.c = count('C') + count('c');
    n.t = count('T') + count('t');
    n.u = count('U') + count('u');
    // A line feed after a carriage return is the second half of one CR LF;
    // a lone one stands for a whole CR LF.
    Index loneFeeds = 0;
    for (const char *f = static_cast<const char *>(std::memchr(p, '\n', std::size_t(size))); f;) {
        const Index at = f - text;
        loneFeeds += at == 0 || p[at - 1] != '\r';
        f = at + 1 < size ? static_cast<const char *>(std::memchr(f + 1, '\n', std::size_t(size - at - 1))) : nullptr;
    }
    n.others = size - n.total() + loneFeeds;
    return n;
}

} // namespace yarwick::kernels
