#pragma once
// The one way outside files are read, on plain bytes: only a regular file,
// within a limit on bytes and lines, into a buffer of the caller's kind. The
// text-file layer (core/common/textfile.h) reads through it into Qt's byte
// arrays; a command-line tool reads through it without Qt.

#include "core/kernels/codons.h"

#include <string>
#include <utility>

#include <unistd.h>

namespace yarwick::kernels {

/// The largest file a reader takes: beyond it a file is refused before it
/// is read, since neither a window nor the memory holds it usefully.
inline constexpr long long kMaxFileSize = 50 * 1024 * 1024;

/// The most lines a read builds (see core/common/textfile.h).
inline constexpr Index kMaxLines = 1'000'000;

/// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

enum class ReadRefusal {
    None,
    System, ///< the system could not open or read the file
    NotRegular, ///< a pipe, a device or a folder
    TooLarge, ///< more bytes than the limit
    TooManyLines, ///< more lines than the limit
};

struct ReadOutcome {
    ReadRefusal refusal = ReadRefusal::None;
    int systemError = 0; ///< errno, for a System refusal
    Index size = 0; ///< bytes read
    bool stopped = false; ///< readPieces: the reader of the pieces stopped early
};

/// Counts a file's lines as countLines does, fed its bytes a piece at a
/// time, wherever the pieces break (within a CR LF, a byte-order mark or a
/// UTF-16 character).
class LineCounter {
public:
    void take(const char *bytes, Index n);
    /// The lines of all bytes taken, once they are all in; the last counts
    /// though no break ends it.
    Index finish();
    /// Line breaks so far.
    Index ended() const { return m_lines; }

private:
    void takeChar(char16_t c)
    {
        if (c == u'\n' && m_afterCr) {
            m_afterCr = false;
            return;
        }
        m_afterCr = c == u'\r';
        if (c == u'\r' || c == u'\n') {
            ++m_lines;
            m_open = false;
        } else {
            m_open = true;
        }
    }
    void takeUnits(const unsigned char *d, Index n);
    void decide(bool final);

    enum class Mode { Start, Bytes, Utf16Le, Utf16Be } m_mode = Mode::Start;
    unsigned char m_head[3] = {}; // the first bytes, until they show whether a mark begins the file
    int m_headSize = 0;
    int m_oddByte = -1; // UTF-16: the first byte of a character split between pieces
    Index m_lines = 0;
    bool m_open = false; // characters since the last break
    bool m_afterCr = false;
};

/// The lines the text-file layer splits the bytes into (CR LF, LF or CR end a
/// line; a UTF-16 file counts its characters, a byte-order mark is no line),
/// counted without building them; the count stops once above stopAbove.
Index countLines(const char *bytes, Index size, Index stopAbove);

/// Makes the caller's buffer hold size bytes and returns where they start.
using GrowBuffer = char *(*)(void *buffer, Index size);

/// Reads the whole file at a path (as the file system spells it) into a
/// buffer through grow. A pipe cannot block it: it opens without waiting.
ReadOutcome readWhole(const char *nativePath, long long maxBytes, Index maxLines, void *buffer, GrowBuffer grow);

/// The same into any buffer with resize() and data(), left empty on refusal.
template <typename Buffer>
ReadOutcome readWhole(
    const char *nativePath, Buffer &bytes, long long maxBytes = kMaxFileSize, Index maxLines = kMaxLines)
{
    const ReadOutcome r = readWhole(nativePath, maxBytes, maxLines, &bytes, [](void *buffer, Index size) {
        Buffer &b = *static_cast<Buffer *>(buffer);
        b.resize(size);
        return b.data();
    });
    bytes.resize(r.refusal == ReadRefusal::None ? r.size : 0);
    return r;
}

/// A growing byte buffer that is neither cleared nor copied as it grows:
/// its pages are touched first by what is written into them.
class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer &) = delete;
    ByteBuffer &operator=(const ByteBuffer &) = delete;

    char *data() { return m_data; }
    const char *data() const { return m_data; }
    Index size() const { return m_size; }
    void append(const char *bytes, Index n);
    /// Room for n more bytes at the end, to be filled and then committed.
    char *room(Index n);
    /// Room for capacity bytes in all, untouched until written.
    void reserve(Index capacity);
    void commit(Index n) { m_size += n; }

private:
    char *m_data = nullptr;
    Index m_size = 0;
    Index m_capacity = 0;
};

/// Reads the file a piece at a time (at most pieceSize bytes each) through
/// one buffer, handing each piece to take, which returns false to stop.
/// Refuses as readWhole does; too many lines show only once every piece has
/// been handed on, so a reader keeps its answer until the read is done.
/// The piece is the reader's to change in place.
using TakePiece = bool (*)(void *context, char *piece, Index size);
ReadOutcome readPieces(
    const char *nativePath, long long maxBytes, Index maxLines, Index pieceSize, void *context, TakePiece take);

/// Reads the file a piece at a time (at most pieceSize bytes each) straight
/// onto the end of a buffer, where keep may change the piece in place: it
/// returns how many of its bytes (now at its start) the buffer keeps, or -1
/// to stop. Nothing is copied but by the system's read. Refuses as
/// readPieces does.
using KeepPiece = Index (*)(void *context, char *piece, Index size);
ReadOutcome readKept(const char *nativePath, long long maxBytes, Index maxLines, Index pieceSize, ByteBuffer &into,
    void *context, KeepPiece keep);

/// The reason for a refusal, for a message ("File too large (more than 50
/// MB)"); the system's own text for a System refusal.
std::string refusalText(const ReadOutcome &outcome, long long maxBytes, Index maxLines);

/// The sequence lines of a plain or FASTA text, fed a piece at a time: lines
/// starting with ">" or ";" are headers and dropped with their line ends,
/// the other lines kept whole.
class SequenceLines {
public:
    /// Keeps the piece's sequence bytes in place at its start; returns how many.
    Index keep(char *text, Index n);

private:
    bool m_header = false;
    bool m_lineStart = true;
};

} // namespace yarwick::kernels
