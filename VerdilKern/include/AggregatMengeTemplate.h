#pragma once
// The kernel's set tables: one implementation for every element type, over
// std::set<T, valcmp<T>> (its memory from the kernel's block stores), and the
// accessors that hand out their singletons. Stateless; every operation acts on the handles it is given. Both iterator tables
// share one implementation, since a set has one kind of position.
//
// As with the list tables (AggregatListeTemplate.h), the classes are final and
// their singletons are exported statics that the accessors return inline: stepping,
// reading and comparing positions are defined here and inline into the client;
// everything that allocates or frees (from the block stores, never from
// VerdilRoot's) and every set operation is defined in the kernel only
// (AggregatMengeOperationen.h).

#include "AggregatFehler.h"
#include "AggregatMengeTempl.h"

#include <set>

namespace Verdil {

template <class T>
using KernMengenbasis = std::set<T, valcmp<T>, Aggregatallokator<T>>;

template <class T>
class KernMenge : public KernMengenbasis<T>, public Aggregatblock {
public:
    using KernMengenbasis<T>::KernMengenbasis;
};

// A position remembers its set, so that the tables can refuse to step it beyond
// either end and refuse a position of another set.
template <class T>
struct KernMengenIterator {
    typename KernMengenbasis<T>::const_iterator pos;
    KernMenge<T> const* menge;
};

} // namespace Verdil

template <class T>
class AggregatMengeTemplate final : public Verdil::AggregatMengeTempl<T> {
    using Basis = Verdil::AggregatMengeTempl<T>;

public:
    using Kern = typename Basis::Kern;
    using KernIterator = typename Basis::KernIterator;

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
        KernIterator* assign(KernIterator const* h) override;
        void dispose(KernIterator* h) override;
        void preIncrement(KernIterator* h) override { Vor(h); }
        void postIncrement(KernIterator* h) override { Vor(h); }
        void preDecrement(KernIterator* h) override { Zurueck(h); }
        void postDecrement(KernIterator* h) override { Zurueck(h); }
        T const* element(KernIterator* h) const override { return h ? &Element(*h) : nullptr; }
        T element(KernIterator& h) const override { return Element(h); }
        bool equal(KernIterator* a, KernIterator* b) const override
        {
            return a && b ? a->pos == b->pos : a == b;
        }
    };
    class aufzaehler final : public Aufzaehler<typename Basis::aufzaehler> {};
    class const_aufzaehler final : public Aufzaehler<typename Basis::const_aufzaehler> {};

    Kern* create(T*) override;
    Kern* assign(Kern* quelle) override;
    void dispose(Kern* menge) override;
    std::pair<KernIterator*, bool> insert(Kern& menge, T const& wert) override;
    unsigned int erase(Kern& menge, T const& wert) override;
    KernIterator* erase(Kern& menge, KernIterator const& position) override;
    void clear(Kern& menge) override;
    bool equal(Kern const& a, Kern const& b) const override;
    KernIterator* begin(Kern const& menge) const override;
    KernIterator* begin(Kern& menge) override;
    KernIterator* end(Kern const& menge) const override;
    KernIterator* end(Kern& menge) override;
    KernIterator* find(Kern const& menge, T const& wert) const override;
    KernIterator* find(Kern& menge, T const& wert) override;
    bool empty(Kern& menge) const override;
    unsigned int size(Kern& menge) const override;
    bool add(Kern& menge, T const& wert) override;
};

// The accessors: the typed ones over the untyped ones over the singletons, each
// call answering the same address again.
template <class T>
inline void* Verdil::AggregatMenge::get(T*)
{
    return static_cast<AggregatMengeTempl<T>*>(&AggregatEinzelstueck<AggregatMengeTemplate<T>>::s_Objekt);
}
template <class T>
inline void* Verdil::AggregatMenge::getI(T*)
{
    return static_cast<typename AggregatMengeTempl<T>::aufzaehler*>(
        &AggregatEinzelstueck<typename AggregatMengeTemplate<T>::aufzaehler>::s_Objekt);
}
template <class T>
inline void* Verdil::AggregatMenge::getCI(T*)
{
    return static_cast<typename AggregatMengeTempl<T>::const_aufzaehler*>(
        &AggregatEinzelstueck<typename AggregatMengeTemplate<T>::const_aufzaehler>::s_Objekt);
}

template <class T>
inline Verdil::AggregatMengeTempl<T>* Verdil::AggregatMengeTempl<T>::get()
{
    return static_cast<AggregatMengeTempl*>(AggregatMenge::get(static_cast<T*>(nullptr)));
}
template <class T>
inline typename Verdil::AggregatMengeTempl<T>::aufzaehler* Verdil::AggregatMengeTempl<T>::getI()
{
    return static_cast<aufzaehler*>(AggregatMenge::getI(static_cast<T*>(nullptr)));
}
template <class T>
inline typename Verdil::AggregatMengeTempl<T>::const_aufzaehler* Verdil::AggregatMengeTempl<T>::getCI()
{
    return static_cast<const_aufzaehler*>(AggregatMenge::getCI(static_cast<T*>(nullptr)));
}
