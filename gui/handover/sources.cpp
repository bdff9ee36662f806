/*
 * Keeps, for each number 1 to 5, the reader a window registered for its sequence, protein or
 * formatted text in three static arrays, and answers lookups by calling the reader in slot number
 * - 1. Numbers outside 1 to 5 are ignored on registration and give an unavailable value on lookup.
 */
#include "gui/handover/sources.h"

#include <array>

namespace yarwick::handover {

namespace {

    std::array<SequenceProvider, 5> &sequenceProviders()
    {
        // Built on first use and shared by every caller; slot 0 is number 1.
        static std::array<SequenceProvider, 5> providers;
        return providers;
    }

    std::array<ProteinProvider, 5> &proteinProviders()
    {
        static std::array<ProteinProvider, 5> providers;
        return providers;
    }

    std::array<FormattedProvider, 5> &formattedProviders()
    {
        static std::array<FormattedProvider, 5> providers;
        return providers;
    }

    bool inRange(int number)
    {
        return number >= 1 && number <= 5;
    }

} // namespace

SequenceValue sequence(int number)
{
    // sequence(2) before window 2 registers, or sequence(6), returns the default value, whose
    // available is false.
    if (!inRange(number) || !sequenceProviders()[number - 1])
        return {};
    return sequenceProviders()[number - 1]();
}

ProteinValue protein(int number)
{
    if (!inRange(number) || !proteinProviders()[number - 1])
        return {};
    return proteinProviders()[number - 1]();
}

std::optional<QTextDocumentFragment> formattedSequence(int number)
{
    if (!inRange(number) || !formattedProviders()[number - 1])
        return std::nullopt;
    return formattedProviders()[number - 1]();
}

void provideFormattedSequence(int number, FormattedProvider provider)
{
    if (inRange(number))
        formattedProviders()[number - 1] = std::move(provider);
}

void provideSequence(int number, SequenceProvider provider)
{
    // Storing an empty function withdraws the reader.
    if (inRange(number))
        sequenceProviders()[number - 1] = std::move(provider);
}

void provideProtein(int number, ProteinProvider provider)
{
    if (inRange(number))
        proteinProviders()[number - 1] = std::move(provider);
}

Entries &entries()
{
    // The one table for the whole program, built on first use.
    static Entries table;
    return table;
}

} // namespace yarwick::handover
