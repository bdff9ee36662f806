// Mutated list files through the reader: no crash, no hang, and whatever it
// reads it writes back and reads again unchanged.

#include "core/restriction/enzymelist.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace yarwick::restriction {
namespace {

    // The seeds hold one list in several byte forms the reader must take: the form
    // encodeEnzymeList writes, UTF-8 behind a byte-order mark, UTF-16LE behind FF FE, the encoded
    // form with lone CR line ends, and no bytes at all.
    QList<QByteArray> seeds()
    {
        QStringList items;
        for (int i : { 0, 5, 15, 97, 114, 188, 241 })
            items << entryAt(i)->text.toString();
        // A line with a non-ASCII character and an empty line join the seven entries taken from
        // the built-in list.
        items << QStringLiteral("user line \u00b7") << QString();
        const QByteArray ansi = encodeEnzymeList(items);
        QString joined = items.join(QStringLiteral("\n"));
        QByteArray utf16le("\xFF\xFE");
        // Each UTF-16 code unit is written low byte first.
        for (QChar c : joined) {
            utf16le += static_cast<char>(c.unicode() & 0xFF);
            utf16le += static_cast<char>(c.unicode() >> 8);
        }
        return { ansi, QByteArray("\xEF\xBB\xBF") + joined.toUtf8(), utf16le, QByteArray(ansi).replace("\r\n", "\r"),
            QByteArray() };
    }

    QByteArray mutate(QByteArray bytes, std::mt19937 &random)
    {
        std::uniform_int_distribution<int> kind(0, 5);
        std::uniform_int_distribution<int> byte(0, 255);
        // Each mutated file gets one to eight random edits, each of one of six kinds.
        const int steps = std::uniform_int_distribution<int>(1, 8)(random);
        static const char interesting[]
            = { '\r', '\n', '\0', ' ', '\xEF', '\xBB', '\xBF', '\xFF', '\xFE', '\xD8', '\xDC', 'a', 'A' };
        for (int s = 0; s < steps; ++s) {
            // at() may return bytes.size(), which is a valid place to insert or truncate but not
            // to index; hence the min with size - 1 wherever a byte is read or changed.
            auto at = [&] { return std::uniform_int_distribution<qsizetype>(0, bytes.size())(random); };
            switch (kind(random)) {
            case 0: // flip a byte
                if (!bytes.isEmpty())
                    bytes[std::min(at(), bytes.size() - 1)] = static_cast<char>(byte(random));
                break;
            case 1: // insert a byte that matters to the format
                bytes.insert(
                    at(), interesting[std::uniform_int_distribution<std::size_t>(0, sizeof interesting - 1)(random)]);
                break;
            case 2: // delete a run
                if (!bytes.isEmpty()) {
                    const qsizetype from = std::min(at(), bytes.size() - 1);
                    bytes.remove(from, std::uniform_int_distribution<qsizetype>(1, 16)(random));
                }
                break;
            case 3: // duplicate a run
                if (!bytes.isEmpty()) {
                    const qsizetype from = std::min(at(), bytes.size() - 1);
                    bytes.insert(at(), bytes.mid(from, std::uniform_int_distribution<qsizetype>(1, 64)(random)));
                }
                break;
            case 4: // truncate
                bytes.truncate(at());
                break;
            default: // a byte-order mark in front
                bytes.prepend(std::uniform_int_distribution<int>(0, 1)(random) ? "\xFF\xFE" : "\xEF\xBB\xBF");
                break;
            }
        }
        return bytes;
    }

    TEST(EnzymeListFuzz, MutatedFilesReadAndRoundTrip)
    {
        // The fixed seed makes a failing round come back on the next run, and the failing bytes
        // are printed in hex.
        std::mt19937 random(0x5957E);
        const QList<QByteArray> base = seeds();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("fuzz.YWE"));
        for (int round = 0; round < 20000; ++round) {
            const QByteArray bytes
                = mutate(base[std::uniform_int_distribution<qsizetype>(0, base.size() - 1)(random)], random);
            // Whatever the bytes, the decoded lines hold no CR or LF, and encoding then decoding
            // them gives them back unchanged.
            const QStringList items = decodeEnzymeList(bytes);
            for (const QString &item : items)
                ASSERT_FALSE(item.contains(u'\r') || item.contains(u'\n'));
            ASSERT_EQ(decodeEnzymeList(encodeEnzymeList(items)), items) << bytes.toHex().toStdString();

            // Whatever a line selects equals it, letter case aside.
            const LabListState state = labListFromLines(items);
            // Each entry that labListFromLines selects from the decoded lines must match one of
            // those lines, ignoring letter case.
            for (int index : selectedEntries(state.states)) {
                const QString text = entryAt(index)->text.toString();
                ASSERT_TRUE(std::any_of(items.begin(), items.end(),
                    [&](const QString &line) { return line.compare(text, Qt::CaseInsensitive) == 0; }));
            }

            // Every 400th round, 50 of the 20000, also goes through a file in the temporary
            // folder, which QTemporaryDir removes when dir goes out of scope.
            if (round % 400 == 0) { // and through a real file now and then
                QString error;
                ASSERT_TRUE(writeEnzymeListFile(path, items, &error));
                const EnzymeListRead read = readEnzymeListFile(path);
                // Control characters make a file no list: refused whole.
                ASSERT_EQ(read.ok, isEnzymeListText(items));
                // notText is set exactly when the file is refused, and the read items are compared
                // only when the read succeeds.
                ASSERT_EQ(read.notText, !isEnzymeListText(items));
                if (read.ok) {
                    ASSERT_EQ(read.items, items);
                }
            }
        }
    }

} // namespace
} // namespace yarwick::restriction
