#pragma once
// The standard container behind a set or list, for kernel code that walks the
// elements of a value on a hot path: its iterators are plain ones, where a
// Menge or Liste position is a heap object of its own. Private to the kernel.

#include "Liste.h"
#include "Menge.h"

namespace Verdil {

struct AggregatKern {
    template <class T>
    static KernMenge<T> const& Von(Menge<T> const& menge)
    {
        return *menge.m_pMenge;
    }
    template <class T>
    static KernListe<T> const& Von(Liste<T> const& liste)
    {
        return *liste.m_pListe;
    }
};

} // namespace Verdil
