#pragma once
// Kernel lists and sets out as the C interface's collection blocks, and blocks in
// as kernel containers: the COM server's own packers, which hand the work to the C
// interface's exported Verpacke, Verpacke_Liste and EntpackeCollection. A client
// gets the same blocks through both facades and frees them with the C interface's
// VernichteCollection; no method of IVerdilCOM frees one.
//
// The templates pass the container's address on; nothing here needs the kernel's
// containers themselves, so that the generated methods stay cheap to compile.

#include <cstdint>
#include <utility>

namespace Verdil {
template <class T>
class Liste;
template <class T>
class Menge;
} // namespace Verdil

namespace Verdil::COM {

// The Liste<T> (kind 2) or Menge<T> (kind 1) at the address as a new block of the
// code; AbbruchFehler 0xA0490001 when the C interface makes none.
intptr_t PackeBehaelter(int code, int art, void const* behaelter);
// A Liste<T> of schema items (codes 97 to 102) as a new list block of the code.
intptr_t PackeSchemaliste(int code, void const* liste);

template <class C>
intptr_t VerpackeAggregat(int code, int art, C const& behaelter)
{
    return PackeBehaelter(code, art, &behaelter);
}

template <class T>
intptr_t VerpackeSchemaliste(int code, Liste<T> const& liste)
{
    return PackeSchemaliste(code, &liste);
}

// A pair (cardinality, or a bound and its exclusive flag) as the two-element list
// block of the code that the C interface hands out for it.
template <class A, class B>
intptr_t VerpackePaar(int code, std::pair<A, B> const& paar);

// The kernel container of a block handed in for a parameter of that code and
// kind (1 set, 2 list), made on the first use and owned by the block: null for a
// null handle and for a block of the other kind; TypUngueltig 0xA0493003 for a
// block of another code; AbbruchFehler 0xA0490001 for a block the C interface did
// not make, has freed or cannot unpack (code 10, kind 0).
void* EntpackeBlock(intptr_t block, int code, int art);

template <class C>
struct Behaelterart;
template <class T>
struct Behaelterart<Liste<T>> {
    static constexpr int kArt = 2;
};
template <class T>
struct Behaelterart<Menge<T>> {
    static constexpr int kArt = 1;
};

template <class C>
C* Entpacke(intptr_t block, int code)
{
    return static_cast<C*>(EntpackeBlock(block, code, Behaelterart<C>::kArt));
}

} // namespace Verdil::COM
