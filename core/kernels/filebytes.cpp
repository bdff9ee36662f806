#include "core/kernels/filebytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarwick::kernels {

Index countLines(const char *bytes, Index size, Index stopAbove)
{
    Index lines = 0;
    bool open = false; // characters since the last break
    bool afterCr = false;
    const auto take = [&](char16_t c) {
        if (c == u'\n' && afterCr) {
            afterCr = false;
            return;
        }
        afterCr = c == u'\r';
        if (c == u'\r' || c == u'\n') {
            ++lines;
            open = false;
        } else {
            open = true;
        }
    };
    const auto *d = reinterpret_cast<const unsigned char *>(bytes);
    const auto startsWith = [d, size](const char *mark, Index length) {
        return size >= length && std::memcmp(d, mark, std::size_t(length)) == 0;
    };
    const bool le = startsWith("\xFF\xFE", 2);
    if (le || startsWith("\xFE\xFF", 2)) {
        // An odd byte at the end is dropped by the decoder.
        for (Index i = 2; i + 1 < size && lines <= stopAbove; i += 2)
            take(le ? char16_t(d[i] | d[i + 1] << 8) : char16_t(d[i] << 8 | d[i + 1]));
    } else {
        // Line breaks are the same bytes in Windows-1252 and UTF-8, and a
        // UTF-8 mark is no line of its own.
        for (Index i = startsWith("\xEF\xBB\xBF", 3) ? 3 : 0; i < size && lines <= stopAbove; ++i)
            take(char16_t(d[i]));
    }
    return lines + (open ? 1 : 0);
}

ReadOutcome readWhole(const char *nativePath, long long maxBytes, Index maxLines, void *buffer, GrowBuffer grow)
{
    ReadOutcome r;
    const auto fail = [&r](ReadRefusal refusal, int error = 0) {
        r.refusal = refusal;
        r.systemError = error;
        r.size = 0;
        return r;
    };
    Fd fd(::open(nativePath, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(ReadRefusal::System, errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return fail(ReadRefusal::System, errno);
    if (!S_ISREG(st.st_mode))
        return fail(ReadRefusal::NotRegular);
    maxBytes = std::min(maxBytes, kMaxFileSize);
    if (st.st_size > maxBytes)
        return fail(ReadRefusal::TooLarge);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    Index capacity = Index(st.st_size) + 1;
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
        const ssize_t n = ::read(fd.get(), data + got, static_cast<std::size_t>(capacity - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(ReadRefusal::System, errno);
        }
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
