#pragma once
// A value enumerator's place in a set or list value: one client const_iterator
// of the container C (Menge<E> or Liste<E>), built in place inside the
// enumerator's position storage, never on the heap on its own. It owns the
// kernel-side iterator behind its const_iterator; Freigeben gives that back and
// leaves the position unbound (null handle), still a valid object.
//
// A bound position stands on an element of the container it was built on and is
// usable only while that container lives unchanged.

#include "AnyType.h"

namespace Verdil {

template <class C>
class AnyWert::AnyPosition {
public:
    using Iterator = typename C::const_iterator;

    // Unbound.
    AnyPosition() = default;
    // At the first element of the container (its end when it is empty); the
    // const_iterator that begin returns becomes the member without a further copy.
    explicit AnyPosition(C const& container) : m_itPosition(container.begin()) {}
    // Its own kernel-side iterator on the source's element (unbound when the
    // source is unbound).
    AnyPosition(AnyPosition const& andere) { *this = andere; }
    AnyPosition& operator=(AnyPosition const& andere)
    {
        if (this != &andere)
            m_itPosition = andere.m_itPosition;
        return *this;
    }
    ~AnyPosition() = default;

    // Gives the kernel-side iterator back; a second call disposes nothing.
    void Freigeben()
    {
        AnyPosition const leer;
        *this = leer;
    }

    Iterator& GibIterator() { return m_itPosition; }
    Iterator const& GibIterator() const { return m_itPosition; }

private:
    Iterator m_itPosition;
};

} // namespace Verdil
