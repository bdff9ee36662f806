// Which window a path given at start opens, and the one-argument rule.
#include "core/app/openbyextension.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick::seqfile;

TEST(OpenByExtension, OnlyASingleArgumentIsTakenAsThePath)
{
    // Each case pairs the whole argument list, program name first, with the path expected back; an
    // empty path means none is taken, as with three arguments even when they would join into one
    // path.
    struct {
        QStringList arguments;
        QString path;
    } cases[] = {
        { { "yarwick" }, "" },
        { { "yarwick", "/data/a.YWK" }, "/data/a.YWK" },
        { { "yarwick", "/data/my", "seq.YWK" }, "" },
        { { "yarwick", "/data/my seq.YWK" }, "/data/my seq.YWK" },
        { { "yarwick", "" }, "" },
        { {}, "" },
    };
    // Joining with '|' shows in a failure message where the arguments split, so a path with a
    // space is told apart from two arguments.
    for (const auto &c : cases)
        EXPECT_EQ(commandLinePath(c.arguments), c.path) << c.arguments.join(u'|').toStdString();
}

TEST(OpenByExtension, TheLastExtensionDecidesIgnoringLetterCase)
{
    using K = FileKind;
    // sequence says whether the path opens a sequence window; other names the list or table kind
    // it opens, left empty when none.
    struct {
        const char *path;
        bool sequence;
        std::optional<FileKind> other;
    } cases[] = {
        { "/home/ana/pUC19.YWK", true, {} },
        { "/home/ana/pUC19.ywk", true, {} },
        { "/home/ana/pUC19.Ywk", true, {} },
        { "pUC19.ywk", true, {} },
        { "/home/ana/db.YWD", false, K::SequenceDatabase },
        { "/home/ana/list.ywa", false, K::AlignmentList },
        { "/home/ana/primers.YWP", false, K::PrimerDatabase },
        { "/home/ana/lab.ywe", false, K::EnzymeList },
        // A folder's name says nothing about the file inside it.
        { "/home/ana/old.YWK/db.YWD", false, K::SequenceDatabase },
        { "/home/ana/old.YWK/notes", false, {} },
        { "/home/ana/YWK_old/data.txt", false, {} },
        // Only the last extension counts.
        { "/home/ana/x.YWK.bak", false, {} },
        { "/home/ana/x.bak.ywk", true, {} },
        { "/home/ana/x.YWKS", false, {} },
        { "/home/ana/x.YWE.YWP", false, K::PrimerDatabase },
        { "/home/ana/notes.txt", false, {} },
        { "/home/ana/YWK", false, {} },
        { "", false, {} },
    };
    for (const auto &c : cases) {
        const OpenPlan plan = planOpenByExtension(QString::fromLatin1(c.path));
        EXPECT_EQ(plan.sequenceFile, c.sequence) << c.path;
        EXPECT_EQ(plan.listOrTable, c.other) << c.path;
        // opensNothing() must be true just when neither kind is expected, e.g. for
        // "/home/ana/x.YWK.bak", whose last extension is .bak.
        EXPECT_EQ(plan.opensNothing(), !c.sequence && !c.other) << c.path;
    }
}
