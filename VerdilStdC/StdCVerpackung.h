#pragma once
// Kernel lists and sets to and from collection blocks: the typed packers that the
// wrappers call for their results, and the unpacking of a block handed in.
//
// Packing copies every element into a new block: numbers as they are, texts as new
// CText buffers, dates and coordinates as new copies (all owned by the block),
// domain objects, geometries and schema items as lent handles. A failure on the
// way frees the partial block and is thrown on. Unpacking builds the kernel
// container once, attaches it to the block, which then owns it, and checks every
// element first; a failure destroys what it built and leaves the block as it was.
//
// The packers are instantiated once, in StdCVerpackung.cpp, for the containers
// the interface hands out; the wrappers only see these declarations.

#include "VerdilStdC.h"

#include <utility>

namespace Verdil {
template <class T>
class Liste;
template <class T>
class Menge;
} // namespace Verdil

namespace Verdil::StdC {

// A Liste<T> or Menge<T> result as a new block of the code and kind (1 set, 2 list).
template <class C>
Collection* VerpackeAggregat(int code, int art, C const& behaelter);
// A pair (cardinality, or a bound and its exclusive flag) as a two-element list
// block of the code: the first member, then the second (a flag as 1 or 0).
template <class A, class B>
Collection* VerpackePaar(int code, std::pair<A, B> const& paar);
// A list of schema items (codes 97 to 102) as a list block of that code.
template <class T>
Collection* VerpackeSchemaliste(int code, Liste<T> const& liste);

// The kernel container of a block handed in for a parameter of that code and of
// C's kind: made on the first call and owned by the block, null for a null block or
// one of the other kind. A block the interface did not make, one of another code or
// one whose elements do not hold is refused.
template <class C>
C* Entpacke(Collection* block, int code);

} // namespace Verdil::StdC
