#include "core/primers/multiexamples.h"

namespace yarwick::primers {

MultiExampleSet multiExample(MultiExample)
{
    return {};
}

ConditionTexts multiExampleConditions(MultiExample example, const QLocale &locale)
{
    ConditionTexts t = clearedMultiConditions();
    for (const Assignment &a : multiExample(example).steps)
        applyMultiAssignment(t, QLatin1String(a.control), QLatin1String(a.text), locale);
    return t;
}

} // namespace yarwick::primers
