#pragma once
// The slot of a virtual member function in its class's Itanium table, from the
// member pointer, which holds 1 plus the slot's byte offset for a virtual
// function (and an address, even, for any other). Pins the binary layout of an
// interface, which clients call by slot.

#include <cstddef>
#include <cstdint>
#include <cstring>

struct Slotzeiger {
    uintptr_t wert;
    ptrdiff_t anpassung;
};

template <class Klasse, class Funktion>
std::ptrdiff_t Slotnummer(Funktion Klasse::*methode)
{
    static_assert(sizeof(methode) == sizeof(Slotzeiger));
    Slotzeiger zeiger;
    std::memcpy(&zeiger, &methode, sizeof zeiger);
    if ((zeiger.wert & 1) == 0)
        return -1; // not virtual
    return static_cast<std::ptrdiff_t>((zeiger.wert - 1) / sizeof(void*));
}

// The function in slot n of an object's table.
template <class Funktionszeiger, class Objekt>
Funktionszeiger Slotfunktion(Objekt* objekt, std::size_t n)
{
    void* const* tabelle;
    std::memcpy(&tabelle, static_cast<void*>(objekt), sizeof tabelle);
    Funktionszeiger f;
    std::memcpy(&f, &tabelle[n], sizeof f);
    return f;
}
