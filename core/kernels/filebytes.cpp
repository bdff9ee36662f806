#include "core/kernels/filebytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarwick::kernels {

namespace {

    // The file at a path opened for reading, once it is known to be a
    // regular file within the limit; -1 with the refusal otherwise.
    int openRegular(const char *nativePath, long long maxBytes, ReadOutcome &r, Index &size)
    {
        const auto fail = [&r](ReadRefusal refusal, int error = 0) {
            r.refusal = refusal;
            r.systemError = error;
            return -1;
        };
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

void LineCounter::take(const char *bytes, Index n)
{
    for (Index i = 0; i < n; ++i)
        take(char16_t(static_cast<unsigned char>(bytes[i])));
}

Index countLines(const char *bytes, Index size, Index stopAbove)
{
    LineCounter counter;
    const auto *d = reinterpret_cast<const unsigned char *>(bytes);
    const auto startsWith = [d, size](const char *mark, Index length) {
        return size >= length && std::memcmp(d, mark, std::size_t(length)) == 0;
    };
    const bool le = startsWith("\xFF\xFE", 2);
    if (le || startsWith("\xFE\xFF", 2)) {
        // An odd byte at the end is dropped by the decoder.
        for (Index i = 2; i + 1 < size && counter.ended() <= stopAbove; i += 2)
            counter.take(le ? char16_t(d[i] | d[i + 1] << 8) : char16_t(d[i] << 8 | d[i + 1]));
    } else {
        // Line breaks are the same bytes in Windows-1252 and UTF-8, and a
        // UTF-8 mark is no line of its own.
        for (Index i = startsWith("\xEF\xBB\xBF", 3) ? 3 : 0; i < size && counter.ended() <= stopAbove; ++i)
            counter.take(char16_t(d[i]));
    }
    return counter.lines();
}

ReadOutcome readWhole(const char *nativePath, long long maxBytes, Index maxLines, void *buffer, GrowBuffer grow)
{
    ReadOutcome r;
    maxBytes = std::min(maxBytes, kMaxFileSize);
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

ReadOutcome readPieces(const char *nativePath, long long maxBytes, Index pieceSize, void *context, TakePiece take)
{
    ReadOutcome r;
    maxBytes = std::min(maxBytes, kMaxFileSize);
    Index size = 0;
    const Fd fd(openRegular(nativePath, maxBytes, r, size));
    if (fd.get() < 0)
        return r;
    std::vector<char> piece(static_cast<std::size_t>(std::max<Index>(pieceSize, 1)));
    for (;;) {
        const Index n = readSome(fd.get(), piece.data(), Index(piece.size()));
        if (n < 0) {
            r.refusal = ReadRefusal::System;
            r.systemError = errno;
            return r;
        }
        if (n == 0)
            return r;
        r.size += n;
        // The file may grow while it is read: never past the limit.
        if (r.size > maxBytes) {
            r.refusal = ReadRefusal::TooLarge;
            return r;
        }
        if (!take(context, piece.data(), n)) {
            r.stopped = true;
            return r;
        }
    }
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

Index dropHeaderLines(char *text, Index n)
{
    Index kept = 0;
    bool header = false;
    bool lineStart = true;
    for (Index i = 0; i < n; ++i) {
        const char c = text[i];
        if (lineStart)
            header = c == '>' || c == ';';
        lineStart = c == '\n' || c == '\r';
        if (!header)
            text[kept++] = c;
    }
    return kept;
}

} // namespace yarwick::kernels
