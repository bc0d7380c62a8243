#pragma once
// The kernel containers and positions behind the client handles. A position
// remembers its container, so that the tables can answer the ends of a container
// (the list's ring through its end position, the set's refusal to step beyond its
// ends) and refuse a position of another container, instead of leaving that to
// the standard library's undefined behaviour.

#include "Aggregat.h"

#include <list>
#include <set>

namespace Verdil {

template <class T>
class KernListe : public std::list<T> {
public:
    using std::list<T>::list;
};

template <class T>
struct KernListenIterator {
    typename std::list<T>::iterator pos;
    KernListe<T>* liste;
};

template <class T>
struct KernListenConstIterator {
    typename std::list<T>::const_iterator pos;
    KernListe<T> const* liste;
};

template <class T>
class KernMenge : public std::set<T, valcmp<T>> {
public:
    using std::set<T, valcmp<T>>::set;
};

template <class T>
struct KernMengenIterator {
    typename std::set<T, valcmp<T>>::const_iterator pos;
    KernMenge<T> const* menge;
};

} // namespace Verdil
