#pragma once
// The byte mutations every fuzz target of a file reader draws from, on one
// seeded generator so that every run tries the same inputs. A target picks
// among these and adds the mutations its own format invites.

#include <QByteArray>

#include <cstdint>
#include <random>

class FuzzMutator {
public:
    explicit FuzzMutator(std::uint32_t seed)
        : rng_(seed)
    {
    }
    virtual ~FuzzMutator() = default;

    /// One to four mutations of the bytes.
    QByteArray mutate(QByteArray bytes)
    {
        const int steps = 1 + below(4);
        for (int i = 0; i < steps; ++i) {
            const qsizetype pos = below(int(bytes.size()) + 1);
            const int kind = below(kCommonKinds + ownKinds());
            if (kind < kCommonKinds)
                mutateCommon(bytes, pos, kind);
            else
                mutateOwn(bytes, pos, kind - kCommonKinds);
        }
        return bytes;
    }

    /// A number from 0 to n - 1 (0 when n is at most 1).
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void replaceByte(QByteArray &b)
    {
        if (!b.isEmpty())
            b[below(int(b.size()))] = char(below(256));
    }

    void flipBit(QByteArray &b)
    {
        if (!b.isEmpty())
            b[below(int(b.size()))] ^= char(1 << below(8));
    }

    void insertBreak(QByteArray &b, qsizetype pos)
    {
        static const QByteArray breaks[] = { "\r", "\n", "\r\n", "\n\r", "\r\n\r\n" };
        b.insert(pos, breaks[below(5)]);
    }

    /// CR LF, LF or CR.
    QByteArray lineEnd()
    {
        static const QByteArray ends[] = { "\r", "\n", "\r\n" };
        return ends[below(3)];
    }

    void deleteStretch(QByteArray &b, qsizetype pos) { b.remove(pos, below(64)); }

    /// Repeats a stretch, so that the file can also grow.
    void repeatStretch(QByteArray &b, qsizetype pos) { b.insert(pos, b.mid(pos, below(256))); }

    void prependByteOrderMark(QByteArray &b)
    {
        static const QByteArray boms[] = { "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF" };
        b.prepend(boms[below(3)]);
    }

    void insertManyBreaks(QByteArray &b, qsizetype pos)
    {
        b.insert(pos, QByteArray(below(40), below(2) ? '\n' : '\r'));
    }

    static bool hasByteOrderMark(const QByteArray &b)
    {
        return b.startsWith("\xEF\xBB\xBF") || b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF");
    }

protected:
    /// How many mutations of its own the target adds.
    virtual int ownKinds() const = 0;
    /// The target's own mutation number kind at pos.
    virtual void mutateOwn(QByteArray &b, qsizetype pos, int kind) = 0;

private:
    static constexpr int kCommonKinds = 8;

    void mutateCommon(QByteArray &b, qsizetype pos, int kind)
    {
        switch (kind) {
        case 0:
            replaceByte(b);
            break;
        case 1:
            flipBit(b);
            break;
        case 2:
            b.truncate(pos);
            break;
        case 3:
            insertBreak(b, pos);
            break;
        case 4:
            deleteStretch(b, pos);
            break;
        case 5:
            repeatStretch(b, pos);
            break;
        case 6:
            prependByteOrderMark(b);
            break;
        default:
            insertManyBreaks(b, pos);
            break;
        }
    }

    std::mt19937 rng_;
};
