#pragma once
// The standard container behind a set or list, for kernel code that walks the
// elements of a value on a hot path: its iterators are plain ones, where a
// Menge or Liste position is a heap object of its own. Private to the kernel.

#include "Liste.h"
#include "Menge.h"

#include <cstddef>
#include <type_traits>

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
    // The same for a reader that fills a container of its own: it appends
    // without a position and without the table's call per element.
    template <class T>
    static KernMenge<T>& Fuellbar(Menge<T>& menge)
    {
        return *menge.m_pMenge;
    }
    template <class T>
    static KernListe<T>& Fuellbar(Liste<T>& liste)
    {
        return *liste.m_pListe;
    }
    // Adds as Menge::FuegeHinzu does. Where the order is exact, a value behind
    // the last element is placed at once, as the elements of a file mostly
    // ascend; the hint changes the cost only, never the content.
    template <class T>
    static bool FuegeHinzu(KernMenge<T>& menge, T const& wert)
    {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
            std::size_t const vorher = menge.size();
            menge.insert(menge.end(), wert);
            return menge.size() != vorher;
        } else {
            return menge.insert(wert).second;
        }
    }
};

} // namespace Verdil
