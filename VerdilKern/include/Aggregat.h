#pragma once
// Element comparisons of the kernel's lists and sets. `less` orders every kernel
// set (through valcmp<T>), `equal` is the element test of Liste<T>::find. Floating-
// point values within the precision bound (Genauigkeit.h) count as one; kernel
// objects are ordered by object number. The tables' own `equal` and the list's
// `remove` use the element type's `==` instead (exact for float and double).
//
// Two repairs to the plain rules keep every set a strict weak order: a NaN orders
// after all numbers (and is equivalent only to a NaN), a null pointer before every
// object.

#include "VerdilExport.h"
#include "VerdilObjekt.h"
#include "VerdilRoot.h"

#include <cstddef>
#include <new>

namespace Verdil {

class Datum;
class FblVersion;
class PasIdentifizierer;
class Koordinate;
class Text;
enum eKoordRefSys : int;

class Aggregat : public VerdilRoot {
public:
    static bool equal(int const& a, int const& b) { return a == b; }
    static bool equal(unsigned long long const& a, unsigned long long const& b) { return a == b; }
    // |a - b| <= bound; the difference of two floats is taken in single precision.
    // False when either is a NaN.
    static bool equal(float const& a, float const& b);
    static bool equal(double const& a, double const& b);
    static bool equal(bool const& a, bool const& b) { return a == b; }
    // The value classes by their own `==` and `<` (Koordinate: exact, no tolerance).
    static bool equal(Text const& a, Text const& b);
    static bool equal(Datum const& a, Datum const& b);
    static bool equal(Koordinate const& a, Koordinate const& b);
    static bool equal(eKoordRefSys const& a, eKoordRefSys const& b) { return a == b; }
    // Page and slot; the flag byte does not take part.
    static bool equal(PasIdentifizierer const& a, PasIdentifizierer const& b);
    // Code-list versions by value (FblVersion::IstGleich); both null count as equal.
    static bool equal(FblVersion const* a, FblVersion const* b);
    // The same object (or both null); contents are never compared.
    static bool equal(VerdilObjekt const* a, VerdilObjekt const* b) { return a == b; }

    static bool less(int const& a, int const& b) { return a < b; }
    static bool less(unsigned long long const& a, unsigned long long const& b) { return a < b; }
    // b > a and b - a > bound; a NaN comes after every number.
    static bool less(float const& a, float const& b);
    static bool less(double const& a, double const& b);
    static bool less(bool const& a, bool const& b) { return !a && b; }
    static bool less(Text const& a, Text const& b);
    static bool less(Datum const& a, Datum const& b);
    static bool less(Koordinate const& a, Koordinate const& b);
    static bool less(eKoordRefSys const& a, eKoordRefSys const& b) { return a < b; }
    static bool less(PasIdentifizierer const& a, PasIdentifizierer const& b);
    // By object number; null first.
    static bool less(VerdilObjekt const* a, VerdilObjekt const* b)
    {
        return b != nullptr && (a == nullptr || a->GibIdentifizierer() < b->GibIdentifizierer());
    }
};

// Which comparison an element type uses. Values take the overload of their own
// type; pointers to kernel objects take the object overload (spelled out, so that a
// pointer to an incomplete class fails to compile instead of comparing as bool).
template <class T>
struct AggregatVergleich {
    static bool equal(T const& a, T const& b) { return Aggregat::equal(a, b); }
    static bool less(T const& a, T const& b) { return Aggregat::less(a, b); }
};

template <class K>
struct AggregatVergleich<K*> {
    static bool equal(K* const& a, K* const& b)
    {
        return Aggregat::equal(static_cast<VerdilObjekt const*>(a), static_cast<VerdilObjekt const*>(b));
    }
    static bool less(K* const& a, K* const& b)
    {
        return Aggregat::less(static_cast<VerdilObjekt const*>(a), static_cast<VerdilObjekt const*>(b));
    }
};

// Code-list versions are found in lists by value but ordered in sets by object
// number (no version order exists), so a set keeps two equal versions apart.
// The order needs the complete class and lives beside it.
template <>
struct AggregatVergleich<FblVersion const*> {
    static bool equal(FblVersion const* const& a, FblVersion const* const& b)
    {
        return Aggregat::equal(a, b);
    }
    static bool less(FblVersion const* const& a, FblVersion const* const& b);
};

template <>
struct AggregatVergleich<FblVersion*> {
    static bool equal(FblVersion* const& a, FblVersion* const& b) { return Aggregat::equal(a, b); }
    static bool less(FblVersion* const& a, FblVersion* const& b);
};

// The comparator of every kernel set.
template <class T>
struct valcmp {
    bool operator()(T const& a, T const& b) const { return AggregatVergleich<T>::less(a, b); }
};

// Reading or stepping a client iterator that holds no position: throws, by value,
// an AusnahmeBehaelter holding an AbbruchFehler "Iterator ist unbelegt."
// (0xA0499002, severity error, no object).
[[noreturn]] void WerfeIteratorUnbelegt();

// The memory of the kernel-side containers, their nodes and positions: blocks
// of the size asked for, from stores that keep freed blocks for the next
// container (aggregate/AggregatSpeicher.cpp), since a load makes and frees
// them by the hundred thousand and the heap would take a chunk header and a
// walk of its bins for each. A block goes back with the size it was taken with.
VERDIL_EXPORT void* HoleAggregatblock(std::size_t groesse);
VERDIL_EXPORT void GibAggregatblock(void* block, std::size_t groesse) noexcept;

// The allocator of the kernel-side containers; all of them are interchangeable.
template <class T>
struct Aggregatallokator {
    using value_type = T;

    Aggregatallokator() noexcept = default;
    template <class U>
    Aggregatallokator(Aggregatallokator<U> const&) noexcept
    {
    }

    T* allocate(std::size_t anzahl)
    {
        if constexpr (alignof(T) > alignof(void*))
            return static_cast<T*>(::operator new(anzahl * sizeof(T), std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(HoleAggregatblock(anzahl * sizeof(T)));
    }
    void deallocate(T* block, std::size_t anzahl) noexcept
    {
        if constexpr (alignof(T) > alignof(void*))
            ::operator delete(block, std::align_val_t(alignof(T)));
        else
            GibAggregatblock(block, anzahl * sizeof(T));
    }

    template <class U>
    bool operator==(Aggregatallokator<U> const&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(Aggregatallokator<U> const&) const noexcept
    {
        return false;
    }
};

// The containers themselves take their blocks from the same stores. Positions
// stay on the heap: each is owned by one client iterator.
struct Aggregatblock {
    static void* operator new(std::size_t groesse) { return HoleAggregatblock(groesse); }
    static void operator delete(void* block, std::size_t groesse) noexcept { GibAggregatblock(block, groesse); }
};

// The kernel-side containers and positions behind the client handles
// (AggregatListeTemplate.h, AggregatMengeTemplate.h). Only the kernel allocates,
// copies and frees them.
template <class T>
class KernListe;
template <class T>
struct KernListenIterator;
template <class T>
struct KernListenConstIterator;
template <class T>
class KernMenge;
template <class T>
struct KernMengenIterator;

// The one object of a table class: a constant-initialised static that the kernel
// defines and exports for each of its tables, so it exists from load on, before
// any initialiser runs, and is never destroyed. Its address is what the accessors
// hand out.
template <class Tabelle>
struct AggregatEinzelstueck {
    static Tabelle s_Objekt;
};

} // namespace Verdil
