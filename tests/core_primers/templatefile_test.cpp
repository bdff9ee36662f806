/*
 * Tests the primer template file helpers. They turn pasted text into an uppercase working copy,
 * decide from the suffix which paths are read as whole text, and take the sequence from the lines
 * after the 16-line header. They also build a save image from an earlier file's lines plus the
 * editor text. The last test checks that each saved sequence line reads back, even when one of
 * them reads "font".
 */
#include "core/app/sequencefile.h"
#include "core/primers/templatefile.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::primers;

TEST(PrimerTemplateFile, WorkingCopyAndReadingRules)
{
    // Only the letters survive, upper-cased. Spaces, the CR/LF pair, the digits, the '|' and the
    // middle dot are all dropped, so "acg t\r\n12|nu·" becomes "ACGTNU".
    EXPECT_EQ(workingCopyFrom("acg t\r\n12|nu\u00B7"), "ACGTNU");
    EXPECT_TRUE(readsWholeText("/data/run.txt"));
    EXPECT_TRUE(readsWholeText("/data/RUN.TXT"));
    EXPECT_FALSE(readsWholeText("/data/a.txt/run.YWK"));
    EXPECT_FALSE(readsWholeText("/data/run.YWK"));

    QStringList file = seqfile::SequenceFileTemplate();
    file << "ACGT"
         << "TTGA"
         << "Font"
         << "ignored";
    // The two sequence lines join with no separator. The "Font" line after them closes the
    // sequence, so "ignored" never reaches the result.
    EXPECT_EQ(templateFromLines(file, false), "ACGTTTGA");
    // A header line reading "Font" does not cut the sequence away.
    file[3] = "font";
    // Index 3 sits inside the 16-line header, so changing it leaves the sequence found past the
    // header unchanged.
    EXPECT_EQ(templateFromLines(file, false), "ACGTTTGA");
    // Two lines never get past the header, so no sequence is found and the result is empty.
    EXPECT_EQ(templateFromLines(QStringList { "a", "b" }, false), "");
    // With the flag set, the lines are joined by newlines as they stand, with no header skipped
    // and no upper-casing.
    EXPECT_EQ(templateFromLines(QStringList { ">x", "acgt" }, true), ">x\nacgt");
}

TEST(PrimerTemplateFile, SaveKeepsSixteenHeaderLines)
{
    // A short text file's lines do not make a short header.
    const QStringList image = saveImage(QStringList { "ACGT", "TTTT" }, "ACGTACGT\nGG");
    // The two lines of the file are padded out to 16 header lines, and the editor's two lines
    // follow, giving 18.
    ASSERT_EQ(image.size(), 18);
    EXPECT_EQ(image[0], "ACGT");
    // Index 9, past the file's two lines, still holds a header text rather than a blank.
    EXPECT_EQ(image[9], "Colony");
    EXPECT_EQ(image[16], "ACGTACGT");
    EXPECT_EQ(image[17], "GG");
    // The template's 16 lines when no file was opened; longer images cut.
    QStringList longer = seqfile::SequenceFileTemplate();
    longer << "OLD"
           << "OLDER";
    // Everything past index 16 in the old image is dropped, and only the editor text "AC" follows
    // the header.
    const QStringList saved = saveImage(longer, "AC");
    EXPECT_EQ(saved.mid(0, 16), seqfile::SequenceFileTemplate());
    EXPECT_EQ(saved.mid(16), QStringList { "AC" });

    // Only the last extension of the file name is removed, so the dot in the directory "old.files"
    // survives.
    EXPECT_EQ(proposedSaveName("/data/run.YWK"), "/data/run");
    EXPECT_EQ(proposedSaveName("/old.files/run.YWK"), "/old.files/run");
}

TEST(PrimerTemplateFile, EverySavedSequenceLineReadsBack)
{
    // Each case pairs editor text with whether the saved image must end in kFontMark. The three
    // marked texts each have a line reading "font" in some letter case, and the unmarked one has
    // none.
    const struct {
        const char *editor;
        bool marked; // the file needs the run list's mark
    } cases[] = {
        { "ACGTACGT\nfont\nGGCCGGCC", true },
        { "FONT\nACGT", true },
        { "ACGT\nFont", true },
        { "ACGTACGT\nGGCC", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.editor);
        const QString editor = QString::fromLatin1(c.editor);
        const QStringList saved = saveImage(seqfile::SequenceFileTemplate(), editor);
        EXPECT_EQ(saved.last() == seqfile::kFontMark, c.marked);
        EXPECT_EQ(seqfile::sequenceLinesOf(saved), seqfile::editorLines(editor));
        // Reading the image back joins the editor lines with no separator, so the closing mark
        // never becomes part of the sequence.
        EXPECT_EQ(templateFromLines(saved, false), seqfile::editorLines(editor).join(QString()));
    }
}
