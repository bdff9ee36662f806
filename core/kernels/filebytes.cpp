#include "core/kernels/filebytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarwick::kernels {

namespace {

    // The file at a path opened for reading, once it is known to be a
    // regular file within the limit (lowered to the most any reader takes);
    // -1 with the refusal otherwise.
    int openRegular(const char *nativePath, long long &maxBytes, ReadOutcome &r, Index &size)
    {
        const auto fail = [&r](ReadRefusal refusal, int error = 0) {
            r.refusal = refusal;
            r.systemError = error;
            return -1;
        };
        maxBytes = std::min(maxBytes, kMaxFileSize);
        // Opened without waiting, so that a pipe cannot block the program.
        Fd fd(::open(nativePath, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0)
            return fail(ReadRefusal::System, errno);
        struct stat st;
        if (::fstat(fd.get(), &st) != 0)
            return fail(ReadRefusal::System, errno);
        if (!S_ISREG(st.st_mode))
            return fail(ReadRefusal::NotRegular);
        if (st.st_size > maxBytes)
            return fail(ReadRefusal::TooLarge);
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        size = Index(st.st_size);
        return fd.release();
    }

    // The line breaks (CR or LF) of a text in order, each found by a fast
    // search for its own byte, and the later find kept for the next call, so
    // that lines of one kind of break never search the whole text for the
    // other.
    class Breaks {
    public:
        Breaks(const unsigned char *text, Index n)
            : m_text(text)
            , m_n(n)
        {
        }
        /// The first break at or after from, or n.
        Index next(Index from)
        {
            if (m_lf < from)
                m_lf = find(from, '\n');
            if (m_cr < from)
                m_cr = find(from, '\r');
            return std::min(m_lf, m_cr);
        }

    private:
        Index find(Index from, int byte) const
        {
            const void *at = from < m_n ? std::memchr(m_text + from, byte, std::size_t(m_n - from)) : nullptr;
            return at ? static_cast<const unsigned char *>(at) - m_text : m_n;
        }
        const unsigned char *m_text;
        Index m_n;
        Index m_lf = -1;
        Index m_cr = -1;
    };

    // One read, again after an interruption: bytes read, 0 at the end, -1
    // on an error (errno tells).
    Index readSome(int fd, char *to, Index room)
    {
        for (;;) {
            const ssize_t n = ::read(fd, to, static_cast<std::size_t>(room));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }

} // namespace

void LineCounter::decide(bool final)
{
    const unsigned char *h = m_head;
    const int n = m_headSize;
    if (n >= 2 && ((h[0] == 0xFF && h[1] == 0xFE) || (h[0] == 0xFE && h[1] == 0xFF))) {
        m_mode = h[0] == 0xFF ? Mode::Utf16Le : Mode::Utf16Be;
        takeUnits(h + 2, n - 2);
        return;
    }
    // A UTF-8 mark is no line of its own.
    if (n == 3 && h[0] == 0xEF && h[1] == 0xBB && h[2] == 0xBF) {
        m_mode = Mode::Bytes;
        return;
    }
    const bool markMayFollow
        = (n == 1 && (h[0] == 0xFF || h[0] == 0xFE || h[0] == 0xEF)) || (n == 2 && h[0] == 0xEF && h[1] == 0xBB);
    if (markMayFollow && !final)
        return;
    m_mode = Mode::Bytes;
    takeUnits(h, n);
}

// Line breaks are the same bytes in Windows-1252 and UTF-8; UTF-16 pairs them.
void LineCounter::takeUnits(const unsigned char *d, Index n)
{
    if (m_mode == Mode::Bytes) {
        // Between breaks only whether there were characters matters.
        Breaks breaks(d, n);
        for (Index i = 0; i < n; ++i) {
            const Index from = i;
            i = breaks.next(i);
            if (i > from)
                takeChar(u'x');
            if (i < n)
                takeChar(char16_t(d[i]));
        }
        return;
    }
    const bool le = m_mode == Mode::Utf16Le;
    Index i = 0;
    if (m_oddByte >= 0 && n > 0) {
        const unsigned a = unsigned(m_oddByte), b = d[0];
        takeChar(le ? char16_t(a | b << 8) : char16_t(a << 8 | b));
        m_oddByte = -1;
        i = 1;
    }
    for (; i + 1 < n; i += 2)
        takeChar(le ? char16_t(d[i] | d[i + 1] << 8) : char16_t(d[i] << 8 | d[i + 1]));
    // An odd byte at the end waits for its pair; the decoder drops a last one.
    if (i < n)
        m_oddByte = d[i];
}

void LineCounter::take(const char *bytes, Index n)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bytes);
    Index i = 0;
    while (m_mode == Mode::Start && i < n) {
        m_head[m_headSize++] = d[i++];
        decide(false);
    }
    takeUnits(d + i, n - i);
}

Index LineCounter::finish()
{
    if (m_mode == Mode::Start)
        decide(true);
    return m_lines + (m_open ? 1 : 0);
}

Index countLines(const char *bytes, Index size, Index stopAbove)
{
    // Counting stops once past the limit, a piece at a time.
    constexpr Index kPiece = Index(1) << 16;
    LineCounter counter;
    for (Index at = 0; at < size && counter.ended() <= stopAbove; at += kPiece)
        counter.take(bytes + at, std::min(kPiece, size - at));
    return counter.finish();
}

ReadOutcome readWhole(const char *nativePath, long long maxBytes, Index maxLines, void *buffer, GrowBuffer grow)
{
    ReadOutcome r;
    Index capacity = 0;
    const Fd fd(openRegular(nativePath, maxBytes, r, capacity));
    if (fd.get() < 0)
        return r;
    const auto fail = [&r](ReadRefusal refusal, int error = 0) {
        r.refusal = refusal;
        r.systemError = error;
        return r;
    };
    capacity += 1;
    char *data = grow(buffer, capacity);
    Index got = 0;
    // The file may grow while it is read: never past the limit.
    for (;;) {
        if (got == capacity) {
            if (got > maxBytes)
                return fail(ReadRefusal::TooLarge);
            capacity = std::min<Index>(got * 2 + 4096, maxBytes + 1);
            data = grow(buffer, capacity);
        }
        const Index n = readSome(fd.get(), data + got, capacity - got);
        if (n < 0)
            return fail(ReadRefusal::System, errno);
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        return fail(ReadRefusal::TooLarge);
    // Counting stops past the limit: a refusal costs little more than the read.
    if (countLines(data, got, maxLines) > maxLines)
        return fail(ReadRefusal::TooManyLines);
    r.size = got;
    return r;
}

namespace {

    // keepsWhole: room for the whole file at once, else for a piece.
    ReadOutcome readInto(const char *nativePath, long long maxBytes, Index maxLines, Index pieceSize, ByteBuffer &into,
        void *context, KeepPiece keep, bool keepsWhole)
    {
        ReadOutcome r;
        Index size = 0;
        const Fd fd(openRegular(nativePath, maxBytes, r, size));
        if (fd.get() < 0)
            return r;
        pieceSize = std::max<Index>(pieceSize, 1);
        // Room for the whole file, or a piece for a reader that keeps
        // nothing; a file that grows meanwhile grows the buffer.
        into.reserve(into.size() + (keepsWhole ? size : pieceSize) + 1);
        LineCounter lines;
        for (;;) {
            char *piece = into.room(pieceSize);
            const Index n = readSome(fd.get(), piece, pieceSize);
            if (n < 0) {
                r.refusal = ReadRefusal::System;
                r.systemError = errno;
                return r;
            }
            if (n == 0)
                break;
            r.size += n;
            // The file may grow while it is read: never past the limit.
            if (r.size > maxBytes) {
                r.refusal = ReadRefusal::TooLarge;
                return r;
            }
            lines.take(piece, n);
            const Index kept = keep(context, piece, n);
            if (kept < 0) {
                r.stopped = true;
                return r;
            }
            into.commit(kept);
        }
        if (lines.finish() > maxLines)
            r.refusal = ReadRefusal::TooManyLines;
        return r;
    }

} // namespace

ReadOutcome readKept(const char *nativePath, long long maxBytes, Index maxLines, Index pieceSize, ByteBuffer &into,
    void *context, KeepPiece keep)
{
    return readInto(nativePath, maxBytes, maxLines, pieceSize, into, context, keep, true);
}

ReadOutcome readPieces(
    const char *nativePath, long long maxBytes, Index maxLines, Index pieceSize, void *context, TakePiece take)
{
    // One piece's room, used again for every piece: nothing is kept.
    struct Reader {
        void *context;
        TakePiece take;
    } reader { context, take };
    ByteBuffer piece;
    return readInto(
        nativePath, maxBytes, maxLines, pieceSize, piece, &reader,
        [](void *r, char *bytes, Index n) {
            const Reader &to = *static_cast<Reader *>(r);
            return to.take(to.context, bytes, n) ? Index(0) : Index(-1);
        },
        false);
}

std::string refusalText(const ReadOutcome &outcome, long long maxBytes, Index maxLines)
{
    maxBytes = std::min(maxBytes, kMaxFileSize);
    switch (outcome.refusal) {
    case ReadRefusal::None:
        return {};
    case ReadRefusal::System:
        return std::strerror(outcome.systemError);
    case ReadRefusal::NotRegular:
        return "Not a regular file";
    case ReadRefusal::TooLarge:
        return maxBytes % (1024 * 1024) == 0
            ? "File too large (more than " + std::to_string(maxBytes / (1024 * 1024)) + " MB)"
            : "File too large (more than " + std::to_string(maxBytes) + " bytes)";
    case ReadRefusal::TooManyLines:
        return "Too many lines (more than " + std::to_string(maxLines) + ")";
    }
    return {};
}

Index SequenceLines::keep(char *text, Index n)
{
    // A line at a time, its break included: the first character decides.
    Breaks breaks(reinterpret_cast<const unsigned char *>(text), n);
    Index kept = 0;
    Index i = 0;
    while (i < n) {
        if (m_lineStart)
            m_header = text[i] == '>' || text[i] == ';';
        Index end = breaks.next(i);
        m_lineStart = end < n;
        end += end < n;
        if (!m_header) {
            if (kept != i)
                std::memmove(text + kept, text + i, std::size_t(end - i));
            kept += end - i;
        }
        i = end;
    }
    return kept;
}

ByteBuffer::~ByteBuffer()
{
    if (m_data)
        ::munmap(m_data, std::size_t(m_capacity));
}

void ByteBuffer::reserve(Index capacity)
{
    if (capacity <= m_capacity)
        return;
    // Whole huge pages for a genome-sized buffer: a few faults instead of
    // one for every 4 KiB page, which is what filling it costs most.
    constexpr Index kHuge = Index(2) << 20;
    const bool huge = capacity >= 2 * kHuge;
    capacity = huge ? (capacity + kHuge - 1) / kHuge * kHuge : (capacity + 4095) / 4096 * 4096;
    // A mapping grows by remapping its pages, without a copy.
    void *grown = m_data
        ? ::mremap(m_data, std::size_t(m_capacity), std::size_t(capacity), MREMAP_MAYMOVE)
        : ::mmap(nullptr, std::size_t(capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    if (huge)
        ::madvise(grown, std::size_t(capacity), MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    else
        // The pages are faulted in by one call, not one fault each; on a
        // virtual machine a fault is dear. An older kernel refuses the
        // advice, and the pages fault in as they are written.
        ::madvise(static_cast<char *>(grown) + m_capacity, std::size_t(capacity - m_capacity), MADV_POPULATE_WRITE);
#endif
    m_data = static_cast<char *>(grown);
    m_capacity = capacity;
}

char *ByteBuffer::room(Index n)
{
    if (m_size + n > m_capacity)
        reserve(std::max(2 * m_capacity, m_size + n));
    return m_data + m_size;
}

void ByteBuffer::append(const char *bytes, Index n)
{
    std::memcpy(room(n), bytes, std::size_t(n));
    commit(n);
}

} // namespace yarwick::kernels
