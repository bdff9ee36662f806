#pragma once
// The start-up windows that follow the main window, created hidden in their
// fixed order.

#include <functional>

namespace yarwick::app {

/// Creates, after the main window, sequence windows 2 to 5, protein windows
/// 1 to 5, RFLP, translation, alignment, restriction (with its companions),
/// protein comparison, the three alignment results, the file browser, the
/// SNP primers and the multi-sequence restriction window. Each becomes the
/// current window of its kind and runs its creation step; none is shown.
void createOtherStartupWindows();

/// Registers Sequence 1 to 5, Protein 1 to 5 and the entry points of the
/// windows that exist from the start with the hand-over service. They read
/// the windows' global references at each call, so one registration serves
/// the whole run.
void registerSourcesAndEntries();

/// Runs one window's creation step. An exception inside it is shown in an
/// error box (caption "Yarwick21") and swallowed, so start-up goes on with
/// the next window.
void runCreationStep(const std::function<void()> &step);

} // namespace yarwick::app
