#pragma once
// The composition window's base counts on plain bytes (Windows-1252 text),
// for the command-line tool and the Qt wrapper alike.

#include "core/kernels/codons.h"

namespace yarwick::kernels {

struct BaseCounts {
    long long a = 0;
    long long g = 0;
    long long c = 0;
    long long t = 0;
    long long u = 0;
    long long others = 0;

    long long total() const { return a + g + c + t + u; }
    friend bool operator==(const BaseCounts &, const BaseCounts &) = default;
};

/// Counts A, G, C, T, U in either case; every other byte is other, a line
/// break two (CR LF, or a lone LF standing for one).
BaseCounts countBases(const char *text, Index size);

/// The same counts fed a piece at a time, wherever the pieces break.
class BaseCounter {
public:
    void take(const char *text, Index size);
    BaseCounts counts() const;

private:
    // Four interleaved histograms keep the counting loop free of stalls on
    // a repeated letter.
    std::array<std::array<long long, 256>, 4> m_histogram {};
    Index m_size = 0;
    Index m_loneFeeds = 0;
    bool m_afterCr = false;
};

} // namespace yarwick::kernels
