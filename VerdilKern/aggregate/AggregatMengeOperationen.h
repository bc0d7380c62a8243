#pragma once
// The set table operations that only the kernel runs: everything that allocates or
// frees a set or a position, and every operation on a whole set. Included by the
// units that build the tables (AggregatInstanzen.h).

#include "AggregatMengeTemplate.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace Verdil {

template <class T>
KernMengenIterator<T>* NeueMengenposition(typename KernMenge<T>::const_iterator pos,
                                          KernMenge<T> const& menge)
{
    return new KernMengenIterator<T>{pos, &menge};
}

} // namespace Verdil

template <class T>
template <class Schnittstelle>
auto AggregatMengeTemplate<T>::Aufzaehler<Schnittstelle>::assign(KernIterator const* h) -> KernIterator*
{
    return h ? new KernIterator(*h) : nullptr;
}

template <class T>
template <class Schnittstelle>
void AggregatMengeTemplate<T>::Aufzaehler<Schnittstelle>::dispose(KernIterator* h)
{
    delete h;
}

template <class T>
auto AggregatMengeTemplate<T>::create(T*) -> Kern*
{
    return new Kern();
}

// The copy keeps the source's structure; elements are not compared again.
template <class T>
auto AggregatMengeTemplate<T>::assign(Kern* quelle) -> Kern*
{
    return quelle ? new Kern(*quelle) : nullptr;
}

template <class T>
void AggregatMengeTemplate<T>::dispose(Kern* menge)
{
    delete menge;
}

// The position is made after the insertion: when it cannot be allocated, the
// element stays inserted.
template <class T>
auto AggregatMengeTemplate<T>::insert(Kern& menge, T const& wert) -> std::pair<KernIterator*, bool>
{
    auto ergebnis = menge.insert(wert);
    return {Verdil::NeueMengenposition(ergebnis.first, menge), ergebnis.second};
}

// Relations are filled with objects in the order they were made, whose
// identifiers mostly ascend, or descend where the objects took the slots a
// destroyed dataset freed: such an identifier is placed behind the last or
// before the first element at once, and any other is found from the root as
// before. The hint changes the cost only, never where an element goes.
template <class T>
bool AggregatMengeTemplate<T>::add(Kern& menge, T const& wert)
{
    if constexpr (std::is_same_v<T, Verdil::PasIdentifizierer>) {
        // A reader's set of one reference: nothing to look for.
        if (menge.empty()) {
            menge.insert(wert);
            return true;
        }
        std::size_t const vorher = menge.size();
        menge.insert(wert < *menge.begin() ? menge.begin() : menge.end(), wert);
        return menge.size() != vorher;
    } else {
        return menge.insert(wert).second;
    }
}

template <class T>
unsigned int AggregatMengeTemplate<T>::erase(Kern& menge, T const& wert)
{
    return static_cast<unsigned int>(menge.erase(wert));
}

template <class T>
auto AggregatMengeTemplate<T>::erase(Kern& menge, KernIterator const& position) -> KernIterator*
{
    if (position.menge != &menge)
        Verdil::WerfeFremdePosition(true);
    if (position.pos == menge.end())
        Verdil::WerfeMengenendeEntfernen();
    KernIterator* ergebnis = Verdil::NeueMengenposition(position.pos, menge);
    ergebnis->pos = menge.erase(position.pos);
    return ergebnis;
}

template <class T>
void AggregatMengeTemplate<T>::clear(Kern& menge)
{
    menge.clear();
}

template <class T>
bool AggregatMengeTemplate<T>::equal(Kern const& a, Kern const& b) const
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

template <class T>
auto AggregatMengeTemplate<T>::begin(Kern const& menge) const -> KernIterator*
{
    return Verdil::NeueMengenposition(menge.begin(), menge);
}

template <class T>
auto AggregatMengeTemplate<T>::begin(Kern& menge) -> KernIterator*
{
    return Verdil::NeueMengenposition(menge.begin(), menge);
}

template <class T>
auto AggregatMengeTemplate<T>::end(Kern const& menge) const -> KernIterator*
{
    return Verdil::NeueMengenposition(menge.end(), menge);
}

template <class T>
auto AggregatMengeTemplate<T>::end(Kern& menge) -> KernIterator*
{
    return Verdil::NeueMengenposition(menge.end(), menge);
}

template <class T>
auto AggregatMengeTemplate<T>::find(Kern const& menge, T const& wert) const -> KernIterator*
{
    return Verdil::NeueMengenposition(menge.find(wert), menge);
}

template <class T>
auto AggregatMengeTemplate<T>::find(Kern& menge, T const& wert) -> KernIterator*
{
    return Verdil::NeueMengenposition(menge.find(wert), menge);
}

template <class T>
bool AggregatMengeTemplate<T>::empty(Kern& menge) const
{
    return menge.empty();
}

template <class T>
unsigned int AggregatMengeTemplate<T>::size(Kern& menge) const
{
    return static_cast<unsigned int>(menge.size());
}
