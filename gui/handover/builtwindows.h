#pragma once
// Which tool windows have their tools. Several windows launch the same tool
// window (the drawing window from the main window, the sequence windows and
// both graph windows); a launcher is enabled exactly when its window is
// built, so a bare window never looks as if it worked. This is the one place
// that switches a kind on when its window is finished.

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

constexpr bool isBuilt(ToolWindow window)
{
    switch (window) {
    case ToolWindow::Drawing:
    case ToolWindow::Primers:
    case ToolWindow::Alignment:
    case ToolWindow::Contig:
    case ToolWindow::TwoSequences:
    case ToolWindow::Rflp:
    case ToolWindow::Restriction:
    case ToolWindow::Translation:
    case ToolWindow::GeneticCode:
    case ToolWindow::Protein:
    case ToolWindow::Sequence:
    case ToolWindow::AllSequences:
    case ToolWindow::Database:
    case ToolWindow::Composition:
    case ToolWindow::Import:
    case ToolWindow::WebLinks:
    case ToolWindow::About:
    case ToolWindow::SequenceDatabaseFile:
    case ToolWindow::PrimerDatabaseFile:
    case ToolWindow::EnzymeListFile:
    case ToolWindow::AlignmentListFile:
        return true;
    }
    return false;
}

} // namespace yarwick::handover
