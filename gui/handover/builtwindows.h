#pragma once
// Which tool windows have their tools. Several windows launch the same tool
// window (the drawing window from the main window, the sequence windows and
// both graph windows); a launcher is enabled exactly when its window is
// built, so a bare window never looks as if it worked. This is the one place
// that switches a kind on when its window is finished.

namespace yarwick::handover {

enum class ToolWindow {
    Drawing, ///< TForm41
    Primers, ///< TForm23
    Alignment, ///< TForm4
    Contig, ///< TForm31
    Rflp, ///< TForm39
    TwoSequences, ///< TForm43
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
        return true;
    }
    return false;
}

} // namespace yarwick::handover
