// The byte reader beneath the text-file layer, as the command-line tools
// call it without Qt: the same refusals and reasons as the layer's readers,
// whole or a piece at a time, and line counts that do not depend on where
// the pieces break.
#include "core/common/textfile.h"
#include "core/kernels/filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace yarwick::kernels;

namespace {

std::string writeFile(const QTemporaryDir &dir, const char *name, const std::string &bytes)
{
    const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
    std::FILE *f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// A file of the size without writing it.
std::string sparseFile(const QTemporaryDir &dir, const char *name, long long size)
{
    const std::string path = writeFile(dir, name, "");
    EXPECT_EQ(::truncate(path.c_str(), size), 0);
    return path;
}

struct Pieces {
    std::string bytes;
    int count = 0;
    int stopAfter = -1;
};

bool takePiece(void *context, char *piece, Index n)
{
    auto &p = *static_cast<Pieces *>(context);
    p.bytes.append(piece, std::size_t(n));
    return ++p.count != p.stopAfter;
}

} // namespace

TEST(FileBytes, RefusalsAndReasonsWholeAndInPieces)
{
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("pipe")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = ">x\r\nACGT\nAC\rGT";
    struct Case {
        std::string path;
        long long maxBytes;
        Index maxLines;
        ReadRefusal refusal;
        const char *reason;
    };
    const Case cases[] = {
        { writeFile(dir, "ok", text), 100, 10, ReadRefusal::None, "" },
        { dir.filePath(QStringLiteral("missing")).toStdString(), 100, 10, ReadRefusal::System,
            "No such file or directory" },
        { dir.path().toStdString(), 100, 10, ReadRefusal::NotRegular, "Not a regular file" },
        { fifo, 100, 10, ReadRefusal::NotRegular, "Not a regular file" }, // and no wait for a writer
        { writeFile(dir, "big", text), 10, 10, ReadRefusal::TooLarge, "File too large (more than 10 bytes)" },
        { writeFile(dir, "lines", text), 100, 3, ReadRefusal::TooManyLines, "Too many lines (more than 3)" },
        { sparseFile(dir, "huge", kMaxFileSize + 1), kMaxFileSize + 10, kMaxLines, ReadRefusal::TooLarge,
            "File too large (more than 50 MB)" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<char> whole { 'x' };
        const ReadOutcome read = readWhole(c.path.c_str(), whole, c.maxBytes, c.maxLines);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(refusalText(read, c.maxBytes, c.maxLines), c.reason);
        EXPECT_EQ(std::string(whole.begin(), whole.end()), c.refusal == ReadRefusal::None ? text : "");

        // The text-file layer gives the same reason.
        const yarwick::text::BytesRead layer = yarwick::text::readFile(
            yarwick::text::pathFromNative(QByteArray::fromStdString(c.path)), { c.maxBytes, c.maxLines });
        EXPECT_EQ(layer.refusal, c.refusal);
        EXPECT_EQ(layer.error.toStdString(), c.reason);

        // In pieces the same, too many lines once all pieces are in.
        for (const Index size : { Index(1), Index(3), Index(1 << 16) }) {
            Pieces pieces;
            const ReadOutcome piecewise = readPieces(c.path.c_str(), c.maxBytes, c.maxLines, size, &pieces, takePiece);
            EXPECT_EQ(piecewise.refusal, c.refusal);
            if (piecewise.refusal == ReadRefusal::None || piecewise.refusal == ReadRefusal::TooManyLines) {
                EXPECT_EQ(pieces.bytes, text);
                EXPECT_EQ(pieces.count, (Index(text.size()) + size - 1) / size);
            }
        }
    }
    // A reader that has seen enough stops the reading.
    Pieces first;
    first.stopAfter = 2;
    const ReadOutcome stopped = readPieces(cases[0].path.c_str(), 100, 1, 4, &first, takePiece);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(first.bytes, text.substr(0, 8));
}

TEST(FileBytes, LinesCountedInPiecesAsInOneBuffer)
{
    // A CR LF, a byte-order mark or a UTF-16 character split between pieces
    // counts as in one buffer, and as the text-file layer splits the lines.
    using namespace std::string_view_literals;
    const std::string_view texts[] = { ""sv, "A"sv, "A\r\n"sv, "A\r\nB"sv, "\r\r\n\n"sv, "A\rB\nC\r\nD\r"sv, "\n\n\n"sv,
        "\xFF\xFE"
        "A\0\r\0\n\0B\0\n"sv,
        "\xFE\xFF\0\r\0\r\0\n\x01\x0A"sv, "\xEF\xBB\xBF\n"sv, "\xEF\xBB\n\n"sv, "\xFF"sv, "\xEF\n"sv, "\xFF\xFF\n"sv };
    for (const std::string_view text : texts) {
        const QByteArray bytes(text.data(), qsizetype(text.size()));
        const Index whole = countLines(text.data(), Index(text.size()), kMaxLines);
        EXPECT_EQ(whole, yarwick::text::decodeLines(bytes).size()) << testing::PrintToString(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            for (std::size_t second = cut; second <= text.size(); ++second) {
                LineCounter counter;
                counter.take(text.data(), Index(cut));
                counter.take(text.data() + cut, Index(second - cut));
                counter.take(text.data() + second, Index(text.size() - second));
                EXPECT_EQ(counter.finish(), whole) << cut << " " << second << " " << testing::PrintToString(text);
            }
        }
    }
}
