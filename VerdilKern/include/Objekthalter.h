#pragma once
// Sole owner of a kernel object made by an Erzeuge factory or handed out as new:
// std::unique_ptr with a deleter that calls the object's own Vernichte, so that
// the object goes as its class releases it (a shared value gives back one share,
// a domain object leaves its dataset) and never by delete. A failure of
// Vernichte ends the process, as a deleter must not throw; where that may
// happen, call Vernichte by hand.
//
// For an object that is only lent for a scope (an AnyType or enumerator that may
// be protected), ObjektFreigabe is the guard.

#include <memory>

namespace Verdil {

struct Vernichter {
    // A template, so that the class's own Vernichte is called (some kernel
    // classes stand outside the object base) and this header needs no other.
    template <class T>
    void operator()(T* objekt) const
    {
        objekt->Vernichte();
    }
};

template <class T>
using Objekthalter = std::unique_ptr<T, Vernichter>;

} // namespace Verdil
