#pragma once
// The desktop's mouse selection: the text last selected anywhere, which a
// middle click pastes. Not every desktop keeps one; tests stand in for it.

class QMimeData;

namespace yarwick::platform {

/// What a middle click pastes, or nullptr where the desktop keeps no mouse
/// selection or it is empty.
const QMimeData *mouseSelection();

/// Stands in for the desktop's mouse selection (nullptr: the desktop's own
/// again); returns the stand-in it replaces. The caller keeps the data.
const QMimeData *setMouseSelection(const QMimeData *standIn);

} // namespace yarwick::platform
