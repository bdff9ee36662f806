// Classification of imported text, the protein dialogue, the nucleotide
// clean-up and the stretches marked as foreign.
#include "core/app/importclassify.h"

#include "core/app/clasesecuencia.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

using namespace yarwick;
using namespace yarwick::import;

namespace {

// One classify row: a label for the trace, the input, the expected kind and the expected work
// copy.
struct KindCase {
    const char *name;
    QString text;
    TextKind kind;
    QString workCopy;
};

// The string is taken by value, so the replacement works on a copy and literals can be passed
// straight in.
QString dots(QString s)
{
    return s.replace(u'~', QChar(0x00B7));
} // "~" stands for "·"

} // namespace

TEST(ImportClassify, KindsOfText)
{
    const QString fasta = QStringLiteral(">seq1 first record\r\nACGTACGTAC\r\nGGTT\r\n>seq2 second\r\nTTAACC\r\n");
    // The work copy drops digits, blanks, line breaks, middle dots, and name and comment lines.
    // Any letter outside A, C, G, T and U, such as N or an ambiguity code, moves the text to
    // one-letter protein. "MetLeuPro" upper-cases to METLEUPRO, whose U is no amino acid, so it
    // falls to three-letter names. Those names must be in title case: "METLEU" and "metleu" give
    // Neither.
    const KindCase cases[] = {
        { "empty", "", TextKind::Nucleotide, "" },
        { "decoration only", dots("12 34\r\n\t|~ "), TextKind::Nucleotide, "" },
        { "DNA with layout", dots("1 ACGTACGTAC~GT\r\nacgt"), TextKind::Nucleotide, "ACGTACGTACGTacgt" },
        { "lower-case DNA", "acgtt\nggca", TextKind::Nucleotide, "acgttggca" },
        { "RNA", "ACGUUAGC\r\nuuag", TextKind::Nucleotide, "ACGUUAGCuuag" },
        { "DNA and RNA letters mixed", "ACGTU", TextKind::Nucleotide, "ACGTU" },
        { "N counts as protein code", "ACGTNACGT", TextKind::ProteinOneCode, "ACGTNACGT" },
        { "ambiguity letters", "ACRYKMSW", TextKind::ProteinOneCode, "ACRYKMSW" },
        { "one-letter protein", "MKVLAW*", TextKind::ProteinOneCode, "MKVLAW*" },
        { "lower-case one-letter protein", "mkvlaw", TextKind::ProteinOneCode, "mkvlaw" },
        { "MetAlaSer is one-letter once upper-cased", "MetAlaSer", TextKind::ProteinOneCode, "MetAlaSer" },
        { "MetLeuPro", "MetLeuPro", TextKind::ProteinTresCode, "MetLeuPro" },
        { "names between blanks and digits", "Met Ala 12 Leu", TextKind::ProteinTresCode, "MetAlaLeu" },
        { "stop name", "Met***Leu", TextKind::ProteinTresCode, "Met***Leu" },
        { "names in upper case", "METLEU", TextKind::Neither, "METLEU" },
        { "names in lower case", "metleu", TextKind::Neither, "metleu" },
        { "short last piece", "MetLeuG", TextKind::Neither, "MetLeuG" },
        { "piece that is no name", "MetXyzLeu", TextKind::Neither, "MetXyzLeu" },
        { "FASTA with headers", fasta, TextKind::Nucleotide, "ACGTACGTACGGTTTTAACC" },
        { "header letters are no bases", ">seqA test sequence\nATTGCA", TextKind::Nucleotide, "ATTGCA" },
        { "PIR header and comment lines", ">P1;CRAB\n;comment\rMKVLAW*", TextKind::ProteinOneCode, "MKVLAW*" },
        { "a \">\" inside a line is no name", "AC>GT", TextKind::Neither, "AC>GT" },
        { "header only", ">seq1 empty", TextKind::Nucleotide, "" },
        { "accented letters", QStringLiteral("ACGT\u00E9"), TextKind::Neither, QStringLiteral("ACGT\u00E9") },
    };
    // SCOPED_TRACE attaches the row's label to both expectations.
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Classification r = classify(c.text);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.workCopy, c.workCopy);
    }
}

TEST(ImportClassify, OutcomesAndMessages)
{
    // The strings are compared exactly, including the trailing space in the Neither message and
    // the empty outcome for Neither.
    EXPECT_EQ(outcomeText(TextKind::Nucleotide), "Nucleotide");
    EXPECT_EQ(outcomeText(TextKind::ProteinOneCode), "ProteinOneCode");
    EXPECT_EQ(outcomeText(TextKind::ProteinTresCode), "ProteinTresCode");
    EXPECT_EQ(outcomeText(TextKind::Neither), "");
    EXPECT_EQ(detectedMessage(TextKind::Nucleotide), "Yarwick detected that this text is a sequence of nucleotides.");
    EXPECT_EQ(
        detectedMessage(TextKind::ProteinOneCode), "Yarwick detected that this text looks a sequence of aminoacids.");
    EXPECT_EQ(detectedMessage(TextKind::ProteinTresCode), detectedMessage(TextKind::ProteinOneCode));
    EXPECT_EQ(detectedMessage(TextKind::Neither),
        "Yarwick detected that the text contains characters that are neither nucleotides nor aminoacids. ");
    EXPECT_EQ(questionText(Question::IsProtein), "Is this text one sequence of aminoacids?");
    EXPECT_EQ(questionText(Question::IsNucleotide), "Is this text a sequence of nucleotides?");
    EXPECT_EQ(
        questionText(Question::DeleteOthers), "Do you want to delete other characters than A,G,C,T to remove them?");
    EXPECT_EQ(refusalMessage(), "Sorry, this text can not be used in Yarwick");
}

TEST(ImportClassify, ProteinDialogueFollowsTheAnswers)
{
    struct Case {
        TextKind kind;
        std::vector<bool> answers;
        DialogueEnd end;
        bool clean;
        std::vector<Question> asked;
    };
    using Q = Question;
    // Answers are consumed in order. A yes to the first question hands over. No, yes, yes ends in
    // clean-up. The last column says whether the editor text is cleaned on refusal: not for
    // one-letter text refused at the third question, but for every kind refused at the second.
    const Case cases[] = {
        { TextKind::ProteinOneCode, { true }, DialogueEnd::HandOver, false, { Q::IsProtein } },
        { TextKind::Neither, { true }, DialogueEnd::HandOver, false, { Q::IsProtein } },
        { TextKind::Neither, { false, true, true }, DialogueEnd::CleanUp, false,
            { Q::IsProtein, Q::IsNucleotide, Q::DeleteOthers } },
        // Refusal after the third question: only one-letter text keeps its layout.
        { TextKind::ProteinOneCode, { false, true, false }, DialogueEnd::Refuse, false,
            { Q::IsProtein, Q::IsNucleotide, Q::DeleteOthers } },
        { TextKind::ProteinTresCode, { false, true, false }, DialogueEnd::Refuse, true,
            { Q::IsProtein, Q::IsNucleotide, Q::DeleteOthers } },
        { TextKind::Neither, { false, true, false }, DialogueEnd::Refuse, true,
            { Q::IsProtein, Q::IsNucleotide, Q::DeleteOthers } },
        // Refusal after the second question cleans for every kind.
        { TextKind::ProteinOneCode, { false, false }, DialogueEnd::Refuse, true, { Q::IsProtein, Q::IsNucleotide } },
        { TextKind::Neither, { false, false }, DialogueEnd::Refuse, true, { Q::IsProtein, Q::IsNucleotide } },
    };
    for (const Case &c : cases) {
        std::vector<Question> asked;
        size_t next = 0;
        // The callback records each question and returns the next scripted answer, or false once
        // the script runs out, so any extra question shows up in `asked`.
        const DialogueResult r = proteinDialogue(c.kind, [&](Question q) {
            asked.push_back(q);
            return next < c.answers.size() ? bool(c.answers[next++]) : false;
        });
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.cleanEditorText, c.clean);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(ImportClassify, RemoveForNucKeepsBasesAndCountsTheRest)
{
    struct Case {
        QString workCopy;
        QString kept;
        qsizetype removed;
    };
    // Letters A, C, G, T and U in either case, and the middle dot, are kept; everything else is
    // removed and counted. In ">seqfirstrecord…", the 't' of "first" and the 'c' of "record" are
    // bases and stay. The '>' and the other twelve header letters go, which makes 13.
    const Case cases[] = {
        { "", "", 0 },
        { "ACGTacgt", "ACGTacgt", 0 },
        { "ACGUuagc", "ACGUuagc", 0 }, // RNA keeps its bases
        { "ACGTNACGT", "ACGTACGT", 1 },
        { dots("AC~GT-X"), dots("AC~GT"), 2 },
        // The header of a FASTA record leaves its base letters in front.
        { ">seqfirstrecordACGTACGTAC", "tcACGTACGTAC", 13 },
        { QStringLiteral("\u00E9ACGT\u00B7"), QStringLiteral("ACGT\u00B7"), 1 },
    };
    for (const Case &c : cases) {
        const CleanUp r = removeForNuc(c.workCopy);
        EXPECT_EQ(r.kept, c.kept) << c.workCopy.toStdString();
        EXPECT_EQ(r.removed, c.removed) << c.workCopy.toStdString();
    }
}

TEST(ImportClassify, CleanUpReportsSingularAndPlural)
{
    // A count of zero gives an empty text in both languages. The second argument selects the
    // Spanish wording, and the count picks the singular or the plural phrasing.
    EXPECT_EQ(cleanUpReport(0, false), "");
    EXPECT_EQ(cleanUpReport(0, true), "");
    EXPECT_EQ(cleanUpReport(1, false), "The sequence had 1 character without nucleotide code and was removed");
    EXPECT_EQ(cleanUpReport(2, false), "The sequence had 2 characters without nucleotide code in it and were removed");
    EXPECT_EQ(cleanUpReport(1, true),
        QStringLiteral("La secuencia tenía 1 caractere sin código de nuleótidos y ha sido eliminado"));
    EXPECT_EQ(cleanUpReport(1234, true),
        QStringLiteral("La secuencia tenía 1234 caracteres sin código de nuleótidos y han sido eliminados"));
}

TEST(ImportClassify, CleanedTextClassifiesAsNucleotides)
{
    // A send after the clean-up goes through: the kept text is nucleotides,
    // and nothing of the header line is among them.
    const QString text = ">seq1 human\r\nACGUNNAC\r\n";
    // The header is dropped from the work copy, leaving ACGUNNAC. Removing the two N gives
    // "ACGUAC" with 2 removed.
    const Classification c = classify(text);
    ASSERT_EQ(c.kind, TextKind::Neither); // U is no amino acid
    const CleanUp r = removeForNuc(c.workCopy);
    EXPECT_EQ(classify(r.kept).kind, TextKind::Nucleotide);
    EXPECT_EQ(r.kept, "ACGUAC");
    EXPECT_EQ(r.removed, 2);
}

TEST(ImportClassify, NameLinesAreDroppedWithTheirLineBreaks)
{
    // A line is a name line only when '>' or ';' is its very first character. It is dropped
    // together with its own break. A '\r', "\r\n", '\n' or U+2029 ends a line, and a final name
    // line without a break leaves the break before it in place.
    const struct {
        QString text, kept;
    } cases[] = {
        { ">seqA test sequence\r\nATTGCA\r\n", "ATTGCA\r\n" },
        { ">a\nAC\n>b\nGT\n", "AC\nGT\n" },
        { ";c1\r;c2\rAC", "AC" },
        { "AC\n>tail", "AC\n" },
        { "AC\n\nGT", "AC\n\nGT" },
        { " >indented is text", " >indented is text" },
        { "AC;GT>TT", "AC;GT>TT" },
        { "AC\r\n>n\r\nGT", "AC\r\nGT" },
        { QStringLiteral("AC\u2029>n\u2029GT"), QStringLiteral("AC\u2029GT") },
        { "AC\r;", "AC\r" },
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(withoutNameLines(c.text), c.kept) << c.text.toStdString();
    // A text without name lines is given back, not copied.
    const QString plain = QStringLiteral("ACGT\r\n").repeated(1000);
    // isSharedWith confirms that the result uses the input's data instead of a copy.
    EXPECT_TRUE(withoutNameLines(plain).isSharedWith(plain));
}

TEST(ImportClassify, ForeignRangesAreCoalesced)
{
    using editing::Span;
    // Each Span is a start and a length covering a run of characters that are not bases. In
    // "XXACGTNNNa-", XX is {0,2}, NNN is {6,3} and '-' is {10,1}; the 'a' at 9 is a base. Line
    // breaks count as foreign, so "\r\n" is {1,2}.
    EXPECT_EQ(foreignRanges(""), QList<Span> {});
    EXPECT_EQ(foreignRanges("ACGTacgtUu"), QList<Span> {});
    EXPECT_EQ(foreignRanges("XXACGTNNNa-"), (QList<Span> { { 0, 2 }, { 6, 3 }, { 10, 1 } }));
    EXPECT_EQ(foreignRanges("MKV"), (QList<Span> { { 0, 3 } }));
    EXPECT_EQ(foreignRanges("A\r\nC"), (QList<Span> { { 1, 2 } }));
}

TEST(ImportClassify, LargeTextIsClassifiedInOnePass)
{
    // Five million letters with one stray character near the end: the tests
    // and the clean-up must stay linear.
    QString text(5'000'000, QChar(u'A'));
    // Index 0 and every 61st index become '\n', leaving lines of 60 'A'. The text is pure
    // nucleotides.
    for (qsizetype i = 0; i < text.size(); i += 61)
        text[i] = QChar(u'\n');
    EXPECT_EQ(classify(text).kind, TextKind::Nucleotide);
    // One N near the end turns the kind to one-letter protein. Since the work copy holds no line
    // breaks, it also gives exactly one removal and one foreign span.
    text[text.size() - 5] = QChar(u'N');
    const Classification c = classify(text);
    EXPECT_EQ(c.kind, TextKind::ProteinOneCode);
    EXPECT_EQ(removeForNuc(c.workCopy).removed, 1);
    EXPECT_EQ(foreignRanges(c.workCopy).size(), 1);
}

namespace {

// FASTA as people paste and files hold it: records with name lines (">",
// ";"), lines of bases in either case, empty lines, every kind of line
// break, layout characters and letters that are no bases.
QString randomFasta(QRandomGenerator &rng, int records)
{
    // The doubled breaks make empty lines, and U+2029 is a paragraph separator.
    static const QString breaks[] = { "\n", "\r\n", "\r", QStringLiteral("\u2029"), "\n\n", "\r\n\r\n" };
    // ACGT appears twice to weight the draw. The rest are name starters, digits, blanks, layout
    // characters, an accented letter, U+2028 and bare breaks that can fall inside a line.
    static const QString letters = QStringLiteral("ACGTACGTacgtuUNnRY>;0123456789 \t|\u00B7\u00E9\u2028-*\r\n");
    QString text;
    for (int r = 0; r < records; ++r) {
        // Three records in four get a name line, and a third of those start with ';'. The name
        // holds "ACGT", so header letters would leak into the work copy if the line were not
        // dropped.
        if (rng.bounded(4) != 0)
            text += (rng.bounded(3) == 0 ? ";" : ">") + QStringLiteral("seq%1 a name, ACGT in it").arg(r);
        // Only the first record can skip the break after its name. Its name line then runs on into
        // the bases that follow.
        if (rng.bounded(3) != 0 || r > 0)
            text += breaks[rng.bounded(6)];
        const int lines = rng.bounded(5);
        for (int l = 0; l < lines; ++l) {
            const int length = rng.bounded(70);
            for (int i = 0; i < length; ++i)
                text += rng.bounded(5) == 0 ? letters[rng.bounded(int(letters.size()))] : QChar("ACGT"[rng.bounded(4)]);
            // The last sequence line may end without a break, so the next record's '>' or ';' can
            // land inside a line and is then no name line.
            if (l + 1 < lines || rng.bounded(2) == 0)
                text += breaks[rng.bounded(6)];
        }
    }
    return text;
}

} // namespace

TEST(ImportClassify, OnePassWorkCopyIsTheNameLineAndCleanUpPasses)
{
    // The work copy is written in one pass; the two passes it replaces are
    // still what it must give, on every kind of text a file or a paste holds.
    QRandomGenerator rng(51);
    // The fixed seed 51 makes the 400 texts the same on every run.
    for (int round = 0; round < 400; ++round) {
        const QString text = randomFasta(rng, 1 + round % 7);
        const Classification c = classify(text);
        // The reference is the two older passes, withoutNameLines followed by CleanSequence. The
        // one-pass work copy and its kind must match classifying that reference.
        const QString old = ClaseSecuencia().CleanSequence(withoutNameLines(text));
        ASSERT_EQ(c.workCopy, old) << text.toStdString();
        ASSERT_EQ(c.kind, classify(old).kind) << text.toStdString();
        // A text handed over is cleaned where it stands, to the same copy.
        const Classification handedOver = classify(QString(text.constData(), text.size()));
        ASSERT_EQ(handedOver.workCopy, old) << text.toStdString();
        ASSERT_EQ(handedOver.kind, c.kind);
        // One that something else still holds is left as it was.
        const QString own(text.constData(), text.size());
        QString held = text;
        EXPECT_EQ(classify(std::move(held)).workCopy, old);
        ASSERT_EQ(text, own);
    }
    // Nothing to drop or remove: the text itself, not a copy.
    const QString clean = QStringLiteral("ACGTacgu").repeated(1000);
    // Text with nothing to drop comes back sharing the input's data.
    EXPECT_TRUE(classify(clean).workCopy.isSharedWith(clean));
    // A long file, its records' names dropped and its breaks removed.
    QString big;
    // 50 records of 2000 lines, with 10 letters to each line.
    for (int r = 0; r < 50; ++r)
        big += QStringLiteral(">r%1\r\n").arg(r) + QStringLiteral("ACGTTGCAac\r\n").repeated(2000);
    const Classification c = classify(big);
    EXPECT_EQ(c.kind, TextKind::Nucleotide);
    EXPECT_EQ(c.workCopy, ClaseSecuencia().CleanSequence(withoutNameLines(big)));
    // Only the letters remain: 50 × 2000 × 10 = 1,000,000 characters, with every name and break
    // gone.
    EXPECT_EQ(c.workCopy.size(), 50 * 2000 * 10);
}
