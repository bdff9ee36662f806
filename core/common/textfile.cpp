#include "core/common/textfile.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarwick::text {

namespace {

    // 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves
    // unassigned, which pass through as the C1 control of the same value.
    constexpr char16_t kHigh[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161,
        0x203A, 0x0153, 0, 0x017E, 0x0178 };

    int encodeChar(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            return u;
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
                return 0x80 + i;
        }
        return -1;
    }

    // A UTF-16 file may hold half of a surrogate pair; no encoding writes
    // one back, so it reads as the replacement character.
    QString withoutLoneSurrogates(QString text)
    {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        return text;
    }

    bool startsLikeByteOrderMark(const QByteArray &bytes)
    {
        return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    }

    QString systemReason(int error)
    {
        return QString::fromLocal8Bit(std::strerror(error));
    }

    // Length of the well-formed UTF-8 sequence at i, or 0.
    int utf8SequenceLength(const QByteArray &b, qsizetype i)
    {
        const auto at = [&b](qsizetype k) { return static_cast<unsigned char>(b[k]); };
        const unsigned char c = at(i);
        int len = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c < 0x80)
            return 1;
        if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F; // no encoded surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else
            return 0;
        if (i + len > b.size())
            return 0;
        if (at(i + 1) < lo || at(i + 1) > hi)
            return 0;
        for (int k = 2; k < len; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF)
                return 0;
        return len;
    }

    using kernels::Fd;

    bool writeAll(int fd, const char *data, qsizetype size)
    {
        while (size > 0) {
            const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (n == 0) {
                errno = ENOSPC;
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    }

} // namespace

QByteArray nativePath(const QString &path)
{
    QByteArray out;
    out.reserve(path.size());
    qsizetype start = 0;
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = path[i].unicode();
        if (u < 0xDC80 || u > 0xDCFF || (i > 0 && path[i - 1].isHighSurrogate()))
            continue;
        out += QStringView(path).sliced(start, i - start).toUtf8();
        out += static_cast<char>(u - 0xDC00);
        start = i + 1;
    }
    out += QStringView(path).sliced(start).toUtf8();
    return out;
}

QString pathFromNative(const QByteArray &bytes)
{
    const auto fromUtf8 = [](QByteArrayView b) {
        auto dec = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return QString(dec(b));
    };
    QString out;
    out.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const int len = utf8SequenceLength(bytes, i);
        if (len > 0) {
            i += len;
            continue;
        }
        out += fromUtf8(bytes.sliced(start, i - start));
        out += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
        start = ++i;
    }
    out += fromUtf8(bytes.sliced(start));
    return out;
}

QString resolveShownPath(const QString &path)
{
    struct stat st;
    if (!path.contains(QChar::ReplacementCharacter) || ::lstat(nativePath(path).constData(), &st) == 0)
        return path;
    const QStringList parts = path.split(u'/');
    QString resolved;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString &part = parts[k];
        QString next = k == 0 ? part : resolved + u'/' + part;
        if (part.contains(QChar::ReplacementCharacter) && ::lstat(nativePath(next).constData(), &st) != 0) {
            // The listing decoded the name lossily: find the one entry that
            // decodes to what it showed.
            const QByteArray folder = resolved.isEmpty() ? QByteArray(k == 0 ? "." : "/") : nativePath(resolved);
            DIR *dir = ::opendir(folder.constData());
            if (!dir)
                return path;
            QList<QByteArray> matches;
            while (const dirent *e = ::readdir(dir)) {
                const QByteArray name(e->d_name);
                if (QString::fromUtf8(name) == part)
                    matches.append(name);
            }
            ::closedir(dir);
            if (matches.size() != 1)
                return path;
            const QString found = pathFromNative(matches.first());
            next = k == 0 ? found : resolved + u'/' + found;
        }
        resolved = next;
    }
    return resolved;
}

namespace {

    QString cp1252Of(QByteArrayView bytes)
    {
        // Windows-1252 differs from Latin-1 only in 0x80-0x9F; text without
        // those bytes (every plain sequence file) takes Qt's vectorised path.
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
        bool latin1 = true;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            latin1 &= (p[i] & 0xE0) != 0x80;
        if (latin1)
            return QString::fromLatin1(bytes);
        QString out(bytes.size(), Qt::Uninitialized);
        QChar *d = out.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            char16_t u = b;
            if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
                u = kHigh[b - 0x80];
            d[i] = QChar(u);
        }
        return out;
    }

} // namespace

QString fromCp1252(const QByteArray &bytes)
{
    return cp1252Of(bytes);
}

bool fitsCp1252(QChar c)
{
    return encodeChar(c) >= 0;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeChar(text[i]);
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

QString decodeText(const QByteArray &bytes)
{
    // Only the first mark is the file's: a second one is text.
    const auto keepMark = QStringConverter::Flag::ConvertInitialBom;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        auto dec = QStringDecoder(QStringConverter::Utf8, keepMark);
        return dec(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        auto dec = QStringDecoder(QStringConverter::Utf16LE, keepMark);
        return withoutLoneSurrogates(dec(bytes.mid(2)));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        auto dec = QStringDecoder(QStringConverter::Utf16BE, keepMark);
        return withoutLoneSurrogates(dec(bytes.mid(2)));
    }
    return fromCp1252(bytes);
}

bool hasByteOrderMark(const QByteArray &bytes)
{
    return startsLikeByteOrderMark(bytes);
}

QStringList decodeLines(const QByteArray &bytes)
{
    // Windows-1252 is a character a byte and its line breaks are bytes of
    // their own: each line is decoded from its bytes, and the whole text is
    // never held beside its lines (a sequence file is mostly one line).
    if (!hasByteOrderMark(bytes)) {
        QStringList lines;
        qsizetype start = 0;
        const qsizetype n = bytes.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char c = bytes[i];
            if (c == '\r' || c == '\n') {
                lines.append(cp1252Of(QByteArrayView(bytes).sliced(start, i - start)));
                if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                    ++i;
                start = i + 1;
            }
        }
        if (start < n)
            lines.append(cp1252Of(QByteArrayView(bytes).sliced(start)));
        return lines;
    }
    const QString text = decodeText(bytes);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray out;
    qsizetype total = 0;
    bool fits = true;
    for (const QString &l : lines) {
        total += l.size() + 2;
        fits = fits && std::all_of(l.begin(), l.end(), [](QChar c) { return encodeChar(c) >= 0; });
    }
    if (fits) {
        out.reserve(total);
        for (const QString &l : lines) {
            out += toCp1252(l);
            out += "\r\n";
        }
        if (!startsLikeByteOrderMark(out))
            return out;
    }
    out = "\xEF\xBB\xBF";
    for (const QString &l : lines) {
        out += l.toUtf8();
        out += "\r\n";
    }
    return out;
}

qsizetype countLines(const QByteArray &bytes, qsizetype stopAbove)
{
    return kernels::countLines(bytes.constData(), bytes.size(), stopAbove);
}

BytesRead readFile(const QString &path, const ReadLimit &limit)
{
    BytesRead r;
    const kernels::ReadOutcome got
        = kernels::readWhole(nativePath(path).constData(), r.bytes, limit.maxBytes, limit.maxLines);
    if (got.refusal != ReadRefusal::None) {
        r.refusal = got.refusal;
        r.error = QString::fromLocal8Bit(kernels::refusalText(got, limit.maxBytes, limit.maxLines));
        return r;
    }
    r.ok = true;
    return r;
}

bool readBytes(const QString &path, QByteArray &bytes, QString *error)
{
    BytesRead r = readFile(path);
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    bytes = std::move(r.bytes);
    return true;
}

ReadResult readLines(const QString &path)
{
    ReadResult r;
    QByteArray bytes;
    if (!readBytes(path, bytes, &r.error))
        return r;
    r.lines = decodeLines(bytes);
    r.ok = true;
    return r;
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QByteArray target = nativePath(path);
    // Saving through a link replaces the file it points to, not the link.
    if (char *real = ::realpath(target.constData(), nullptr)) {
        target = real;
        std::free(real);
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    // The temporary name is short and of its own: one built from the target's
    // name would pass the system's limit on a name's length for every
    // target name within a few bytes of it.
    QByteArray temp = folder + "/.yarwick-XXXXXX";

    const auto fail = [error](int code) {
        if (error)
            *error = systemReason(code);
        return false;
    };
    // Replacing a file only needs the folder to be writable, so a file the
    // user may not write would be swapped out without a word; it is refused
    // as the system refuses writing into it. A file without any write bit
    // counts as protected even for a user the system lets write anything.
    struct stat st;
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && S_ISREG(st.st_mode)) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fail(EACCES);
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return fail(errno);
    }
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return fail(errno);
    // A new file gets the usual permissions; a replaced one keeps its own.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd.get(), mode);

    // Every write, the sync and the close are checked: a full disk shows
    // at any of them, and only a complete file may replace the old one.
    const bool written = writeAll(fd.get(), bytes.constData(), bytes.size()) && ::fsync(fd.get()) == 0;
    const int writeError = errno;
    const bool closed = written && ::close(fd.release()) == 0;
    if (!written || !closed) {
        const int code = written ? errno : writeError;
        ::unlink(temp.constData());
        return fail(code);
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temp.constData());
        return fail(code);
    }
    // The new name itself is made durable too; a folder that cannot be
    // synced does not make the save fail.
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return writeBytes(path, encodeLines(lines), error);
}

} // namespace yarwick::text
