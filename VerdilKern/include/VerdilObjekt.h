#pragma once
// Base of nearly every kernel class. Each object carries a marker by which an
// untyped address (a facade handle) is recognised as a kernel object or as an
// exception, a 64-bit object number from one process-wide counter, a state word
// (flags and a 25-bit reference count) and a link in the identifier table, where
// it stands while it is referenced, so that it can be found by its number.
//
// Objects are made by the static Erzeuge factories of their classes and released
// with Vernichte. Locks: the object lock before the table lock.

#include "VerdilRoot.h"

#include <cstddef>
#include <cstdint>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class Text;
class Umgebung;
class ObjektVertreter;
class Benutzerkreis;
class ObjektFreigabe;
class VerdilSynchronisierer;
class Eingabe;
class Ausgabe;
class Enumerator;
class TextEnumerator;
template <class T>
class Liste;

class VerdilObjekt : public VerdilRoot {
    friend class ObjektVertreter;
    friend class ObjektFreigabe;
    friend class VerdilSynchronisierer;
    // Channels tell their owner (any kernel object) through Austragen that they go,
    // and objects that others keep tell their users.
    friend class Eingabe;
    friend class Ausgabe;
    friend class Benutzerkreis;
    // Reads the description of any object.
    friend class TextEnumerator;
    // Owners protect what they hold and lend (base/Besitzschutz.h).
    friend struct Besitzschutz;

public:
    // Marker words at the start of the object part.
    static constexpr uint32_t kObjektmarke = 0x4B4E4F48u;
    static constexpr uint32_t kAusnahmemarke = 0x4B4CD642u;
    // Never a valid object number.
    static constexpr uint64_t kUngueltigeNummer = 0xFFFFFFFFu;

    // State word: flags in the top seven bits, the reference count below.
    static constexpr uint32_t kZaehlerMaske = 0x01FFFFFFu;
    static constexpr uint32_t kUnreferenziert = 0x02000000u;
    static constexpr uint32_t kGeloescht = 0x04000000u;
    static constexpr uint32_t kReferenziert = 0x08000000u;
    static constexpr uint32_t kGeschuetzt = 0x10000000u;
    static constexpr uint32_t kImplizit = 0x20000000u;
    static constexpr uint32_t kVernichtbar = 0x40000000u;
    static constexpr uint32_t kEntfernt = 0x80000000u;

    // Destroys the object when its class (KannVernichten) and its destroyable flag
    // allow it; otherwise nothing happens. Throws ObjektGeloescht for a deleted and
    // ObjektGesichert for a protected object. A host object that a running call
    // holds is freed for the host at once and destroyed when the call lets it
    // go (Benutzerkreis.h).
    virtual void Vernichte() const;
    // An empty text.
    virtual Text GibDokumentation() const;
    virtual Text GibKlassenname() const = 0;
    // True for classes represented in the identifier table by an ObjektVertreter.
    virtual bool HatStellvertreter() const;
    // The circle of users and holds of an object that kernel objects keep and
    // running calls hold (Benutzerkreis.h), which Vernichte asks; null for the
    // others. A class that has one overrides this as final, so that a holder
    // reaches it by a qualified call, without the table of virtual operations
    // that an object's end rewrites.
    virtual Benutzerkreis const* GibBenutzerkreis() const;
    virtual ~VerdilObjekt();

    // Take and give back one reference. The first reference enters the object in
    // the identifier table, the last takes it out again; neither destroys it.
    void Referenziere() const;
    void Dereferenziere() const;

    uint64_t GibIdentifizierer() const { return m_nNummer; }
    // The state word (flags and reference count).
    uint32_t GibZustand() const { return m_nZustand; }

    // A new enumerator over the description lines of the object (what its
    // Beschreibe gives; the single line "leer" for null). Owned by the caller,
    // freed with Vernichte.
    static Enumerator* GibEnumerator(VerdilObjekt* objekt);
    // The entry of the identifier table with that number, or null; for a domain
    // object its ObjektVertreter. Borrowed.
    static VerdilObjekt* SucheIdentifizierer(uint64_t nummer);
    // Whether the address is a live kernel exception, given as its Ausnahme or as
    // its VerdilObjekt part. Never reads memory that is not a live kernel object.
    static bool IstAusnahme(void const* adresse);
    // Whether the address is the VerdilObjekt part of a live kernel object (the
    // facades check every incoming handle with it).
    static bool IstLebend(void const* adresse);
    // Writes the statistics of objects not freed (when tracking is on) through
    // Umgebung::Melde; with leeren the tracking table is emptied afterwards.
    static void Report(unsigned int grenze, bool leeren);

    // Frees the identifier table and the tracking table; the environment's final
    // clean-up calls it. The entries themselves are not touched.
    static void LeereObjekttabelle();
    // Creates the locks of the object base and sets the identifier table's first
    // size. The kernel's load initialiser calls it first; later calls do nothing.
    static void InitialisiereSperren();

protected:
    VerdilObjekt();
    // For an object rebuilt with its old number (a domain object read back from the
    // page file): the counter is not touched, and the object takes over the state
    // word of the ObjektVertreter that stands in the table under that number.
    explicit VerdilObjekt(uint64_t nummer);
    // Member-wise: the copy carries the same marker, link, state word and number.
    VerdilObjekt(VerdilObjekt const& andere);
    VerdilObjekt& operator=(VerdilObjekt const& andere);

    virtual bool KannVernichten() const = 0;
    // An owner of channels forgets the given one; nothing here.
    virtual void Austragen(VerdilObjekt* objekt);
    // Appends the object's description lines; here one line, the class name.
    virtual void Beschreibe(Liste<Text>& zeilen) const;

    // Flag tests of an object (false for null) and flag setters of this object,
    // which return the previous value. None takes a lock. Inline: a reader sets
    // them a dozen times per record.
    bool IstGeschuetzt(VerdilObjekt const* objekt) const { return HatZustandsbit(objekt, kGeschuetzt); }
    bool IstGeloescht(VerdilObjekt const* objekt) const { return HatZustandsbit(objekt, kGeloescht); }
    bool IstImplizit(VerdilObjekt const* objekt) const { return HatZustandsbit(objekt, kImplizit); }
    bool IstVernichtbar(VerdilObjekt const* objekt) const { return HatZustandsbit(objekt, kVernichtbar); }
    bool Schuetze(bool an) const { return SetzeZustandsbit(kGeschuetzt, an); }
    bool SetzeGeloescht(bool an) const { return SetzeZustandsbit(kGeloescht, an); }
    bool SetzeImplizit(bool an) const { return SetzeZustandsbit(kImplizit, an); }
    bool SetzeVernichtbar(bool an) const { return SetzeZustandsbit(kVernichtbar, an); }
    // An object destroyed only in memory (a domain object the page store wrote
    // out) leaves its entry, the proxy that stands for it, in the table.
    bool SetzeEntfernt(bool an) const { return SetzeZustandsbit(kEntfernt, an); }

    // An exception writes its own marker over the object marker.
    void SetzeMarke(uint32_t marke)
    {
        m_nMarke = marke;
        m_nMarke2 = 0;
    }

    // Identifier table. TrageEin enters the object (false for null or when its
    // number is present already); EntferneEintrag takes out the entry of the
    // object's number that belongs to the object (itself or its ObjektVertreter)
    // and destroys that entry when it is an ObjektVertreter, which may be the
    // object itself. Both take the table lock.
    static bool TrageEin(VerdilObjekt* objekt);
    static bool EntferneEintrag(VerdilObjekt* objekt);

    // The number the next object draws; the size and entry count of the table.
    static uint64_t GibZaehlerstand();
    static void SetzeZaehlerstand(uint64_t stand);
    static uint64_t GibTabellengroesse();
    static uint64_t GibEintragsanzahl();

private:
    static bool HatZustandsbit(VerdilObjekt const* objekt, uint32_t flagge)
    {
        return objekt != nullptr && (objekt->m_nZustand & flagge) != 0;
    }
    bool SetzeZustandsbit(uint32_t flagge, bool an) const
    {
        bool const vorher = (m_nZustand & flagge) != 0;
        m_nZustand = an ? (m_nZustand | flagge) : (m_nZustand & ~flagge);
        return vorher;
    }

    // What Vernichte does once its checks passed and no call holds the object:
    // out of the identifier table, then destroyed.
    void VernichteJetzt() const;

    enum class Verfolgung { Eintragen, Austragen };
    void Verfolge(Verfolgung art) const;
    void Initialisiere(uint64_t nummer);
    void TrageLebendEin();
    // The ObjektVertreter that holds the count: for a domain object its proxy (null
    // when none is in the table), for a proxy itself, otherwise null.
    ObjektVertreter* GibZaehlerhalter() const;
    // EntferneEintrag for callers that end the object themselves: an entry that is
    // the object itself is only unlinked (warSelbst tells so).
    static bool TrageAus(VerdilObjekt* objekt, bool& warSelbst);
    static void BaueTabelleNeu(VerdilObjekt* anlass);

    static Sync::CriticalRegion* Objektsperre();
    static Sync::CriticalRegion* Tabellensperre();

    // The markers stay right behind the table pointer, where the marker test
    // looks. The state comes last: the object then ends in four bytes of
    // padding that a derived class's small fields fill (a value's type bytes),
    // which keeps every value 16 bytes smaller.
    uint32_t m_nMarke;
    uint32_t m_nMarke2;
    VerdilObjekt* m_pNaechster;
    uint64_t m_nNummer;
    mutable uint32_t m_nZustand;
};

// Largest prime not above n (trial division); 1 for 1 and 0 for 0.
unsigned int GroesstePrimzahl(unsigned int n);

// Whether the pattern (ECMAScript syntax) matches the whole text; both taken in
// their narrow form. An invalid pattern throws std::regex_error.
bool TesteAusdruck(Text const& text, Text const& muster);

} // namespace Verdil
