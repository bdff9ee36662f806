#pragma once
// The printed report of a protein window: a short header in English and the
// editor's lines. Protein window 1 and windows 2 to 5 print different headers.

#include <QString>
#include <QStringList>

namespace yarwick::protein {

enum class ReportStyle {
    ProteinOne, ///< eight header lines, then the sequence lines as they are
    ProteinWindow, ///< nine indented header lines, each sequence line after eight blanks
};

struct ReportFields {
    QString name;
    QString species;
    QString dateText;
    QString memo;
    QString path; ///< printed by protein window 1 only
};

/// The report's lines in print order.
QStringList reportLines(ReportStyle style, const ReportFields &fields, const QStringList &editorLines);

/// How many leading lines form the header (black and indented in window 1's print).
qsizetype reportHeaderLines(ReportStyle style);

/// The print job's document name.
QString reportTitle(ReportStyle style);

} // namespace yarwick::protein
