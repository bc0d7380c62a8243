/*
 * Implements the list operations as overrides on table objects that hold no data, so one object
 * per element type can serve any number of lists. Both iterator tables forward their steps and
 * element access to the shared helpers Vor, Zurueck and Element, which find the ends of the list
 * through the address kept in each position. A position must therefore not be stepped or read once
 * its list has been disposed of.
 */
#pragma once
// The kernel's list tables: one implementation for every element type, over
// std::list<T>. Stateless; every operation acts on the handles it is given.
// Containers and positions come from the global allocator, never from VerdilRoot's.

#include "AggregatListeTempl.h"
#include "aggregate/AggregatFehler.h"
#include "aggregate/AggregatKern.h"

#include <algorithm>

template <class T>
class AggregatListeTemplate : public Verdil::AggregatListeTempl<T> {
    using Basis = Verdil::AggregatListeTempl<T>;

public:
    using Kern = typename Basis::Kern;
    using KernIterator = typename Basis::KernIterator;
    using KernConstIterator = typename Basis::KernConstIterator;

    // Steps along the ring of positions: after the last element comes the end
    // position, after it the first element again.
    template <class P>
    static void Vor(P* h)
    {
        if (!h)
            return;
        // A std::list iterator must not be advanced past the end, so the wrap is made by hand: in
        // a list a, b the steps from a lead to b, the end, then a. In an empty list begin equals
        // end, and the position stays where it is.
        if (h->pos == h->liste->end())
            h->pos = h->liste->begin();
        else
            ++h->pos;
    }
    template <class P>
    static void Zurueck(P* h)
    {
        if (!h)
            return;
        // The mirror of Vor: from the first element to the end position, and from there to the
        // last element. An empty list again leaves the position in place.
        if (h->pos == h->liste->begin())
            h->pos = h->liste->end();
        else
            --h->pos;
    }
    // The return type follows the position: a mutable one yields T&, a read-only one T const&.
    template <class P>
    static auto& Element(P const& h)
    {
        if (h.pos == h.liste->end())
            Verdil::WerfeElementAmEnde();
        return *h.pos;
    }

    // The list itself, which must not be empty for front and back.
    template <class L>
    static L& Gefuellt(L& liste)
    {
        if (liste.empty())
            Verdil::WerfeListeLeer();
        return liste;
    }

    // The post and pre forms do the same, as both move the handle in place and return nothing.
    // Whoever needs the old position must copy it with assign before the step.
    class aufzaehler : public Basis::aufzaehler {
    public:
        KernIterator* assign(KernIterator const* h) override { return h ? new KernIterator(*h) : nullptr; }
        void dispose(KernIterator* h) override { delete h; }
        void postIncrement(KernIterator* h) override { Vor(h); }
        void preIncrement(KernIterator* h) override { Vor(h); }
        void postDecrement(KernIterator* h) override { Zurueck(h); }
        void preDecrement(KernIterator* h) override { Zurueck(h); }
        // Null gives null, but a position at the end throws. The pointer leads into the list
        // itself and holds until that element is erased, whereas the reference overload below
        // returns a copy.
        T* element(KernIterator* h) const override { return h ? &Element(*h) : nullptr; }
        T element(KernIterator& h) const override { return Element(h); }
        // Two null handles are equal, and a null handle never equals a real one. Otherwise only
        // the iterators are compared; the list address plays no part.
        bool equal(KernIterator* a, KernIterator* b) const override { return a && b ? a->pos == b->pos : a == b; }
    };

    // Also takes mutable handles, in assign, dispose and equal, so a read-only position can be
    // made from a mutable one or compared with it.
    class const_aufzaehler : public Basis::const_aufzaehler {
    public:
        KernConstIterator* assign(KernConstIterator const* h) override { return h ? new KernConstIterator(*h) : nullptr; }
        KernConstIterator* assign(KernIterator const* h) override
        {
            return h ? new KernConstIterator{h->pos, h->liste} : nullptr;
        }
        void dispose(KernIterator* h) override { delete h; }
        void dispose(KernConstIterator* h) override { delete h; }
        void postIncrement(KernConstIterator* h) override { Vor(h); }
        void preIncrement(KernConstIterator* h) override { Vor(h); }
        void postDecrement(KernConstIterator* h) override { Zurueck(h); }
        void preDecrement(KernConstIterator* h) override { Zurueck(h); }
        T const* element(KernConstIterator* h) const override { return h ? &Element(*h) : nullptr; }
        T element(KernConstIterator& h) const override { return Element(h); }
        bool equal(KernConstIterator* a, KernConstIterator* b) const override
        {
            return a && b ? a->pos == b->pos : a == b;
        }
        bool equal(KernConstIterator* a, KernIterator* b) const override
        {
            // The mutable iterator is converted explicitly, so that both sides of the comparison
            // have the same type.
            if (a && b)
                return a->pos == typename std::list<T>::const_iterator(b->pos);
            // Reached when at least one handle is null, so the two are equal only if both are.
            return !a && !b;
        }
    };

    Kern* create(T*, unsigned int anzahl) override { return new Kern(anzahl); }
    Kern* create(T*) override { return new Kern(); }
    // Copies every element into a list of its own. Existing positions keep the address of the
    // source, so insert and erase on the copy refuse them.
    Kern* assign(Kern* quelle) override { return quelle ? new Kern(*quelle) : nullptr; }
    void dispose(Kern* liste) override { delete liste; }

    KernIterator* insert(Kern& liste, KernIterator const& position, T const& wert) override
    {
        if (position.liste != &liste)
            Verdil::WerfeFremdePosition(false);
        // The order matters: once the element is in the list, nothing more can fail, so the caller
        // gets either both the element and its position or an exception and an unchanged list.
        KernIterator* ergebnis = new KernIterator{position.pos, &liste};
        try {
            ergebnis->pos = liste.insert(position.pos, wert);
        } catch (...) {
            delete ergebnis;
            throw;
        }
        return ergebnis;
    }
    // At the end position nothing is removed and the result is the position after
    // it, the first element (or the end itself in an empty list).
    KernIterator* erase(Kern& liste, KernIterator const& position) override
    {
        if (position.liste != &liste)
            Verdil::WerfeFremdePosition(true);
        if (position.pos == liste.end())
            return new KernIterator{liste.begin(), &liste};
        // Allocated while the element is still in the list, so running out of memory here removes
        // nothing.
        KernIterator* ergebnis = new KernIterator{position.pos, &liste};
        ergebnis->pos = liste.erase(position.pos);
        return ergebnis;
    }
    // The value is copied first: it may be an element of this very list.
    void remove(Kern& liste, T const& wert) override
    {
        // Without the copy, erasing the element that wert refers to would leave the later
        // comparisons reading a destroyed value.
        T const kopie(wert);
        for (auto it = liste.begin(); it != liste.end();) {
            if (*it == kopie)
                it = liste.erase(it);
            else
                ++it;
        }
    }
    void push_back(Kern& liste, T const& wert) override { liste.push_back(wert); }
    void push_front(Kern& liste, T const& wert) override { liste.push_front(wert); }
    void pop_back(Kern& liste) override
    {
        // Popping an empty std::list is undefined, so here it does nothing, unlike front and back,
        // which throw on an empty list.
        if (!liste.empty())
            liste.pop_back();
    }
    void pop_front(Kern& liste) override
    {
        if (!liste.empty())
            liste.pop_front();
    }
    void clear(Kern& liste) override { liste.clear(); }
    bool equal(Kern const& a, Kern const& b) const override
    {
        // Order counts: 1, 2 and 2, 1 are unequal, while two empty lists are equal.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    // Stores the list address beside the iterator, as do the three functions below; stepping and
    // the ownership checks rely on it. In an empty list begin and end give equal positions.
    KernConstIterator* begin(Kern const& liste) const override { return new KernConstIterator{liste.begin(), &liste}; }
    KernIterator* begin(Kern& liste) override { return new KernIterator{liste.begin(), &liste}; }
    KernConstIterator* end(Kern const& liste) const override { return new KernConstIterator{liste.end(), &liste}; }
    KernIterator* end(Kern& liste) override { return new KernIterator{liste.end(), &liste}; }
    T const& front(Kern const& liste) const override { return Gefuellt(liste).front(); }
    // The reference leads into the list, so writing through it changes the stored element.
    T& front(Kern& liste) override { return Gefuellt(liste).front(); }
    T const& back(Kern const& liste) const override { return Gefuellt(liste).back(); }
    T& back(Kern& liste) override { return Gefuellt(liste).back(); }
    bool empty(Kern const& liste) const override { return liste.empty(); }
    unsigned int size(Kern const& liste) const override { return static_cast<unsigned int>(liste.size()); }
};
