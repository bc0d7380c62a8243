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

class Datenbestand;
class Eigenschaft;
class Fachobjekt;
class Koordinate;
class Objektart;

// Entity numbers by handle key: an open-addressed table, since a write of a
// million objects would otherwise allocate a node per object. Key 0 is no
// handle (slots count from 1) and marks a free place; a number of 0 is none.
class CTENummerntafel {
public:
    void Leere(std::size_t erwartet);
    void Setze(uint64_t schluessel, int nummer);
    // 0 when the key has no number.
    int Gib(uint64_t schluessel) const;
    void Entferne(uint64_t schluessel) { Setze(schluessel, 0); }

private:
    std::size_t Platz(uint64_t schluessel) const;

    std::vector<std::pair<uint64_t, int>> m_Plaetze;
    std::size_t m_nBelegt = 0;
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
    // The next number above every number given so far.
    int NeueNummer();
    void Nummeriere(PasIdentifizierer const& handle, int nummer);
    // The handle's raw value and back.
    static uint64_t Wert(PasIdentifizierer const& handle);
    static PasIdentifizierer Handle(uint64_t wert);

    // ------------------------------------------------------------ order
    // Fills the order table of the sort order (or the dataset walk).
    void AusgabeInitialisieren(bool neu);
    // The next handle of the order and its sort key; false at the end.
    bool NaechsterHandle(PasIdentifizierer& handle, Text& schluessel);
    // The next object and its sort key; null at the end.
    Fachobjekt* AusgabeNaechstesObjekt(Text& schluessel);
    // Writes the record, or holds it back in the class-wise order.
    void Ausgabe(Text const& satz);
    void AusgabeAbschliessen();
    void Konkordanz(Fachobjekt const* objekt, int nummer, Text const& schluessel);

    // ------------------------------------------------------------ records
    // The record of the object with its number and class in the writer's context.
    void SchreibeSatz(Fachobjekt* objekt, int nummer);
    // Appends the property's attribute to the record; false when it was not
    // written correctly (optional and anzahl tell how).
    bool addProperty(Fachobjekt* objekt, Attribut const& attribut, bool& optional, unsigned& anzahl);
    // "#" and the entity number into the value buffer; a number of 0 (none) is
    // reported for the property and gives no value.
    bool Verweis(int nummer, Text const& name);
    // The properties that give attributes, in the type's order, each name once.
    std::vector<Attribut> const& Attribute(Objektart const* art);
    // The records of the auxiliary objects the last record made, then they go.
    void SchreibeHilfssaetze();
    // A new "direct_position" object for the coordinate, numbered, with its
    // reference-system key objects; null when the version has no such type.
    Fachobjekt* Hilfsobjekt(Koordinate const& koordinate);
    // The value of a reference-system property of "direct_position" for a
    // catalogue text: the text, or a key object of the second auxiliary dataset.
    void SetzeBezugssystem(Fachobjekt* punkt, Eigenschaft const* eigenschaft, Text const& text, bool datum);

    // ------------------------------------------------------------ statistics
    void SchreibeStatistik();

    CTEAusgabeKonverter& m_Schreiber;
    Datenbestand* m_pBestand;
    Version const& m_Version;

    // Entity numbers by the key of the object's handle.
    CTENummerntafel m_Nummern;
    int m_nHoechste = 0; // the highest number given
    int m_nZaehler = 0;

    // The output order: the dataset walk, or a table sorted by key; handles as
    // their raw values (a handle object per element costs a start check of
    // the page store each time it is copied).
    std::vector<uint64_t> m_Reihe;
    std::vector<std::pair<Text, uint64_t>> m_TextReihe;
    std::vector<std::pair<long long, uint64_t>> m_ZahlReihe;
    std::size_t m_nPosition = 0;
    std::vector<Text> m_Zurueckgehalten; // class-wise order: records held back

    // class name -> (type, count); a negative count for classes not written.
    std::map<Text, std::pair<Objektart const*, int>> m_Statistik;

    CTEFormat::Satz m_Satz;
    std::unordered_map<Objektart const*, std::vector<Attribut>> m_Attribute;
    // The class name and its upper-case form per type.
    std::unordered_map<Objektart const*, std::pair<Text, Text>> m_Klassennamen;
    std::pair<Text, Text> const& Klassennamen(Fachobjekt const* objekt);

    // The auxiliary datasets (owned): the "direct_position" objects of the
    // coordinates of the current record, and the key objects they refer to.
    Datenbestand* m_pPunkte = nullptr;
    Datenbestand* m_pSchluessel = nullptr;
    Objektart const* m_pPunktart = nullptr;
    std::vector<Fachobjekt*> m_Hilfsobjekte;         // of the current record, in making order
};

} // namespace Verdil
