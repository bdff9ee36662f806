#include "core/primers/multiexamples.h"

#include "core/primers/multiexampledata.h"

namespace yarwick::primers {

namespace {

    std::vector<MultiExampleRecord> records(int first, int count)
    {
        std::vector<MultiExampleRecord> out;
        for (int i = first; i < first + count; ++i)
            out.push_back(
                { QString::fromLatin1(kMultiExampleData[i].name), QString::fromLatin1(kMultiExampleData[i].sequence) });
        return out;
    }

} // namespace

MultiExampleSet multiExample(MultiExample example)
{
    MultiExampleSet set;
    switch (example) {
    case MultiExample::InsertionDeletion:
        set.caption = QStringLiteral("InsertionDeletion");
        set.records = records(0, 3);
        set.message = MultiMessage::ExampleInsertionDeletion;
        set.steps = { { kShowMessage, "" }, { kRunDefaults, "" }, { "EditGCS", "60" }, { "EdRangeGC", "0" },
            { "EditLengthS", "20" }, { "EditRepeat", "2" }, { "TMvar", "0" }, { kRunButtonTM, "" }, { "EditDINT", "0" },
            { "TMvar", "2" } };
        break;
    case MultiExample::SnpAlleles:
        set.caption = QStringLiteral("SNP Alleles");
        set.records = records(3, 2);
        set.message = MultiMessage::ExampleSnpAlleles;
        set.steps = { { kShowMessage, "" }, { "EditGCS", "60" }, { "EdRangeGC", "10" }, { "EditLengthS", "18" },
            { "EditRepeat", "2" }, { kRunButtonTM, "" }, { "EditDINT", "0" } };
        break;
    case MultiExample::TripletExpansion:
        set.caption = QStringLiteral("Triplet expansion");
        set.records = records(5, 2);
        set.message = MultiMessage::ExampleTripletExpansion;
        set.steps = { { "EditGCS", "50" }, { "EdRangeGC", "2" }, { "EditLengthS", "18" }, { "TMvar", "2" },
            { kRunButtonTM, "" }, { "EditDINT", "0" }, { "EditRepeat", "2" }, { kShowMessage, "" } };
        break;
    case MultiExample::Species:
        set.caption = QStringLiteral("Species ");
        set.records = records(7, 3);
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
    for (const Assignment &a : multiExample(example).steps)
        applyMultiAssignment(t, QLatin1String(a.control), QLatin1String(a.text), locale);
    return t;
}

} // namespace yarwick::primers
