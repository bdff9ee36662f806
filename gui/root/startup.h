#pragma once
// The composition root: the one place above every window folder. It knows
// every window, so it wires them together: what each launcher opens, which
// window answers each hand-over, and the start-up windows behind their
// global references. Nothing in gui/ includes it; the program's entry and
// the tests do.

#include <functional>

class QApplication;

namespace yarwick::root {

/// Makes the start-up windows ready, shows the main window and runs the
/// loop.
int run(QApplication &app);

/// The main window, created and through its creation step, then the other
/// start-up windows (createOtherStartupWindows).
void createStartupWindows();

/// Sequence windows 2 to 5, protein windows 1 to 5, RFLP, translation,
/// alignment, restriction (with its companions), protein comparison, the
/// three alignment results, the file browser, the SNP primers and the
/// multi-sequence restriction window: each global reference is made to name
/// its start-up window, which is built hidden, made current and through its
/// creation step at the reference's first use; then the launchers and the
/// hand-overs are registered.
void createOtherStartupWindows();

/// Registers what every launcher opens, Sequence 1 to 5, Protein 1 to 5 and
/// every window's entry points with the hand-over service. They read the
/// windows' global references at each call, so one registration serves the
/// whole run.
void registerSourcesAndEntries();

/// Runs one window's creation step. An exception inside it is shown in an
/// error box (caption "Yarwick21") and swallowed, so start-up goes on with
/// the next window.
void runCreationStep(const std::function<void()> &step);

} // namespace yarwick::root
