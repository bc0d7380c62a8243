#pragma once
// The set operation table of one element type and its two iterator tables, as
// every module sees them: stateless kernel singletons whose virtual operations act
// on handles. The order of the operations is the interface between separately
// built modules; do not reorder (the set iterator tables put each pre-step before
// its post-step, the list tables the other way).
//
// Handles: a set handle (Kern*) comes from `create` or `assign` and is freed by
// `dispose`; every position an operation returns is a new kernel object owned by
// the caller and freed by `dispose` of either iterator table (a set has one kind of
// position). A position remembers its set: reading it at the end position, or
// stepping it beyond either end, throws (EndeErreicht, FehlerBewegen); `erase` of
// the end position throws std::out_of_range "invalid map/set<T> iterator"; a
// position of another set given to `erase` is refused with FehlerEntfernen. The set
// is unchanged in each case.

#include "AggregatElementtypen.h"
#include "AggregatMenge.h"

#include <utility>

namespace Verdil {

template <class T>
class AggregatMengeTempl : public AggregatMenge {
public:
    using Kern = KernMenge<T>;
    using KernIterator = KernMengenIterator<T>;

    // The operations of both set iterator tables, which differ in name only: a
    // set has one kind of position.
    template <bool Konstant>
    class Aufzaehlertabelle : public Aggregat {
    public:
        // A new handle at the same position; null for null.
        virtual KernIterator* assign(KernIterator const* h) = 0;
        // Frees the handle (null: nothing); the set is not touched.
        virtual void dispose(KernIterator* h) = 0;
        // Steps in place; null: nothing.
        virtual void preIncrement(KernIterator* h) = 0;
        virtual void postIncrement(KernIterator* h) = 0;
        virtual void preDecrement(KernIterator* h) = 0;
        virtual void postDecrement(KernIterator* h) = 0;
        // The stored element (null for null); read-only.
        virtual T const* element(KernIterator* h) const = 0;
        // A copy of the element.
        virtual T element(KernIterator& h) const = 0;
        // Same position, or both null.
        virtual bool equal(KernIterator* a, KernIterator* b) const = 0;
    };
    class aufzaehler : public Aufzaehlertabelle<false> {};
    class const_aufzaehler : public Aufzaehlertabelle<true> {};

    // A new empty set; the tag only selects the element type. Owned by the caller,
    // freed with dispose.
    virtual Kern* create(T* tag) = 0;
    // A new copy in the same order; null for null.
    virtual Kern* assign(Kern* quelle) = 0;
    virtual void dispose(Kern* menge) = 0;
    // Inserts a copy unless an equivalent element is present; the position stands
    // on the element with that value, the flag tells whether it was inserted.
    virtual std::pair<KernIterator*, bool> insert(Kern& menge, T const& wert) = 0;
    // Number removed, 0 or 1.
    virtual unsigned int erase(Kern& menge, T const& wert) = 0;
    // The result stands on the element after the erased one.
    virtual KernIterator* erase(Kern& menge, KernIterator const& position) = 0;
    virtual void clear(Kern& menge) = 0;
    // Same size and pairwise `==` in set order.
    virtual bool equal(Kern const& a, Kern const& b) const = 0;
    virtual KernIterator* begin(Kern const& menge) const = 0;
    virtual KernIterator* begin(Kern& menge) = 0;
    virtual KernIterator* end(Kern const& menge) const = 0;
    virtual KernIterator* end(Kern& menge) = 0;
    // At the equivalent element, or at the end.
    virtual KernIterator* find(Kern const& menge, T const& wert) const = 0;
    virtual KernIterator* find(Kern& menge, T const& wert) = 0;
    virtual bool empty(Kern& menge) const = 0;
    virtual unsigned int size(Kern& menge) const = 0;
    // As insert, without making a position: true when the value was inserted.
    virtual bool add(Kern& menge, T const& wert) = 0;

    // The singletons of this element type, which exist from load on; never null,
    // never freed. Defined with the implementations (AggregatMengeTemplate.h).
    static inline AggregatMengeTempl* get();
    static inline aufzaehler* getI();
    static inline const_aufzaehler* getCI();
};

#define VERDIL_AGGREGAT_MENGENTABELLE_EXTERN(T) extern template class AggregatMengeTempl<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_MENGENTABELLE_EXTERN)
#undef VERDIL_AGGREGAT_MENGENTABELLE_EXTERN

} // namespace Verdil
