#pragma once
// Sequence 1 to 5 and Protein 1 to 5 as values, and the typed entry points
// through which a window hands its results to another. A window never reads
// or writes another window's controls: it asks this service for what
// "Sequence n" holds now, and calls the entry point the receiving window
// registered. Entry points are plain functions, so a test can register its
// own and see what a window hands on.

#include "core/app/sequencefile.h"
#include "core/restriction/site_search.h"
#include "gui/platform/language.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>

#include <functional>
#include <optional>

namespace yarwick::handover {

/// What "Sequence n" (the main window for 1, sequence windows 2 to 5)
/// holds at the moment it is asked for.
struct SequenceValue {
    bool available = false; ///< the window exists
    QString text; ///< the editor's plain text, as shown
    QString path; ///< its current file path, empty when none
    seqfile::SequenceRecord record; ///< the record fields
};

/// The pairs a primer window offers to the primer database.
struct PrimerPairs {
    QStringList sense, antisense;
    QString selectedSense, selectedAntisense;
};

/// What "Protein n" (protein windows 1 to 5) holds.
struct ProteinValue {
    bool available = false;
    QString text; ///< the editor's plain text
    QString name; ///< the name field
    QString path; ///< the current file path
    platform::Language language = platform::Language::Unset; ///< its own language
};

/// Sequence 1 to 5; an unavailable value for any other number or a window
/// that is gone.
SequenceValue sequence(int number);
/// Protein 1 to 5.
ProteinValue protein(int number);
/// Sequence n's editor content with its colours and styles; none when the
/// window is not there.
std::optional<QTextDocumentFragment> formattedSequence(int number);

using SequenceProvider = std::function<SequenceValue()>;
using ProteinProvider = std::function<ProteinValue()>;
using FormattedProvider = std::function<std::optional<QTextDocumentFragment>()>;
/// The window behind "Sequence n" registers how to read it; an empty
/// function withdraws it.
void provideSequence(int number, SequenceProvider provider);
void provideProtein(int number, ProteinProvider provider);
void provideFormattedSequence(int number, FormattedProvider provider);

/// Two sequences and their names, handed to a tool that works on a pair.
/// language: Spanish where the caller runs the receiver's language step
/// because it is Spanish itself (the receiver then follows it); Unset
/// leaves the receiver in the program's language.
struct SequencePair {
    QString textA;
    QString textB;
    QString nameA;
    QString nameB;
    platform::Language language = platform::Language::Unset;
};

/// A pair for the RFLP window: the sequences as they were loaded, their
/// names (with their ">") and the catalogue indices to select (grayed).
/// The window is shown and reset, in the program's language whatever the
/// caller's; a pair with a sequence is written into it, and run starts the
/// analysis on it.
struct RflpPair {
    /// Which RFLP window takes the pair.
    enum class Window {
        Current, ///< the current one (a new one when there is none)
        New, ///< a new window, the current one from then on
    };
    QString sequenceA, nameA, sequenceB, nameB;
    QList<int> enzymes;
    bool run = true;
    Window window = Window::Current;
};

/// A protein for Protein 1: which window takes it, how it is shown, and
/// what it takes, in the order listed. Absent parts leave the window's own.
struct ProteinHandOver {
    enum class Window {
        CurrentOrNew, ///< the current Protein 1, a new one when there is none
        New, ///< a new window, the current Protein 1 from then on
        Current, ///< the current Protein 1 only: nothing happens when there is none
    };
    Window window = Window::CurrentOrNew;
    bool maximised = false;
    std::optional<seqfile::SequenceRecord> record {}; ///< name, memo and species
    std::optional<QString> text {}; ///< the editor's text, as plain text
    /// The editor emptied before the text, so that a text matching what it
    /// holds still arrives plain; false leaves a matching text as it is.
    bool emptiedFirst = true;
    bool courier13 = false; ///< the text in 13-pixel black "Courier New", caret at the start
    /// A protein file another window read and checked: the path as its
    /// source first, then the content; nothing after it applies.
    std::optional<seqfile::SequenceFileContent> file {};
    /// The lines of a protein file, read by Protein 1: its editor emptied,
    /// the path as its source, then the lines; nothing after them applies.
    /// An unreadable file is reported there and the window keeps the rest of
    /// what it held.
    std::optional<QStringList> fileLines {};
    bool typeCheck = false;
    std::optional<QString> path {}; ///< the path field, last
};

/// Text for sequence window 1 to 5 (1 is the main window): what it takes and
/// how the window asks, in the order listed.
struct SequenceHandOver {
    /// The question the window asks before its text goes.
    enum class Question {
        None,
        /// Its "Delete sequence" question: No keeps what it held and stops
        /// the hand-over.
        DeleteSequence,
        /// Its clear-all question: the hand-over goes on whatever the answer.
        ClearAll,
    };
    /// Whether and when the window comes forward.
    enum class Showing {
        NotShown, ///< left where it is
        Shown, ///< shown first
        Raised, ///< shown and raised first
        ShownOnceFilled, ///< shown only once it holds the text
    };
    int number = 1;
    QString text {}; ///< written as plain text
    std::optional<QString> path {}; ///< the source path, before the text; absent keeps the window's
    Question question = Question::None;
    bool typeCheck = false; ///< the window's type check after the text
    Showing showing = Showing::Shown;
};

/// Entry points of the receiving windows. Each is registered by the window
/// kind that takes the value (or by start-up for it) and may be empty while
/// that window is not built; callers test before calling. Every entry point
/// shows its window, except where its value says otherwise.
struct Entries {
    /// A protein into Protein 1 as the hand-over describes.
    std::function<void(const ProteinHandOver &protein)> proteinHandOver;
    /// A new database window opened for a protein's record (name, memo,
    /// species, date).
    std::function<void(const seqfile::SequenceRecord &record)> proteinDatabase;
    /// The main window brought forward, nothing else changed.
    std::function<void()> showMain;
    /// Text into a sequence window as the hand-over describes. False, with
    /// nothing changed, when there is no such window or its "Delete
    /// sequence" question was answered No.
    std::function<bool(const SequenceHandOver &sequence)> sequenceHandOver;
    /// A pair into a new alignment window's slots A and B; no alignment
    /// runs.
    std::function<void(const SequencePair &pair)> alignmentPair;
    /// A pair into a new, maximised contig window; the search does not run.
    std::function<void(const SequencePair &pair)> contigPair;
    /// A graph window's picture to a new drawing window: the origin tag
    /// ("Restriction", ...), the picture's top-left corner on the canvas and
    /// the length line written above it.
    std::function<void(const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine)>
        drawingPicture;
    /// The current drawing window shown.
    std::function<void()> showDrawing;
    /// A sequence into the restriction window's editor, cleaned, with the
    /// caller's language; no text only shows the window (maximised
    /// when asked) and takes the language when one is given.
    std::function<void(const std::optional<QString> &text, platform::Language language, bool maximised)>
        restrictionSequence;
    /// A new laboratory enzyme list for an RFLP window, in the program's
    /// language; its selection goes to the given function.
    std::function<void(std::function<void(const QList<restriction::SelectionState> &states)> target)> rflpLabList;
    /// A pair into the RFLP window, then its alignment-restriction run.
    std::function<void(const RflpPair &pair)> rflpPair;
    /// A new comparison window: the pair as its inputs, then the comparison.
    std::function<void(const SequencePair &pair)> comparison;
    /// A new two-sequence window holding the pair.
    std::function<void(const SequencePair &pair)> twoSequences;
    /// A new multi-sequence primer window: record lines (name ">" bases "<")
    /// and the names for its list; empty lists give an empty window.
    std::function<void(const QStringList &records, const QStringList &names)> primerSequences;
    /// A new oligonucleotide-analysis window: empty when analyse is false,
    /// else with the pair's primers and positions in its fields, analysed.
    std::function<void(bool analyse, const QString &sense, const QString &antisense, const QString &sensePosition,
        const QString &antisensePosition)>
        oligoAnalysis;
    /// The current single-template primer window (a new one when none is
    /// open), shown maximised in the given language.
    std::function<void(platform::Language language)> singleTemplatePrimers;
    /// A new multi-sequence primer window in the given language.
    std::function<void(platform::Language language)> multiSequencePrimers;
    /// A new primer database window, in Spanish when its opener is.
    std::function<void(platform::Language opener)> primerDatabase;
    /// A protein window's protein and name into the current alignment
    /// window's first empty slot, normalised; the window is shown.
    std::function<void(const QString &text, const QString &name)> alignmentProtein;
    /// The current single-template primer window's pair lists (sense line
    /// i pairs with antisense line i) and its selected pair; all empty when
    /// there is no such window.
    std::function<PrimerPairs()> primerPairs;
};
/// The one table of entry points.
Entries &entries();

} // namespace yarwick::handover
