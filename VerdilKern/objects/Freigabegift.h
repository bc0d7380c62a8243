#pragma once
// A check for code that keeps a domain object's address after the object went,
// swapped out by the page store or destroyed: from a debug level of the store
// on, the block of every domain object released is overwritten with a pattern
// and kept aside for a while before it is used again, so that such a use reads
// the pattern (and fails at once) instead of the next object made in the
// block. Costs one load of the level per release below it.

namespace Verdil {

// The store's debug level from which released domain objects are poisoned.
inline constexpr int kStufeFreigabegift = 5;

// Poisons the block and keeps it aside; gives back the block that leaves the
// quarantine to make room, or null.
void* Vergifte(void* block, unsigned long groesse);

} // namespace Verdil
