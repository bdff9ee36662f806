// The printed RFLP result runs through the alignment in order, and the
// multi-sequence print breaks long result lines between positions, never
// inside a number.
#include "core/rflp/multioutputs.h"
#include "core/rflp/rflpresult.h"
#include "core/rflp/rflprun.h"

#include "qstring_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace yarwick::rflp {
namespace {

    QString randomRow(qsizetype length, unsigned seed)
    {
        std::mt19937 random(seed);
        QString row(length, u'A');
        for (QChar &c : row)
            c = u"ACGT"[random() % 4];
        return row;
    }

    // The sections of a print: what stands between the separator lines.
    QList<QStringList> sections(const QStringList &print)
    {
        const QString separator = QString(96, u'_') + u' ';
        QList<QStringList> out { {} };
        for (const QString &line : print.mid(5)) {
            if (line == separator)
                out.append(QStringList());
            else
                out.last().append(line);
        }
        out.removeLast();
        return out;
    }

    TEST(RflpPrint, SectionsRunThroughTheAlignmentInOrder)
    {
        // 4 500 columns: three blocks of the result text, 50 sections (and
        // one for the tick ruler's last column).
        const QString rowA = randomRow(4500, 1);
        QString rowB = rowA;
        rowB[2100] = rowB[2100] == u'A' ? u'C' : u'A';
        QString match(4500, u'|');
        match[2100] = u'X';
        const RflpHits hits { { { 2100, QStringLiteral("EcoRI") } }, { { 2100, QStringLiteral("HindIII") } } };
        const RflpResult result = rflpResultText({ rowA, rowB, match }, hits);
        QStringList lines;
        for (const ResultLine &l : result.lines())
            lines.append(l.text);
        ASSERT_EQ(lines.size(), 1 + 5 + 1 + 5 + 5) << "the text holds three blocks";

        const QList<QStringList> printed = sections(rflpPrintLines({}, {}, 4500, 4500, lines));
        ASSERT_EQ(printed.size(), 51);
        const QString indent(9, u' ');
        for (qsizetype k = 0; k < 50; ++k) {
            SCOPED_TRACE(k);
            const qsizetype start = k * kPrintColumns;
            // Row A, the match line and row B of the section's own columns,
            // one under the other, also across a block's edge (section 23
            // holds columns 1981 to 2070).
            const qsizetype at = printed[k].indexOf(indent + rowA.mid(start, kPrintColumns));
            ASSERT_GE(at, 0);
            EXPECT_EQ(printed[k].value(at + 1), indent + match.mid(start, kPrintColumns));
            EXPECT_EQ(printed[k].value(at + 2), indent + rowB.mid(start, kPrintColumns));
            // The site labels in the section of their column only.
            EXPECT_EQ(printed[k].join(u'\n').contains(QStringLiteral("EcoRI")), k == 2099 / kPrintColumns);
            EXPECT_EQ(printed[k].join(u'\n').contains(QStringLiteral("HindIII")), k == 2099 / kPrintColumns);
        }
    }

    TEST(RflpPrint, WholeLinesJoinTheBlocksAgain)
    {
        const QString rowA = randomRow(2500, 2);
        const QString match(2500, u'|');
        const RflpHits hits { { { 4, QStringLiteral("EcoRI") } }, {} };
        const RflpResult result = rflpResultText({ rowA, rowA, match }, hits);
        QStringList lines;
        for (const ResultLine &l : result.lines())
            lines.append(l.text);
        const QStringList whole = wholeResultLines(lines);
        ASSERT_EQ(whole.size(), 6);
        EXPECT_EQ(whole[0], QStringLiteral("***EcoRI"));
        EXPECT_EQ(whole[1], result.numberRuler);
        EXPECT_EQ(whole[3], rowA);
        EXPECT_EQ(whole[4], match);
        EXPECT_EQ(whole[5], rowA);
        // Lines of another shape stand as they are.
        const QStringList other { QStringLiteral("EcoRI"), QStringLiteral("ACGT") };
        EXPECT_EQ(wholeResultLines(other), other);
    }

    // Every section holds, in line order, each line's 90 columns there
    // unless they are empty or all "*": lines of "*" ending on, inside and
    // past a section's edge, empty lines, labels across an edge, lines
    // longer than both editors and rows of the whole length.
    TEST(RflpPrint, SectionsHoldEveryLinesColumnsThere)
    {
        const QString row = randomRow(1000, 3);
        const QStringList lines { QString(180, u'*'), QString(181, u'*'), QString(179, u'*'), QString(),
            QString(85, u'*') + QStringLiteral("EcoRI or HindIII"), QStringLiteral("AluI"),
            QString(999, u'*') + QStringLiteral("EcoRI"), QString(90, u'*') + QStringLiteral("X"), row, row,
            QString(450, u'*') + QStringLiteral("SfiI") };
        const QString indent(9, u' ');
        for (const qsizetype editors : { qsizetype(0), qsizetype(500), qsizetype(1200) }) {
            SCOPED_TRACE(editors);
            const QList<QStringList> printed = sections(rflpPrintLines({}, {}, editors, editors, lines));
            const qsizetype last = std::max<qsizetype>(editors, 1004);
            ASSERT_EQ(printed.size(), (last + kPrintColumns - 1) / kPrintColumns);
            for (qsizetype k = 0; k < printed.size(); ++k) {
                QStringList got = printed[k];
                got.removeAll(QStringLiteral(" ")); // the blank lines around each separator
                QStringList expected;
                for (const QString &line : lines) {
                    const QString part = line.mid(k * kPrintColumns, kPrintColumns);
                    if (!part.isEmpty() && part != QString(kPrintColumns, u'*'))
                        expected << indent + part;
                }
                EXPECT_EQ(got, expected) << "section " << k;
            }
        }
    }

    TEST(MultiPrint, LongResultLinesBreakBetweenPositions)
    {
        QString hitsA = QStringLiteral("CLRP1> EcoRI");
        QString hitsB = QStringLiteral("CLRP2> EcoRI");
        for (int p = 7; p < 4000; p += 37) {
            hitsA += QStringLiteral("-%1/").arg(p);
            hitsB += QStringLiteral("-%1/").arg(p + 1);
        }
        const QString pair = hitsA + QStringLiteral(" *vs* ") + hitsB;
        const struct {
            QString line;
            int pieces;
        } cases[] = {
            { QStringLiteral("CLRP1> AluI-2/-7/ *vs* CLRP2> AluI-2/-9/"), 1 },
            { QString(120, u'x'), 1 }, // nowhere to break: kept whole
            { pair, -1 },
        };
        const QRegularExpression position(QStringLiteral("-(\\d+)/"));
        for (const auto &c : cases) {
            SCOPED_TRACE(c.line.left(40).toStdString());
            const QStringList pieces = brokenAtPositions(c.line);
            if (c.pieces > 0) {
                EXPECT_EQ(pieces.size(), c.pieces);
            } else {
                EXPECT_GT(pieces.size(), 1);
            }
            QStringList positions;
            for (qsizetype k = 0; k < pieces.size(); ++k) {
                if (pieces.size() > 1) {
                    EXPECT_LE(pieces[k].size(), kMultiPrintColumns) << pieces[k].toStdString();
                }
                if (k > 0) {
                    EXPECT_TRUE(pieces[k].startsWith(QStringLiteral("    ")));
                }
                for (const auto &m : position.globalMatch(pieces[k]))
                    positions.append(m.captured(1));
            }
            // Every position is printed whole, in its order.
            QStringList expected;
            for (const auto &m : position.globalMatch(c.line))
                expected.append(m.captured(1));
            EXPECT_EQ(positions, expected);
            QString joined = pieces.join(QString());
            joined.remove(u' ');
            EXPECT_EQ(joined, QString(c.line).remove(u' '));
        }

        const QStringList print = multiPrintLines({}, {}, { {}, { pair }, {} }, false);
        for (const QString &line : print)
            EXPECT_LE(line.size(), kMultiPrintColumns) << line.toStdString();
    }

} // namespace
} // namespace yarwick::rflp
