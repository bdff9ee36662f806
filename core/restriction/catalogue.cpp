/*
 * Looks up catalogue entries by index with a bounds check, lists the entry texts in index order,
 * and splits a spacer search string into head, N run and tail.
 */
#include "core/restriction/catalogue.h"

namespace yarwick::restriction {

const CatalogueEntry *entryAt(int index)
{
    if (index < 0 || index >= kCatalogueSize)
        return nullptr;
    return &catalogue()[static_cast<std::size_t>(index)];
}

QStringList catalogueEntryTexts()
{
    QStringList texts;
    texts.reserve(kCatalogueSize);
    for (const CatalogueEntry &entry : catalogue())
        texts.append(entry.text.toString());
    return texts;
}

SpacerPattern spacerPattern(const SearchString &search)
{
    const std::string_view letters = search.letters;
    const std::size_t runStart = letters.find('N');
    // For "CAGNNNCTG": runStart is 3 and runEnd is 6, giving head "CAG", run 3 and tail "CTG".
    const std::size_t runEnd = letters.find_first_not_of('N', runStart);
    return { letters.substr(0, runStart), static_cast<int>(runEnd - runStart), letters.substr(runEnd),
        search.boundary };
}

} // namespace yarwick::restriction
