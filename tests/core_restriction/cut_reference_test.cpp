// The cut lists and the text map against fixtures from Bio.Restriction and
// EMBOSS remap (tools/restriction_cut_reference.py; the report beside them
// explains every difference).

#include "core/restriction/cutting.h"
#include "core/restriction/resultlist.h"

#include "qstring_print.h"
#include "search_helpers.h"

#include <QFile>
#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    using testing::allSelected;
    using testing::readFasta;

    // Reads a fixture under YARWICK_TEST_DATA and skips comment lines starting with "#" and blank
    // lines. An unreadable file gives an empty list, which the callers' size assertions then
    // catch.
    QStringList fixtureRows(const char *name)
    {
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList rows;
        while (!file.atEnd()) {
            // chopped(1) drops the newline that readLine keeps at the end of each line.
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (!line.startsWith(u'#') && !line.isEmpty())
                rows.append(line);
        }
        return rows;
    }

    // Turns a comma list such as "5,20" into numbers; an empty cell gives an empty vector, which
    // stands for no fragments.
    std::vector<qsizetype> numbers(const QString &cell)
    {
        std::vector<qsizetype> out;
        for (const QString &n : cell.split(u',', Qt::SkipEmptyParts))
            out.push_back(n.toLongLong());
        return out;
    }

    // Sequences by the fixture's labels: "lambda" and "plasmid 1" to "plasmid 5".
    QHash<QString, QString> referenceSequences()
    {
        // Lambda comes from its own FASTA file. Each ">" header in the plasmid file raises n, so
        // the lines after the k-th header are joined under "plasmid k".
        QHash<QString, QString> sequences;
        sequences.insert(QStringLiteral("lambda"), readFasta(QStringLiteral(YARWICK_TEST_DATA "/lambda_phage.fa")));
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/random_plasmids.fa"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            int n = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromLatin1(file.readLine().trimmed());
                if (line.startsWith(u'>'))
                    ++n;
                else
                    sequences[QStringLiteral("plasmid %1").arg(n)] += line;
            }
        }
        return sequences;
    }

    std::vector<qsizetype> lengths(const QStringList &lines)
    {
        const std::optional<ResultList> list = readResultList(lines);
        // A list that fails to read, or has no groups, gives no lengths. Otherwise only the first
        // group's fragments are used, since each call passes a single group.
        return !list || list->groups.empty() ? std::vector<qsizetype>() : list->groups.front().fragments;
    }

    TEST(RestrictionCutReference, FragmentsAgreeWithBioRestrictionCatalyse)
    {
        const QStringList rows = fixtureRows("restriction_catalyse.tsv");
        ASSERT_GT(rows.size(), 2000);
        const QHash<QString, QString> sequences = referenceSequences();
        ASSERT_EQ(sequences.size(), 6);

        // The window's groups per sequence and entry, from one search each.
        QHash<QString, QMap<int, CutGroup>> groups;
        for (auto it = sequences.begin(); it != sequences.end(); ++it) {
            QMap<int, CutGroup> &byEntry = groups[it.key()];
            // Each sequence is searched once with every entry selected; where an entry appears in
            // more than one group, only its first group is kept.
            for (const CutGroup &group : findCutGroups(it.value(), it.value(), allSelected())) {
                if (!byEntry.contains(group.entry))
                    byEntry.insert(group.entry, group);
            }
        }

        int same = 0;
        for (const QString &row : rows) {
            const QStringList cells = row.split(u'\t');
            ASSERT_EQ(cells.size(), 7) << row.toStdString();
            const QString &label = cells[0];
            const int entry = cells[1].toInt();
            const bool circular = cells[3] == u"circular";
            SCOPED_TRACE(row.toStdString());

            // A label missing from the sequences gives an empty text and length 0.
            const qsizetype length = sequences.value(label).size();
            std::vector<qsizetype> ours;
            if (groups[label].contains(entry)) {
                const CutGroup group = groups[label].value(entry);
                // A circular row turns the group's own linear lines into the circular list and
                // reads its fragments back; a linear row uses the group's fragments as they are.
                const QStringList linear = resultLines(std::span(&group, 1));
                ours = circular ? lengths(circularResultList(linear)) : group.fragments;
            } else if (!circular) {
                ours = { length }; // no cut: the whole sequence, as catalyse gives it
            }
            // A filled seventh cell marks an explained difference, and the expectation then moves
            // from the reference lengths in cell 4 to ours in cell 5.
            const bool differs = !cells[6].isEmpty();
            EXPECT_EQ(ours, numbers(differs ? cells[5] : cells[4]));
            same += differs ? 0 : 1;
        }
        // Most pairs agree outright; the rest are the report's explained cases.
        EXPECT_GT(same, rows.size() * 9 / 10);
    }

    // The bases under which a mark line of the map has "|".
    std::vector<qsizetype> markedBases(const QString &map)
    {
        std::vector<qsizetype> marked;
        const QStringList lines = map.split(u'\n');
        qsizetype block = 0;
        // A line made only of "*" and "|" counts as a mark line only when the next line is a base
        // line, neither empty nor starting with "*". Each such line is one block of 60 bases, so a
        // "|" at column k of block b marks base b*60+k+1. For example, column 4 of block 2 is base
        // 125.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString &line = lines[i];
            const bool markLine = !line.isEmpty() && !line.contains(u' ')
                && std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'*' || c == u'|'; });
            if (!markLine || lines[i + 1].startsWith(u'*') || lines[i + 1].isEmpty())
                continue;
            for (qsizetype k = 0; k < line.size(); ++k) {
                if (line[k] == u'|')
                    marked.push_back(block * 60 + k + 1);
            }
            ++block;
        }
        return marked;
    }

    TEST(RestrictionCutReference, MapCutColumnsAgreeWithEmbossRemap)
    {
        const QStringList rows = fixtureRows("restriction_remap_cuts.tsv");
        ASSERT_GE(rows.size(), 10);
        const QString lambda = readFasta(QStringLiteral(YARWICK_TEST_DATA "/lambda_phage.fa"));
        for (const QString &row : rows) {
            const QStringList cells = row.split(u'\t');
            ASSERT_EQ(cells.size(), 5) << row.toStdString();
            SCOPED_TRACE(row.left(40).toStdString());
            // Only the row's entry is Grayed and every other entry is Unchecked, so the map shows
            // that one enzyme's cuts.
            std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
            states[static_cast<std::size_t>(cells[0].toInt())] = SelectionState::Grayed;
            const LinearCut cut = cutLinear(lambda, states);
            // No map gives no marked bases, which matches an empty reference cell.
            const std::vector<qsizetype> ours
                = cut.textMap ? markedBases(cut.textMap->text()) : std::vector<qsizetype>();
            const bool differs = !cells[4].isEmpty();
            EXPECT_EQ(ours, numbers(differs ? cells[3] : cells[2]));
            if (differs) {
                // Overlapping sites are the one accepted reason for a difference.
                EXPECT_EQ(cells[4], u"overlapping sites");
            }
        }
    }

} // namespace
} // namespace yarwick::restriction
