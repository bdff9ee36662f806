#pragma once
// The entry points the two-sequence and comparison windows take pairs by.

namespace yarwick::twoseq {

/// Registers handover::entries().comparison and .twoSequences.
void registerEntries();

} // namespace yarwick::twoseq
