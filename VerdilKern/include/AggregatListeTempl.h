#pragma once
// The list operation table of one element type and its two iterator tables, as
// every module sees them: stateless kernel singletons whose virtual operations act
// on handles. The order of the operations is the interface between separately
// built modules; do not reorder.
//
// Handles: a list handle (Kern*) comes from `create` or `assign` and is freed by
// `dispose`; every position an operation returns (KernIterator*, KernConstIterator*)
// is a new kernel object owned by the caller and freed by an iterator table's
// `dispose`. Nothing outside the kernel allocates, copies or frees what a handle
// points to.
//
// Beyond the standard list: the positions form a ring through the end position
// (a step forward from the end reaches the first element, a step back from the
// first reaches the end); `erase` at the end position removes nothing and returns
// the position after it; popping an empty list changes nothing. Reading the
// element at the end position, or `front`/`back` of an empty list, throws
// EndeErreicht; a position of another list given to `insert` or `erase` is refused
// with FehlerEintragen or FehlerEntfernen.

#include "AggregatElementtypen.h"
#include "AggregatListe.h"

namespace Verdil {

template <class T>
class AggregatListeTempl : public AggregatListe {
public:
    using Kern = KernListe<T>;
    using KernIterator = KernListenIterator<T>;
    using KernConstIterator = KernListenConstIterator<T>;

    class aufzaehler : public Aggregat {
    public:
        // A new handle at the same position; null for null.
        virtual KernIterator* assign(KernIterator const* h) = 0;
        // Frees the handle (null: nothing); the list is not touched.
        virtual void dispose(KernIterator* h) = 0;
        // Steps in place, one node along the ring; null: nothing.
        virtual void postIncrement(KernIterator* h) = 0;
        virtual void preIncrement(KernIterator* h) = 0;
        virtual void postDecrement(KernIterator* h) = 0;
        virtual void preDecrement(KernIterator* h) = 0;
        // The stored element (null for null); writable.
        virtual T* element(KernIterator* h) const = 0;
        // A copy of the element.
        virtual T element(KernIterator& h) const = 0;
        // Same position, or both null.
        virtual bool equal(KernIterator* a, KernIterator* b) const = 0;
    };

    class const_aufzaehler : public Aggregat {
    public:
        virtual KernConstIterator* assign(KernConstIterator const* h) = 0;
        // A const handle at the position of a mutable one.
        virtual KernConstIterator* assign(KernIterator const* h) = 0;
        virtual void dispose(KernIterator* h) = 0;
        virtual void dispose(KernConstIterator* h) = 0;
        virtual void postIncrement(KernConstIterator* h) = 0;
        virtual void preIncrement(KernConstIterator* h) = 0;
        virtual void postDecrement(KernConstIterator* h) = 0;
        virtual void preDecrement(KernConstIterator* h) = 0;
        virtual T const* element(KernConstIterator* h) const = 0;
        virtual T element(KernConstIterator& h) const = 0;
        virtual bool equal(KernConstIterator* a, KernConstIterator* b) const = 0;
        virtual bool equal(KernConstIterator* a, KernIterator* b) const = 0;
    };

    // A new list of `anzahl` default values (0, false, null, an empty Text); the tag
    // only selects the element type. Owned by the caller, freed with dispose.
    virtual Kern* create(T* tag, unsigned int anzahl) = 0;
    virtual Kern* create(T* tag) = 0;
    // A new deep copy (pointers are copied as pointers); null for null.
    virtual Kern* assign(Kern* quelle) = 0;
    virtual void dispose(Kern* liste) = 0;
    // Inserts a copy before the position; the result stands on the new element.
    virtual KernIterator* insert(Kern& liste, KernIterator const& position, T const& wert) = 0;
    // The result stands on the element that followed the erased one.
    virtual KernIterator* erase(Kern& liste, KernIterator const& position) = 0;
    // Removes every element equal to the value by the element type's `==`.
    virtual void remove(Kern& liste, T const& wert) = 0;
    virtual void push_back(Kern& liste, T const& wert) = 0;
    virtual void push_front(Kern& liste, T const& wert) = 0;
    virtual void pop_back(Kern& liste) = 0;
    virtual void pop_front(Kern& liste) = 0;
    virtual void clear(Kern& liste) = 0;
    // Same length and pairwise `==` in order.
    virtual bool equal(Kern const& a, Kern const& b) const = 0;
    virtual KernConstIterator* begin(Kern const& liste) const = 0;
    virtual KernIterator* begin(Kern& liste) = 0;
    virtual KernConstIterator* end(Kern const& liste) const = 0;
    virtual KernIterator* end(Kern& liste) = 0;
    virtual T const& front(Kern const& liste) const = 0;
    virtual T& front(Kern& liste) = 0;
    virtual T const& back(Kern const& liste) const = 0;
    virtual T& back(Kern& liste) = 0;
    virtual bool empty(Kern const& liste) const = 0;
    virtual unsigned int size(Kern const& liste) const = 0;

    // The singletons of this element type, which exist from load on; never null,
    // never freed. Defined with the implementations (AggregatListeTemplate.h).
    static inline AggregatListeTempl* get();
    static inline aufzaehler* getI();
    static inline const_aufzaehler* getCI();
};

#define VERDIL_AGGREGAT_LISTENTABELLE_EXTERN(T) extern template class AggregatListeTempl<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_LISTENTABELLE_EXTERN)
#undef VERDIL_AGGREGAT_LISTENTABELLE_EXTERN

} // namespace Verdil
