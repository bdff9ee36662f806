// The rich-text codec: the subset it reads and writes, files from other word
// processors, other word processors reading ours, and our own round trips.
#include "core/common/rtf.h"
#include "core/common/textfile.h"

#include "rtf_fixtures.h"

#include "qt_printers.h"
#include "split_lines.h"
#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace yarwick::rtf;

namespace {

// The paragraphs that hold text, as word processors differ in the empty
// ones they add around a document.
QStringList textParagraphs(const Document &d)
{
    // Paragraphs whose text is empty are left out, so a document made only of empty paragraphs
    // gives an empty list and the comparison looks at text alone.
    QStringList out;
    for (const Paragraph &p : d.paragraphs) {
        if (!p.text().isEmpty())
            out.append(p.text());
    }
    return out;
}

// The format of the first run that holds the given text (an empty format
// with halfPoints -1 when none does).
CharFormat formatOf(const Document &d, const QString &text)
{
    // The first run in document order whose text contains the piece as a substring wins, so each
    // piece a test asks for must not also appear inside an earlier run.
    for (const Paragraph &p : d.paragraphs) {
        for (const yarwick::rtf::Run &r : p.runs) {
            if (r.text.contains(text))
                return r.format;
        }
    }
    // The failure is not fatal, so the caller goes on; the size of -1 keeps the returned format
    // from equalling the expected formats these tests build, so the comparison that follows fails
    // as well.
    ADD_FAILURE() << "no run holds " << text.toStdString();
    CharFormat none;
    none.halfPoints = -1;
    return none;
}

// The text paragraphs every fixture holds: the accents line stays within Windows-1252, the next
// line has letters outside it, and the last holds braces and a backslash that RTF must escape.
const QStringList kSourceParagraphs = {
    "Plain words with bold, italic, underlined and struck ones.",
    "Red letters then blue letters.",
    "Large and small type.",
    QStringLiteral("Accents: café señor Zürich naïve façade Œuvre 10 €"),
    QStringLiteral("Beyond the code page: Łódź ω"),
    "ACGTACGTAC {braces} back\\slash",
};

// Builds a format with only family and size set; every other field keeps CharFormat's default,
// which the tests below treat as no style and an unset colour.
CharFormat fmt(const QString &family, int halfPoints)
{
    CharFormat f;
    f.family = family;
    f.halfPoints = halfPoints;
    return f;
}

// The sample's first paragraph: each style word in the plain format plus
// exactly its own style.
void expectStyledWords(const Document &d, const CharFormat &plain)
{
    // The plain words must carry exactly the given format; each styled word is then compared with
    // that format plus one flag, set through a pointer to member, so a style that leaks onto a
    // neighbour or a word carrying two styles fails.
    EXPECT_EQ(formatOf(d, "Plain words"), plain);
    const struct {
        const char *word;
        bool CharFormat::*style;
    } words[] = { { "bold", &CharFormat::bold }, { "italic", &CharFormat::italic },
        { "underlined", &CharFormat::underline }, { "struck", &CharFormat::strikeOut } };
    for (const auto &w : words) {
        CharFormat f = plain;
        // f.*w.style names the one bool field the entry points at, for example CharFormat::italic
        // for the word "italic".
        f.*w.style = true;
        EXPECT_EQ(formatOf(d, QString::fromLatin1(w.word)), f) << w.word;
    }
}

} // namespace

// --- files of other word processors ---

TEST(RtfProducers, PandocFileReadsWithTextAndStyles)
{
    const Document d = read(fixture("pandoc.rtf"));
    QStringList expected = kSourceParagraphs;
    expected.prepend("Rich text sample"); // pandoc writes the title as a heading
    EXPECT_EQ(textParagraphs(d), expected);

    // Sizes are in half-points: pandoc's body text is 24 (12 pt), and its title is 36 (18 pt) and
    // bold.
    const CharFormat plain = fmt("Helvetica", 24);
    expectStyledWords(d, plain);
    CharFormat f = fmt("Helvetica", 36);
    f.bold = true;
    EXPECT_EQ(formatOf(d, "Rich text sample"), f);
}

TEST(RtfProducers, LibreOfficeFileReadsWithTextAndFormats)
{
    const Document d = read(fixture("libreoffice.rtf"));
    EXPECT_EQ(textParagraphs(d), kSourceParagraphs);

    const CharFormat plain = fmt("Liberation Serif", 24);
    expectStyledWords(d, plain);
    CharFormat f = plain;
    // colour holds 0xRRGGBB: 0xFF0000 is red here, and the writer test below shows 0x112233
    // written as red 17, green 34, blue 51.
    f.colour = 0xFF0000;
    EXPECT_EQ(formatOf(d, "Red letters"), f);
    f.colour = 0x0000FF;
    EXPECT_EQ(formatOf(d, "blue letters"), f);
    // Large at 40 half-points (20 pt) and small at 16 (8 pt) keep the plain family and carry no
    // style or colour.
    EXPECT_EQ(formatOf(d, "Large"), fmt("Liberation Serif", 40));
    EXPECT_EQ(formatOf(d, "small"), fmt("Liberation Serif", 16));
}

// --- our files read by another word processor ---

TEST(RtfProducers, WriterOutputIsTheFileLibreOfficeReadBack)
{
    // The file LibreOffice read was made by this writer; if the writer
    // changes, the fixtures must be made again (tools/make_rtf_fixtures.sh).
    const QByteArray ours = fixture("ours.rtf");
    // LibreOffice's file, read and written again, must give ours.rtf byte for byte, so any change
    // to the writer's output shows here first.
    EXPECT_EQ(write(read(fixture("libreoffice.rtf"))), ours);
}

TEST(RtfProducers, LibreOfficeReadsOurFileWithTheSameTextAndFormats)
{
    // ours.rtf is this writer's output and ours_libreoffice.rtf is the copy LibreOffice saved
    // after opening it; their formats are compared piece by piece rather than against fixed
    // values.
    const Document original = read(fixture("ours.rtf"));
    const Document back = read(fixture("ours_libreoffice.rtf"));
    EXPECT_EQ(textParagraphs(back), kSourceParagraphs);
    // Character by character, LibreOffice's copy carries the formats of ours.
    ASSERT_EQ(textParagraphs(back), textParagraphs(original));
    for (const char *piece : { "Plain words", "bold", "italic", "underlined", "struck", "Red letters", "blue letters",
             "Large", "small", "Accents", "Beyond" })
        EXPECT_EQ(formatOf(back, QString::fromLatin1(piece)), formatOf(original, QString::fromLatin1(piece))) << piece;

    // Its plain-text export (UTF-8 with a byte-order mark) has the same text.
    const Document text = read(fixture("ours_libreoffice.txt"));
    // read() goes by the byte-order mark, so the same call takes the text export as plain text,
    // where every run has the default format.
    EXPECT_EQ(textParagraphs(text), kSourceParagraphs);
}

// --- our own files ---

TEST(RtfWriter, WritesTheSubset)
{
    Document d;
    CharFormat f = fmt("Courier New", 20);
    d.append("A{b}\\", f);
    f.bold = true;
    f.colour = 0x112233;
    // The second run adds bold and a colour and holds one character for each kind of escape: é, ł,
    // a tab and U+2028.
    d.append(QStringLiteral("\u00E9\u0142\t\u2028"), f);
    d.newParagraph();
    const QByteArray out = write(d);
    EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"));
    EXPECT_TRUE(out.contains("{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"));
    // Entry 0 of the colour table stays empty for the automatic colour, so the uncoloured first
    // run writes \cf0 and 0x112233 becomes entry 1.
    EXPECT_TRUE(out.contains("{\\colortbl;\\red17\\green34\\blue51;}"));
    // The braces and the backslash of the text are escaped with a backslash inside the run's own
    // group.
    EXPECT_TRUE(out.contains("{\\f0\\fs20\\cf0 A\\{b\\}\\\\}"));
    EXPECT_TRUE(out.contains("{\\f0\\fs20\\b\\cf1 \\'e9\\u322?\\tab \\line }\\par"));
    for (const char c : out)
        EXPECT_GT(static_cast<unsigned char>(c), 0) << "writer output is 7-bit text";
}

TEST(RtfWriter, DefaultsFillUnsetFamilyAndSize)
{
    // fromPlainText leaves family and size unset, so write's second argument supplies Arial at 18
    // half-points and the reader then finds them as the run's own format.
    const Document d = fromPlainText("ACGT");
    const Document back = readRtf(write(d, { "Arial", 18 }));
    ASSERT_EQ(back.paragraphs.size(), 1);
    ASSERT_EQ(back.paragraphs[0].runs.size(), 1);
    EXPECT_EQ(back.paragraphs[0].runs[0].format, fmt("Arial", 18));
}

TEST(RtfWriter, RandomDocumentsRoundTrip)
{
    QRandomGenerator rng(20240611);
    // The alphabet mixes RTF specials, a tab, U+2028, letters inside and outside Windows-1252,
    // control characters and a character beyond the BMP that UTF-16 stores as a surrogate pair, so
    // each escape path of the writer is hit.
    const QString alphabet = QStringLiteral("ACGTacgt {}\\;\t\u2028\u00B7\u00E9\u20AC\u0081\u0142\u03C9\u00FF\x01\x7F"
                                            "\U0001F600");
    const QStringList families = { "Courier New", "Arial", QStringLiteral("Caf\u00E9 Sans"), "Times New Roman" };
    for (int doc = 0; doc < 300; ++doc) {
        Document d;
        const int paragraphs = rng.bounded(1, 6);
        for (int p = 0; p < paragraphs; ++p) {
            if (p > 0)
                d.newParagraph();
            // A paragraph may get no run and so stay empty, while each run has at least one
            // character because len starts at 1.
            const int runs = rng.bounded(0, 6);
            for (int r = 0; r < runs; ++r) {
                // Sizes run from 1 to 149 half-points, so \fs must carry odd and very small values
                // through the round trip.
                CharFormat f = fmt(families[rng.bounded(families.size())], rng.bounded(1, 150));
                f.bold = rng.bounded(2);
                f.italic = rng.bounded(2);
                f.underline = rng.bounded(2);
                f.strikeOut = rng.bounded(2);
                // Half of the runs leave colour unset, and it must read back unset.
                if (rng.bounded(2))
                    f.colour = rng.bounded(0x1000000);
                QString text;
                const int len = rng.bounded(1, 300);
                for (int i = 0; i < len; ++i)
                    text += alphabet[rng.bounded(alphabet.size())];
                d.append(text, f);
            }
        }
        const QByteArray bytes = write(d);
        // Both the RTF reader and read(), which first decides what kind of file it has, must give
        // back the exact document, formats included; the bytes go into the failure message.
        ASSERT_EQ(readRtf(bytes), d) << bytes.toStdString();
        ASSERT_EQ(read(bytes), d);
    }
}

TEST(RtfWriter, LongSequenceRoundTrips)
{
    QString seq;
    // 200,000 bases from the index: i = 0, 1, 2, 3 give 0, 7, 14, 22 mod 4, that is A, T, G, G.
    for (int i = 0; i < 200000; ++i)
        seq += QChar("ACGT"[(i * 7 + i / 3) % 4]);
    // CR LF splits the text into two paragraphs; write fills the unset format with Courier New at
    // 20 half-points, which is why the expected document spells that format out.
    const Document d = fromPlainText(seq + "\r\n" + seq.left(1000));
    Document expected;
    expected.append(seq, fmt("Courier New", 20));
    expected.newParagraph();
    expected.append(seq.left(1000), fmt("Courier New", 20));
    EXPECT_EQ(readRtf(write(d)), expected);
}

// --- plain text ---

TEST(RtfReader, PlainTextIsReadUnchanged)
{
    struct Case {
        QByteArray bytes;
        QStringList paragraphs;
    };
    // Empty input is one empty paragraph and a final line break adds an empty one; bare CR and LF
    // both break; bytes with no mark are Windows-1252, where 0x80 is the euro; EF BB BF marks
    // UTF-8 and FF FE UTF-16 little endian; a file counts as RTF only when it starts with {\rtf in
    // lower case.
    const Case cases[] = {
        { "", { "" } },
        { ">seq1\r\nACGT\r\n", { ">seq1", "ACGT", "" } },
        { "a\nb\rc", { "a", "b", "c" } },
        { "caf\xE9 \x80", { QStringLiteral("caf\u00E9 \u20AC") } },
        { "\xEF\xBB\xBF\xC5\x82"
          "x",
            { QStringLiteral("\u0142x") } },
        { QByteArray("\xFF\xFE"
                     "A\0C\0",
              6),
            { "AC" } },
        { " {\\rtf1 not at the start}", { " {\\rtf1 not at the start}" } },
        { "{\\RTF1 upper case}", { "{\\RTF1 upper case}" } },
    };
    for (const Case &c : cases) {
        const Document d = read(c.bytes);
        QStringList got;
        for (const Paragraph &p : d.paragraphs) {
            got.append(p.text());
            // Plain text carries no formatting, so every run has the default format.
            for (const yarwick::rtf::Run &r : p.runs)
                EXPECT_EQ(r.format, CharFormat {});
        }
        EXPECT_EQ(got, c.paragraphs) << c.bytes.toStdString();
    }
    // plainText joins paragraphs with LF, so the CR LF of the file comes back as LF and the last,
    // empty paragraph leaves a final LF.
    EXPECT_EQ(read(">seq1\r\nACGT\r\n").plainText(), ">seq1\nACGT\n");
}

// Plain text is read a paragraph a line, in one pass sized beforehand; the
// paragraphs and the text read back must be those of splitting the lines
// one by one, whatever mix of line breaks a file has.
TEST(RtfReader, PlainTextParagraphsAreThoseOfItsLines)
{
    QRandomGenerator rng(23);
    // The pieces mix every kind of line break, including CR followed by CR LF, empty pieces and a
    // U+2028 inside a line, for texts of 0 to 5,000 pieces.
    const QStringView pieces[] = { u"ACGT", u"\r\n", u"\n", u"\r", u"", u"x\u2028y", u">seq 1", u"\r\r\n\n" };
    for (const int count : { 0, 1, 2, 7, 300, 5'000 }) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += pieces[rng.bounded(int(std::size(pieces)))];
        SCOPED_TRACE(text.left(60).toStdString());
        const QStringList lines = yarwick::test::splitLines(text, true);
        const Document d = fromPlainText(text);
        ASSERT_EQ(d.paragraphs.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QList<yarwick::rtf::Run> &runs = d.paragraphs[i].runs;
            // A non-empty line is exactly one run and an empty line has no run at all.
            EXPECT_EQ(runs.size(), lines[i].isEmpty() ? 0 : 1);
            EXPECT_EQ(d.paragraphs[i].text(), lines[i]);
        }
        // U+2028 stays inside a paragraph's text, but plainText turns it into a line break as
        // well.
        EXPECT_EQ(d.plainText(), lines.join(u'\n').replace(QChar(0x2028), u'\n'));
        // The same text as UTF-8 behind a byte-order mark must read into an equal document.
        EXPECT_EQ(d, read(text.toUtf8().prepend("\xEF\xBB\xBF")));
    }
}

// A Windows-1252 file is read a line at a time from its own bytes; its
// paragraphs must be those of decoding the whole file and splitting it.
TEST(RtfReader, Cp1252FileLinesAreThoseOfTheDecodedText)
{
    QRandomGenerator rng(29);
    // Some pieces hold bytes from 0x80 to 0x9F, where Windows-1252 differs from Latin-1, so the
    // line-at-a-time decoding must agree with decodeText on them.
    const char *const pieces[]
        = { "ACGT", "\r\n", "\n", "\r", "acgu", "\x80\x81\x9F", "caf\xE9", ">seq 1", "\r\r\n\n", "\t|\xB7 12", "\x8D" };
    for (const int count : { 0, 1, 2, 7, 300, 5'000 }) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += pieces[rng.bounded(int(std::size(pieces)))];
        SCOPED_TRACE(bytes.left(60).toStdString());
        const QString text = yarwick::text::decodeText(bytes);
        const Document d = read(bytes);
        // read() must give the same document as splitting the decoded text, formats included.
        EXPECT_EQ(d, fromPlainText(text));
        EXPECT_EQ(d.plainText(), yarwick::test::splitLines(text, true).join(u'\n'));
    }
}

// The text of a file is taken without building its paragraphs; it must be
// the text of the document read() builds, for plain files in every encoding
// and every mix of line breaks, and for rich text.
TEST(RtfReader, PlainTextOfAFileIsThatOfItsDocument)
{
    QRandomGenerator rng(31);
    const QStringView pieces[] = { u"ACGT", u"\r\n", u"\n", u"\r", u"acgu", u"\u20AC\u0081", u"caf\u00E9", u">seq 1",
        u"\r\r\n\n", u"x\u2028y", u"\u2029", u"\u00A0\t|" };
    for (const int count : { 0, 1, 2, 7, 300, 5'000 }) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += pieces[rng.bounded(int(std::size(pieces)))];
        SCOPED_TRACE(text.left(60).toStdString());
        // Windows-1252 has no U+2028 or U+2029, so both are removed before that encoding is made.
        const QString cp1252 = QString(text).remove(QChar(0x2028)).remove(QChar(0x2029));
        // The raw UTF-16 code units of the text, to which an FF FE mark is added below.
        QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        // Each text goes through four encodings: Windows-1252, UTF-8 with a mark, UTF-16 with a
        // mark, and RTF from the writer.
        for (const QByteArray &bytes : { yarwick::text::toCp1252(cp1252), text.toUtf8().prepend("\xEF\xBB\xBF"),
                 utf16.prepend("\xFF\xFE"), write(fromPlainText(text)) }) {
            const QString got = readPlainText(bytes);
            EXPECT_EQ(got, read(bytes).plainText());
            // Whatever line breaks the file has, the text uses LF alone.
            EXPECT_FALSE(got.contains(u'\r'));
        }
    }
}

// --- what the reader understands ---

TEST(RtfReader, ControlWordsOfTheSubset)
{
    struct Case {
        const char *name;
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        { "hex escape", "{\\rtf1 caf\\'e9\\'80}", QStringLiteral("caf\u00E9\u20AC") },
        { "unicode with fallback", "{\\rtf1 a\\u322?b}", QStringLiteral("a\u0142b") },
        { "negative unicode", "{\\rtf1 \\u-3913?}", QStringLiteral("\uF0B7") },
        { "uc2 skips two", "{\\rtf1\\uc2 \\u969\\'3f\\'3fz}", QStringLiteral("\u03C9z") },
        { "uc0 skips none", "{\\rtf1\\uc0 \\u969 z}", QStringLiteral("\u03C9z") },
        { "skip counts a control word", "{\\rtf1 \\u969\\tab z}", QStringLiteral("\u03C9z") },
        { "skip stops at a group", "{\\rtf1\\uc3 \\u969{x}y}", QStringLiteral("\u03C9xy") },
        { "uc is scoped", "{\\rtf1 {\\uc2 a}\\u969??}", QStringLiteral("a\u03C9?") },
        { "surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", QStringLiteral("\U0001F600") },
        { "par line tab", "{\\rtf1 a\\par b\\line c\\tab d}", QStringLiteral("a\nb\nc\td") },
        { "escaped symbols", "{\\rtf1 \\{\\}\\\\\\~}", QStringLiteral("{}\\\u00A0") },
        { "line breaks in the file are nothing", "{\\rtf1 AC\r\nGT}", "ACGT" },
        { "backslash newline is a paragraph", "{\\rtf1 a\\\nb}", "a\nb" },
        { "starred destination skipped", "{\\rtf1 a{\\*\\unknown hidden {nested}}b}", "ab" },
        { "known destinations skipped", "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}a}", "a" },
        { "unknown plain word ignored", "{\\rtf1 \\frobnicate42 a}", "a" },
        { "picture with binary data", "{\\rtf1 a{\\pict\\bin4 }}{x}b}", "ab" },
        { "field result kept, instruction skipped", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
            "link" },
        { "text after the document is ignored", "{\\rtf1 a}b", "a" },
        { "unclosed document", "{\\rtf1 a{\\b b", "ab" },
        { "special characters", "{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
            QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201C\u201D") },
        { "huge numbers", "{\\rtf1\\fs99999999999999999999 a\\u99999999999999?b\\uc-99999999999 c}",
            QStringLiteral("a\uCA00bc") },
        { "control word at end", "{\\rtf1 a\\", "a" },
        { "hex at end", "{\\rtf1 a\\'", "a" },
    };
    // Each case goes through readRtf directly, so the plain-text path of read() plays no part.
    for (const Case &c : cases)
        EXPECT_EQ(readRtf(c.rtf).plainText(), c.text) << c.name;
}

TEST(RtfReader, CharacterFormats)
{
    // \deff1 makes Courier New the default font; the f2 entry sits outside braces and its name
    // comes from a hex escape; entries 0 and 2 of the colour table are empty.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier "
                           "New;}\\f2\\fnil Caf\\'e9;}"
                           "{\\colortbl;\\red255\\green0\\blue0;;\\red0\\green0\\blue255;}"
                           "a{\\b b{\\i c\\b0 d}e}\\ul f\\ul0 g\\ul h\\ulnone i\\uldb j\\plain k"
                           "\\strike l\\strike0\\f0\\fs30\\cf1 m\\cf2 n\\cf3 o\\cf99 p\\f2 q\\f7 r}";
    const Document d = readRtf(rtf);
    auto at = [&](const char *piece) { return formatOf(d, piece); };
    const CharFormat base = fmt("Courier New", 24);
    CharFormat f = base;
    // a comes before any format word and takes the default font at 24 half-points.
    EXPECT_EQ(at("a"), base);
    f.bold = true;
    EXPECT_EQ(at("b"), f);
    f.italic = true;
    EXPECT_EQ(at("c"), f);
    f.bold = false;
    EXPECT_EQ(at("d"), f);
    // e follows the inner group, so the italic and \b0 set there end with it and the outer bold
    // returns.
    f.italic = false;
    f.bold = true;
    EXPECT_EQ(at("e"), f);
    f = base;
    f.underline = true;
    EXPECT_EQ(at("f"), f);
    EXPECT_EQ(at("g"), base);
    EXPECT_EQ(at("h"), f);
    EXPECT_EQ(at("i"), base);
    EXPECT_EQ(at("j"), f);
    // \plain returns everything to the base format, the default font included.
    EXPECT_EQ(at("k"), base);
    f = base;
    f.strikeOut = true;
    EXPECT_EQ(at("l"), f);
    // \f0\fs30 switch to Arial at 30 half-points and \cf1 to red, and these hold for all the
    // letters after.
    f = fmt("Arial", 30);
    f.colour = 0xFF0000;
    EXPECT_EQ(at("m"), f);
    f.colour.reset(); // an empty colour-table entry is the automatic colour
    EXPECT_EQ(at("n"), f);
    f.colour = 0x0000FF;
    EXPECT_EQ(at("o"), f);
    f.colour.reset(); // past the table
    EXPECT_EQ(at("p"), f);
    // q uses f2, whose name was read through the \'e9 escape.
    f.family = QStringLiteral("Caf\u00E9");
    EXPECT_EQ(at("q"), f);
    f.family = "Courier New"; // an unknown font falls back to the default one
    EXPECT_EQ(at("r"), f);
}

TEST(RtfReader, DeepNestingIsBoundedAndFast)
{
    // A million nested groups must be read without running out of stack; the bold text that deep
    // is dropped, while the text on either side of the nesting stays.
    const int depth = 1'000'000;
    QByteArray rtf = "{\\rtf1 before";
    rtf += QByteArray(depth, '{');
    rtf += "\\b deep";
    rtf += QByteArray(depth, '}');
    rtf += " after}";
    const Document d = readRtf(rtf);
    EXPECT_EQ(d.plainText(), "before after");

    // Moderate nesting keeps its text and formats.
    QByteArray mid = "{\\rtf1 ";
    // Fifty levels stay within the limit, so x keeps its bold and y, read after every group has
    // closed, does not.
    for (int i = 0; i < 50; ++i)
        mid += "{\\b ";
    mid += "x";
    mid += QByteArray(50, '}');
    mid += "y}";
    const Document m = readRtf(mid);
    EXPECT_EQ(m.plainText(), "xy");
    EXPECT_TRUE(formatOf(m, "x").bold);
    EXPECT_FALSE(formatOf(m, "y").bold);
}
