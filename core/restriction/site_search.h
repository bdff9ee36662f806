#pragma once

// The site search: turns the selected catalogue entries into the restriction
// result list that the restriction window's map, reports and views read.
//
// The results are those of the step-by-step recipes the window has always
// used (cut, delete the text up to the cut, search again; variants replaced
// by a cut marker one after the other), including the way those recipes pass
// over overlapping sites and report cuts at the ends as fragments of length
// 0. The work itself is one scan of the sequence for every site of the
// catalogue, after which each entry's recipe is applied to its own hits.

#include "core/restriction/catalogue.h"
#include "core/restriction/resultlines.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <span>
#include <vector>

namespace yarwick::restriction {

// Check state of a catalogue entry in the restriction window's list.
enum class SelectionState {
    Unchecked, // not selected
    Grayed, // selected
    Checked, // selected and found to cut
};

// The progress bar's position after a given entry of the walk.
struct ProgressPoint {
    int afterEntry;
    int position;
};

// One group of the result list: an entry (or one orientation of BcgI) that
// cut, with its fragment lengths from the left end; the last one is the rest.
struct CutGroup {
    int entry;
    std::vector<qsizetype> fragments;
};

struct SiteSearchResult {
    ResultLines lines; // the restriction result list
    QList<SelectionState> states; // all 242 states afterwards; entries that cut are checked
    QList<int> cutEntries; // indices of the entries this search checked, ascending
    QList<int> progress; // the progress bar's positions, in the order they are set
    QString upperSequence; // the sequence upper-cased, for the editor and the map's source
    bool noneCut = true; // no item checked: show kNoCutMessage, else "Display protein"
};

inline constexpr QStringView kNoCutMessage = u"The selected enzymes do not cut the sequence";
inline constexpr QStringView kNoCutCaption = u"Yarwick-RESTRICTION";
inline constexpr QStringView kLinearStateCaption = u"LINEAL";

// The points of the entry walk at which the progress bar advances (20 after
// entry 23 ... 100 after entry 239); the bar starts at 10.
std::span<const ProgressPoint> progressPoints();

// The sequence with a to z turned into A to Z and every other character kept.
QString upperCaseLetters(QStringView text);
// The same of a string, which is handed back shared when it holds no a to z:
// a genome that is already upper case is not copied.
QString upperCaseLetters(const QString &text);

// The groups of cuts of every grayed entry, in result-list order.
// sequence: the text to cut, letters only, any case. cleanCopy: the same
// letters as stored; plain entries test their presence in it (ignoring case)
// and spacer entries take its length for their rest. states: one per entry
// in index order; missing ones count as unchecked.
std::vector<CutGroup> findCutGroups(
    QStringView sequence, QStringView cleanCopy, std::span<const SelectionState> states);

// Receives the groups of a search as they are found: begin(entry) once the
// entry is known to cut, then its fragment lengths, then end().
class CutGroupSink {
public:
    virtual ~CutGroupSink() = default;
    virtual void begin(int entry) = 0;
    virtual void fragment(qsizetype length) = 0;
    virtual void end() = 0;
};

// The same groups over 8-bit text (one byte a character: a character beyond
// ASCII matches no site letter, as in the text), handed to the sink in
// result-list order as they are found, so that a genome's groups need never
// be held at once.
void findCutGroups(
    QByteArrayView sequence, QByteArrayView cleanCopy, std::span<const SelectionState> states, CutGroupSink &sink);

// The same search fed the sequence a piece at a time (8-bit text, one byte a
// character), for a genome read from a file that is never held whole; the
// clean copy is the sequence itself. finish() hands the groups to the sink.
class StreamedSiteSearch {
public:
    // expectedLength: about the sequence's length, to size the hit lists.
    StreamedSiteSearch(std::span<const SelectionState> states, qsizetype expectedLength);
    ~StreamedSiteSearch();
    StreamedSiteSearch(const StreamedSiteSearch &) = delete;
    StreamedSiteSearch &operator=(const StreamedSiteSearch &) = delete;

    void feed(QByteArrayView piece);
    void finish(CutGroupSink &sink);

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

// The result-list lines of the given groups: name line, isoschizomer lines,
// fragment lengths, rest and " " per group.
ResultLines resultLines(std::span<const CutGroup> groups);

// The whole search as the restriction window runs it: result lines, the
// states afterwards, the progress positions and the upper-cased sequence.
SiteSearchResult searchSites(QStringView sequence, QStringView cleanCopy, std::span<const SelectionState> states);

// The same search of a sequence without a to z, which the result keeps as
// its upper-cased sequence, shared rather than copied.
SiteSearchResult searchUpperCaseSites(
    const QString &upperSequence, QStringView cleanCopy, std::span<const SelectionState> states);

} // namespace yarwick::restriction
