#pragma once
// What the four client iterators of Liste<T> and Menge<T> share: one owned kernel
// position (null: the iterator is unset), reached only through the iterator table
// that the accessor `Tabelle` hands out anew for every call. The iterator stays one
// pointer wide.
//
// Every copy owns a new kernel position, made before the old one is given back, so
// a failed copy leaves the target as it was. Reading or stepping an unset iterator
// throws AusnahmeBehaelter "Iterator ist unbelegt." before the table is called.

#include "Aggregat.h"

namespace Verdil {

// Abgeleitet: the iterator class itself; Tabelle: its table accessor (getI or
// getCI); Handle: the kernel position; Zeiger: what operator-> gives; T: the element.
template <class Abgeleitet, auto Tabelle, class Handle, class Zeiger, class T>
class AggregatPosition {
public:
    // The element stored in the container.
    Zeiger operator->() const
    {
        Pruefe();
        return Tabelle()->element(m_pHandle);
    }
    // A copy of the element.
    T operator*() const
    {
        Pruefe();
        return Tabelle()->element(*m_pHandle);
    }
    Abgeleitet& operator++()
    {
        Pruefe();
        Tabelle()->preIncrement(m_pHandle);
        return Selbst();
    }
    // The result stands at the old position and steps independently.
    Abgeleitet operator++(int)
    {
        Pruefe();
        Abgeleitet alt(Selbst());
        Tabelle()->postIncrement(m_pHandle);
        return alt;
    }
    Abgeleitet& operator--()
    {
        Pruefe();
        Tabelle()->preDecrement(m_pHandle);
        return Selbst();
    }
    Abgeleitet operator--(int)
    {
        Pruefe();
        Abgeleitet alt(Selbst());
        Tabelle()->postDecrement(m_pHandle);
        return alt;
    }

protected:
    AggregatPosition() : m_pHandle(nullptr) {}
    // Takes over a position made for this iterator (null: unset).
    explicit AggregatPosition(Handle* handle) : m_pHandle(handle) {}
    AggregatPosition(AggregatPosition const& andere) : m_pHandle(Tabelle()->assign(andere.m_pHandle)) {}
    ~AggregatPosition()
    {
        if (m_pHandle)
            Tabelle()->dispose(m_pHandle);
    }
    // Equal handles (itself, or both unset) leave the target unchanged.
    AggregatPosition& operator=(AggregatPosition const& andere)
    {
        if (andere.m_pHandle != m_pHandle)
            Setze(Tabelle()->assign(andere.m_pHandle));
        return *this;
    }

    // Takes the new position, then gives the old one back.
    void Setze(Handle* neu)
    {
        Tabelle()->dispose(m_pHandle);
        m_pHandle = neu;
    }
    // The same position as the other handle (of any kind the table compares), or
    // both unset.
    template <class AndererHandle>
    bool Gleich(AndererHandle* anderer) const
    {
        return Tabelle()->equal(m_pHandle, anderer);
    }
    void Pruefe() const
    {
        if (!m_pHandle)
            WerfeIteratorUnbelegt();
    }

    Handle* m_pHandle;

private:
    Abgeleitet& Selbst() { return static_cast<Abgeleitet&>(*this); }
};

} // namespace Verdil
