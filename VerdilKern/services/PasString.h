// Counted strings of the page file engine and the message core.
//
// A string is a text pointer plus one word: reference count times 2, bit 0 set
// when the string owns its text. A freshly built string holds no reference
// (word 1); whoever keeps it takes one with pstr_ref and drops it with
// pstr_unref, and the string is freed when the word falls below 2. Every routine
// that takes strings references them for the duration of the call and drops
// them at the end, so a fresh string passed straight into such a routine is
// freed by it. Texts are zero-terminated.
//
// No locks: the engine and the message core are only entered by one thread at
// a time (the page store's region serialises them).
#pragma once

#include <cstdint>

namespace Verdil {

struct PasString {
    const char* text;
    uint32_t word; // reference count * 2 | owns text
};

/// New string owning a zero-filled text of `size` characters (plus terminator); null when out of memory.
PasString* pstr_alloc(uint32_t size);
/// New string owning a copy of `text` (null counts as empty).
PasString* pstr_from_text(const char* text);
PasString* pstr_from_char(char c);
PasString* pstr_empty();
/// Decimal text of `n`.
PasString* pstr_from_int(int n);
/// New string wrapping `text` without owning it; the text must outlive the string.
PasString* pstr_borrow(const char* text);

/// Takes a reference (null passes through); returns `s`.
PasString* pstr_ref(PasString* s);
/// Drops a reference; frees the string (and an owned text) when none is left.
void pstr_unref(PasString* s);

uint32_t pstr_length(PasString* s);
/// New string of the first `length` characters, at most the whole text.
PasString* pstr_prefix(PasString* s, uint32_t length);
/// New string of `a` followed by `b`.
PasString* pstr_concat(PasString* a, PasString* b);
/// Position of the first `c` in the text, -1 when there is none.
int pstr_find_char(PasString* s, char c);
/// Replaces the text (an owned old text is freed); the new text is not owned.
void pstr_set_text(PasString* s, const char* text);

/// Fills placeholders: at each `marker`, a second marker gives one marker character;
/// otherwise the decimal digits after it (none means 0) select args[index], and a
/// `terminator` directly after the digits is dropped. A missing or null argument
/// gives nothing. Returns a new string.
PasString* pstr_substitute(PasString* templ, char marker, char terminator, int count, PasString* const* args);

/// Holds one reference for a scope; a fresh string handed to it is freed at its end.
class PasStringHalter {
public:
    explicit PasStringHalter(PasString* s = nullptr) : m_p(pstr_ref(s)) {}
    ~PasStringHalter() { pstr_unref(m_p); }
    PasStringHalter(const PasStringHalter&) = delete;
    PasStringHalter& operator=(const PasStringHalter&) = delete;
    PasStringHalter(PasStringHalter&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }

    PasString* Gib() const { return m_p; }
    const char* GibText() const { return m_p ? m_p->text : ""; }

private:
    PasString* m_p;
};

} // namespace Verdil
