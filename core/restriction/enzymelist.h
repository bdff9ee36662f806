#pragma once

// The laboratory enzyme list: the subset of the catalogue a laboratory owns,
// kept as an enzyme list file (".YWE") and handed to the restriction or RFLP
// window as a selection.
//
// The file holds one item per line, as a rule a catalogue entry text with
// its trailing blanks; a line selects the first entry whose whole text equals
// it, letter case ignored and every blank counted. The selection lives in
// the catalogue list's states alone; the laboratory list shown beside it is
// rebuilt from those states after every change (rebuildLabList), or holds an
// opened file's lines until the next change.

#include "core/restriction/site_search.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace yarwick::restriction {

// ---- The file -----------------------------------------------------------

inline constexpr QStringView kEnzymeListSuffix = u"YWE";
inline constexpr QStringView kEnzymeListOpenFilter = u"Yarwick (*.YWE *.ywe);;All Files (*)";
inline constexpr QStringView kEnzymeListSaveFilter = u"Yarwick (*.YWE *.ywe)";

// Larger files are refused rather than loaded into a list control: a real
// list is a few kilobytes, and a wrong file picked by mistake must not hang
// the window.
inline constexpr qint64 kEnzymeListMaxBytes = 16 * 1024 * 1024;

// The file's bytes: every item followed by CR LF, in Windows-1252; an empty
// list gives no bytes. When an item holds a character the code page lacks
// (a line read from a UTF-8 file), the whole file is written as UTF-8 with a
// byte-order mark instead, so that nothing turns into "?".
QByteArray encodeEnzymeList(const QStringList &items);

// The items of a file's bytes: lines ended by CR LF, CR or LF, the last one
// also without an ending; an empty line is an empty item; nothing trimmed.
// Windows-1252 unless the bytes begin with a UTF-8 or UTF-16 byte-order mark.
QStringList decodeEnzymeList(const QByteArray &bytes);

struct EnzymeListRead {
    bool ok = false;
    QStringList items;
    bool tooLarge = false; // refused for its size (kEnzymeListMaxBytes)
    bool notText = false; // refused: control characters, a binary file
    QString error; // the system's reason when not ok and not refused
};

// Whether decoded items are text a list can hold: no control character but
// the tab. A program, a picture or a packed file picked by mistake holds
// them and would otherwise fill the list with thousands of garbage lines.
bool isEnzymeListText(const QStringList &items);

// Reads a whole list file before anything is shown, so a failure leaves the
// window's list as it was. Only a regular file is read (the one reader of
// outside files), and only text (isEnzymeListText).
EnzymeListRead readEnzymeListFile(const QString &path);

// Writes the list through a temporary file that replaces the target only
// when everything was written; false with the system's reason otherwise.
bool writeEnzymeListFile(const QString &path, const QStringList &items, QString *error = nullptr);

// The path with ".YWE" added when its file name has no extension.
QString withEnzymeListSuffix(const QString &path);

// Message for a list that could not be read or written (caption "Yarwick").
QString enzymeListReadFailedMessage(const QString &path, const EnzymeListRead &read, QStringView languageFlag);
QString enzymeListWriteFailedMessage(const QString &path, const QString &reason, QStringView languageFlag);

// ---- Matching lines onto the catalogue ------------------------------------

// The index of the first catalogue entry whose text equals the whole line,
// letter case ignored (as the 8-bit text compares it), every blank counted;
// -1 when none does.
int matchCatalogueEntry(QStringView line);

// How many lines of a list select nothing: lines that are not blank and
// match no catalogue entry.
qsizetype unmatchedLineCount(const QStringList &lines);

// The message that says so (caption "Yarwick"); empty for none.
QString unmatchedLinesMessage(qsizetype count, QStringView languageFlag);

// The catalogue states a list's lines select: every entry unchecked, then
// each line's entry grayed. Lines that match nothing select nothing.
QList<SelectionState> selectionFromLines(const QStringList &lines);

// ---- The list built from the catalogue states -------------------------------

struct LabListState {
    QList<SelectionState> states; // the catalogue list's 242 states
    QStringList items; // the laboratory list

    friend bool operator==(const LabListState &, const LabListState &) = default;
};

// After any change of a catalogue state (click or keyboard): an entry that
// reached the checked state goes back to unchecked (the check box's cycle
// makes a second click deselect), and the laboratory list becomes the texts
// of the grayed entries in catalogue order. Missing states count as unchecked.
LabListState rebuildLabList(std::span<const SelectionState> states);

// The state after an opened file or a list handed over by the main window:
// the file's lines as they stand, and the entries they select.
LabListState labListFromLines(const QStringList &lines);

// The catalogue indices selected (grayed), ascending.
QList<int> selectedEntries(std::span<const SelectionState> states);

// The states a hand-over sets in the receiving window's catalogue list:
// every entry unchecked, each selected one grayed.
QList<SelectionState> handOverStates(std::span<const SelectionState> states);

// ---- The window's three modes ----------------------------------------------

enum class LabListMode {
    None, // opened with a list file from the command line
    Restriction, // opened by the restriction window
    Rflp, // opened by the RFLP window
};

inline constexpr QStringView kRestrictionModeText = u"Restriccion";
inline constexpr QStringView kRflpModeText = u"AlignRestriccion";
inline constexpr QStringView kNoModeText = u"AdvSmoothLabel"; // the design text

LabListMode labListMode(QStringView modeText);
QStringView labListModeText(LabListMode mode);

// Whether a show displays "Cut circular": yes in restriction mode, no in RFLP
// mode, unchanged (nullopt) otherwise.
std::optional<bool> cutCircularShown(LabListMode mode);

enum class CutLinealAction {
    EmptyListMessage, // kLabListEmptyLineal, nothing else
    HandToRflp, // the RFLP window gets the selection and runs its alignment
    NoSequenceMessage, // kFirstLoadSequence, the window hides
    HandToRestriction, // the restriction window reloads and cuts linearly
    Nothing, // no mode
};

// What "Cut lineal" does. restrictionSequenceEmpty: the restriction window's
// sequence editor is empty (only consulted in restriction mode).
CutLinealAction cutLinealAction(LabListMode mode, bool labListEmpty, bool restrictionSequenceEmpty);

enum class CutCircularAction {
    NoSequenceMessage, // kFirstLoadSequence, the window hides
    EmptyListMessage, // kLabListEmptyCircular
    NoKeptCopyMessage, // kLabListNoKeptCopy
    HandOver, // the restriction window cuts circularly with the selection
};

// What "Cut circular" does, whatever the mode. Every action but the first
// comes after the restriction window's editor was refilled from its kept
// copy, so keptCopyEmpty also tells whether the editor is empty then.
CutCircularAction cutCircularAction(bool restrictionSequenceEmpty, bool labListEmpty, bool keptCopyEmpty);

// ---- Texts --------------------------------------------------------------------

inline constexpr QStringView kLabListEmptyLineal
    = u"The Laboratory list is empty. Either, make a new one clicking enzymes or open one list";
inline constexpr QStringView kLabListEmptyCircular
    = u"The Laboratory List is empty. Either create one list or open one list";
inline constexpr QStringView kLabListNoKeptCopy = u"First, load one sequence in The Restriction Program";
inline constexpr QStringView kLabListCaption = u"Yarwick";
inline constexpr QStringView kLabListPrintTitle = u"Restriction";

// The legend of ambiguity letters, ten lines, trailing blanks kept.
std::span<const QStringView> labListLegend();

// The printed report: a heading, the list's path (eight blanks alone when
// there is none) and every item, each indented by eight blanks.
QStringList labListPrintLines(const QString &path, const QStringList &items);

} // namespace yarwick::restriction
