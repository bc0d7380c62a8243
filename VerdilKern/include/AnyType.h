#pragma once
// The value of one property of a domain object as a kernel object: the content
// of AnyWert (AnyWert.h, where every operation of a value is) with an object
// number, a reference count and the protected flag. This is what the factories
// make, what hosts hold and free with Vernichte and what both facades hand on
// as a handle. A domain object lends the value of one of its properties in this
// form when it is asked for it (Fachobjekt::Gib) and keeps it protected, so
// that a host's Vernichte of it does nothing.

#include "AnyWert.h"
#include "Enumerator.h"
#include "VerdilObjekt.h"

#include <cstddef>

namespace Verdil {

class AnyType : public VerdilObjekt, public AnyWert {
    friend class AnyWert;
    friend class Fachobjekt;         // lends its records' values as value objects
    friend struct WertType;          // a record's lent value object
    friend struct AnyTypeZugriff;    // the tests' access (tests/support)
    friend class Fachobjektsatz;     // the page store's record of a domain object
    friend class Datenbestand;
    friend class Objektart;
    friend class Eigenschaft;
    friend class XMLAdapter;
    friend class XMLAusgabeKonverter;
    template <class T>
    friend class AnyWert::AnyEnumerator;

public:
    // The value enumerators of AnyWert, not the enumerator of an object's
    // description (VerdilObjekt::GibEnumerator).
    using AnyWert::GibEnumerator;

    // ------------------------------------------------------------ life cycle
    // A new empty value (type 10, single); owned by the caller (Vernichte).
    static AnyType* Erzeuge();
    // A new empty list (true) or set (false), still of type 10.
    static AnyType* Erzeuge(bool liste);
    // A new single value holding the element.
    template <class T>
    static AnyType* Erzeuge(T const& wert);
    // A new list (true) or set (false) whose only element is the argument.
    template <class T>
    static AnyType* Erzeuge(T const& wert, bool liste);

    Text GibKlassenname() const override;

    // The domain object that lends this value (Fachobjekt::Gib), or null for a
    // value no object lends. Resident whenever the value lives: the value goes
    // when its object is swapped out or destroyed. Whoever reads the value while
    // the page store may hand out other objects (a reference resolved, a value
    // packed) pins the object meanwhile (FixMe), so that the value stays.
    Fachobjekt* GibEigner() const { return m_nEigner == 0 ? nullptr : SucheEigner(); }

    // Values are made and released by the million: they come from a store of
    // blocks of their own size (AnyType.cpp), not from the heap one by one.
    static void* operator new(std::size_t groesse);
    static void* operator new(std::size_t, void* adresse) noexcept { return adresse; }
    static void operator delete(void* adresse, std::size_t groesse) noexcept;
    static void operator delete(void*, void*) noexcept {}

protected:
    // True unless the value is protected.
    bool KannVernichten() const override;

private:
    AnyType();
    // A value object with the content moved out of inhalt, which is left empty
    // (a record's value lent as an object).
    struct Verlagert {};
    AnyType(Verlagert, AnyWert& inhalt);
    AnyType(AnyType const& andere);
    explicit AnyType(AnyWert const& inhalt);
    ~AnyType() override;
    AnyType& operator=(AnyType const& andere);
    AnyType& operator=(AnyWert const& andere);

    // Puts "AnyType <type text>" ("AnyType Liste von Integer") at the front.
    void Beschreibe(Liste<Text>& zeilen) const override;

    Fachobjekt* SucheEigner() const;

    // The lending object's entry in the page store (Fachobjekt::GibPlatz), 0
    // for none. It lies in the content's padding: a value keeps its size.
    uint32_t m_nEigner = 0;
};

} // namespace Verdil
