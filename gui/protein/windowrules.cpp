/*
 * Builds the table of per-window rules once and hands out references into it. Window 1's rules are
 * the struct's own defaults, and windows 2 to 5 share one set of values that differ only where the
 * number is tested.
 */
#include "gui/protein/windowrules.h"

#include <array>

namespace yarwick::protein {

namespace {

    // The number must be 2 to 5, because it indexes the four-entry name tables at number - 2; for
    // example, 2 gives "TForm51".
    ProteinWindowRules windowTwoToFive(int number)
    {
        static constexpr const char *kClass[] = { "TForm51", "TForm52", "TForm53", "TForm54" };
        static constexpr const char *kCaption[] = { "Protein 2", "Protein 3", "Protein 4", "Protein 5" };
        static constexpr const char *kSpanish[] = { "Proteína 2", "Proteína 3", "Proteína 4", "Proteína 5" };
        ProteinWindowRules r;
        r.number = number;
        r.className = kClass[number - 2];
        r.caption = kCaption[number - 2];
        r.spanishCaption = kSpanish[number - 2];
        r.oneLetterGroups = OneLetterGroups::AfterFullGroups;
        r.listingEnd = ListingEnd::ThroughLength;
        r.vectorLineBlank = false;
        r.report = ReportStyle::ProteinWindow;
        r.tagFromCaret = false;
        r.labellingReplaces = false;
        // For example, number 4 gives the one-letter run on focus, a 90 percent fit and a 40
        // margin, while number 5 gives no focus run, 80 percent and 45.
        r.oneLetterOnFocus = number == 3 || number == 4;
        r.percentAt1024x768 = number == 2 || number == 4 ? 90 : 80;
        r.editorMargin = number == 5 ? 45 : 40;
        r.englishButtonShown = number == 3;
        r.spanishButtonShown = false;
        r.secondLanguageLabel = number >= 3;
        r.deleteKeepsSeparator = number != 2;
        r.deleteOthersCaption = number == 2 ? "Delete other characters " : "Delete other characters";
        r.tagMethioninesName = number == 5 ? "BtnReversa" : "BtnTagMet";
        r.webLinks = false;
        r.ownLanguage = false;
        r.takesHandOvers = false;
        r.otherProteinsPanel = false;
        r.exampleButton = false;
        r.clearButtonName = "AdvSmoothButton3";
        r.clearCaption = "Delete Sequence";
        r.clearSpanishCaption = "Borrar secuencia";
        r.nucleotideButton = true;
        return r;
    }

} // namespace

const ProteinWindowRules &proteinWindowRules(int number)
{
    // A function-local static is built on the first call and kept for the program's life, so the
    // returned reference never dangles; entry 0 is window 1.
    static const std::array<ProteinWindowRules, 5> kRules
        = { ProteinWindowRules {}, windowTwoToFive(2), windowTwoToFive(3), windowTwoToFive(4), windowTwoToFive(5) };
    // Any number outside 1 to 5, such as 0 or 7, falls back to entry 0, which holds window 1's
    // rules.
    return kRules[number >= 1 && number <= 5 ? number - 1 : 0];
}

} // namespace yarwick::protein
