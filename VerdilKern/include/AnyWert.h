#pragma once
// The content of a property value without an object of its own: a tagged value
// of one element type (eTyp) in one of three aggregations (eAggreg), a single
// value, a set (Menge) or a list (Liste). Every operation of a value is one of
// this class; AnyType (AnyType.h) is the same content as a kernel object, the
// form the factories make and the facades hand out as a handle. A domain
// object keeps its values as plain contents, 24 bytes each, and makes the
// AnyType of one only when a host asks for it (Fachobjekt::Gib).
//
// Element types built here: int (11), double (12), float (13), bool (14),
// Datum (15), Koordinate (16), Text (17), Fachobjekt* (18), Geometrie* (19),
// Binaerdaten* (20) and unsigned long long (21). Every typed member is made for
// these eleven T, and for Menge<T> and Liste<T> where it takes or gives a
// container.
//
// References to domain objects (18) are held as the 64-bit identifiers of their
// page-store handles (PasIdentifizierer), sets and lists of them as handles, and
// resolved on every read: an identifier whose object is gone reads as null,
// never as an error. Gib<PasIdentifizierer> and Gib<Menge/Liste<PasIdentifizierer>>
// hand the identifiers out unresolved; the kernel sets them with the private
// SetzeId and Setze overloads.
//
// Geometry: the seven subtype pointers GeoPunkt* (22), GeoPfad* (23), GeoLinie*
// (24), GeoSpline* (25), GeoKreisbogen* (26), GeoFlaeche* (27) and GeoVolumen*
// (28) have single-element members only (no Menge or Liste of them): adding
// one stores its subtype code, while sets and lists always hold Geometrie*.
// The codes 19 and 22 to 32 form one family: IstTypPassend lets 19 pass for a
// subtype and a subtype code for Geometrie*; a subtype read tests the class.
//
// The value owns what lies in its slot: numbers, the date, the text, its
// coordinate record and its container with the element copies. Geometry and
// binary values are shared by pointer, domain objects by identifier, and never
// copied by these writers; the value destroys them only when it owns its
// content (BesitztInhalt), which the domain objects set on their records and
// a value object keeps for what it holds (AnyType.h, whose writers take over
// or copy each geometry and take a share of each binary value), and a value
// marked as belonging to a domain object under destruction leaves its
// references alone. A setter or adder here never destroys an object it is
// handed.
//
// Failures: a type that does not fit throws TypUngueltig 0xA0493003 "Datentyp
// unpassend, vorhanden ist <present type> verlangt wird <wanted type>"; a
// position out of range UnerlaubterBereich 0xA0494002 "Index ist zu gross.".
// The exception names the value's AnyType as its object, none for the content
// of a domain object's record. A refused call changes nothing. No operation
// takes a lock: the caller serialises the use of one value.

#include "AufzaehlungenTypen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace Verdil {

class AnyType;
class Binaerdaten;
class Enumerator;
class Geometrie;
class GeoPunkt;
class GeoPfad;
class GeoLinie;
class GeoSpline;
class GeoKreisbogen;
class GeoFlaeche;
class GeoVolumen;
class Fachobjekt;
class PasIdentifizierer;
class Datenbestand;
class Objektart;
class Eigenschaft;
class VerdilObjekt;
class Anteilsabgleich;
struct WertType;
struct AnyTypeZugriff;

class AnyWert {
    friend struct AnyTypeZugriff; // the tests' access (tests/support)
    // The kernel classes that keep values and reach the private members.
    friend class AnyType;
    friend class Fachobjekt;
    friend struct WertType;
    friend class Fachobjektsatz; // writes and reads values in the page store's object file
    friend class Datenbestand;
    friend class Objektart;
    friend class Eigenschaft;
    friend class XMLAdapter; // builds the values it reads from documents and marks geometry components
    friend class XMLAusgabeKonverter; // tells sets from lists of the values it writes
    friend class Anteilsabgleich;     // settles the shares of binary values an owner holds

public:
    // The value enumerators (AnyEnumerator.h, AnyIterator.h).
    template <class T>
    class AnyEnumerator;
    template <class T, class C>
    class AnyIterator;
    // An enumerator's place in a set or list (AnyPosition.h).
    template <class C>
    class AnyPosition;

    // A new value object with the same content: geometries copied, binary
    // values with a held share of the copy's own (Binaerdaten::Halte), both
    // owned by the copy. Owned by the caller (Vernichte).
    AnyType* Kopiere() const;

    // ------------------------------------------------------------ state
    eTyp GibTyp() const { return static_cast<eTyp>(m_nTyp); }
    // 0 for type 10, 1 for a single value, else the number of elements. Only a
    // set or list with a container is counted by a call.
    unsigned int GibAnzahl() const
    {
        return m_nTyp == typ_leer ? 0 : m_nAggregation == agg_ohne ? 1 : IstLeer() ? 0 : size();
    }
    // Type 10, or no element.
    bool IstUnbelegt() const { return GibAnzahl() == 0; }
    bool IstMehrwertig() const { return m_nAggregation != agg_ohne; }
    bool IstGeordnet() const { return m_nAggregation == agg_liste; }
    // Empties the value: type 10, single. A value that holds nothing (as a
    // reader's value between its writes) takes the empty state in place.
    void Loesche()
    {
        if (m_nTyp == typ_leer) {
            m_nAggregation = agg_ohne;
            m_nFlags = static_cast<uint8_t>((m_nFlags & ~kBesitztInhalt) | kLeer);
        } else {
            clear(false);
        }
    }

    // ------------------------------------------------------------ reading
    // The single value; a set or list is never read as a single value, a float
    // never as a double. T may be Menge<E> or Liste<E> for the whole container,
    // a copy of its own.
    template <class T>
    T Gib() const;
    // The first value of a single value, set (in set order) or list.
    // UnerlaubterBereich 0xA0490009 "AnyType ist leer, Startelement nicht
    // verfügbar." when there is none.
    template <class T>
    T GibAnfangswert() const;
    // The element at the position of a list, or a single value at 0. A set throws
    // UnerlaubterBereich "Menge ist ungeordnet, Zugriff per Index ist nicht möglich.".
    template <class T>
    T GibBei(unsigned int index) const;
    // Writes all GibAnzahl() values into the caller's array.
    template <class T>
    void GibAlle(T* const ziel) const;
    // A single text value in place, without a copy (lent by the value until it
    // changes); null when the value is no single text.
    Text const* GibEinzeltext() const;

    // ------------------------------------------------------------ setting
    // Makes the value a single value of T, or (T = Menge<E>, Liste<E>) a set or
    // list holding copies of the elements. A value of the same shape keeps its
    // storage; another is cleared first (destroying what it owns, except objects
    // handed in again). A value that owns geometry never keeps its storage, so
    // after a Geometrie* setter it owns nothing. A single geometry subtype is
    // refused: TypUngueltig 0xA0493000 "AnyType: Datentyp wird nicht unterstützt.".
    template <class T>
    void Setze(T const& wert);
    // As Setze for T = Menge<E> or Liste<E>, taking the elements over instead
    // of copying them: afterwards quelle is empty. For a reader that builds a
    // container only to hand it on.
    template <class T>
    void Uebernimm(T& quelle);
    // References given as page handles, taken over without a conversion.
    void Uebernimm(Menge<PasIdentifizierer>& kennungen);
    void Uebernimm(Liste<PasIdentifizierer>& kennungen);
    // Refills a set or list (also one still of type 10) from an array.
    template <class T>
    void Setze(T const* werte, unsigned int anzahl);

    // ------------------------------------------------------------ adding, removing
    // Adds the element, keeping the aggregation; content of another type is
    // discarded first (Geometrie* keeps subtype content and makes it code 19). A
    // single value is replaced, a set takes it unless an equivalent element is
    // present, a list appends it.
    template <class T>
    void FuegeHinzu(T const& wert);
    // Inserts into a list of T at the position (the count appends).
    template <class T>
    void FuegeHinzuBei(T const& wert, unsigned int index);
    // Removes one element equal to the argument (exact for float and double
    // except in sets); an absent element is no error. A single value that
    // matches empties the value.
    template <class T>
    void Loesche(T const& wert);
    // Removes the element at the position of a list.
    void LoescheBei(unsigned int index);

    // ------------------------------------------------------------ comparing
    // Same type, aggregation and content; lists compare as bags of elements
    // (positions are not compared). False for null.
    bool IstGleich(AnyWert const* anderer) const;
    // -1, 0, 1. float and double are equal below the precision bound
    // (ErfrageGenauigkeitsschranke); a NaN equals nothing.
    template <class T>
    int Vergleiche(T const& a, T const& b) const;
    // Whether an element compares equal (Vergleiche) with the argument.
    template <class T>
    bool IstEnthalten(T const& wert) const;

    // ------------------------------------------------------------ text form
    // One line: "5", "1.500000", "\"a\"", "IntListe[1,2]", "TextMenge[\"a\",\"b\"]".
    Text GibText() const;

    // ------------------------------------------------------------ enumerators
    // A new enumerator over the elements of a copy of the value; owned by the
    // caller (Vernichte). TypUngueltig 0xA0493000 for a type without one.
    Enumerator* GibEnumerator() const;
    // The same for one element type, which must be the value's own.
    template <class T>
    AnyEnumerator<T>* GibEnumerator() const;

    // ------------------------------------------------------------ type traits
    // The type code of T (also of Menge<T> and Liste<T>), and 0, 1 or 2 for T,
    // Menge<T>, Liste<T>.
    template <class T>
    static eTyp TypVon();
    template <class T>
    static eAggreg AggregationVon();
    // The stored type code is that of T, or one of the two is 19 (Geometrie*)
    // and the other a geometry subtype code (22 to 32).
    template <class T>
    bool IstTypPassend() const;

    // Bytes held outside the value, for the memory accounting of domain objects.
    unsigned int GibSekundaerSpeicherplatz() const;

    // The size of the value slot: a 64-bit Text does not fit the eight bytes
    // the stored formats name, so the slot is as wide as the widest content.
    static constexpr std::size_t kSlotGroesse = 16;

    // A content is a plain value the kernel keeps on the stack, in records and
    // in value objects: an empty value (type 10, single); a copy of the
    // content (binary values shared, never owned); the destructor releases it.
    AnyWert() : m_aSlot{}, m_nTyp(typ_leer), m_nAggregation(agg_ohne), m_nFlags(0) {}
    AnyWert(AnyWert const& andere);
    ~AnyWert() { clear(false); }
    AnyWert& operator=(AnyWert const& andere);

protected:
    bool operator==(AnyWert const& andere) const;

    // The value object this content belongs to, for the refusals' object; null
    // for the content of a domain object's record.
    AnyType* GibTraeger() const;

private:
    template <class T>
    struct Art;
    // The traits of a geometry subtype G* (type code, multi code).
    template <class G, eTyp Typ, eTyp Multi, bool AnfangNenntMulti>
    struct Geoart;
    // What the two views of a reference (Fachobjekt*, PasIdentifizierer) share.
    struct Referenzart;
    template <class T>
    struct Leser;
    template <class T>
    struct Schreiber;
    struct Intern;

    static constexpr uint8_t kBesitztInhalt = 1;
    static constexpr uint8_t kLeer = 2;
    static constexpr uint8_t kLoeschend = 4;
    static constexpr uint8_t kGeoKomp = 8;
    // The content is the part of an AnyType (set by its constructors only;
    // it never moves with the content).
    static constexpr uint8_t kTraeger = 0x10;

    // Marks the geometries the value holds as held by an owner, or no longer
    // (Geometrie::IstGehalten), as the value takes or gives up its content.
    void HalteGeometrien(bool an) const;
    // Puts copies in place of the value's geometries: of every one (alle), or of
    // those another owner holds (Geometrie::IstGehalten) that ausser (null:
    // none) does not hold, and of a second place of one geometry in a list, so
    // that a value about to own its content never takes over a geometry another
    // owns nor owns one twice. The copies are no one's yet: the caller
    // makes the value their owner. False when nothing was copied. A failed copy
    // leaves the value as it was.
    bool SetzeGeometriekopien(bool alle, AnyWert const* ausser);

    // Adds a geometry under the type code (19 or 22 to 28): the one adder behind
    // FuegeHinzu<Geometrie*> and the subtype members.
    void FuegeHinzu(Geometrie* const& geometrie, eTyp typ);

    // A single reference (18) holding the identifier as it is, unresolved; the
    // matching rule and the ownership of Setze<Fachobjekt*>.
    void SetzeId(PasIdentifizierer const& kennung);
    // A set or list of references (18) holding copies of the identifiers,
    // unresolved; otherwise as Setze<Menge<Fachobjekt*>> and Setze<Liste<Fachobjekt*>>.
    void Setze(Menge<PasIdentifizierer> const& kennungen);
    void Setze(Liste<PasIdentifizierer> const& kennungen);

    eAggreg GibAggregation() const { return static_cast<eAggreg>(m_nAggregation); }
    void SetzeTypUndAggregation(eTyp typ, eAggreg aggregation)
    {
        m_nTyp = static_cast<uint8_t>(typ);
        m_nAggregation = static_cast<uint8_t>(aggregation);
    }
    unsigned int size() const;

    bool BesitztInhalt() const { return m_nFlags & kBesitztInhalt; }
    bool IstLeer() const { return m_nFlags & kLeer; }
    bool IstLoeschend() const { return m_nFlags & kLoeschend; }
    bool IstGeoKomp() const { return m_nFlags & kGeoKomp; }
    void UebernimmInhalt(bool an)
    {
        SetzeFlag(kBesitztInhalt, an);
        if (m_nTyp == typ_geometrie || (m_nTyp >= typ_punkt && m_nTyp <= typ_multivolumen))
            HalteGeometrien(an);
    }
    void SetzeLeer(bool an) { SetzeFlag(kLeer, an); }
    void SetzeLoeschend(bool an) { SetzeFlag(kLoeschend, an); }
    void SetzeGeoKomp(bool an) { SetzeFlag(kGeoKomp, an); }
    void SetzeFlag(uint8_t flag, bool an) { m_nFlags = an ? (m_nFlags | flag) : (m_nFlags & ~flag); }

    // Releases the content (destroying owned objects) and leaves type 10,
    // single, not owning, with the empty flag set. The argument is true only
    // while the domain object that holds the value is destroyed.
    void clear(bool loeschend);
    // Moves the content of quelle into this value, which holds none, as it lies
    // in the slot (numbers, pointers, a text's string, a container's core: every
    // kind of content may change its address); quelle is left empty and
    // releases nothing. Type, aggregation and flags move along, the mark of a
    // value object stays with each.
    void Verlagere(AnyWert& quelle)
    {
        std::memcpy(m_aSlot, quelle.m_aSlot, kSlotGroesse);
        std::memset(quelle.m_aSlot, 0, kSlotGroesse);
        m_nTyp = quelle.m_nTyp;
        m_nAggregation = quelle.m_nAggregation;
        m_nFlags = static_cast<uint8_t>((quelle.m_nFlags & ~kTraeger) | (m_nFlags & kTraeger));
        quelle.m_nTyp = typ_leer;
        quelle.m_nAggregation = agg_ohne;
        quelle.m_nFlags = static_cast<uint8_t>(kLeer | (quelle.m_nFlags & kTraeger));
    }

    Text ZustandAlsText() const;

    // Puts the iterator on the first element of this value (its own copy).
    template <class T, class C>
    void SetzeAufAnfang(AnyIterator<T, C>* iterator) const;
    // The current element of a value enumerator.
    template <class T>
    static T Dereferenziere(AnyEnumerator<T> const& enumerator);

    // The slot seen as the content of the live type.
    template <class X>
    X& Fach()
    {
        return *std::launder(reinterpret_cast<X*>(m_aSlot));
    }
    template <class X>
    X const& Fach() const
    {
        return *std::launder(reinterpret_cast<X const*>(m_aSlot));
    }

    // The slot first, the codes behind it: a holder's small fields (a record's
    // index and state) fill the padding at the end.
    alignas(8) unsigned char m_aSlot[kSlotGroesse];
    uint8_t m_nTyp;
    uint8_t m_nAggregation;
    uint8_t m_nFlags;
};

} // namespace Verdil
