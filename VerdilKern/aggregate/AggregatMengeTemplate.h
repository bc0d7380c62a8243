#pragma once
// The kernel's set tables: one implementation for every element type, over
// std::set<T, valcmp<T>>. Stateless; every operation acts on the handles it is
// given. Sets and positions come from the global allocator, never from
// VerdilRoot's. Both iterator tables share one implementation, since a set has one
// kind of position.

#include "AggregatMengeTempl.h"
#include "aggregate/AggregatFehler.h"
#include "aggregate/AggregatKern.h"

#include <algorithm>

template <class T>
class AggregatMengeTemplate : public Verdil::AggregatMengeTempl<T> {
    using Basis = Verdil::AggregatMengeTempl<T>;

public:
    using Kern = typename Basis::Kern;
    using KernIterator = typename Basis::KernIterator;

    static KernIterator* Neu(typename Kern::const_iterator pos, Kern const& menge)
    {
        return new KernIterator{pos, &menge};
    }
    static void Vor(KernIterator* h)
    {
        if (!h)
            return;
        if (h->pos == h->menge->end())
            Verdil::WerfeSchrittUeberEnde();
        ++h->pos;
    }
    static void Zurueck(KernIterator* h)
    {
        if (!h)
            return;
        if (h->pos == h->menge->begin())
            Verdil::WerfeSchrittVorAnfang();
        --h->pos;
    }
    static T const& Element(KernIterator const& h)
    {
        if (h.pos == h.menge->end())
            Verdil::WerfeElementAmEnde();
        return *h.pos;
    }

    // The operations of both iterator tables, written once.
    template <class Schnittstelle>
    class Aufzaehler : public Schnittstelle {
    public:
        KernIterator* assign(KernIterator const* h) override { return h ? new KernIterator(*h) : nullptr; }
        void dispose(KernIterator* h) override { delete h; }
        void preIncrement(KernIterator* h) override { Vor(h); }
        void postIncrement(KernIterator* h) override { Vor(h); }
        void preDecrement(KernIterator* h) override { Zurueck(h); }
        void postDecrement(KernIterator* h) override { Zurueck(h); }
        T const* element(KernIterator* h) const override { return h ? &Element(*h) : nullptr; }
        T element(KernIterator& h) const override { return Element(h); }
        bool equal(KernIterator* a, KernIterator* b) const override { return a && b ? a->pos == b->pos : a == b; }
    };
    class aufzaehler : public Aufzaehler<typename Basis::aufzaehler> {};
    class const_aufzaehler : public Aufzaehler<typename Basis::const_aufzaehler> {};

    Kern* create(T*) override { return new Kern(); }
    // The copy keeps the source's structure; elements are not compared again.
    Kern* assign(Kern* quelle) override { return quelle ? new Kern(*quelle) : nullptr; }
    void dispose(Kern* menge) override { delete menge; }
    // The position is made after the insertion: when it cannot be allocated, the
    // element stays inserted.
    std::pair<KernIterator*, bool> insert(Kern& menge, T const& wert) override
    {
        auto ergebnis = menge.insert(wert);
        return {Neu(ergebnis.first, menge), ergebnis.second};
    }
    unsigned int erase(Kern& menge, T const& wert) override { return static_cast<unsigned int>(menge.erase(wert)); }
    KernIterator* erase(Kern& menge, KernIterator const& position) override
    {
        if (position.menge != &menge)
            Verdil::WerfeFremdePosition(true);
        if (position.pos == menge.end())
            Verdil::WerfeMengenendeEntfernen();
        KernIterator* ergebnis = Neu(position.pos, menge);
        ergebnis->pos = menge.erase(position.pos);
        return ergebnis;
    }
    void clear(Kern& menge) override { menge.clear(); }
    bool equal(Kern const& a, Kern const& b) const override
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    KernIterator* begin(Kern const& menge) const override { return Neu(menge.begin(), menge); }
    KernIterator* begin(Kern& menge) override { return Neu(menge.begin(), menge); }
    KernIterator* end(Kern const& menge) const override { return Neu(menge.end(), menge); }
    KernIterator* end(Kern& menge) override { return Neu(menge.end(), menge); }
    KernIterator* find(Kern const& menge, T const& wert) const override { return Neu(menge.find(wert), menge); }
    KernIterator* find(Kern& menge, T const& wert) override { return Neu(menge.find(wert), menge); }
    bool empty(Kern& menge) const override { return menge.empty(); }
    unsigned int size(Kern& menge) const override { return static_cast<unsigned int>(menge.size()); }
};
