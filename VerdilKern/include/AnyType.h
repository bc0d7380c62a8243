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
#include <type_traits>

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

    // ------------------------------------------------------------ writing
    // The writers of AnyWert (AnyWert.h says what each does), for a value that
    // owns what it holds: every geometry, and a share of every binary value.
    // A geometry that another owner holds (Geometrie::IstGehalten), and one a
    // list of the value would hold twice, come in as copies of the value's
    // own; any other geometry the value takes over, and its maker's Vernichte
    // refuses with ObjektGesichert 0xA0490003 from then on. Each binary value
    // gets a held share (Binaerdaten::Halte) that the value gives back when it
    // lets the value go, so that a binary value the value alone keeps refuses
    // the Vernichte of whom it is lent to. A geometry taken out (Loesche,
    // LoescheBei) is handed back to the caller, no longer held; a binary value
    // taken out loses the value's share. The kernel writes the records of
    // domain objects, and the contents it hands over to one, through AnyWert,
    // whose writers own nothing (Fachobjekt::Setze settles a record's).
    // Every other element type is written as AnyWert writes it.
    template <class T>
    void Setze(T const& wert)
    {
        if constexpr (kBesessen<T>)
            SetzeEigen(wert);
        else
            AnyWert::Setze(wert);
    }
    template <class T>
    void Setze(T const* werte, unsigned int anzahl)
    {
        if constexpr (kBesessen<T>)
            SetzeEigen(werte, anzahl);
        else
            AnyWert::Setze<T>(werte, anzahl);
    }
    template <class T>
    void Uebernimm(T& quelle)
    {
        if constexpr (kBesessen<T>)
            UebernimmEigen(quelle);
        else
            AnyWert::Uebernimm(quelle);
    }
    template <class T>
    void FuegeHinzu(T const& wert)
    {
        if constexpr (kBesessen<T>)
            FuegeHinzuEigen(wert);
        else
            AnyWert::FuegeHinzu<T>(wert);
    }
    template <class T>
    void FuegeHinzuBei(T const& wert, unsigned int index)
    {
        if constexpr (kBesessen<T>)
            FuegeHinzuBeiEigen(wert, index);
        else
            AnyWert::FuegeHinzuBei<T>(wert, index);
    }
    template <class T>
    void Loesche(T const& wert)
    {
        if constexpr (kBesessen<T>)
            LoescheEigen(wert);
        else
            AnyWert::Loesche<T>(wert);
    }
    void Loesche() { AnyWert::Loesche(); }
    void LoescheBei(unsigned int index);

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

    // Whether the writer's elements (T's, or those of Menge<T> and Liste<T>)
    // are what a value object owns: geometry of any class, binary values.
    template <class E>
    static constexpr bool Besessen(E const*)
    {
        return std::is_same_v<E, Binaerdaten*> || std::is_same_v<E, Geometrie*> ||
            std::is_same_v<E, GeoPunkt*> || std::is_same_v<E, GeoPfad*> || std::is_same_v<E, GeoLinie*> ||
            std::is_same_v<E, GeoSpline*> || std::is_same_v<E, GeoKreisbogen*> ||
            std::is_same_v<E, GeoFlaeche*> || std::is_same_v<E, GeoVolumen*>;
    }
    template <class E>
    static constexpr bool Besessen(Menge<E> const*)
    {
        return Besessen(static_cast<E const*>(nullptr));
    }
    template <class E>
    static constexpr bool Besessen(Liste<E> const*)
    {
        return Besessen(static_cast<E const*>(nullptr));
    }
    template <class T>
    static constexpr bool kBesessen = Besessen(static_cast<T const*>(nullptr));

    // The writers for those (AnyTypeSetzen.cpp), and what the value owns
    // around one of them.
    template <class T>
    void SetzeEigen(T const& wert);
    template <class T>
    void SetzeEigen(T const* werte, unsigned int anzahl);
    template <class T>
    void UebernimmEigen(T& quelle);
    template <class T>
    void FuegeHinzuEigen(T const& wert);
    template <class T>
    void FuegeHinzuBeiEigen(T const& wert, unsigned int index);
    template <class T>
    void LoescheEigen(T const& wert);
    struct Eigentum;
    template <class F>
    void Schreibe(bool geometrisch, bool binaer, F&& schreibe);

    Fachobjekt* SucheEigner() const;

    // The lending object's entry in the page store (Fachobjekt::GibPlatz), 0
    // for none. It lies in the content's padding: a value keeps its size.
    uint32_t m_nEigner = 0;
};

} // namespace Verdil
