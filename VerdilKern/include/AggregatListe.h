#pragma once
// Base of the list operation tables. Its untyped accessors hand out the address of
// a table singleton (defined inline in AggregatListeTemplate.h); the type of the null
// tag selects the element type. Only the typed accessors of AggregatListeTempl<T>
// call them.

#include "Aggregat.h"

namespace Verdil {

class AggregatListe : public Aggregat {
protected:
    template <class T>
    static inline void* get(T* tag); // list operation table
    template <class T>
    static inline void* getI(T* tag); // list iterator table
    template <class T>
    static inline void* getCI(T* tag); // list const iterator table
};

} // namespace Verdil
