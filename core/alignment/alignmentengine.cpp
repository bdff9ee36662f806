#include "core/alignment/alignmentengine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define YARWICK_X86_KERNELS 1
#include <immintrin.h>
#endif

namespace yarwick::alignment::engine {

namespace {

    // Score rows and pair-score rows run this far past their last column, so
    // the widest kernel may read and write whole vectors at the end of a row.
    constexpr qsizetype kPad = 32;
    // Cells between two calls of the progress function: about a millisecond.
    constexpr std::int64_t kProgressCells = std::int64_t(1) << 21;

    int maxAbsScore(const Scoring &s)
    {
        return std::max(
            { std::abs(s.match), std::abs(s.mismatch), std::abs(s.complementMismatch), std::abs(s.gap), 1 });
    }

    // One row of the fill: cur[1..width] from prev[0..width], the pair
    // scores of this row's letter against B (pair[j] for column j) and
    // cur[0], which the caller sets. With trace planes, bit j - 1 of `up`
    // says the cell took the move from above, of `left` from the left;
    // neither means the diagonal. Bits past width are undefined.
    //
    // Every kernel computes, per cell, the diagonal D = prev[j-1] + pair[j],
    // the up move U = prev[j] + gap and the left move L = cur[j-1] + gap, and
    // takes the greatest; its moves follow the tie order by strict
    // comparisons of those same three values.
    using RowKernel = void (*)(const std::int32_t *prev, std::int32_t *cur, const std::int32_t *pair, qsizetype width,
        std::int32_t gap, std::uint8_t *up, std::uint8_t *left);

    template <TieOrder order, bool trace>
    void scalarRow(const std::int32_t *prev, std::int32_t *cur, const std::int32_t *pair, qsizetype width,
        std::int32_t gap, [[maybe_unused]] std::uint8_t *up, [[maybe_unused]] std::uint8_t *left)
    {
        std::int32_t fromLeft = cur[0];
        std::uint32_t upByte = 0;
        std::uint32_t leftByte = 0;
        for (qsizetype j = 1; j <= width; ++j) {
            const std::int32_t d = prev[j - 1] + pair[j];
            const std::int32_t u = prev[j] + gap;
            const std::int32_t l = fromLeft + gap;
            const std::int32_t best = std::max(std::max(d, u), l);
            cur[j] = best;
            fromLeft = best;
            if constexpr (trace) {
                std::uint32_t upWins;
                std::uint32_t leftWins;
                if constexpr (order == TieOrder::DiagonalUpLeft) {
                    leftWins = l > std::max(d, u);
                    upWins = (u > d) & (leftWins ^ 1U);
                } else {
                    upWins = u > std::max(d, l);
                    leftWins = (l > d) & (upWins ^ 1U);
                }
                const int bit = static_cast<int>((j - 1) & 7);
                upByte |= upWins << bit;
                leftByte |= leftWins << bit;
                if (bit == 7 || j == width) {
                    up[(j - 1) >> 3] = static_cast<std::uint8_t>(upByte);
                    left[(j - 1) >> 3] = static_cast<std::uint8_t>(leftByte);
                    upByte = 0;
                    leftByte = 0;
                }
            }
        }
    }

#ifdef YARWICK_X86_KERNELS
    // The left move chains every cell of a row to the one before it. With
    // linear gaps that chain is a running maximum: for T = max(D, U),
    //   S[j] = max(T[j], S[j-1] + gap) = gap * j + max over k <= j of (T[k] - gap * k),
    // so a vector takes its prefix maximum in log2(width) shifts, and only
    // one maximum per vector carries over to the next.
    template <TieOrder order, bool trace>
    __attribute__((target("avx2"))) void avx2Row(const std::int32_t *prev, std::int32_t *cur, const std::int32_t *pair,
        qsizetype width, std::int32_t gap, [[maybe_unused]] std::uint8_t *up, [[maybe_unused]] std::uint8_t *left)
    {
        const __m256i g = _mm256_set1_epi32(gap);
        const __m256i g8 = _mm256_set1_epi32(8 * gap);
        const __m256i ramp = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), g);
        const __m256i g7 = _mm256_set1_epi32(7 * gap);
        const __m256i lowest = _mm256_set1_epi32(std::numeric_limits<std::int32_t>::min());
        const __m256i shift1 = _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6);
        const __m256i shift2 = _mm256_setr_epi32(0, 0, 0, 1, 2, 3, 4, 5);
        const __m256i shift4 = _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 2, 3);
        const __m256i lastLane = _mm256_set1_epi32(7);
        __m256i carry = _mm256_set1_epi32(cur[0]); // S[j0 - 1] in every lane
        for (qsizetype j0 = 1, c = 0; j0 <= width; j0 += 8, ++c) {
            const __m256i diagonal
                = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(prev + j0 - 1)),
                    _mm256_loadu_si256(reinterpret_cast<const __m256i *>(pair + j0)));
            const __m256i fromUp
                = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(prev + j0)), g);
            const __m256i t = _mm256_max_epi32(diagonal, fromUp);
            __m256i x = _mm256_sub_epi32(t, ramp);
            x = _mm256_max_epi32(x, _mm256_blend_epi32(_mm256_permutevar8x32_epi32(x, shift1), lowest, 0x01));
            x = _mm256_max_epi32(x, _mm256_blend_epi32(_mm256_permutevar8x32_epi32(x, shift2), lowest, 0x03));
            x = _mm256_max_epi32(x, _mm256_blend_epi32(_mm256_permutevar8x32_epi32(x, shift4), lowest, 0x0F));
            const __m256i s = _mm256_add_epi32(_mm256_max_epi32(x, _mm256_add_epi32(carry, g)), ramp);
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(cur + j0), s);
            if constexpr (trace) {
                const __m256i before = _mm256_blend_epi32(
                    _mm256_permutevar8x32_epi32(s, _mm256_setr_epi32(7, 0, 1, 2, 3, 4, 5, 6)), carry, 0x01);
                const __m256i fromLeft = _mm256_add_epi32(before, g);
                __m256i upWins;
                __m256i leftWins;
                if constexpr (order == TieOrder::DiagonalUpLeft) {
                    leftWins = _mm256_cmpgt_epi32(fromLeft, t);
                    upWins = _mm256_andnot_si256(leftWins, _mm256_cmpgt_epi32(fromUp, diagonal));
                } else {
                    upWins = _mm256_cmpgt_epi32(fromUp, _mm256_max_epi32(diagonal, fromLeft));
                    leftWins = _mm256_andnot_si256(upWins, _mm256_cmpgt_epi32(fromLeft, diagonal));
                }
                up[c] = static_cast<std::uint8_t>(_mm256_movemask_ps(_mm256_castsi256_ps(upWins)));
                left[c] = static_cast<std::uint8_t>(_mm256_movemask_ps(_mm256_castsi256_ps(leftWins)));
            }
            // S of the last lane, taken from x so the carried chain is one
            // addition and one maximum long.
            carry = _mm256_max_epi32(
                _mm256_add_epi32(_mm256_permutevar8x32_epi32(x, lastLane), g7), _mm256_add_epi32(carry, g8));
        }
    }

    // GCC 12's AVX-512 headers start some results from an undefined vector
    // and warn about it (its bug 105593).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    template <TieOrder order, bool trace>
    __attribute__((target("avx512f"))) void avx512Row(const std::int32_t *prev, std::int32_t *cur,
        const std::int32_t *pair, qsizetype width, std::int32_t gap, [[maybe_unused]] std::uint8_t *up,
        [[maybe_unused]] std::uint8_t *left)
    {
        const __m512i g = _mm512_set1_epi32(gap);
        const __m512i g16 = _mm512_set1_epi32(16 * gap);
        const __m512i g15 = _mm512_set1_epi32(15 * gap);
        const __m512i ramp
            = _mm512_mullo_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), g);
        const __m512i lowest = _mm512_set1_epi32(std::numeric_limits<std::int32_t>::min());
        const __m512i lastLane = _mm512_set1_epi32(15);
        __m512i carry = _mm512_set1_epi32(cur[0]);
        for (qsizetype j0 = 1, c = 0; j0 <= width; j0 += 16, ++c) {
            const __m512i diagonal = _mm512_add_epi32(_mm512_loadu_si512(prev + j0 - 1), _mm512_loadu_si512(pair + j0));
            const __m512i fromUp = _mm512_add_epi32(_mm512_loadu_si512(prev + j0), g);
            const __m512i t = _mm512_max_epi32(diagonal, fromUp);
            __m512i x = _mm512_sub_epi32(t, ramp);
            // alignr(x, fill, 16 - k): lane l takes x[l - k], or the fill below k.
            x = _mm512_max_epi32(x, _mm512_alignr_epi32(x, lowest, 15));
            x = _mm512_max_epi32(x, _mm512_alignr_epi32(x, lowest, 14));
            x = _mm512_max_epi32(x, _mm512_alignr_epi32(x, lowest, 12));
            x = _mm512_max_epi32(x, _mm512_alignr_epi32(x, lowest, 8));
            const __m512i s = _mm512_add_epi32(_mm512_max_epi32(x, _mm512_add_epi32(carry, g)), ramp);
            _mm512_storeu_si512(cur + j0, s);
            if constexpr (trace) {
                const __m512i fromLeft = _mm512_add_epi32(_mm512_alignr_epi32(s, carry, 15), g);
                __mmask16 upWins;
                __mmask16 leftWins;
                if constexpr (order == TieOrder::DiagonalUpLeft) {
                    leftWins = _mm512_cmpgt_epi32_mask(fromLeft, t);
                    upWins = static_cast<__mmask16>(_mm512_cmpgt_epi32_mask(fromUp, diagonal) & ~leftWins);
                } else {
                    upWins = _mm512_cmpgt_epi32_mask(fromUp, _mm512_max_epi32(diagonal, fromLeft));
                    leftWins = static_cast<__mmask16>(_mm512_cmpgt_epi32_mask(fromLeft, diagonal) & ~upWins);
                }
                std::memcpy(up + 2 * c, &upWins, 2);
                std::memcpy(left + 2 * c, &leftWins, 2);
            }
            carry = _mm512_max_epi32(
                _mm512_add_epi32(_mm512_permutexvar_epi32(lastLane, x), g15), _mm512_add_epi32(carry, g16));
        }
    }
#pragma GCC diagnostic pop
#endif

    Kernel resolve(Kernel kernel)
    {
        if (kernel != Kernel::Automatic)
            return kernelAvailable(kernel) ? kernel : Kernel::Scalar;
        if (kernelAvailable(Kernel::Avx512))
            return Kernel::Avx512;
        if (kernelAvailable(Kernel::Avx2))
            return Kernel::Avx2;
        return Kernel::Scalar;
    }

    template <TieOrder order, bool trace> RowKernel kernelFor(Kernel kernel)
    {
        switch (kernel) {
#ifdef YARWICK_X86_KERNELS
        case Kernel::Avx512:
            return avx512Row<order, trace>;
        case Kernel::Avx2:
            return avx2Row<order, trace>;
#endif
        default:
            return scalarRow<order, trace>;
        }
    }

    template <bool trace> RowKernel kernelFor(Kernel kernel, TieOrder order)
    {
        return order == TieOrder::DiagonalUpLeft ? kernelFor<TieOrder::DiagonalUpLeft, trace>(kernel)
                                                 : kernelFor<TieOrder::DiagonalLeftUp, trace>(kernel);
    }

    qsizetype chosenBlockRows(qsizetype n, qsizetype requested)
    {
        if (requested > 0)
            return std::min(requested, std::max<qsizetype>(n, 1));
        // Checkpoints take n / K rows of four bytes a cell, a block K rows of
        // a quarter byte a cell: the sum is least at K = 4 sqrt(n).
        const auto k = static_cast<qsizetype>(std::ceil(4.0 * std::sqrt(static_cast<double>(n))));
        return std::clamp<qsizetype>(k, 1, std::max<qsizetype>(n, 1));
    }

    qsizetype rowStride(qsizetype m)
    {
        return m + 1 + kPad;
    }
    // Bytes of one trace plane: whole 64-bit words, so every kernel's last
    // store stays inside.
    qsizetype planeBytes(qsizetype m)
    {
        return ((m + 63) / 64 + 1) * 8;
    }

    // Drops the columns whose rows hold a line break, so the three texts stay
    // aligned column for column.
    void dropLineBreakColumns(Result &r)
    {
        const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
        if (std::none_of(r.rowA.cbegin(), r.rowA.cend(), isBreak)
            && std::none_of(r.rowB.cbegin(), r.rowB.cend(), isBreak))
            return;
        QString a, mline, b;
        for (qsizetype k = 0; k < r.rowA.size(); ++k) {
            if (isBreak(r.rowA.at(k)) || isBreak(r.rowB.at(k)))
                continue;
            a += r.rowA.at(k);
            mline += r.matchLine.at(k);
            b += r.rowB.at(k);
        }
        r.rowA = a;
        r.matchLine = mline;
        r.rowB = b;
    }

    class Aligner {
    public:
        Aligner(
            const QString &a, const QString &b, const Options &options, const Progress &progress, const Tuning &tuning)
            : m_a(reinterpret_cast<const char16_t *>(a.utf16()))
            , m_b(reinterpret_cast<const char16_t *>(b.utf16()))
            , m_n(a.size())
            , m_m(b.size())
            , m_scoring(options.scoring)
            , m_progress(progress)
            , m_blockRows(chosenBlockRows(m_n, tuning.blockRows))
            , m_stride(rowStride(m_m))
            , m_planeBytes(planeBytes(m_m))
        {
            const Kernel kernel = resolve(tuning.kernel);
            m_fill = kernelFor<false>(kernel, options.ties);
            m_traceFill = kernelFor<true>(kernel, options.ties);
            m_totalCells = static_cast<double>(m_n) * static_cast<double>(m_m) * 1.5;
        }

        // False when cancelled.
        bool run(Result &r)
        {
            if (m_n == 0 || m_m == 0) {
                r.score = static_cast<std::int64_t>(m_scoring.gap) * (m_n + m_m);
                return traceBack(r);
            }
            buildProfiles();
            if (!fillForward(r.score))
                return false;
            return traceBack(r);
        }

    private:
        // The pair scores of each distinct letter of A against every column
        // of B, so a cell reads its score instead of comparing letters.
        void buildProfiles()
        {
            std::unordered_map<char16_t, std::int32_t> slotOf;
            m_profileOfRow.resize(static_cast<size_t>(m_n));
            std::vector<char16_t> letters;
            for (qsizetype i = 0; i < m_n; ++i) {
                const auto [it, added] = slotOf.try_emplace(m_a[i], static_cast<std::int32_t>(letters.size()));
                if (added)
                    letters.push_back(m_a[i]);
                m_profileOfRow[static_cast<size_t>(i)] = it->second;
            }
            // A text of many distinct letters gets its rows' scores one row
            // at a time instead of a table that would outgrow the rest.
            const std::int64_t tableBytes = static_cast<std::int64_t>(letters.size()) * m_stride * 4;
            m_profilesPerLetter = tableBytes <= std::max<std::int64_t>(std::int64_t(16) << 20, 8 * m_stride);
            if (m_profilesPerLetter) {
                m_profiles.assign(static_cast<size_t>(letters.size() * m_stride), 0);
                for (size_t k = 0; k < letters.size(); ++k)
                    writeProfile(letters[k], m_profiles.data() + k * static_cast<size_t>(m_stride));
            } else {
                m_profiles.assign(static_cast<size_t>(m_stride), 0);
            }
        }

        void writeProfile(char16_t letter, std::int32_t *row) const
        {
            const char16_t partner = complementOf(letter);
            const std::int32_t table[3] = { m_scoring.mismatch, m_scoring.complementMismatch, m_scoring.match };
            for (qsizetype j = 1; j <= m_m; ++j) {
                const char16_t c = m_b[j - 1];
                row[j] = table[(c == letter) * 2 + (partner != 0 && c == partner)];
            }
        }

        const std::int32_t *profileOfRow(qsizetype i)
        {
            if (m_profilesPerLetter)
                return m_profiles.data() + m_profileOfRow[static_cast<size_t>(i - 1)] * m_stride;
            writeProfile(m_a[i - 1], m_profiles.data());
            return m_profiles.data();
        }

        bool advance(qsizetype cells)
        {
            m_cellsDone += cells;
            if (!m_progress || m_cellsDone < m_nextReport)
                return true;
            m_nextReport = m_cellsDone + kProgressCells;
            return m_progress(std::min(0.99, static_cast<double>(m_cellsDone) / m_totalCells));
        }

        // Rows 1 to n, keeping every K-th row (row 0 first) as a checkpoint.
        bool fillForward(std::int64_t &score)
        {
            const qsizetype checkpoints = m_n / m_blockRows + 1;
            m_checkpoints.assign(static_cast<size_t>(checkpoints * m_stride), 0);
            std::int32_t *row0 = m_checkpoints.data();
            for (qsizetype j = 0; j <= m_m; ++j)
                row0[j] = m_scoring.gap * static_cast<std::int32_t>(j);
            std::vector<std::int32_t> rows(static_cast<size_t>(2 * m_stride), 0);
            const std::int32_t *prev = row0;
            std::int32_t *cur = rows.data();
            std::int32_t *spare = rows.data() + m_stride;
            for (qsizetype i = 1; i <= m_n; ++i) {
                std::int32_t *out = i % m_blockRows == 0 ? checkpoint(i / m_blockRows) : cur;
                out[0] = m_scoring.gap * static_cast<std::int32_t>(i);
                m_fill(prev, out, profileOfRow(i), m_m, m_scoring.gap, nullptr, nullptr);
                if (out == cur)
                    std::swap(cur, spare);
                prev = out;
                if (!advance(m_m))
                    return false;
            }
            score = prev[m_m];
            return true;
        }

        std::int32_t *checkpoint(qsizetype k) { return m_checkpoints.data() + k * m_stride; }

        // Rows first + 1 .. last from checkpoint row `first`, columns 0 ..
        // width only (the path never comes back to a column on its right),
        // with their moves.
        bool recompute(qsizetype first, qsizetype last, qsizetype width)
        {
            const std::int32_t *prev = checkpoint(first / m_blockRows);
            std::int32_t *cur = m_rows.data();
            std::int32_t *spare = m_rows.data() + m_stride;
            for (qsizetype i = first + 1; i <= last; ++i) {
                std::uint8_t *up = m_block.data() + (i - first - 1) * 2 * m_planeBytes;
                cur[0] = m_scoring.gap * static_cast<std::int32_t>(i);
                m_traceFill(prev, cur, profileOfRow(i), width, m_scoring.gap, up, up + m_planeBytes);
                prev = cur;
                std::swap(cur, spare);
                if (!advance(width))
                    return false;
            }
            return true;
        }

        bool traceBack(Result &r)
        {
            const qsizetype total = m_n + m_m;
            std::u16string rowA(static_cast<size_t>(total), u' ');
            std::u16string matchLine(static_cast<size_t>(total), u' ');
            std::u16string rowB(static_cast<size_t>(total), u' ');
            qsizetype at = total; // columns are written from the right end
            const auto column = [&](char16_t ca, char16_t mark, char16_t cb) {
                --at;
                rowA[static_cast<size_t>(at)] = ca;
                matchLine[static_cast<size_t>(at)] = mark;
                rowB[static_cast<size_t>(at)] = cb;
            };
            if (m_n > 0 && m_m > 0) {
                m_block.assign(static_cast<size_t>(m_blockRows * 2 * m_planeBytes), 0);
                m_rows.assign(static_cast<size_t>(2 * m_stride), 0);
            }
            qsizetype i = m_n;
            qsizetype j = m_m;
            while (i > 0 && j > 0) {
                const qsizetype first = (i - 1) / m_blockRows * m_blockRows;
                if (!recompute(first, i, j))
                    return false;
                while (i > first && j > 0) {
                    const std::uint8_t *up = m_block.data() + (i - first - 1) * 2 * m_planeBytes;
                    const qsizetype byte = (j - 1) >> 3;
                    const int bit = static_cast<int>((j - 1) & 7);
                    if ((up[m_planeBytes + byte] >> bit) & 1) {
                        column(u'-', u'-', m_b[j - 1]);
                        ++r.gaps;
                        --j;
                    } else if ((up[byte] >> bit) & 1) {
                        column(m_a[i - 1], u'-', u'-');
                        ++r.gaps;
                        --i;
                    } else {
                        const char16_t ca = m_a[i - 1];
                        const char16_t cb = m_b[j - 1];
                        if (ca == cb) {
                            column(ca, u'|', cb);
                            ++r.matches;
                        } else {
                            column(ca, u'X', cb);
                            ++r.mismatches;
                        }
                        --i;
                        --j;
                    }
                }
            }
            for (; i > 0; --i, ++r.gaps)
                column(m_a[i - 1], u'-', u'-');
            for (; j > 0; --j, ++r.gaps)
                column(u'-', u'-', m_b[j - 1]);
            m_block = {};
            m_checkpoints = {};
            const qsizetype length = total - at;
            r.rowA = QString(reinterpret_cast<const QChar *>(rowA.data() + at), length);
            r.matchLine = QString(reinterpret_cast<const QChar *>(matchLine.data() + at), length);
            r.rowB = QString(reinterpret_cast<const QChar *>(rowB.data() + at), length);
            return true;
        }

        const char16_t *m_a;
        const char16_t *m_b;
        qsizetype m_n;
        qsizetype m_m;
        Scoring m_scoring;
        const Progress &m_progress;
        qsizetype m_blockRows;
        qsizetype m_stride;
        qsizetype m_planeBytes;
        RowKernel m_fill = nullptr;
        RowKernel m_traceFill = nullptr;
        std::vector<std::int32_t> m_profileOfRow;
        std::vector<std::int32_t> m_profiles;
        bool m_profilesPerLetter = true;
        std::vector<std::int32_t> m_checkpoints;
        std::vector<std::int32_t> m_rows;
        std::vector<std::uint8_t> m_block;
        std::int64_t m_cellsDone = 0;
        std::int64_t m_nextReport = 0;
        double m_totalCells = 1;
    };

} // namespace

char16_t complementOf(char16_t c)
{
    switch (c) {
    case u'A':
        return u'T';
    case u'T':
        return u'A';
    case u'G':
        return u'C';
    case u'C':
        return u'G';
    default:
        return 0; // matches nothing: other letters have no complementary pair
    }
}

bool kernelAvailable(Kernel kernel)
{
    switch (kernel) {
    case Kernel::Automatic:
    case Kernel::Scalar:
        return true;
#ifdef YARWICK_X86_KERNELS
    case Kernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case Kernel::Avx512:
        return __builtin_cpu_supports("avx512f");
#endif
    default:
        return false;
    }
}

std::int64_t workingBytes(qsizetype n, qsizetype m, qsizetype blockRows)
{
    const qsizetype k = chosenBlockRows(n, blockRows);
    const std::int64_t checkpoints = (n / k + 1) * rowStride(m) * 4;
    const std::int64_t block = k * 2 * planeBytes(m);
    const std::int64_t rows = 3 * rowStride(m) * 4; // rolling rows and one pair-score row
    return checkpoints + block + rows;
}

Outcome run(const QString &a, const QString &b, const Options &options, const Progress &progress, const Tuning &tuning)
{
    Outcome out;
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    out.cells = cellsNeeded(n, m);
    // The scores must also stay within 32 bits along the longest path.
    const std::int64_t worst = (static_cast<std::int64_t>(n) + m) * maxAbsScore(options.scoring);
    if (out.cells > options.cellLimit || worst > std::numeric_limits<std::int32_t>::max()) {
        out.refused = true;
        return out;
    }
    Aligner aligner(a, b, options, progress, tuning);
    if (!aligner.run(out.result)) {
        out = {};
        out.cancelled = true;
        out.cells = cellsNeeded(n, m);
        return out;
    }
    Result &r = out.result;
    if (options.slideGaps)
        slideGaps(r.rowA, r.matchLine, r.rowB);
    if (options.removeLineBreaks)
        dropLineBreakColumns(r);
    return out;
}

} // namespace yarwick::alignment::engine
