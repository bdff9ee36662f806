// Windows hand their results on as values through the entry points; each
// test puts its own entry in and sees exactly what arrives, never touching
// the receiving window.
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/root/startup.h"
#include "gui/translation/Translation_form3.h"
#include "test_responders.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace yarwick;

namespace {

class HandOverEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HandOverEntries, RestrictionHandsAProteinFileToProteinOneAsItsLines)
{
    QString gotPath;
    QStringList gotLines;
    int calls = 0;
    handover::entries().proteinFileLines = [&](const QString &path, const QStringList &lines) {
        ++calls;
        gotPath = path;
        gotLines = lines;
    };
    QStringList lines(16, QString());
    lines[7] = QStringLiteral("PROTEIN");
    lines << QStringLiteral("MKVLA");
    const QString path = writeFile(QStringLiteral("p.YWK"), lines);

    TForm2 *w = TForm2::open(false);
    test::ScriptedDialogs dialogs;
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("the sequence is a protein"), platform::Answer::Yes);
    dialogs.openAnswers.enqueue(path);
    w->BtnOpenTo1Click();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gotPath, path);
    EXPECT_EQ(gotLines, lines);
    EXPECT_TRUE(w->Edit6->text().isEmpty()) << "the protein file's path leaves the restriction window";
}

TEST_F(HandOverEntries, ProteinWindowOpensTheDatabaseWithItsRecord)
{
    std::optional<seqfile::SequenceRecord> got;
    handover::entries().proteinDatabase = [&](const seqfile::SequenceRecord &r) { got = r; };
    TForm29 *p = Form29;
    p->Edit1->setText(QStringLiteral("kinase"));
    p->Edit2->setText(QStringLiteral("from the lab book"));
    p->ComboBox2->setEditText(QStringLiteral("Homo sapiens"));
    p->AdvSmoothDatePicker1->setDate(QDate(2024, 5, 17));
    p->BitOPENDATABASE->click();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, u"kinase");
    EXPECT_EQ(got->memo, u"from the lab book");
    EXPECT_EQ(got->species, u"Homo sapiens");
    EXPECT_EQ(got->date, QDate(2024, 5, 17));
}

TEST_F(HandOverEntries, TranslationHandsAFrameToANewProteinOne)
{
    std::vector<handover::ProteinHandOver> got;
    handover::entries().proteinHandOver = [&](const handover::ProteinHandOver &p) { got.push_back(p); };
    TForm3 *w = createTranslationWindow();
    w->Edit6->setText(QStringLiteral("/data/gene.YWK"));
    w->RichEdit2 = QStringLiteral("M K V L A");
    w->Button1Click();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].window, handover::ProteinHandOver::Window::New);
    EXPECT_EQ(got[0].text, QStringLiteral("MKVLA"));
    EXPECT_TRUE(got[0].typeCheck);
    EXPECT_EQ(got[0].path, QStringLiteral("/data/gene.YWK"));

    // "Protein" only shows Protein 1, made when there is none.
    w->Button6Click();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].window, handover::ProteinHandOver::Window::CurrentOrNew);
    EXPECT_FALSE(got[1].text);
    EXPECT_FALSE(got[1].path);
}

TEST_F(HandOverEntries, ProteinOneTakesAHandOverInItsOrder)
{
    handover::ProteinHandOver p;
    p.window = handover::ProteinHandOver::Window::New;
    seqfile::SequenceRecord r;
    r.name = QStringLiteral("ORF 2");
    r.species = QStringLiteral("E. coli");
    p.record = r;
    p.text = QStringLiteral("MKV");
    p.courier13 = true;
    p.path = QString();
    QPointer<TForm29> before = Form29;
    TForm29 *w = TForm29::takeHandOver(p);
    EXPECT_EQ(w, Form29.data()) << "a new window becomes Protein 1";
    EXPECT_NE(w, before.data());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Edit1->text(), u"ORF 2");
    EXPECT_EQ(w->ComboBox2->currentText(), u"E. coli");
    EXPECT_EQ(w->editor().text(), u"MKV");
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    EXPECT_TRUE(w->Edit3.text().isEmpty());

    // The current window takes the next one.
    handover::ProteinHandOver next;
    next.text = QStringLiteral("GGA");
    EXPECT_EQ(TForm29::takeHandOver(next), w);
    EXPECT_EQ(w->editor().text(), u"GGA");
}
