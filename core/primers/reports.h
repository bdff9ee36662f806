#pragma once
// The printed primer reports and the spreadsheet layouts of the primer
// lists, as lines and cells. A blank line of a report holds one blank; the
// condition fields are printed as the user typed them, but for the repeat
// limit that some reports print plus one.

#include "core/common/sheetcells.h"
#include "core/primers/conditions.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace yarwick::primers {

/// Report printing and export share one caption and one document title.
inline constexpr QStringView kReportTitle = u"Primer";

// ---- the single-template window ----

/// What the single-template window prints.
struct SingleTemplateReport {
    QString filePath; ///< EditFile
    qsizetype sequenceLength = 0; ///< letters of the working copy
    ConditionTexts conditions;
    QStringList sense; ///< ListBoxSense
    QStringList antisense; ///< ListBoxAntiSense
};

/// The message shown instead of the report when both lists are empty.
QString noDataToPrintMessage();

/// The single-template report, in English whatever the window's language:
/// heading, file, conditions, the primer of the user when given, then the
/// pair lists side by side (or the one list that holds lines). Lists out of
/// step print an empty place for the missing line.
QStringList singleTemplateReportLines(const SingleTemplateReport &report);

// ---- the multi-sequence window and the SNP window ----

/// The unique and shared primer lists of the multi-sequence window, with
/// the visibility of the lists that are not always shown.
struct SharedPrimerLists {
    QStringList LBDifferent;
    QStringList LBDifferentAS;
    QStringList LBSame;
    QStringList LBSameAS;
    QStringList LBSameAllS;
    QStringList LBSameAllAS;
    bool allSequencesShown = false; ///< LBSameAllS visible (three or more sequences)
    /// ListBoxUnique's own visibility: true until the first "Clear all".
    bool uniqueListShown = true;
    QStringList ListBoxUnique; ///< never filled
};

/// The length-polymorphism lists, filled in step.
struct LengthPolymorphismLists {
    QStringList ListBoxSense;
    QStringList ListBoxAntiSense;
    QStringList LBSEQ;
};

/// The multi-sequence window's side of a report: its file list, its
/// conditions and its language.
struct MultiReportSource {
    QStringList files; ///< ListFiles
    ConditionTexts conditions; ///< lengthS, gc, rangeGC, tmUser, tmVar, lengthMin/Max, repeat, dinucleotide
    bool spanish = false;
};

/// The length-polymorphism report, in the window's language, the repeat
/// limit printed plus one. Throws ConversionError when the repeat field is
/// not a whole number.
QStringList lengthPolymorphismReportLines(const MultiReportSource &source, const LengthPolymorphismLists &lists);

/// The four choices of the print-selection panel.
enum class ListReport {
    IdenticalInPairs, ///< RadioButton1
    Unique, ///< RadioButton2
    All, ///< RadioButton3
    IdenticalInAll, ///< RadioButton5
};

/// A list report of the print-selection panel: only its title and files
/// heading follow the language, the rest of the head is English, and the
/// repeat limit is printed as typed.
QStringList listReportLines(ListReport choice, const MultiReportSource &source, const SharedPrimerLists &lists);

/// The SNP best-primer report. Without a multi-sequence window to read (it
/// was closed) the head of files and conditions is left out and the lists
/// are printed alone, in English. Throws ConversionError when an English
/// head meets a repeat field that is not a whole number.
QStringList snpReportLines(
    const std::optional<MultiReportSource> &source, const QStringList &bestSense, const QStringList &bestAntisense);

// ---- spreadsheet layouts ----

/// "Sense" and "Antisense" in columns 1 and 2; row by row from row 2, the
/// sense cell before the antisense cell of the same row.
std::vector<SheetCell> singleTemplateCells(const QStringList &sense, const QStringList &antisense);

/// Columns 1, 5 and 10 of the length-polymorphism lists.
std::vector<SheetCell> lengthPolymorphismCells(const LengthPolymorphismLists &lists);

/// Columns 1, 3, 5 and 7 of the unique and paired lists; 9 and 11 of the
/// all-sequences lists when they are shown.
std::vector<SheetCell> sharedPrimerCells(const SharedPrimerLists &lists);

/// The best sense primers in column 1, the antisense ones in column 3.
std::vector<SheetCell> snpCells(const QStringList &bestSense, const QStringList &bestAntisense);

/// The message when no workbook could be written or opened, by the
/// window's language flag ("En", "Es"); nothing for any other flag.
std::optional<QString> spreadsheetFailureMessage(const QString &languageFlag);

} // namespace yarwick::primers
