#pragma once
// The five protein editors (Protein 1 and Protein 2 to 5) are one editor
// kind; what sets one apart from another is data in this table, read by the
// windows and passed to the transforms. Where one window's behaviour was
// plainly faulty and another's sound, every window follows the sound one and
// the difference is not in the table.

#include "core/protein/report.h"
#include "core/protein/residues.h"
#include "core/windowrules/proteinfit.h"

#include <QString>

namespace yarwick::protein {

struct ProteinWindowRules {
    int number = 1; ///< 1 to 5
    const char *className = "TForm29";
    const char *caption = "Protein 1";
    const char *spanishCaption = "Proteína 1";

    // Transforms and file.
    OneLetterGroups oneLetterGroups = OneLetterGroups::AfterShortText;
    ListingEnd listingEnd = ListingEnd::BeforeLength;
    bool deleteKeepsSeparator = true; ///< "·" survives the one-letter deletion
    bool vectorLineBlank = true; ///< the save writes one blank on line 12
    ReportStyle report = ReportStyle::ProteinOne;
    bool tagFromCaret = true; ///< the tags start at the end of the selection, not at the text's start
    /// The one-letter labelling replaces the text by its capitals even when
    /// no letter changes, so the old text's marks go with it.
    bool labellingReplaces = true;

    // Window.
    bool oneLetterOnFocus = true; ///< "1 letter code" also runs when its button takes the focus
    int percentAt1024x768 = 80; ///< screen fit on a 1024 x 768 screen
    int editorMargin = 40; ///< editor width = screen - both panels - this
    bool englishButtonShown = true; ///< a visible English flag button
    bool spanishButtonShown = true;
    bool secondLanguageLabel = false; ///< Label3, a second copy of the language flag
    const char *deleteOthersCaption = "Delete other characters "; ///< design caption
    const char *tagMethioninesName = "BtnTagMet"; ///< object name of the "Tag methionines" button
    bool webLinks = true; ///< the "www" panel is shown
    bool ownLanguage = true; ///< takes the main window's language on every show
    bool takesHandOvers = true; ///< other windows hand proteins and protein files to it
    bool otherProteinsPanel = true; ///< "Other proteins" with the buttons of windows 2 to 5
    bool exampleButton = true; ///< "Sequence Example" writes the example protein
    const char *clearButtonName = "BtnClear"; ///< object name of "Delete Sequence"
    const char *clearCaption = "Clear all"; ///< its English text once the language is set
    const char *clearSpanishCaption = "Borrar todo";
    bool nucleotideButton = false; ///< "Nucleotide sequences" on the tool panel
};

/// The rules of protein window number (1 to 5; other numbers give window 1's).
const ProteinWindowRules &proteinWindowRules(int number);

} // namespace yarwick::protein
