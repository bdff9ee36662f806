/*
 * Creates every start-up window other than the main one and connects the handover layer to them.
 * createOtherStartupWindows makes the windows one by one in a fixed order and runs each window's
 * FormCreate step, where it has one, through runCreationStep. A throwing step is reported there
 * and creation goes on. registerSourcesAndEntries then gives handover a sequence reader and a
 * protein reader for each number from 1 to 5, and fills the shared handover::entries() table.
 * Every lambda reads the window globals only when it is called, so the window in use is whichever
 * one exists at that moment.
 */
#include "gui/app/startup_windows.h"

#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/AlignResult_form57.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/FileBrowser_form21.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/primers/OligoAnalysis_form26.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/primers/Primers_form23.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/seqwin/SequenceWindow.h"
#include "gui/translation/Translation_form3.h"
#include "gui/twoseq/entries.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <exception>

namespace yarwick::app {

namespace {

    template <class T> void createStartupWindow(QPointer<T> &reference)
    {
        // createCurrent fills the global QPointer. The requires-expression drops the FormCreate
        // call at compile time for window types that declare none, so one template serves every
        // window type.
        T *window = platform::createCurrent(reference);
        if constexpr (requires { window->FormCreate(); })
            runCreationStep([window] { window->FormCreate(); });
    }

    handover::SequenceValue sequenceValueOf(const SequenceEditorForm *w)
    {
        // With no window the value is value-initialised. Otherwise the fields are filled in order:
        // true first, then the editor text, the name in Edit6 and the record panel's record.
        if (!w)
            return {};
        return { true, w->editor().text(), w->Edit6->text(), w->recordPanel().record() };
    }

    handover::ProteinValue proteinValueOf(const ProteinWindow *w)
    {
        // Edit1 may be null on a protein window, so its text falls back to an empty string. Edit3
        // is reached with a dot, not an arrow: it is a member object rather than a pointer.
        if (!w)
            return {};
        return { true, w->editor().text(), w->Edit1 ? w->Edit1->text() : QString(), w->Edit3.text() };
    }

    ProteinWindow *proteinWindow(int number)
    {
        // The protein numbers 1 to 5 map onto globals that are not numbered in sequence (Form29,
        // then Form51 to Form54). Any other number gives null, and proteinValueOf turns null into
        // an empty value.
        switch (number) {
        case 1:
            return Form29;
        case 2:
            return Form51;
        case 3:
            return Form52;
        case 4:
            return Form53;
        case 5:
            return Form54;
        default:
            return nullptr;
        }
    }

} // namespace

void registerSourcesAndEntries()
{
    // Each lambda captures n by value, so it keeps its own number after the loop has ended.
    for (int n = 1; n <= 5; ++n) {
        handover::provideSequence(n, [n] { return sequenceValueOf(SequenceWindow::source(n)); });
        handover::provideProtein(n, [n] { return proteinValueOf(proteinWindow(n)); });
    }
    handover::Entries &e = handover::entries();
    // The window is shown first and then cleared. If the window is gone, or BtnClearClick refuses
    // the clear, the text is not written and the entry reports false.
    e.sequenceText = [](int n, const QString &text) {
        SequenceEditorForm *w = SequenceWindow::source(n);
        if (!w)
            return false;
        w->show();
        if (!w->BtnClearClick())
            return false;
        w->setEditorText(text);
        return true;
    };
    // The contig window is obtained through createCurrent on each call. It receives both texts
    // with their names and is then shown maximised.
    e.contigPair = [](const handover::SequencePair &pair) {
        TForm31 *w = platform::createCurrent(Form31);
        w->takePair(pair.textA, pair.nameA, pair.textB, pair.nameB);
        w->showMaximized();
    };
    rflp::registerRflpEntries();
    e.drawingPicture = [](const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine) {
        TForm41 *drawing = platform::createCurrent(Form41);
        drawing->takeGraphPicture(picture, at, origin, lengthLine);
    };
    // With no window the call does nothing. An empty language leaves LabelIdioma as it was.
    // Without a text the window is only shown; a given text replaces the editor's contents and is
    // then passed through FuncionQuitaEspaciosNumerosPuntosClick.
    e.restrictionSequence = [](const std::optional<QString> &text, const QString &language, bool maximised) {
        if (!Form2)
            return;
        maximised ? Form2->showMaximized() : Form2->show();
        if (!language.isEmpty())
            Form2->LabelIdioma = language;
        if (text) {
            Form2->RichEdit1->setPlainText(*text);
            Form2->FuncionQuitaEspaciosNumerosPuntosClick();
        }
    };
    // Only an empty slot is filled here, so a main-editor entry that is already set, whether
    // before this function or by the registrations just above, is kept.
    if (!e.mainEditorText)
        e.mainEditorText = [](const QString &text) {
            // The main window is raised as well as shown, so it comes in front of the caller.
            // TipoSecuenciaClick runs only after the new text is in place, and a refused clear
            // leaves the text untouched.
            TForm1 *main = Form1;
            if (!main)
                return false;
            main->show();
            main->raise();
            if (!main->BtnClearClick())
                return false;
            main->setEditorText(text);
            main->TipoSecuenciaClick();
            return true;
        };
    twoseq::registerEntries();
    primers::registerMultiSequenceEntries();
    // Only the first protein window, Form29, takes protein text. When it is gone the call does
    // nothing.
    e.proteinText = [](const QString &text) {
        if (!Form29)
            return;
        Form29->show();
        Form29->editor().setText(text);
        Form29->TipoSecuenciaClick();
    };
    e.alignmentPair = [](const handover::SequencePair &pair) {
        // A pair always goes through createCurrent, while the protein entry below reuses an
        // existing Form4 and calls createCurrent only when there is none.
        TForm4 *w = platform::createCurrent(Form4);
        w->show();
        w->takePair(pair);
    };
    e.alignmentProtein = [](const QString &text, const QString &name) {
        TForm4 *w = Form4 ? Form4.data() : platform::createCurrent(Form4);
        w->show();
        w->takeProtein(text, name);
    };
    e.oligoAnalysis = [](bool analyse, const QString &sense, const QString &antisense, const QString &sensePosition,
                          const QString &antisensePosition) {
        // The oligo window is shown maximised even when analyse is false. In that case the primers
        // and their positions are simply not handed over.
        TForm26 *w = platform::createCurrent(Form26);
        w->showMaximized();
        if (analyse)
            w->takePrimers(sense, antisense, sensePosition, antisensePosition, true);
    };
    // The bool argument is ignored; TForm25::open alone decides how the database window opens.
    e.primerDatabase = [](bool) { TForm25::open(); };
    e.primerPairs = [] {
        // With no primer window the result is default-constructed. Otherwise the lines and the
        // Edit20 and Edit21 fields are read at the moment of the call.
        if (!Form23)
            return handover::PrimerPairs {};
        return handover::PrimerPairs { Form23->senseLines(), Form23->antisenseLines(), Form23->Edit20, Form23->Edit21 };
    };
}

void runCreationStep(const std::function<void()> &step)
{
    // A standard exception is shown with the program name as title and its text read as UTF-8; any
    // other exception gives an empty message. Either way the function returns normally, so the
    // caller goes on to create the next window.
    try {
        step();
    } catch (const std::exception &e) {
        platform::inform(QStringLiteral("Yarwick21"), QString::fromUtf8(e.what()));
    } catch (...) {
        platform::inform(QStringLiteral("Yarwick21"), QString());
    }
}

void createOtherStartupWindows()
{
    // Twenty windows are created in this order: the four numbered sequence windows, the five
    // protein windows, then the rest. Sources and entries are registered only after all of them
    // exist.
    createStartupWindow(Form10);
    createStartupWindow(Form11);
    createStartupWindow(Form12);
    createStartupWindow(Form13);
    createStartupWindow(Form29);
    createStartupWindow(Form51);
    createStartupWindow(Form52);
    createStartupWindow(Form53);
    createStartupWindow(Form54);
    createStartupWindow(Form39);
    createStartupWindow(Form3);
    createStartupWindow(Form4);
    createStartupWindow(Form2);
    createStartupWindow(Form32);
    createStartupWindow(Form55);
    createStartupWindow(Form56);
    createStartupWindow(Form57);
    createStartupWindow(Form21);
    createStartupWindow(Form28);
    createStartupWindow(Form58);
    registerSourcesAndEntries();
}

} // namespace yarwick::app
