/*
 * Works on a std::list through handles: a position is a heap object that pairs a list iterator
 * with the address of its list. That address lets insert and erase refuse a position of another
 * list before anything changes. Each position returned is a new object, which the caller owns
 * until it goes back through dispose. Functions that take a list or position by pointer accept
 * null, while those that take a reference need a live object.
 */
#pragma once
// The list table operations that only the kernel runs: everything that allocates
// or frees a list or a position, and every operation on a whole list. Included by
// the units that build the tables (AggregatInstanzen.h).

#include "AggregatListeTemplate.h"

#include <algorithm>

template <class T>
auto AggregatListeTemplate<T>::aufzaehler::assign(KernIterator const* h) -> KernIterator*
{
    return h ? new KernIterator(*h) : nullptr;
}

template <class T>
void AggregatListeTemplate<T>::aufzaehler::dispose(KernIterator* h)
{
    delete h;
}

template <class T>
auto AggregatListeTemplate<T>::const_aufzaehler::assign(KernConstIterator const* h) -> KernConstIterator*
{
    return h ? new KernConstIterator(*h) : nullptr;
}

// Makes a read-only position from a mutable one: the list iterator converts to its const form, the
// list address is carried over, and the source handle stays with its owner.
template <class T>
auto AggregatListeTemplate<T>::const_aufzaehler::assign(KernIterator const* h) -> KernConstIterator*
{
    return h ? new KernConstIterator{h->pos, h->liste} : nullptr;
}

template <class T>
void AggregatListeTemplate<T>::const_aufzaehler::dispose(KernIterator* h)
{
    delete h;
}

template <class T>
void AggregatListeTemplate<T>::const_aufzaehler::dispose(KernConstIterator* h)
{
    delete h;
}

// The T pointer only selects the overload and is never read. The list starts with anzahl
// value-initialised elements, so 3 gives 0, 0, 0 for int.
template <class T>
auto AggregatListeTemplate<T>::create(T*, unsigned int anzahl) -> Kern*
{
    return new Kern(anzahl);
}

template <class T>
auto AggregatListeTemplate<T>::create(T*) -> Kern*
{
    return new Kern();
}

template <class T>
auto AggregatListeTemplate<T>::assign(Kern* quelle) -> Kern*
{
    return quelle ? new Kern(*quelle) : nullptr;
}

template <class T>
void AggregatListeTemplate<T>::dispose(Kern* liste)
{
    delete liste;
}

template <class T>
auto AggregatListeTemplate<T>::insert(Kern& liste, KernIterator const& position, T const& wert)
    -> KernIterator*
{
    if (position.liste != &liste)
        Verdil::WerfeFremdePosition(false);
    // Allocated before the list changes, so that a failed allocation leaves the list as it was.
    KernIterator* ergebnis = new KernIterator{position.pos, &liste};
    try {
        // Inserts before the position: in 1, 3 with the position on 3, the value 2 gives 1, 2, 3
        // and the result stands on 2. At the end position this appends. If copying the value
        // throws, the list is unchanged and the handler frees the new position.
        ergebnis->pos = liste.insert(position.pos, wert);
    } catch (...) {
        delete ergebnis;
        throw;
    }
    return ergebnis;
}

// At the end position nothing is removed and the result is the position after it,
// the first element (or the end itself in an empty list).
template <class T>
auto AggregatListeTemplate<T>::erase(Kern& liste, KernIterator const& position) -> KernIterator*
{
    if (position.liste != &liste)
        Verdil::WerfeFremdePosition(true);
    // std::list must not be asked to erase its end position, so this case is settled first.
    if (position.pos == liste.end())
        return new KernIterator{liste.begin(), &liste};
    KernIterator* ergebnis = new KernIterator{position.pos, &liste};
    // The result stands on the element behind the removed one, or at the end if that was the last.
    // The caller's own position still names the removed element and must not be stepped or read
    // again.
    ergebnis->pos = liste.erase(position.pos);
    return ergebnis;
}

// The value is copied first: it may be an element of this very list.
template <class T>
void AggregatListeTemplate<T>::remove(Kern& liste, T const& wert)
{
    T const kopie(wert);
    // Steps forward only when nothing was removed, since erase already yields the next element.
    // Removing 5 from 5, 5, 7 thus takes both and leaves 7.
    for (auto it = liste.begin(); it != liste.end();) {
        if (*it == kopie)
            it = liste.erase(it);
        else
            ++it;
    }
}

template <class T>
void AggregatListeTemplate<T>::push_back(Kern& liste, T const& wert)
{
    liste.push_back(wert);
}

template <class T>
void AggregatListeTemplate<T>::push_front(Kern& liste, T const& wert)
{
    liste.push_front(wert);
}

template <class T>
void AggregatListeTemplate<T>::pop_back(Kern& liste)
{
    if (!liste.empty())
        liste.pop_back();
}

template <class T>
void AggregatListeTemplate<T>::pop_front(Kern& liste)
{
    if (!liste.empty())
        liste.pop_front();
}

template <class T>
void AggregatListeTemplate<T>::clear(Kern& liste)
{
    liste.clear();
}

template <class T>
bool AggregatListeTemplate<T>::equal(Kern const& a, Kern const& b) const
{
    // The sizes are compared first because this form of std::equal reads as many elements of b as
    // a has, and would run past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

template <class T>
auto AggregatListeTemplate<T>::begin(Kern const& liste) const -> KernConstIterator*
{
    return new KernConstIterator{liste.begin(), &liste};
}

template <class T>
auto AggregatListeTemplate<T>::begin(Kern& liste) -> KernIterator*
{
    return new KernIterator{liste.begin(), &liste};
}

template <class T>
auto AggregatListeTemplate<T>::end(Kern const& liste) const -> KernConstIterator*
{
    return new KernConstIterator{liste.end(), &liste};
}

template <class T>
auto AggregatListeTemplate<T>::end(Kern& liste) -> KernIterator*
{
    return new KernIterator{liste.end(), &liste};
}

namespace Verdil {

// The list itself, which must not be empty for front and back.
template <class L>
L& GefuellteListe(L& liste)
{
    if (liste.empty())
        WerfeListeLeer();
    return liste;
}

} // namespace Verdil

template <class T>
T const& AggregatListeTemplate<T>::front(Kern const& liste) const
{
    return Verdil::GefuellteListe(liste).front();
}

template <class T>
T& AggregatListeTemplate<T>::front(Kern& liste)
{
    return Verdil::GefuellteListe(liste).front();
}

template <class T>
T const& AggregatListeTemplate<T>::back(Kern const& liste) const
{
    return Verdil::GefuellteListe(liste).back();
}

template <class T>
T& AggregatListeTemplate<T>::back(Kern& liste)
{
    return Verdil::GefuellteListe(liste).back();
}

template <class T>
bool AggregatListeTemplate<T>::empty(Kern const& liste) const
{
    return liste.empty();
}

template <class T>
unsigned int AggregatListeTemplate<T>::size(Kern const& liste) const
{
    return static_cast<unsigned int>(liste.size());
}
