#pragma once
// What the four client iterators of Liste<T> and Menge<T> share: one owned kernel
// position (null: the iterator is unset), reached only through the iterator table
// that the accessor hands out anew for every call. The container calls the table as
// the kernel's final class it is, so that stepping, reading and comparing are
// direct calls that inline here; copying and freeing a position stay calls into the
// kernel. The iterator stays one pointer wide.
//
// Every copy owns a new kernel position, made before the old one is given back, so
// a failed copy leaves the target as it was. Reading or stepping an unset iterator
// throws AusnahmeBehaelter "Iterator ist unbelegt." before the table is called.

#include "Aggregat.h"

namespace Verdil {

// The iterator table of a client iterator, fetched through the typed accessor of
// the container's table (getI, or getCI when Konstant) for every call and called as
// the kernel's final class it is, so that stepping, reading and comparing inline.
// Both are looked into only where an iterator is used, which keeps the headers
// cheap for units that only name the containers.
template <class Tabelle, class Klassen, bool Konstant>
struct AggregatAufzaehler {
    static auto* Gib()
    {
        if constexpr (Konstant)
            return static_cast<typename Klassen::const_aufzaehler*>(Tabelle::getCI());
        else
            return static_cast<typename Klassen::aufzaehler*>(Tabelle::getI());
    }
};

// Abgeleitet: the iterator class itself; Zugang: whose static Gib fetches the
// iterator table (through getI or getCI); Handle: the kernel position; Zeiger: what
// operator-> gives; T: the element.
template <class Abgeleitet, class Zugang, class Handle, class Zeiger, class T>
class AggregatPosition {
public:
    // The element stored in the container.
    Zeiger operator->() const
    {
        Pruefe();
        return Zugang::Gib()->element(m_pHandle);
    }
    // A copy of the element.
    T operator*() const
    {
        Pruefe();
        return Zugang::Gib()->element(*m_pHandle);
    }
    Abgeleitet& operator++()
    {
        Pruefe();
        Zugang::Gib()->preIncrement(m_pHandle);
        return Selbst();
    }
    // The result stands at the old position and steps independently.
    Abgeleitet operator++(int)
    {
        Pruefe();
        Abgeleitet alt(Selbst());
        Zugang::Gib()->postIncrement(m_pHandle);
        return alt;
    }
    Abgeleitet& operator--()
    {
        Pruefe();
        Zugang::Gib()->preDecrement(m_pHandle);
        return Selbst();
    }
    Abgeleitet operator--(int)
    {
        Pruefe();
        Abgeleitet alt(Selbst());
        Zugang::Gib()->postDecrement(m_pHandle);
        return alt;
    }

protected:
    AggregatPosition() : m_pHandle(nullptr) {}
    // Takes over a position made for this iterator (null: unset).
    explicit AggregatPosition(Handle* handle) : m_pHandle(handle) {}
    AggregatPosition(AggregatPosition const& andere) : m_pHandle(Zugang::Gib()->assign(andere.m_pHandle)) {}
    ~AggregatPosition()
    {
        if (m_pHandle)
            Zugang::Gib()->dispose(m_pHandle);
    }
    // Equal handles (itself, or both unset) leave the target unchanged.
    AggregatPosition& operator=(AggregatPosition const& andere)
    {
        if (andere.m_pHandle != m_pHandle)
            Setze(Zugang::Gib()->assign(andere.m_pHandle));
        return *this;
    }

    // Takes the new position, then gives the old one back.
    void Setze(Handle* neu)
    {
        Zugang::Gib()->dispose(m_pHandle);
        m_pHandle = neu;
    }
    // The same position as the other handle (of any kind the table compares), or
    // both unset.
    template <class AndererHandle>
    bool Gleich(AndererHandle* anderer) const
    {
        return Zugang::Gib()->equal(m_pHandle, anderer);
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
