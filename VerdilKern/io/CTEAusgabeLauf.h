#pragma once
// The state of one write of the CTE writer: entity numbers, output order, the
// record being built, the auxiliary objects of coordinate values and the
// statistics. It lives from the start to the end of Entlade, so that every way
// out of a write (an exception included) frees the auxiliary datasets and
// leaves the written objects as they were: the writer never changes an object
// of the dataset, a coordinate is written through an auxiliary object of its
// own.

#include "CTEAusgabeKonverter.h"
#include "PasIdentifizierer.h"
#include "io/CTEFormat.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Verdil {

class AnyType;
class Datenbestand;
class Eigenschaft;
class Fachobjekt;
class Koordinate;
class Objektart;

// Entity numbers and type compartments by handle key (page << 16 | slot): a
// block of places per page of the page table, found by page number, so that a
// write of a million objects allocates no node per object and a walk in
// dataset order (neighbouring pages) stays in the cache. Keys outside the
// blocks (a slot beyond a block, a page number beyond the page index) go to a
// map. A number of 0 is none, a compartment of 0 none.
class CTENummerntafel {
public:
    struct Eintrag {
        int nummer = 0;
        uint32_t fach = 0;
    };

    // Room for about that many objects, which fill pages of the page table.
    void Leere(std::size_t erwartet = 0);
    void Setze(uint64_t schluessel, int nummer) { Platz(schluessel).nummer = nummer; }
    void Setze(uint64_t schluessel, int nummer, uint32_t fach) { Platz(schluessel) = {nummer, fach}; }
    void SetzeFach(uint64_t schluessel, uint32_t fach) { Platz(schluessel).fach = fach; }
    // An empty entry when the key has none.
    Eintrag GibEintrag(uint64_t schluessel) const;
    // 0 when the key has no number.
    int Gib(uint64_t schluessel) const { return GibEintrag(schluessel).nummer; }
    void Entferne(uint64_t schluessel) { Setze(schluessel, 0); }

private:
    static constexpr uint64_t kBlock = 512;         // places per page (a page has fewer slots)
    static constexpr uint64_t kSeiten = 1ull << 22; // pages the index reaches

    Eintrag& Platz(uint64_t schluessel);

    std::vector<uint32_t> m_Seiten; // page -> its block + 1, 0 for none
    std::vector<Eintrag> m_Bloecke;
    std::unordered_map<uint64_t, Eintrag> m_Uebrige;
};

struct CTEAusgabeKonverter::Lauf {
    // What a record needs of a property that gives an attribute, read once per
    // write and type.
    struct Attribut {
        Eigenschaft const* eigenschaft;
        Text name;
        Objektart const* ziel; // the related type of a relation
        unsigned minimum;
        unsigned maximum;
        eTyp typ;
        bool optional;
        bool mehrwertig;
        bool koordinate; // the "Koordinate" of a "direct_position"
        // The record index of the stored value, -1 where the value is asked
        // for (Fachobjekt::GibWertindex).
        int wertindex;
        // Without value the attribute is "$" and no finding.
        bool darfFehlen;
        // The last partner type checked against the related type, and the
        // answer: the partners of a relation are mostly of one type.
        mutable Objektart const* geprueft = nullptr;
        mutable bool zulaessig = false;
    };

    // The objects the dataset files under one type name: their type, learnt
    // from the first of them that is in memory anyway, so that the type of a
    // partner is known without reading it back from the page store. A
    // compartment whose objects turn out to be of more than one type (names
    // that differ only in letter case) is no longer trusted.
    struct Artfach {
        Objektart const* art = nullptr;
        bool gemischt = false;
    };

    // What the records and the statistics need of an object type, found once
    // per write and type.
    struct Klasse {
        Text name;  // the class name
        Text gross; // in upper case, as records name it
        // The statistics entry of the class name; null until the first
        // object of the type is counted.
        std::pair<Objektart const*, int>* statistik = nullptr;
        // The attributes of the type's records; null until the first record.
        std::vector<Attribut> const* attribute = nullptr;
    };

    Lauf(CTEAusgabeKonverter& schreiber, Datenbestand* bestand);
    ~Lauf();
    Lauf(Lauf const&) = delete;
    Lauf& operator=(Lauf const&) = delete;

    // ------------------------------------------------------------ numbers
    // Numbers every object of the dataset (from 1 in writing order, or from
    // the identifiers).
    void InitEntityId();
    // The object's entity number, 0 when it has none; the auxiliary types of
    // compact geometry get a late number.
    int FindeId(Fachobjekt const* objekt);
    // The same for an object whose handle key is known.
    int FindeId(Fachobjekt const* objekt, uint64_t schluessel);
    // The next number above every number given so far.
    int NeueNummer();
    void Nummeriere(PasIdentifizierer const& handle, int nummer);
    // Walks the dataset's handles type by type, without loading an object:
    // f(handle, compartment of its type name).
    template <class F>
    void JedesHandleNachArt(F&& f);
    // Files every handle of the dataset in the compartment of its type name.
    void ErfasseArten();
    // The compartment's type, or null while it is unknown or not to be trusted.
    Objektart const* ArtAusFach(uint32_t fach) const;
    void LerneArt(uint32_t fach, Objektart const* art);
    // The handle's raw value.
    static uint64_t Wert(PasIdentifizierer const& handle);

    // ------------------------------------------------------------ order
    // Fills the order table of the sort order (or the dataset walk).
    void AusgabeInitialisieren(bool neu);
    // The next handle of the order and its sort key; false at the end.
    bool NaechsterHandle(PasIdentifizierer& handle, Text& schluessel);
    // The next object, its sort key and the key of its handle; null at the end.
    Fachobjekt* AusgabeNaechstesObjekt(Text& schluessel, uint64_t& kennung);
    // Writes the record, or holds it back in the class-wise order.
    void Ausgabe(Text const& satz);
    void AusgabeAbschliessen();
    void Konkordanz(Fachobjekt const* objekt, int nummer, Text const& schluessel);

    // ------------------------------------------------------------ records
    // The record of the object with its number and class in the writer's context.
    void SchreibeSatz(Fachobjekt* objekt, int nummer, Klasse& klasse);
    // Appends the property's attribute to the record; false when it was not
    // written correctly (optional and anzahl tell how).
    bool addProperty(Fachobjekt* objekt, Attribut const& attribut, bool& optional, unsigned& anzahl);
    // "#" and the entity number appended to ziel; a number of 0 (none) is
    // reported for the property and gives no value.
    bool Verweis(int nummer, Text const& name, std::string& ziel);
    // Hands each handle of a relation value to f, unresolved, in the order its
    // elements are read; f answers whether to go on.
    template <class F>
    static void JedeKennung(AnyWert const* wert, F&& f);
    // Hands each element of a value of plain elements to f, a single value as
    // its one element; f answers whether to go on.
    template <class T, class F>
    static void JedesElement(AnyWert const* wert, F&& f);
    // Whether a partner of the type may stand in the relation (and is
    // written); false, with the message, for a partner of another class.
    bool PartnerZulaessig(Objektart const* art, Attribut const& attribut);
    // The properties that give attributes, in the type's order, each name once.
    std::vector<Attribut> const& Attribute(Objektart const* art);
    // Files the object's stored values by record index for the record's
    // attributes: one walk of its records instead of a search per attribute.
    void ErfasseWerte(Fachobjekt const* objekt);
    // The value of the attribute's property: null where none is stored.
    AnyWert const* Wert(Fachobjekt const* objekt, Attribut const& attribut) const;
    // The records of the auxiliary objects the last record made, then they go.
    void SchreibeHilfssaetze();
    // A new "direct_position" object for the coordinate of the property name,
    // numbered, with its reference-system key objects; null when the version
    // has no such type. A system the record cannot name is reported.
    Fachobjekt* Hilfsobjekt(Koordinate const& koordinate, Text const& name);
    // Numbers an object a position's system refers to, and the key objects it
    // refers to itself, for their records after the position's.
    void NummeriereBezugssystem(Fachobjekt* objekt);

    // ------------------------------------------------------------ statistics
    void SchreibeStatistik();

    CTEAusgabeKonverter& m_Schreiber;
    Datenbestand* m_pBestand;
    Version const& m_Version;

    // Entity numbers by the key of the object's handle.
    CTENummerntafel m_Nummern;
    int m_nHoechste = 0; // the highest number given
    int m_nZaehler = 0;
    std::vector<Artfach> m_Artfaecher; // compartment n at n - 1

    // The output order: the dataset walk, or a table sorted by key; handles as
    // their raw values (a handle object per element costs a start check of
    // the page store each time it is copied).
    std::vector<uint64_t> m_Reihe;
    std::vector<std::pair<Text, uint64_t>> m_TextReihe;
    std::vector<std::pair<long long, uint64_t>> m_ZahlReihe;
    std::size_t m_nPosition = 0;
    PasIdentifizierer m_Laeufer;         // the handle of the object the output order is at
    bool m_bReiheGefuellt = false;       // m_Reihe holds the dataset walk of the numbering
    std::vector<Text> m_Zurueckgehalten; // class-wise order: records held back

    // class name -> (type, count); a negative count for classes not written.
    std::map<Text, std::pair<Objektart const*, int>> m_Statistik;

    CTEFormat::Satz m_Satz;
    // The current record's stored values by record index; an entry counts
    // only with the record's number.
    struct Gespeichert {
        AnyWert const* wert = nullptr;
        uint32_t satz = 0;
    };
    std::vector<Gespeichert> m_Gespeichert;
    uint32_t m_nSatzfolge = 0;
    std::unordered_map<Objektart const*, std::vector<Attribut>> m_Attribute;
    // Per type; the last one asked for is remembered, as objects of one type
    // mostly follow each other. The entries stay where they are.
    std::unordered_map<Objektart const*, Klasse> m_Klassen;
    Klasse* m_pLetzteKlasse = nullptr;
    Objektart const* m_pLetzteArt = nullptr;
    Klasse& Klassenangaben(Fachobjekt const* objekt);

    // The auxiliary datasets (owned): the "direct_position" objects of the
    // coordinates of the current record, and the key objects they refer to.
    Datenbestand* m_pPunkte = nullptr;
    Datenbestand* m_pSchluessel = nullptr;
    Objektart const* m_pPunktart = nullptr;
    std::vector<Fachobjekt*> m_Hilfsobjekte; // of the current record, in making order
    // The reference system of each "direct_position" object's coordinate, for
    // the digits its record gives it, until the object goes.
    std::unordered_map<Fachobjekt const*, eKoordRefSys> m_Punktsysteme;
};

} // namespace Verdil
