#pragma once
// Oligonucleotide analysis: base counts, GC content, molecular weight and the
// two melting temperatures of one primer, the complementarity diagrams of two
// primers, and the three printed documents of the analysis window.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace yarwick::primers {

/// The primer as the analysis uses it: every blank (space) removed; tabs and
/// other characters stay and are caught by the count.
QString withoutBlanks(const QString &text);

/// The figures of one primer. valid is false when the count stopped at a
/// letter other than A, C, G, T (either case) or the primer was empty; the
/// texts are then a single blank, as the window shows a refused primer.
struct OligoFigures {
    bool valid = false;
    int a = 0, g = 0, c = 0, t = 0;
    QString length, gc, weight, tmBasic, tmSalt;
    QString aText, gText, cText, tText;
};

/// Counts and formulas of a primer already stripped of blanks. Primers of
/// fewer than 14 characters take the 2 (A+T) + 4 (G+C) rule for both Tm;
/// longer ones the basic and the salt-adjusted (50 mM Na) GC formulas.
OligoFigures oligoFigures(const QString &primer, const QLocale &locale = QLocale());

/// The numbers behind the texts, for checks against other tools.
double oligoMolecularWeight(int a, int g, int c, int t);
double oligoTmBasic(int gc, int n);
double oligoTmSalt(int gc, int n);
int oligoTmShort(int at, int gc);

/// The closing text after each marks line of a diagram.
inline const QString kSenseSelfClose = QStringLiteral(" 5\u00B4");
inline const QString kAntisenseSelfClose = QStringLiteral(" 5\u00B4 ");
inline const QString kCrossClose = QStringLiteral(" 5\u00B4 ANTISENSE PRIMER");

/// The complementarity diagram of top primer top against bottom primer
/// bottom (both stripped of blanks): one block of three lines per letter of
/// top, the reversed bottom primer sliding one column right per block; a
/// complementary pair shows the bottom letter, anything else "-".
QStringList complementarityDiagram(const QString &top, const QString &bottom, const QString &closing);

/// The sense self diagram: the diagram of the primer against itself,
/// followed by two lines " ".
QStringList senseSelfDiagram(const QString &primer);

/// What one panel of the window holds, as texts, for the printed reports.
struct OligoPanelTexts {
    QString sequence, position, length, gc, weight, tmBasic, tmSalt, a, g, c, t;
    QStringList diagram;
};

/// The three printed documents: the sense primer, the antisense primer
/// (whose second line is rangeLine) and the cross diagram.
QList<QStringList> oligoReports(const OligoPanelTexts &sense, const OligoPanelTexts &antisense,
    const QStringList &crossDiagram, const QString &rangeLine);

} // namespace yarwick::primers
