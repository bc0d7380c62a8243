#pragma once
// The kernel's list tables: one implementation for every element type, over
// std::list<T> (its memory from the kernel's block stores), and the accessors
// that hand out their singletons. Stateless; every operation acts on the
// handles it is given.
//
// The classes are final and their singletons are exported statics that the
// accessors return inline, so that a client's call of a table operation is a
// direct call: stepping, reading and comparing positions are defined here and
// inline into the client. Everything that allocates or frees (containers and
// positions alike, from the block stores, never from VerdilRoot's) and every
// container operation is defined in the kernel only (AggregatListeOperationen.h),
// so a list made in one module is still changed and freed by kernel code alone.

#include "AggregatFehler.h"
#include "AggregatListeTempl.h"

#include <list>

namespace Verdil {

template <class T>
using KernListenbasis = std::list<T, Aggregatallokator<T>>;

template <class T>
class KernListe : public KernListenbasis<T>, public Aggregatblock {
public:
    using KernListenbasis<T>::KernListenbasis;
};

// A position remembers its list, so that the tables can answer the ends of the
// list (the ring through its end position) and refuse a position of another list.
template <class T>
struct KernListenIterator {
    typename KernListenbasis<T>::iterator pos;
    KernListe<T>* liste;
};

template <class T>
struct KernListenConstIterator {
    typename KernListenbasis<T>::const_iterator pos;
    KernListe<T> const* liste;
};

} // namespace Verdil

template <class T>
class AggregatListeTemplate final : public Verdil::AggregatListeTempl<T> {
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
        if (h->pos == h->liste->begin())
            h->pos = h->liste->end();
        else
            --h->pos;
    }
    template <class P>
    static auto& Element(P const& h)
    {
        if (h.pos == h.liste->end())
            Verdil::WerfeElementAmEnde();
        return *h.pos;
    }

    class aufzaehler final : public Basis::aufzaehler {
    public:
        KernIterator* assign(KernIterator const* h) override;
        void dispose(KernIterator* h) override;
        void postIncrement(KernIterator* h) override { Vor(h); }
        void preIncrement(KernIterator* h) override { Vor(h); }
        void postDecrement(KernIterator* h) override { Zurueck(h); }
        void preDecrement(KernIterator* h) override { Zurueck(h); }
        T* element(KernIterator* h) const override { return h ? &Element(*h) : nullptr; }
        T element(KernIterator& h) const override { return Element(h); }
        bool equal(KernIterator* a, KernIterator* b) const override
        {
            return a && b ? a->pos == b->pos : a == b;
        }
    };

    class const_aufzaehler final : public Basis::const_aufzaehler {
    public:
        KernConstIterator* assign(KernConstIterator const* h) override;
        KernConstIterator* assign(KernIterator const* h) override;
        void dispose(KernIterator* h) override;
        void dispose(KernConstIterator* h) override;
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
            if (a && b)
                return a->pos == typename Verdil::KernListenbasis<T>::const_iterator(b->pos);
            return !a && !b;
        }
    };

    Kern* create(T*, unsigned int anzahl) override;
    Kern* create(T*) override;
    Kern* assign(Kern* quelle) override;
    void dispose(Kern* liste) override;
    KernIterator* insert(Kern& liste, KernIterator const& position, T const& wert) override;
    KernIterator* erase(Kern& liste, KernIterator const& position) override;
    void remove(Kern& liste, T const& wert) override;
    void push_back(Kern& liste, T const& wert) override;
    void push_front(Kern& liste, T const& wert) override;
    void pop_back(Kern& liste) override;
    void pop_front(Kern& liste) override;
    void clear(Kern& liste) override;
    bool equal(Kern const& a, Kern const& b) const override;
    KernConstIterator* begin(Kern const& liste) const override;
    KernIterator* begin(Kern& liste) override;
    KernConstIterator* end(Kern const& liste) const override;
    KernIterator* end(Kern& liste) override;
    T const& front(Kern const& liste) const override;
    T& front(Kern& liste) override;
    T const& back(Kern const& liste) const override;
    T& back(Kern& liste) override;
    bool empty(Kern const& liste) const override;
    unsigned int size(Kern const& liste) const override;
};

// The accessors: the typed ones over the untyped ones over the singletons, each
// call answering the same address again.
template <class T>
inline void* Verdil::AggregatListe::get(T*)
{
    return static_cast<AggregatListeTempl<T>*>(&AggregatEinzelstueck<AggregatListeTemplate<T>>::s_Objekt);
}
template <class T>
inline void* Verdil::AggregatListe::getI(T*)
{
    return static_cast<typename AggregatListeTempl<T>::aufzaehler*>(
        &AggregatEinzelstueck<typename AggregatListeTemplate<T>::aufzaehler>::s_Objekt);
}
template <class T>
inline void* Verdil::AggregatListe::getCI(T*)
{
    return static_cast<typename AggregatListeTempl<T>::const_aufzaehler*>(
        &AggregatEinzelstueck<typename AggregatListeTemplate<T>::const_aufzaehler>::s_Objekt);
}

template <class T>
inline Verdil::AggregatListeTempl<T>* Verdil::AggregatListeTempl<T>::get()
{
    return static_cast<AggregatListeTempl*>(AggregatListe::get(static_cast<T*>(nullptr)));
}
template <class T>
inline typename Verdil::AggregatListeTempl<T>::aufzaehler* Verdil::AggregatListeTempl<T>::getI()
{
    return static_cast<aufzaehler*>(AggregatListe::getI(static_cast<T*>(nullptr)));
}
template <class T>
inline typename Verdil::AggregatListeTempl<T>::const_aufzaehler* Verdil::AggregatListeTempl<T>::getCI()
{
    return static_cast<const_aufzaehler*>(AggregatListe::getCI(static_cast<T*>(nullptr)));
}
