#include "core/alignment/contig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>

namespace yarwick::contig {

namespace {

    using Complex = std::complex<double>;

    // Below this many facing pairs in all placements together a direct count
    // is quicker than three transforms.
    constexpr double kDirectLimit = 4.0e7;
    // Stages up to this length run block by block, each block finishing
    // them while it sits in the cache; only the longer stages pass over the
    // whole array. Without it every stage of a megabase transform streams
    // the array through memory, and the search grows faster than its input.
    constexpr std::size_t kCacheBlock = std::size_t(1) << 12;
    // Placements of the direct count between two progress reports.
    constexpr qsizetype kDirectReportEvery = 4096;
    // Columns of a row pass between two progress reports.
    constexpr qsizetype kColumnsReportEvery = 1 << 16;

    // The product written out: the library's complex product checks every
    // result for infinities and NaNs through a call, which costs the
    // transform most of its time; these values are always finite.
    inline Complex times(const Complex &x, const Complex &y)
    {
        return { x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real() };
    }

    // Appends the len/2 twiddles of the stage of length len.
    void appendStage(std::vector<Complex> &w, std::size_t len)
    {
        const double angle = -2 * std::numbers::pi / double(len);
        const Complex step(std::cos(angle), std::sin(angle));
        // Exact every 64 steps keeps the rounding error small.
        const std::size_t first = w.size();
        w.push_back(1);
        for (std::size_t k = 1; k < len / 2; ++k)
            w.push_back((k % 64 == 0) ? std::polar(1.0, angle * double(k)) : times(w[first + k - 1], step));
    }

    // The twiddles of one transform size, computed once and shared by the
    // transforms of one search: each stage that runs in the cache has a
    // table of its own, stage by stage. The longer stages take theirs as
    // the product of two short tables, a coarse and a fine step of the
    // longest stage's angle: a table of the longest stage itself would
    // hold a quarter as much again as the array being transformed, and
    // filling it cost a megabase search a second before its first report.
    // The inverse transform takes their conjugates.
    struct Twiddles {
        static constexpr unsigned kFineBits = 11;
        static constexpr std::size_t kFine = std::size_t(1) << kFineBits;
        std::vector<Complex> inCache;
        std::vector<Complex> fine;
        std::vector<Complex> coarse;
        std::size_t n;

        explicit Twiddles(std::size_t size)
            : n(size)
        {
            inCache.reserve(std::min(n, kCacheBlock));
            for (std::size_t len = 2; len <= std::min(n, kCacheBlock); len <<= 1)
                appendStage(inCache, len);
            if (n > kCacheBlock) {
                const double angle = -2 * std::numbers::pi / double(n);
                fine.resize(kFine);
                for (std::size_t j = 0; j < kFine; ++j)
                    fine[j] = std::polar(1.0, angle * double(j));
                coarse.resize((n / 2 + kFine - 1) / kFine);
                for (std::size_t i = 0; i < coarse.size(); ++i)
                    coarse[i] = std::polar(1.0, angle * double(i * kFine));
            }
        }
        // A stage's table and the step between its values (in-cache stages).
        std::pair<const Complex *, std::size_t> stage(std::size_t len) const
        {
            return { inCache.data() + (len / 2 - 1), 1 };
        }
        // The longest stage's twiddle k (0 <= k < n / 2).
        Complex longest(std::size_t k) const { return times(coarse[k >> kFineBits], fine[k & (kFine - 1)]); }
    };

    template <bool Inverse> inline void butterfly(Complex &x, Complex &y, const Complex &w)
    {
        const Complex u = x;
        const Complex t = times(y, Inverse ? std::conj(w) : w);
        x = u + t;
        y = u - t;
    }

    template <bool Inverse>
    void butterflies(Complex *v, std::size_t count, std::size_t len, const Complex *w, std::size_t stride)
    {
        const std::size_t half = len / 2;
        for (std::size_t i = 0; i < count; i += len)
            for (std::size_t k = 0; k < half; ++k)
                butterfly<Inverse>(v[i + k], v[i + k + half], w[k * stride]);
    }

    void butterflies(Complex *v, std::size_t count, std::size_t len, const Twiddles &twiddles, bool inverse)
    {
        const auto [w, stride] = twiddles.stage(len);
        if (inverse)
            butterflies<true>(v, count, len, w, stride);
        else
            butterflies<false>(v, count, len, w, stride);
    }

    // Where index i stands in the bit-reversed order of n, stepped along as
    // i counts up from 0. The transforms' inputs are written straight to
    // these places: a separate reordering pass would swap values at random
    // across the whole array, once per transform.
    class BitReversed {
    public:
        explicit BitReversed(std::size_t n)
            : m_n(n)
        {
        }
        std::size_t operator*() const { return m_j; }
        void next()
        {
            std::size_t bit = m_n >> 1;
            for (; m_j & bit; bit >>= 1)
                m_j ^= bit;
            m_j ^= bit;
        }

    private:
        std::size_t m_n;
        std::size_t m_j = 0;
    };

    // An array of values left unset until they are written: a cleared
    // array of a megabase search's size costs a second of first touches
    // before any work, where the lay-out that writes it reports as it goes.
    class Buffer {
    public:
        void resize(std::size_t n)
        {
            if (n > m_capacity) {
                m_data.reset(static_cast<Complex *>(std::malloc(n * sizeof(Complex))));
                if (!m_data)
                    throw std::bad_alloc();
                m_capacity = n;
            }
            m_size = n;
        }
        std::size_t size() const { return m_size; }
        Complex *data() { return m_data.get(); }
        Complex &operator[](std::size_t i) { return m_data.get()[i]; }

    private:
        struct Free {
            void operator()(Complex *p) const { std::free(p); }
        };
        std::unique_ptr<Complex, Free> m_data;
        std::size_t m_size = 0;
        std::size_t m_capacity = 0;
    };

    // The progress of a search told in units of work, one unit an array
    // element passed over once, so that its fractions keep pace with the
    // time; a report every 1/128 of the work, and at most every
    // kUnitsBetweenReports units, so that the box shows and a Cancel is
    // heard within a fraction of a second however long the texts.
    class Ticker {
    public:
        static constexpr double kUnitsBetweenReports = double(1 << 20);
        Ticker(const Progress &progress, double total)
            : m_progress(progress)
            , m_total(std::max(total, 1.0))
            , m_every(std::min(kUnitsBetweenReports, m_total / 128))
        {
        }
        bool advance(double units)
        {
            m_done += units;
            if (!m_progress || m_done - m_told < m_every)
                return true;
            m_told = m_done;
            return m_progress(std::min(1.0, m_done / m_total));
        }

    private:
        const Progress &m_progress;
        double m_total;
        double m_every;
        double m_done = 0;
        double m_told = 0;
    };

    // Butterflies of a long stage between two looks at the ticker: a pass
    // over a megabase array takes longer than a report may wait.
    constexpr std::size_t kLongStep = std::size_t(1) << 16;

    // A stage longer than the cache block: its twiddle k is the longest
    // stage's twiddle k·n/len. One unit a value, as told to the ticker.
    template <bool Inverse>
    bool longStage(Complex *v, std::size_t count, std::size_t len, const Twiddles &twiddles, Ticker &ticker)
    {
        const std::size_t half = len / 2;
        const std::size_t stride = twiddles.n / len;
        std::size_t done = 0;
        for (std::size_t i = 0; i < count; i += len)
            for (std::size_t k = 0; k < half; ++k) {
                butterfly<Inverse>(v[i + k], v[i + k + half], twiddles.longest(k * stride));
                if (++done % kLongStep == 0 && !ticker.advance(2.0 * double(kLongStep)))
                    return false;
            }
        return true;
    }

    // The stages of length len and 2·len in one pass over the array. Each
    // value meets the same butterflies with the same twiddles in the same
    // order as in two passes, so the result is the same to the last bit;
    // only the array streams through memory half as often.
    template <bool Inverse>
    bool twoStages(Complex *v, std::size_t count, std::size_t len, const Twiddles &twiddles, Ticker &ticker)
    {
        const std::size_t half = len / 2;
        const std::size_t s1 = twiddles.n / len;
        const std::size_t s2 = s1 / 2;
        std::size_t done = 0;
        for (std::size_t i = 0; i < count; i += 2 * len)
            for (std::size_t k = 0; k < half; ++k) {
                Complex *e = v + i + k;
                const Complex w1 = twiddles.longest(k * s1);
                butterfly<Inverse>(e[0], e[half], w1);
                butterfly<Inverse>(e[len], e[len + half], w1);
                butterfly<Inverse>(e[0], e[len], twiddles.longest(k * s2));
                butterfly<Inverse>(e[half], e[len + half], twiddles.longest((k + half) * s2));
                if (++done % kLongStep == 0 && !ticker.advance(4.0 * double(kLongStep)))
                    return false;
            }
        return true;
    }

    // The stages that run block by block in the cache weigh about as much
    // as this many passes over the array.
    constexpr double kInCacheWeight = 3;

    // Passes over the array by the stages longer than the cache block: two
    // stages to a pass, the last one alone when their count is odd.
    int longPasses(std::size_t n)
    {
        int passes = 0;
        for (std::size_t len = std::min(n, kCacheBlock) * 2; len <= n; len <<= 2)
            ++passes;
        return passes;
    }

    // The units of one transform of n values, its input laid out and its
    // spectrum taken apart included.
    double transformUnits(std::size_t n)
    {
        return double(n) * (1.5 + kInCacheWeight + longPasses(n));
    }

    // One transform of v, whose input stands in bit-reversed order; false
    // when the ticker's progress stopped it.
    bool fft(Buffer &v, bool inverse, const Twiddles &twiddles, Ticker &ticker)
    {
        const std::size_t n = v.size();
        const std::size_t block = std::min(n, kCacheBlock);
        for (std::size_t start = 0; start < n; start += block) {
            for (std::size_t len = 2; len <= block; len <<= 1)
                butterflies(v.data() + start, block, len, twiddles, inverse);
            if (!ticker.advance(kInCacheWeight * double(block)))
                return false;
        }
        for (std::size_t len = block * 2; len <= n; len <<= 2) {
            const bool done = len * 2 > n ? (inverse ? longStage<true>(v.data(), n, len, twiddles, ticker)
                                                     : longStage<false>(v.data(), n, len, twiddles, ticker))
                                          : (inverse ? twoStages<true>(v.data(), n, len, twiddles, ticker)
                                                     : twoStages<false>(v.data(), n, len, twiddles, ticker));
            if (!done)
                return false;
        }
        if (inverse)
            for (std::size_t k = 0; k < n; ++k)
                v[k] /= double(n);
        return true;
    }

    // The letters found in both texts: one transform each.
    using Letters = std::array<bool, 256>;
    Letters commonLetters(const QByteArray &a, const QByteArray &b)
    {
        Letters inA {}, inB {}, both {};
        for (const char c : a)
            inA[static_cast<unsigned char>(c)] = true;
        for (const char c : b)
            inB[static_cast<unsigned char>(c)] = true;
        for (int letter = 0; letter < 256; ++letter)
            both[letter] = inA[letter] && inB[letter];
        return both;
    }

    // c[k] = sum over j of [a[j + k] == b[j]], k = i - j from -(|B|-1) to
    // |A|-1, summed letter by letter in the frequency domain: per letter one
    // transform carries both indicator signals (a stretch of a in the real
    // part, the reversed b in the imaginary part), and one inverse transform
    // ends it. The stretch starts at a's index first (values outside a are
    // 0); on success v holds, at index u, the count of shift
    // first + u - (|B| - 1) in its real part, wherever the circular
    // transform does not wrap.
    bool correlateStretch(const QByteArray &a, std::ptrdiff_t first, const QByteArray &b, const Letters &letters,
        const Twiddles &twiddles, Buffer &v, Buffer &sum, Ticker &ticker)
    {
        const std::size_t n = twiddles.n;
        const auto la = std::ptrdiff_t(a.size());
        const std::size_t lb = std::size_t(b.size());
        const auto *pa = reinterpret_cast<const unsigned char *>(a.constData());
        const auto *pb = reinterpret_cast<const unsigned char *>(b.constData());
        // The summed spectrum is the transform of a real signal, so its upper
        // half mirrors the lower one (sum[n - k] is exactly conj(sum[k]): the
        // two are computed from the same pair of values in mirrored order);
        // only the lower half is kept, and the whole is laid out in v for the
        // inverse transform once v is free.
        const std::size_t half = n / 2;
        sum.resize(half + 1);
        v.resize(n);
        bool firstLetter = true;
        // Values laid out between two looks at the ticker.
        constexpr std::size_t kLayOutStep = std::size_t(1) << 16;
        for (int letter = 0; letter < 256; ++letter) {
            if (!letters[letter])
                continue;
            // Each value is written in turn to its bit-reversed place: the
            // reads wander over the two texts, a byte a letter, and the
            // array is written once, front to back, with no clearing pass
            // before it.
            BitReversed from(n);
            for (std::size_t k = 0; k < n; ++k, from.next()) {
                const std::size_t i = *from;
                const std::ptrdiff_t at = first + std::ptrdiff_t(i);
                v[k] = Complex(
                    at >= 0 && at < la && pa[at] == letter ? 1 : 0, i < lb && pb[lb - 1 - i] == letter ? 1 : 0);
                if ((k + 1) % kLayOutStep == 0 && !ticker.advance(double(kLayOutStep)))
                    return false;
            }
            if (!fft(v, false, twiddles, ticker))
                return false;
            // Separate the two real signals' spectra and multiply them.
            for (std::size_t k = 0; k <= half; ++k) {
                const Complex x = v[k];
                const Complex y = std::conj(v[(n - k) % n]);
                const Complex fa = (x + y) * 0.5;
                // (x - y) / 2i
                const Complex fb((x.imag() - y.imag()) * 0.5, (y.real() - x.real()) * 0.5);
                sum[k] = firstLetter ? times(fa, fb) : sum[k] + times(fa, fb);
                if ((k + 1) % kLayOutStep == 0 && !ticker.advance(double(kLayOutStep)))
                    return false;
            }
            firstLetter = false;
        }
        // No letter in common: no placement agrees anywhere.
        if (firstLetter)
            std::fill(sum.data(), sum.data() + half + 1, Complex(0, 0));
        BitReversed at(n);
        for (std::size_t k = 0; k < n; ++k, at.next()) {
            v[*at] = k <= half ? sum[k] : std::conj(sum[n - k]);
            if ((k + 1) % kLayOutStep == 0 && !ticker.advance(double(kLayOutStep)))
                return false;
        }
        return fft(v, true, twiddles, ticker);
    }

    std::size_t powerOfTwoAtLeast(std::size_t value)
    {
        std::size_t n = 1;
        while (n < value)
            n <<= 1;
        return n;
    }

    // Every shift's count, told to take(t, count) with t = k + |B| - 1 in
    // rising order. When B is short beside A the shifts are taken a block
    // at a time, each block facing only its own stretch of A: the
    // transforms are then a few times B's length and stay in the cache,
    // where one transform of the whole length streams arrays of many
    // megabytes through memory and lays them out afresh on every search.
    bool correlate(const QByteArray &a, const QByteArray &b, const Progress &progress,
        const std::function<void(std::size_t, std::int64_t)> &take)
    {
        // Asked before the arrays are laid out: their first touch alone
        // costs the search as much as a transform, and a search stopped
        // here should cost nothing that grows with the texts.
        if (progress && !progress(0))
            return false;
        const std::size_t la = std::size_t(a.size());
        const std::size_t lb = std::size_t(b.size());
        const std::size_t total = la + lb - 1;
        const std::size_t whole = powerOfTwoAtLeast(total);
        const std::size_t block = powerOfTwoAtLeast(4 * lb);
        const bool inBlocks = lb <= la && whole >= 4 * block;
        const std::size_t n = inBlocks ? block : whole;
        // Shifts answered by one stretch: those whose facing letters all lie
        // inside the transform without wrapping round it.
        const std::size_t step = inBlocks ? n - lb + 1 : total;
        const std::size_t stretches = (total + step - 1) / step;
        const Letters letters = commonLetters(a, b);
        const int transforms = 1 + int(std::count(letters.begin(), letters.end(), true));
        Ticker ticker(progress, double(stretches) * transforms * transformUnits(n));

        const Twiddles twiddles(n);
        Buffer v;
        Buffer sum;
        for (std::size_t s = 0; s < stretches; ++s) {
            const std::size_t t0 = s * step;
            const std::ptrdiff_t first = inBlocks ? std::ptrdiff_t(t0) - std::ptrdiff_t(lb - 1) : 0;
            if (!correlateStretch(a, first, b, letters, twiddles, v, sum, ticker))
                return false;
            for (std::size_t t = t0; t < std::min(total, t0 + step); ++t)
                take(t, std::llround(v[std::size_t(std::ptrdiff_t(t) - first)].real()));
        }
        return true;
    }

    // Shift k = t - (|B| - 1); D = |A| - k, so D runs down as t runs up.
    std::size_t placementOf(std::size_t la, std::size_t lb, std::size_t t)
    {
        return la + lb - 1 - t;
    }

    std::optional<std::vector<std::int64_t>> scoresByTransform(
        const QByteArray &a, const QByteArray &b, const Progress &progress)
    {
        const std::size_t la = std::size_t(a.size());
        const std::size_t lb = std::size_t(b.size());
        std::vector<std::int64_t> scores(la + lb - 1, 0);
        if (!correlate(
                a, b, progress, [&](std::size_t t, std::int64_t count) { scores[placementOf(la, lb, t) - 1] = count; }))
            return std::nullopt;
        return scores;
    }

    std::optional<Placement> bestByTransform(const QByteArray &a, const QByteArray &b, const Progress &progress)
    {
        const std::size_t la = std::size_t(a.size());
        const std::size_t lb = std::size_t(b.size());
        // The counts come with D falling, so an equal count later is an
        // earlier placement and takes the win.
        Placement best;
        if (!correlate(a, b, progress, [&](std::size_t t, std::int64_t count) {
                if (count > best.score || (count == best.score && count > 0))
                    best = { int(placementOf(la, lb, t)), count };
            }))
            return std::nullopt;
        return best;
    }

    std::optional<std::vector<std::int64_t>> scoresDirect(
        const QByteArray &a, const QByteArray &b, const Progress &progress)
    {
        const qsizetype la = a.size();
        const qsizetype lb = b.size();
        std::vector<std::int64_t> scores(std::size_t(la + lb - 1), 0);
        const char *pa = a.constData();
        const char *pb = b.constData();
        for (qsizetype d = 1; d <= la + lb - 1; ++d) {
            if (progress && d % kDirectReportEvery == 0 && !progress(double(d) / double(la + lb - 1)))
                return std::nullopt;
            // B's first letter faces A's letter la - d (0-based).
            const qsizetype offset = la - d;
            const qsizetype j0 = std::max<qsizetype>(0, -offset);
            const qsizetype j1 = std::min<qsizetype>(lb, la - offset);
            std::int64_t s = 0;
            for (qsizetype j = j0; j < j1; ++j)
                s += pa[offset + j] == pb[j];
            scores[std::size_t(d - 1)] = s;
        }
        return scores;
    }

    bool takesTransform(const QByteArray &a, const QByteArray &b)
    {
        return !a.isEmpty() && !b.isEmpty() && double(a.size()) * double(b.size()) > kDirectLimit;
    }

    std::optional<std::vector<std::int64_t>> scores(const QByteArray &a, const QByteArray &b, const Progress &progress)
    {
        if (a.isEmpty() || b.isEmpty())
            return std::vector<std::int64_t> {};
        if (takesTransform(a, b))
            return scoresByTransform(a, b, progress);
        return scoresDirect(a, b, progress);
    }

} // namespace

std::vector<std::int64_t> placementScoresByTransform(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty() || b.isEmpty())
        return {};
    return *scoresByTransform(a, b, {});
}

std::vector<std::int64_t> placementScoresDirect(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty() || b.isEmpty())
        return {};
    return *scoresDirect(a, b, {});
}

std::vector<std::int64_t> placementScores(const QByteArray &a, const QByteArray &b)
{
    return *scores(a, b, {});
}

Placement bestPlacement(const QByteArray &a, const QByteArray &b)
{
    return *bestPlacement(a, b, Progress {});
}

std::optional<Placement> bestPlacement(const QByteArray &a, const QByteArray &b, const Progress &progress)
{
    if (takesTransform(a, b))
        return bestByTransform(a, b, progress);
    const std::optional<std::vector<std::int64_t>> all = scores(a, b, progress);
    if (!all)
        return std::nullopt;
    Placement best;
    for (std::size_t i = 0; i < all->size(); ++i)
        if ((*all)[i] > best.score)
            best = { int(i + 1), (*all)[i] };
    return best;
}

namespace {

    QString blanks(qsizetype count, qsizetype cap)
    {
        return QString(std::clamp<qsizetype>(count, 0, cap), u' ');
    }

} // namespace

Rows paddedRows(const QString &a, const QString &b, int d)
{
    const qsizetype la = a.size();
    const qsizetype lb = b.size();
    const qsizetype cap = std::max<qsizetype>(0, la + lb - 1);
    Rows rows;
    if (d <= la) {
        rows.a = a + blanks(lb - d, cap);
        rows.b = blanks(la - d, cap) + b + blanks(d - lb, cap);
    } else {
        rows.a = blanks(d - la, cap) + a + blanks(lb - d, cap);
        rows.b = b + blanks(d - lb, cap);
    }
    // The runs are capped, so a stale position can leave the rows of
    // unequal length; the shorter one is padded to keep columns paired.
    const qsizetype width = std::max(rows.a.size(), rows.b.size());
    rows.a = rows.a.leftJustified(width, u' ');
    rows.b = rows.b.leftJustified(width, u' ');
    return rows;
}

QString matchLine(const Rows &rows)
{
    return *matchLine(rows, Progress {});
}

std::optional<QString> matchLine(const Rows &rows, const Progress &progress)
{
    QString line(rows.a.size(), u'-');
    for (qsizetype k = 0; k < rows.a.size(); ++k) {
        if (progress && k % kColumnsReportEvery == 0 && k > 0 && !progress(double(k) / double(rows.a.size())))
            return std::nullopt;
        const QChar x = rows.a[k];
        const QChar y = rows.b[k];
        if (x == u' ' || y == u' ')
            continue;
        line[k] = x == y ? u'|' : u'X';
    }
    return line;
}

Counts countColumns(const QString &matchLine)
{
    Counts c;
    c.matches = int(matchLine.count(u'|'));
    c.mismatches = int(matchLine.count(u'X'));
    return c;
}

std::vector<Block> blocks(const Rows &rows, const QString &matchLine, int width)
{
    std::vector<Block> out;
    for (qsizetype start = 0; start < rows.a.size(); start += width)
        out.push_back({ rows.a.mid(start, width), matchLine.mid(start, width), rows.b.mid(start, width) });
    return out;
}

QString Joined::runRecord() const
{
    if (firstAgree < 0)
        return {};
    return QStringLiteral("%1-r%2").arg(firstAgree).arg(contig.size() - firstAgree);
}

Joined join(const Rows &rows)
{
    return *join(rows, Progress {});
}

std::optional<Joined> join(const Rows &rows, const Progress &progress)
{
    Joined j;
    j.contig.reserve(rows.a.size());
    for (qsizetype k = 0; k < rows.a.size(); ++k) {
        if (progress && k % kColumnsReportEvery == 0 && k > 0 && !progress(double(k) / double(rows.a.size())))
            return std::nullopt;
        const QChar x = rows.a[k];
        const QChar y = k < rows.b.size() ? rows.b[k] : QChar(u' ');
        if (x == u' ') {
            j.contig += y;
        } else if (y == u' ') {
            j.contig += x;
        } else if (x != y) {
            j.contig += u'X';
        } else {
            j.contig += x;
            if (j.firstAgree < 0)
                j.firstAgree = int(k);
        }
    }
    return j;
}

qsizetype removedCharacters(const QString &before, const QString &after)
{
    const auto counted = [](const QString &text) { return text.size() + text.count(u'\n'); };
    return std::max<qsizetype>(0, counted(before) - counted(after));
}

QString shortenName(QString name, int limit)
{
    // Each pass takes six characters and gives back three; a limit below 22
    // could never be reached by that rule, so it stops when nothing shrinks.
    while (name.size() > limit && name.size() > 22) {
        name.remove(19, 6);
        name.insert(19, QStringLiteral("..."));
    }
    return name;
}

bool parseRunRecord(const QString &record, int *start, int *length)
{
    const qsizetype dash = record.indexOf(u'-');
    if (dash <= 0)
        return false;
    bool ok1 = false, ok2 = false;
    const int s = record.left(dash).toInt(&ok1);
    const int n = record.mid(dash + 2).toInt(&ok2);
    if (!ok1 || !ok2 || s < 0 || n < 0)
        return false;
    *start = s;
    *length = n;
    return true;
}

QStringList contigFileLines(const QString &dateText, const seqfile::SequenceRecord &record, const QString &contig,
    const QStringList &runRecords)
{
    QStringList lines = seqfile::SequenceFileTemplate();
    const auto oneLine = [](QString s) {
        s.replace(u'\r', u' ');
        s.replace(u'\n', u' ');
        return s;
    };
    lines[seqfile::kDateLine] = dateText;
    lines[seqfile::kColonyLine] = oneLine(record.colony);
    lines[seqfile::kNameLine] = oneLine(record.name);
    lines[seqfile::kMemoLine] = oneLine(record.memo);
    lines[seqfile::kVectorLine] = oneLine(record.vector);
    lines[seqfile::kSpeciesLine] = oneLine(record.species);
    lines[seqfile::kOriginLine] = oneLine(record.origin);
    const QStringList contigLines = seqfile::editorLines(contig);
    lines += contigLines;
    if (contig.isEmpty())
        lines += QString();
    if (!runRecords.isEmpty() || seqfile::sequenceNeedsFontMark(contigLines)) {
        lines += seqfile::kFontMark.toString();
        lines += runRecords;
    }
    return lines;
}

QStringList recordsWithin(const QStringList &runRecords, int length)
{
    QStringList kept;
    for (const QString &r : runRecords) {
        int start = 0, n = 0;
        if (parseRunRecord(r, &start, &n) && qint64(start) + n <= length)
            kept += r;
    }
    return kept;
}

} // namespace yarwick::contig
