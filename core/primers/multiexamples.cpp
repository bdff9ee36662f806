/*
 * Builds each example button's record set from stored sequences and replays the set's condition
 * steps. Variant records are made by editing a copy of one stored sequence. multiExample fills the
 * caption, records, message and ordered steps. multiExampleConditions starts from
 * clearedMultiConditions and feeds those steps one by one through applyMultiAssignment, so the
 * resulting fields depend on step order: some handlers rewrite other fields.
 */
#include "core/primers/multiexamples.h"

#include "core/primers/multiexampledata.h"

namespace yarwick::primers {

namespace {

    // Looks up a stored sequence by exact name in kMultiExampleData; an unknown name gives an
    // empty string.
    QString stored(const char *name)
    {
        for (const MultiExampleData &d : kMultiExampleData)
            if (qstrcmp(d.name, name) == 0)
                return QString::fromLatin1(d.sequence);
        return {};
    }

} // namespace

MultiExampleSet multiExample(MultiExample example)
{
    MultiExampleSet set;
    switch (example) {
    case MultiExample::InsertionDeletion:
        set.caption = QStringLiteral("InsertionDeletion");
        {
            // Del lacks one G of the GG at 529-530; Ins has a T between 537 and 538.
            const QString seq1 = stored("Seq1");
            // left(528) keeps bases 1-528 and mid(529) resumes at base 530, so Del lacks base 529
            // and is one base shorter. left(537) keeps bases 1-537, so the inserted T becomes base
            // 538 of Ins.
            set.records = { { QStringLiteral("Seq1"), seq1 }, { QStringLiteral("Del"), seq1.left(528) + seq1.mid(529) },
                { QStringLiteral("Ins"), seq1.left(537) + u'T' + seq1.mid(537) } };
        }
        set.message = MultiMessage::ExampleInsertionDeletion;
        // Order matters: applying EdRangeGC also writes TMvar, so a TMvar step placed after it
        // decides the value that stands; here TMvar ends at "2".
        set.steps = { { kShowMessage, "" }, { kRunDefaults, "" }, { "EditGCS", "60" }, { "EdRangeGC", "0" },
            { "EditLengthS", "20" }, { "EditRepeat", "2" }, { "TMvar", "0" }, { kRunButtonTM, "" }, { "EditDINT", "0" },
            { "TMvar", "2" } };
        break;
    case MultiExample::SnpAlleles:
        set.caption = QStringLiteral("SNP Alleles");
        {
            QString b = stored("CLRPA");
            // QString indices are 0-based, so index 1591 is base 1592 and index 1604 is base 1605;
            // only the copy for CLRPB is edited, and CLRPA is read again unchanged.
            b[1591] = u'A'; // G at 1592
            b[1604] = u'T'; // C at 1605
            set.records = { { QStringLiteral("CLRPA"), stored("CLRPA") }, { QStringLiteral("CLRPB"), b } };
        }
        set.message = MultiMessage::ExampleSnpAlleles;
        set.steps = { { kShowMessage, "" }, { "EditGCS", "60" }, { "EdRangeGC", "10" }, { "EditLengthS", "18" },
            { "EditRepeat", "2" }, { kRunButtonTM, "" }, { "EditDINT", "0" } };
        break;
    case MultiExample::TripletExpansion:
        set.caption = QStringLiteral("Triplet expansion");
        {
            // 21 more CAG at the repeat from base 197: 63 bases longer.
            const QString shorter = stored("Huntingtin1288");
            set.records = { { QStringLiteral("Huntingtin1288"), shorter },
                { QStringLiteral("Huntingtin1351"),
                    shorter.left(196) + QStringLiteral("CAG").repeated(21) + shorter.mid(196) } };
        }
        set.message = MultiMessage::ExampleTripletExpansion;
        set.steps = { { "EditGCS", "50" }, { "EdRangeGC", "2" }, { "EditLengthS", "18" }, { "TMvar", "2" },
            { kRunButtonTM, "" }, { "EditDINT", "0" }, { "EditRepeat", "2" }, { kShowMessage, "" } };
        break;
    case MultiExample::Species:
        set.caption = QStringLiteral("Species ");
        // Human_CLRP reuses the CLRPA sequence under another label.
        set.records = { { QStringLiteral("Rat_CLRP"), stored("Rat_CLRP") },
            { QStringLiteral("CHO_CLRP"), stored("CHO_CLRP") }, { QStringLiteral("Human_CLRP"), stored("CLRPA") } };
        set.message = MultiMessage::ExampleSpecies;
        set.steps = { { kShowMessage, "" }, { "EditGCS", "50" }, { "EdRangeGC", "2" }, { "EditLengthS", "18" },
            { "TMvar", "2" }, { kRunButtonTM, "" }, { "EditDINT", "2" }, { "EditRepeat", "2" }, { kHideProgress, "" } };
        break;
    }
    return set;
}

ConditionTexts multiExampleConditions(MultiExample example, const QLocale &locale)
{
    ConditionTexts t = clearedMultiConditions();
    // Each step passes through the change handlers, so it sees the fields earlier steps left;
    // kShowMessage and kHideProgress leave the texts as they are.
    for (const Assignment &a : multiExample(example).steps)
        applyMultiAssignment(t, QLatin1String(a.control), QLatin1String(a.text), locale);
    return t;
}

} // namespace yarwick::primers
