#include "core/common/longtext.h"

#include <sys/mman.h>

namespace yarwick::text {

namespace {

    template <typename Text> Text longBuffer(qsizetype capacity)
    {
        Text text;
#ifdef MADV_HUGEPAGE
        constexpr quintptr kHuge = quintptr(2) << 20;
        constexpr auto unit = sizeof(*text.constData());
        const auto bytes = quintptr(capacity) * unit;
        if (bytes >= 2 * kHuge) {
            // Room up to a huge page past the end, so that the text's last
            // stretch is one huge page too rather than hundreds of small ones
            // each faulted in alone; the room beyond the text is never touched.
            text.reserve(capacity + qsizetype(kHuge / unit));
            // Only whole huge pages inside the text's own memory; the advice is
            // a hint, and a kernel that ignores it leaves ordinary pages.
            const auto begin = reinterpret_cast<quintptr>(text.constData());
            const quintptr from = (begin + kHuge - 1) & ~(kHuge - 1);
            const quintptr to = (begin + bytes + kHuge - 1) & ~(kHuge - 1);
            if (to > from)
                ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
            return text;
        }
#endif
        text.reserve(capacity);
        return text;
    }

} // namespace

QString longText(qsizetype capacity)
{
    return longBuffer<QString>(capacity);
}

QByteArray longBytes(qsizetype capacity)
{
    return longBuffer<QByteArray>(capacity);
}

QString uninitialisedText(qsizetype n)
{
    QString text = longText(n);
    text.resize(n);
    return text;
}

namespace {

    template <typename Text> Text partSharing(Text text, qsizetype from, qsizetype n)
    {
        Q_ASSERT(from >= 0 && n >= 0 && from + n <= text.size());
        Q_ASSERT(from + n == text.size() || text.at(from + n) == 0);
        // A literal or raw text has no memory of its own to share, and an
        // empty part is better without the whole text's.
        if (!text.data_ptr().isMutable() || n == 0)
            return text.mid(from, n);
        typename Text::DataPointer part = text.data_ptr(); // one more holder of the memory
        part.setBegin(part.data() + from);
        part.size = n;
        return Text(std::move(part));
    }

} // namespace

QByteArray sharedPart(QByteArray bytes, qsizetype from, qsizetype n)
{
    return partSharing(std::move(bytes), from, n);
}

QString sharedPart(const QString &text, qsizetype from, qsizetype n)
{
    return partSharing(text, from, n);
}

} // namespace yarwick::text
