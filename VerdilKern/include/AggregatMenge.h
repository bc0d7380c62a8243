#pragma once
// Base of the set operation tables. Its untyped accessors hand out the address of
// a table singleton (defined inline in AggregatMengeTemplate.h); the type of the null
// tag selects the element type. Only the typed accessors of AggregatMengeTempl<T>
// call them.

#include "Aggregat.h"

namespace Verdil {

class AggregatMenge : public Aggregat {
protected:
    template <class T>
    static inline void* get(T* tag); // set operation table
    template <class T>
    static inline void* getI(T* tag); // set iterator table
    template <class T>
    static inline void* getCI(T* tag); // set const iterator table
};

} // namespace Verdil
