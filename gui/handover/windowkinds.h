#pragma once
// The kinds of tool window a launcher names. Several windows launch the
// same kind (the drawing window from the main window, the sequence windows
// and both graph windows); the launch table says what each kind opens.

namespace yarwick::handover {

/// Every kind of window the main window and the sequence windows launch.
enum class ToolWindow {
    Drawing, ///< TForm41
    Primers, ///< TForm23
    Alignment, ///< TForm4
    Contig, ///< TForm31
    Rflp, ///< TForm39
    TwoSequences, ///< TForm43
    Restriction, ///< TForm2
    Translation, ///< TForm3
    GeneticCode, ///< TForm45
    Protein, ///< TForm29, Protein 1
    Sequence, ///< sequence windows 2 to 5
    AllSequences, ///< sequence windows 2 to 5 at once
    Database, ///< TForm15
    Composition, ///< TForm48
    Import, ///< TForm44
    WebLinks, ///< TForm50
    About, ///< TForm14
    SequenceDatabaseFile, ///< TForm15 with a table file
    PrimerDatabaseFile, ///< TForm25 with a table file
    EnzymeListFile, ///< TForm16 with a list file
    AlignmentListFile, ///< TForm46 with a list file
};

} // namespace yarwick::handover
