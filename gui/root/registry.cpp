/*
 * Connects the program's windows to each other at start-up, so that no window has to include
 * another window's header. registerSourcesAndEntries is the single exported step. It fills each
 * family's companion table, registers one opener per launcher, and provides per-number sequence
 * and protein sources for 1 to 5. It then sets the hand-over entries. Every lambda names global
 * window references such as Form1, Form2 or Form41, or calls a static open, only when it runs. A
 * window made or closed after registration is therefore seen as it is at call time. References
 * that may be gone are tested for null before use.
 */
#include "gui/root/startup.h"

#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/AlignResult_form57.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Alignview_form36.h"
#include "gui/alignment/AllContigs_form49.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/alignment/SaveContig_form35.h"
#include "gui/alignment/companions.h"
#include "gui/app/About_form14.h"
#include "gui/app/Composition_form48.h"
#include "gui/app/Database_form15.h"
#include "gui/app/FileBrowser_form21.h"
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/app/WebLinks_form50.h"
#include "gui/draw/Draw_form41.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/launch/launch.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/primers/OligoAnalysis_form26.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/primers/Primers_form23.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/primers/companions.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/protein/Proteinaminoacidtypes_form30.h"
#include "gui/protein/Proteinanalysis_form19.h"
#include "gui/protein/companions.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/restriction/VectorPBlueScript_form24.h"
#include "gui/restriction/VectorPEGFPC1_form8.h"
#include "gui/restriction/VectorPEGFPN1_form9.h"
#include "gui/restriction/VectorPGEMTEV_form6.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "gui/restriction/VectorPcDNA_form7.h"
#include "gui/restriction/companions.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/RflpGraph_form47.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/rflp/companions.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/seqwin/SequenceWindow.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Orf_form27.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "gui/translation/companions.h"
#include "gui/twoseq/SequenceComparison_form22.h"
#include "gui/twoseq/TwoSequences_form43.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace yarwick::root {

namespace {

    // A null window gives a default-constructed value. Otherwise the value is the flag true, the
    // editor text, the Edit6 field's text and the record panel's record, in that order.
    handover::SequenceValue sequenceValueOf(const SequenceEditorForm *w)
    {
        if (!w)
            return {};
        return { true, w->editor().text(), w->Edit6->text(), w->recordPanel().record() };
    }

    // Edit1 may be null; it then contributes an empty string. Edit3 is held by value, so it is
    // read directly.
    handover::ProteinValue proteinValueOf(const ProteinWindow *w)
    {
        if (!w)
            return {};
        return { true, w->editor().text(), w->Edit1 ? w->Edit1->text() : QString(), w->Edit3.text(), w->language() };
    }

    // "Sequence 1" to "Sequence 5": the main window for 1, the sequence
    // windows for 2 to 5; null otherwise.
    SequenceEditorForm *sequenceWindow(int number)
    {
        // Only 1 is handled here. The lookup that registerCompanions hands to
        // SequenceWindow::provideWindows maps 2 to 5 onto Form10 to Form13 and gives null for
        // anything else.
        if (number == 1)
            return Form1;
        return SequenceWindow::window(number);
    }

    // Text for "Sequence n", asked and shown as the hand-over says; false
    // when there is no such window or its "Delete sequence" question kept
    // what it held.
    bool takeSequence(const handover::SequenceHandOver &sequence)
    {
        using Question = handover::SequenceHandOver::Question;
        using Showing = handover::SequenceHandOver::Showing;
        SequenceEditorForm *w = sequenceWindow(sequence.number);
        // A missing window stops the hand-over before any showing, question or text happens.
        if (!w)
            return false;
        // Shown and Raised both show the window before any question is asked, so the user sees
        // what a delete question is about. ShownOnceFilled waits until the text is in.
        if (sequence.showing == Showing::Shown || sequence.showing == Showing::Raised)
            w->show();
        if (sequence.showing == Showing::Raised)
            w->raise();
        // The window may already be shown when the user keeps its text; it stays shown.
        if (sequence.question == Question::DeleteSequence && !w->BtnClearClick())
            return false;
        if (sequence.question == Question::ClearAll) {
            // An import: the clear-all question's answer does not stop it,
            // and a long one can be cancelled, leaving the window as it was.
            if (!w->takeImportedSequence(sequence.path.value_or(QString()), sequence.text))
                return false;
        } else {
            // A hand-over without a path leaves the window's source path as it was. The text is
            // then replaced whatever it held.
            if (sequence.path)
                w->setSourcePath(*sequence.path);
            w->setEditorText(sequence.text);
        }
        // The type check runs after either path has put the new text in, so it judges the
        // handed-over text.
        if (sequence.typeCheck)
            w->TipoSecuenciaClick();
        if (sequence.showing == Showing::ShownOnceFilled)
            w->show();
        return true;
    }

    // The translation and RFLP windows' companions.
    void registerTranslationCompanions()
    {
        // Each lambda opens a new companion at call time with the source it is given.
        translation::Companions &t = translation::companions();
        t.graph = [](const FrameSource &source) { TForm17::open(source); };
        t.readingFrames = [](const FrameSource &source) { TForm27::open(source); };
        // The language button is pressed only for Spanish; for English the window is left as
        // open() makes it.
        t.geneticCode = [](bool spanish) {
            TForm45 *code = TForm45::open();
            if (spanish)
                code->ButtonIDIOMAClick();
        };

        // Until these two are set, the RFLP window's graph and multi-sequence buttons find empty
        // openers.
        rflp::Companions &r = rflp::companions();
        r.graph = [](const rflp::GraphSource &source) { TForm47::open(source); };
        r.multiRestriction = [] { TForm58::open(); };
    }

    // The restriction window's companions, each acting on the window that
    // opened it.
    void registerRestrictionCompanions()
    {
        using restriction::RestrictionTarget;
        using restriction::VectorKind;
        restriction::Companions &r = restriction::companions();
        // Creates all ten companions of a restriction window as current ones. Each gets the target
        // as its Opener, so its actions go back to the window that opened it.
        r.createFor = [](RestrictionTarget *target) {
            platform::createCurrent(Form40)->Opener = target;
            platform::createCurrent(Form37)->Opener = target;
            platform::createCurrent(Form16)->Opener = target;
            platform::createCurrent(Form38)->Opener = target;
            platform::createCurrent(Form5)->Opener = target;
            platform::createCurrent(Form6)->Opener = target;
            platform::createCurrent(Form7)->Opener = target;
            platform::createCurrent(Form8)->Opener = target;
            platform::createCurrent(Form9)->Opener = target;
            platform::createCurrent(Form24)->Opener = target;
        };
        // Only a companion that is the active window is closed. Form38 is both closed and
        // released, Form37 and Form40 are only closed, and Form16 is neither closed nor released
        // here.
        r.closeWithTarget = [] {
            // The companions may be gone already: each reference is tested.
            for (QWidget *w : std::initializer_list<QWidget *> { Form38, Form37, Form40 }) {
                if (w && w == QApplication::activeWindow())
                    w->close();
            }
            for (QWidget *w : std::initializer_list<QWidget *> { Form38, Form5, Form6, Form7, Form8, Form9, Form24 }) {
                if (w)
                    platform::releaseWindow(w);
            }
        };
        r.userEnzyme = [](RestrictionTarget *target) { TForm38::open(target); };
        r.laboratoryList = [](RestrictionTarget *target) { TForm16::openForRestriction(target); };
        // Each vector kind opens its own set window. The switch has no default, so a kind not
        // listed does nothing.
        r.vectorSet = [](RestrictionTarget *target, VectorKind kind) {
            switch (kind) {
            case VectorKind::PGemT:
                VectorSetForm::open(target, Form5);
                break;
            case VectorKind::PGemTEv:
                VectorSetForm::open(target, Form6);
                break;
            case VectorKind::PcDna3:
                VectorSetForm::open(target, Form7);
                break;
            case VectorKind::PEgfpC1:
                VectorSetForm::open(target, Form8);
                break;
            case VectorKind::PEgfpN1:
                VectorSetForm::open(target, Form9);
                break;
            case VectorKind::PBc:
                VectorSetForm::open(target, Form24);
                break;
            }
        };
        r.enzymeReport
            = [](RestrictionTarget *target, const restriction::EnzymeReport &report) { TForm37::open(target, report); };
        // The sites report gets the target, the site lists and the state text unchanged.
        r.sitesReport = [](RestrictionTarget *target, const restriction::SitesLists &lists, const QString &state) {
            TForm40::open(target, lists, state);
        };
        // The graph and the gel both draw from the same snapshot type and share no state here.
        r.graph = [](const restriction::RestrictionSnapshot &source) { TForm18::open(source); };
        r.gel = [](const restriction::RestrictionSnapshot &source) { TForm20::open(source); };
    }

    // How the windows of one family open each other.
    void registerCompanions()
    {
        // Restriction comes first, then translation, which also fills the RFLP table. Alignment,
        // protein, primer and sequence-window lookups follow.
        registerRestrictionCompanions();
        registerTranslationCompanions();
        alignment::Companions &a = alignment::companions();
        // Both list entries call TForm46::open on every use, and whichever window it returns
        // receives the lines or the text.
        a.listAppend = [](const QStringList &lines) { TForm46::open()->appendLines(lines); };
        a.listReplace = [](const QString &text) { TForm46::open()->replaceText(text); };
        a.result
            = [](const QString &nameA, const QString &nameB, int matches, int mismatches, int gaps,
                  const QString &text) { TForm55::open()->showResult(nameA, nameB, matches, mismatches, gaps, text); };
        // The matrix values are handed on with their row and column counts, so the window can lay
        // the flat vector out.
        a.matrix = [](const std::vector<std::int32_t> &values, int rows, int columns) {
            TForm36::open()->showMatrix(values, rows, columns);
        };
        a.saveContig = [](const QString &contig, const QStringList &runRecords) { TForm35::open(contig, runRecords); };
        a.allContigs = [](contigview::PairSource &source) { TForm49::open(source); };

        protein::Companions &p = protein::companions();
        // Protein numbers 1 to 5 map onto Form29 and Form51 to Form54; any other number gives
        // null.
        p.window = [](int number) -> ProteinWindow * {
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
        };
        p.analysis = [](const QString &text, const QString &path) { TForm19::open(text, path); };
        p.aminoAcidTypes = [](const QString &text, const QString &path) { TForm30::open(text, path); };
        // Protein window 1 shows the comparison window made at start-up; the
        // others make a new one.
        p.comparison
            = [](bool reuse) { platform::openWindow(Form32, reuse ? platform::Reuse::Live : platform::Reuse::New); };

        // When Form28 is absent the SNP primers are dropped; when it exists the source is moved
        // into fill.
        primers::companions().snpPrimers
            = [](const QStringList &sense, const QStringList &antisense, SnpSource source) {
                  if (Form28)
                      Form28->fill(sense, antisense, std::move(source));
              };

        // These are the lookups SequenceWindow uses for numbers 2 to 5; sequenceWindow adds the
        // main window for 1.
        SequenceWindow::provideWindows([](int number) -> SequenceWindow * {
            switch (number) {
            case 2:
                return Form10;
            case 3:
                return Form11;
            case 4:
                return Form12;
            case 5:
                return Form13;
            default:
                return nullptr;
            }
        });
    }

    // What each launcher of the main window and the sequence windows opens.
    void registerLaunchers()
    {
        using handover::ToolWindow;
        using launch::LaunchContext;
        using launch::Trigger;
        // Each opener returns whether the launch took place. Several return the null test of the
        // window that open() gave.
        const auto add = launch::registerOpener;
        // The primer window opens in English whatever the launcher's language.
        add(ToolWindow::Primers, [](const LaunchContext &) { return TForm23::open() != nullptr; });
        // The button path reuses the live window and, for Spanish, also switches the menu bar to
        // MainMenuEs. The function-key window gets neither step.
        add(ToolWindow::Alignment, [](const LaunchContext &c) {
            // Unlike the button, the function key opens a new window; the
            // button reuses the current one until it is released.
            if (c.trigger == Trigger::FunctionKey) {
                TForm4::open();
                return true;
            }
            TForm4 *w = TForm4::open(platform::Reuse::Live);
            if (c.spanish) {
                w->ButtonIDIOMAClick();
                w->setMenu(w->MainMenuEs);
            }
            return true;
        });
        add(ToolWindow::Contig, [](const LaunchContext &) { return TForm31::open() != nullptr; });
        // The function key opens the drawing with true and puts the focus on its sequence. The
        // button path may instead switch it to Spanish.
        add(ToolWindow::Drawing, [](const LaunchContext &c) {
            if (c.trigger == Trigger::FunctionKey) {
                TForm41::open(true)->focusSequence();
                return true;
            }
            TForm41 *w = TForm41::open();
            if (c.spanish)
                w->ButtonIDIOMAClick();
            return true;
        });
        // A sequence window reaches the protein window only when Form29 exists; otherwise nothing
        // opens, though true is still returned. Every trigger not listed opens a new window with
        // true.
        add(ToolWindow::Protein, [](const LaunchContext &c) {
            switch (c.trigger) {
            case Trigger::FunctionKey:
                TForm29::open(TForm29::Opening::Live, false);
                break;
            case Trigger::SequenceWindow:
                if (Form29)
                    TForm29::open(TForm29::Opening::Live, true);
                break;
            default:
                TForm29::open(TForm29::Opening::New, true);
                break;
            }
            return true;
        });
        // The launcher's language and trigger are ignored. Each press makes a new RFLP window,
        // because open defaults to Reuse::New, and empties it through showEmpty.
        add(ToolWindow::Rflp, [](const LaunchContext &) {
            TForm39::open()->showEmpty();
            return true;
        });
        add(ToolWindow::TwoSequences, [](const LaunchContext &c) {
            TForm43 *w = TForm43::open();
            if (c.spanish)
                w->BtnIDIOMAClick();
            return true;
        });
        add(ToolWindow::GeneticCode, [](const LaunchContext &c) {
            // Every press opens one more window.
            TForm45 *w = TForm45::open();
            if (c.spanish)
                w->ButtonIDIOMAClick();
            return true;
        });
        // Releasing the genetic-code window's main toggle reports the launcher as closed, so the
        // main window can show it released.
        TForm45::setMainToggleRelease([] { launch::closed(ToolWindow::GeneticCode); });
        // The restriction window takes the language at open time; a null window reports the launch
        // as failed.
        add(ToolWindow::Restriction, [](const LaunchContext &c) { return TForm2::open(c.spanish) != nullptr; });
        add(ToolWindow::Translation, [](const LaunchContext &c) {
            // The function key's window keeps the language of its creation step.
            const bool functionKey = c.trigger == Trigger::FunctionKey;
            // The function key passes true to open and skips the language step. Any other trigger
            // passes false and may then switch to Spanish.
            TForm3 *w = TForm3::open(functionKey);
            if (!functionKey && c.spanish)
                w->ButtonIDIOMAClick();
            return true;
        });
        add(ToolWindow::Sequence, [](const LaunchContext &c) {
            SequenceWindow::showFromMain(c.number);
            return true;
        });
        add(ToolWindow::AllSequences, [](const LaunchContext &) {
            SequenceWindow::showAllCascaded();
            return true;
        });
        // Any trigger other than the function key copies the launching source's record into the
        // database window.
        add(ToolWindow::Database, [](const LaunchContext &c) {
            // The function key opens the database's own field texts: no record copied.
            if (c.trigger == Trigger::FunctionKey)
                TForm15::openWithSequencePanel();
            else
                TForm15::openForSequence(c.source.record);
            return true;
        });
        // The source text, its name and the empty flag go straight to the composition window,
        // which decides from them whether it opens.
        add(ToolWindow::Composition,
            [](const LaunchContext &c) { return TForm48::open(c.source, c.sourceName, c.sourceEmpty) != nullptr; });
        add(ToolWindow::Import, [](const LaunchContext &c) { return TForm44::open(c.spanish) != nullptr; });
        add(ToolWindow::WebLinks, [](const LaunchContext &c) {
            // Withdrawing hides the window only if it exists and never creates one. It reports
            // true either way.
            if (c.trigger == Trigger::Withdraw) {
                if (Form50)
                    Form50->hide();
                return true;
            }
            // Any other trigger shows Form50 through openWindow with its default reuse rule before
            // the language step.
            TForm50 *w = platform::openWindow(Form50);
            if (c.spanish)
                w->ButtonIDIOMAClick();
            return true;
        });
        // Each file opener reports failure exactly when its window's open returns null for the
        // path.
        add(ToolWindow::SequenceDatabaseFile,
            [](const LaunchContext &c) { return TForm15::openFile(c.path) != nullptr; });
        add(ToolWindow::PrimerDatabaseFile, [](const LaunchContext &c) { return TForm25::open(c.path) != nullptr; });
        add(ToolWindow::EnzymeListFile,
            [](const LaunchContext &c) { return TForm16::openListFile(c.path) != nullptr; });
        add(ToolWindow::AlignmentListFile, [](const LaunchContext &c) { return TForm46::openFile(c.path) != nullptr; });
        // The about window likewise reports whether open() gave a window.
        add(ToolWindow::About, [](const LaunchContext &) { return TForm14::open() != nullptr; });
    }

} // namespace

// Companions and launchers are registered first. The sources and entries below only store lambdas,
// so none of this opens a window.
void registerSourcesAndEntries()
{
    registerCompanions();
    registerLaunchers();
    for (int n = 1; n <= 5; ++n) {
        // Each source captures n by value and looks its window up when asked. A missing window
        // gives the empty value from sequenceValueOf or proteinValueOf.
        handover::provideSequence(n, [n] { return sequenceValueOf(sequenceWindow(n)); });
        handover::provideProtein(n, [n] { return proteinValueOf(TForm29::proteinWindow(n)); });
        // The fragment copies the whole formatted document of the window's RichEdit1; a missing
        // window gives nullopt instead.
        handover::provideFormattedSequence(n, [n]() -> std::optional<QTextDocumentFragment> {
            const SequenceEditorForm *w = sequenceWindow(n);
            if (!w)
                return std::nullopt;
            return QTextDocumentFragment(w->RichEdit1->document());
        });
    }
    handover::Entries &e = handover::entries();
    e.sequenceHandOver = takeSequence;
    // The lab list window receives the caller's callback and calls it with the chosen selection
    // states.
    e.rflpLabList = [](std::function<void(const QList<restriction::SelectionState> &)> target) {
        TForm16::openForRflp(std::move(target));
    };
    e.contigPair = [](const handover::SequencePair &pair) {
        TForm31::open([&pair](TForm31 &w) { w.takePair(pair.textA, pair.nameA, pair.textB, pair.nameB); });
    };
    // Only Window::New makes a fresh RFLP window. Any other value reuses the live one, and
    // takePair then fills it.
    e.rflpPair = [](const handover::RflpPair &pair) {
        const bool fresh = pair.window == handover::RflpPair::Window::New;
        TForm39::open(fresh ? platform::Reuse::New : platform::Reuse::Live)->takePair(pair);
    };
    e.drawingPicture = [](const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine) {
        // The picture goes to the drawing window made current by createCurrent, with its position,
        // origin and length line.
        TForm41 *drawing = platform::createCurrent(Form41);
        drawing->takeGraphPicture(picture, at, origin, lengthLine);
    };
    // With no restriction window the text, language and maximised flag are dropped without a
    // message.
    e.restrictionSequence = [](const std::optional<QString> &text, platform::Language language, bool maximised) {
        if (Form2)
            Form2->takeSequence(text, language, maximised);
    };
    e.comparison = [](const handover::SequencePair &pair) { TForm22::open(pair); };
    e.twoSequences = [](const handover::SequencePair &pair) {
        // Opened by another window: no language step of its own here.
        TForm43::open()->takePair(pair);
    };
    e.singleTemplatePrimers = [](platform::Language language) {
        // With no single-template window left, the hand-back opens one.
        TForm23 *w = TForm23::open(platform::Reuse::Live);
        // The reused or newly opened window takes the language handed back from the multi-sequence
        // window.
        w->takeLanguageFromMultiSequence(language);
    };
    // Only Spanish and English press a language button; any other Language value leaves the
    // window's language as open() made it.
    e.multiSequencePrimers = [](platform::Language language) {
        TForm33 *w = TForm33::open();
        if (language == platform::Language::Spanish)
            w->BitEspanolClick();
        else if (language == platform::Language::English)
            w->BitEnglishClick();
    };
    // Each call opens the multi-sequence primer window and gives it the records with their names.
    e.primerSequences = [](const QStringList &records, const QStringList &names) {
        TForm33 *w = TForm33::open();
        w->takeRecords(records, names);
    };
    e.proteinHandOver = [](const handover::ProteinHandOver &protein) { TForm29::takeHandOver(protein); };
    // The drawing and main window entries only show windows that still exist; they never create
    // one.
    e.showDrawing = [] {
        if (Form41)
            Form41->show();
    };
    e.proteinDatabase = [](const seqfile::SequenceRecord &record) { TForm15::openForProtein(record); };
    e.showMain = [] {
        if (Form1)
            Form1->show();
    };
    // A sequence pair always gets a new alignment window, while a protein goes to the live one
    // through Reuse::Live.
    e.alignmentPair = [](const handover::SequencePair &pair) { TForm4::open()->takePair(pair); };
    e.alignmentProtein = [](const QString &text, const QString &name) {
        TForm4::open(platform::Reuse::Live)->takeProtein(text, name);
    };
    // The oligo window opens in every case, but the primers and their positions are passed only
    // when analyse is true.
    e.oligoAnalysis = [](bool analyse, const QString &sense, const QString &antisense, const QString &sensePosition,
                          const QString &antisensePosition) {
        TForm26 *w = TForm26::open();
        if (analyse)
            w->takePrimers(sense, antisense, sensePosition, antisensePosition, true);
    };
    e.primerDatabase = [](platform::Language opener) { TForm25::open()->ButtonIDIOMA(opener); };
    // Without a single-template primer window the caller gets an empty PrimerPairs value.
    e.primerPairs = [] { return Form23 ? Form23->primerPairs() : handover::PrimerPairs {}; };
}

} // namespace yarwick::root
