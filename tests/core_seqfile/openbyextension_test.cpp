// Which window a path given at start opens, and the one-argument rule.
#include "core/app/openbyextension.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick::seqfile;

TEST(OpenByExtension, OnlyASingleArgumentIsTakenAsThePath)
{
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
    for (const auto &c : cases)
        EXPECT_EQ(commandLinePath(c.arguments), c.path) << c.arguments.join(u'|').toStdString();
}

TEST(OpenByExtension, MarksAnywhereInThePathDecideLetterCaseIncluded)
{
    using K = FileKind;
    struct {
        const char *path;
        bool sequence;
        std::optional<FileKind> other;
    } cases[] = {
        { "/home/ana/pUC19.YWK", true, {} },
        { "/home/ana/pUC19.ywk", false, {} },
        { "/home/ana/pUC19.Ywk", false, {} },
        { "/home/ana/db.YWD", false, K::SequenceDatabase },
        { "/home/ana/list.YWA", false, K::AlignmentList },
        { "/home/ana/primers.YWP", false, K::PrimerDatabase },
        { "/home/ana/lab.YWE", false, K::EnzymeList },
        { "/home/ana/lab.ywe", false, {} },
        // A folder's name counts like the file's own extension.
        { "/home/ana/old.YWK/db.YWD", true, K::SequenceDatabase },
        { "/home/ana/x.YWK.bak", true, {} },
        { "/home/ana/x.YWKS", true, {} },
        // Several table marks: the fixed order decides, not the position.
        { "/home/ana/x.YWE.YWP.YWA.YWD", false, K::SequenceDatabase },
        { "/home/ana/x.YWE.YWP", false, K::PrimerDatabase },
        { "/home/ana/YWK_old/data.txt", false, {} },
        { "/home/ana/notes.txt", false, {} },
        { "", false, {} },
    };
    for (const auto &c : cases) {
        const OpenPlan plan = planOpenByExtension(QString::fromLatin1(c.path));
        EXPECT_EQ(plan.sequenceFile, c.sequence) << c.path;
        EXPECT_EQ(plan.listOrTable, c.other) << c.path;
        EXPECT_EQ(plan.opensNothing(), !c.sequence && !c.other) << c.path;
    }
}
