#pragma once
// A check for code that keeps a domain object's address while the page store
// swaps the object out: from a debug level of the store on, the block of every
// object swapped out is overwritten with a pattern and kept aside for a while
// before it is used again, so that such a use reads the pattern (and fails at
// once) instead of the next object made in the block. Costs nothing below
// that level.

namespace Verdil {

// The store's debug level from which swapped-out objects are poisoned.
inline constexpr int kStufeAuslagerungsgift = 5;

// Marks, on this thread, the release of the object the store swaps out now.
class Auslagerungsgift {
public:
    explicit Auslagerungsgift(bool an);
    ~Auslagerungsgift();
    Auslagerungsgift(Auslagerungsgift const&) = delete;
    Auslagerungsgift& operator=(Auslagerungsgift const&) = delete;

    // Whether a block released on this thread now is to be poisoned.
    static bool IstAn();

private:
    bool m_bVorher;
};

// Poisons the block and keeps it aside; gives back the block that leaves the
// quarantine to make room, or null.
void* Vergifte(void* block, unsigned long groesse);

} // namespace Verdil
