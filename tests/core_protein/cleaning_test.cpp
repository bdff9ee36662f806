// The type check and the labelling and deletion of foreign characters.
#include "core/protein/cleaning.h"

#include <gtest/gtest.h>

using namespace yarwick::protein;

namespace {

// The test texts write the group separator as '.', so a literal dot can never reach the code under
// test through this helper.
QString d(const char *text)
{
    return QString::fromLatin1(text).replace(u'.', QChar(kGroupSeparator));
}

} // namespace

TEST(ProteinTypeCheck, KindAndAction)
{
    struct Case {
        const char *text;
        char kind;
        TypeCheckAction action;
    };
    // Kinds are 0 for empty text, 'A' for one-letter codes, 'B' for three-letter codes, 'N' for
    // nucleotide-like text and 'X' for neither. Text with no letters, such as "12 34 |", is
    // classed 'N' like "ACGT". Lower-case "mstkv" and a stray "X" among triplets both give 'X'.
    const Case cases[] = {
        { "", 0, TypeCheckAction::EmptyMessage },
        { "MSTKV*", 'A', TypeCheckAction::Silent },
        { "MetSerThr***", 'B', TypeCheckAction::Silent },
        { "MSTKV.MSTKV", 'A', TypeCheckAction::Silent },
        { "         |\n1\nMSTKV", 'A', TypeCheckAction::Silent },
        { "12 34 |", 'N', TypeCheckAction::OfferNucleotideWindow },
        { "acgu", 'N', TypeCheckAction::OfferNucleotideWindow },
        { "ACGT", 'N', TypeCheckAction::OfferNucleotideWindow },
        { "mstkv", 'X', TypeCheckAction::WarnAndLabel },
        { "MetXSerThr", 'X', TypeCheckAction::WarnAndLabel },
    };
    for (const Case &c : cases) {
        const TypeCheck check = typeCheck(d(c.text));
        EXPECT_EQ(check.kind, c.kind) << c.text;
        EXPECT_EQ(check.action, c.action) << c.text;
    }
}

TEST(ProteinContinuousKind, TheTextsOwnKindWhenItReadsAsProtein)
{
    struct Case {
        const char *text;
        char lastKind;
        char kind;
    };
    // continuousKind takes the kind left by the previous check and returns it unless the text
    // reads as protein on its own. Case "MKV.LA 12" shows that separators, spaces and digits do
    // not stop text reading as one-letter code.
    const Case cases[] = {
        // Converted since the last check: the text's own code wins.
        { "MetLysVal", 'A', 'B' },
        { "MKV", 'B', 'A' },
        { "MKV.LA 12", 'A', 'A' },
        // Nucleotide letters read as protein after the user said so.
        { "ACGT", 'A', 'A' },
        { "ACGT", 'N', 'N' },
        // Other text keeps whatever the check or its questions left.
        { "mstkv", 'X', 'X' },
        { "mstkv", 'A', 'A' },
        { "", 0, 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(continuousKind(d(c.text), c.lastKind), c.kind) << c.text << " after " << int(c.lastKind);
}

TEST(ProteinLabelling, OneLetter)
{
    // Lower-case one-letter text is rewritten in upper case, with nothing marked.
    const Labelling lower = labelOneLetter(QStringLiteral("mstkv"));
    EXPECT_EQ(lower.text, QStringLiteral("MSTKV"));
    EXPECT_TRUE(lower.rewritten);
    EXPECT_TRUE(lower.marks.isEmpty());
    EXPECT_EQ(lower.report, Message::AllLookOneLetter);

    // Marks are (position, length) pairs: the space sits at 2 and the '1' at 4, and each is one
    // character long.
    const Labelling blanks = labelOneLetter(QStringLiteral("MK V1"));
    EXPECT_FALSE(blanks.rewritten);
    EXPECT_EQ(blanks.marks, (QList<Span> { { 2, 1 }, { 4, 1 } }));
    EXPECT_EQ(blanks.count, 2);
    EXPECT_EQ(blanks.report, Message::ForeignOneLetter);

    // A line break is one editor position and two characters in the count.
    const Labelling lines = labelOneLetter(QStringLiteral("MK\nVL"));
    EXPECT_EQ(lines.marks, (QList<Span> { { 2, 1 } }));
    EXPECT_EQ(lines.count, 2);
    EXPECT_EQ(labelOneLetter(QStringLiteral("MK\r\nVL")).count, 2);

    // The separator is not foreign to one-letter labelling, so this text reads as all one-letter
    // code.
    EXPECT_EQ(labelOneLetter(d("MKV.LLA")).report, Message::AllLookOneLetter);
    // The count is 3 because 'é', '|' and 'B' are each foreign, so 'B' is not accepted as a
    // one-letter code.
    EXPECT_EQ(labelOneLetter(QString::fromUtf8("MKé|B")).count, 3);
}

TEST(ProteinLabelling, ThreeLetterNeverRealigns)
{
    struct Case {
        const char *text;
        QList<Span> marks;
    };
    // Three-letter labelling reads fixed triplets from position 0 and never shifts them. In
    // "xLysGly" every triplet is off by one, so both are marked, and the leftover 'y' is marked as
    // (6, 1). The separator at 9 shifts what follows in the same way, and upper-case "LYS" is not
    // accepted.
    const Case cases[] = {
        { "LysGlyMet", {} },
        { "LysGlyMe", { { 6, 2 } } },
        { "xLysGly", { { 0, 3 }, { 3, 3 }, { 6, 1 } } },
        { "LYSGLY", { { 0, 3 }, { 3, 3 } } },
        { "MetXSerThr***", { { 3, 3 }, { 6, 3 }, { 9, 3 }, { 12, 1 } } },
        { "LysGlyMet.AlaVal", { { 9, 3 }, { 12, 3 }, { 15, 1 } } },
    };
    for (const Case &c : cases) {
        const Labelling l = labelThreeLetter(d(c.text));
        EXPECT_EQ(l.marks, c.marks) << c.text;
        EXPECT_EQ(l.count, c.marks.size()) << c.text;
        EXPECT_EQ(l.report, c.marks.isEmpty() ? Message::AllLookThreeLetter : Message::ForeignThreeLetter);
        EXPECT_FALSE(l.rewritten);
    }
}

TEST(ProteinDeletion, OneLetter)
{
    struct Case {
        const char *text;
        bool keepSeparator;
        const char *result;
        qsizetype count;
    };
    // '*' is kept. Lower-case letters such as 'v' are removed like other foreign characters.
    // Without keepSeparator the separator is deleted and counted too: "MK V1.L" then removes 3
    // characters instead of 2.
    const Case cases[] = {
        { "MSTK 12V*", true, "MSTKV*", 3 },
        { "MK V1.L", true, "MKV.L", 2 },
        { "MK V1.L", false, "MKVL", 3 },
        { "MKvL", true, "MKL", 1 },
        { "MSTKV", true, "MSTKV", 0 },
        { "xyz", true, "", 3 },
        { "acgt", true, "", 4 },
        { "MK\nVL", true, "MKVL", 2 },
        { "MK\r\nVL", true, "MKVL", 2 },
    };
    for (const Case &c : cases) {
        const Deletion del = deleteOneLetter(d(c.text), c.keepSeparator);
        EXPECT_EQ(del.text, d(c.result)) << c.text;
        EXPECT_EQ(del.count, c.count) << c.text;
        EXPECT_EQ(del.report, c.count > 0 ? Message::Removed : Message::NothingRemoved) << c.text;
    }
}

TEST(ProteinDeletion, ThreeLetterRealigns)
{
    struct Case {
        const char *text;
        const char *result;
        qsizetype count;
    };
    // After each removal the text is read again from that point, so "LysxGly" loses only the 'x'.
    // An incomplete tail such as "Gl" is deleted whole and counted per character. The separator is
    // always removed and counted as 1.
    const Case cases[] = {
        { "MetXSerThr", "MetSerThr", 1 },
        { "MetSe", "Met", 2 },
        { "LysxGly", "LysGly", 1 },
        { "LysGl", "Lys", 2 },
        { "LysGlyMet.AlaVal", "LysGlyMetAlaVal", 1 },
        { "LysGly", "LysGly", 0 },
        { "Lys\nGly", "LysGly", 2 },
    };
    for (const Case &c : cases) {
        const Deletion del = deleteThreeLetter(d(c.text));
        EXPECT_EQ(del.text, QString::fromLatin1(c.result)) << c.text;
        EXPECT_EQ(del.count, c.count) << c.text;
    }
}

TEST(ProteinMessages, TextsAndCounts)
{
    // The flag selects the Spanish text, and the number is put into the sentence.
    EXPECT_EQ(messageText(Message::Removed, false, 3),
        QStringLiteral("The sequence had 3 characters that did not have the aminoacid code of three letters and were "
                       "removed"));
    EXPECT_EQ(messageText(Message::Removed, true, 1),
        QString::fromUtf8("La secuencia tenía 1 caracteres sin código de aminoácidos y han sido eliminados"));
    EXPECT_EQ(messageText(Message::ForeignOneLetter, false, 2), QStringLiteral("2 characters do not look aminoacids"));
    EXPECT_EQ(messageText(Message::Empty, true),
        QString::fromUtf8("La secuencia está vacía; cargue, escriba o pegue una secuencia de aminoácidos"));
    // English-only texts read the same in Spanish.
    for (const Message m : { Message::EmptyListing, Message::CannotUseText, Message::SaveBeforeLeaving })
        EXPECT_EQ(messageText(m, true), messageText(m, false));
    EXPECT_EQ(messageCaption(Message::SaveBeforeLeaving), QStringLiteral("Before you leave"));
    // A message without its own caption falls back to the program's title.
    EXPECT_EQ(messageCaption(Message::NoStop), QStringLiteral("Yarwick"));
}
