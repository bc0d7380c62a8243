#pragma once
// The working part of the CTE reader (CTEEingabeKonverter): the header reading
// with its version detection, the load passes, the record walk that turns the
// attribute text of one record into property values, the conversion of one
// attribute and the resolution of references, and the statistics. It sits on
// the tokenizer (CTETokenizer), and reports through the converter base, which
// adds the entity number and class of the record being read.
//
// The entity table maps an entity number to what stands for the record: the
// page handle of its domain object (which reads as null once the object is
// gone, so no load ever reaches an object of an earlier one) or a coordinate
// the reader owns (compact geometry). The table is emptied at the start of
// every load.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenTypen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "VerdilExport.h"
#include "Version.h"
#include "io/CTETokenizer.h"
#include "paging/PasVerweis.h"

#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <utility>

// Declared outside the hidden region: a declaration inside it would hide
// these public classes in the whole library (the linker keeps the most
// restrictive visibility of a symbol).
namespace Verdil {
class Binaerdaten;
class CTEEingabeKonverter;
class Datenbestand;
class Eigenschaft;
class Eingabe;
class Fachobjekt;
class Objektart;
class Objektartfilter;
class VerdilObjekt;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {


// The converted values of one attribute, one slot per element type for a single
// value, a set and a list. A conversion writes only the slots of its element
// type. The pointers name objects the holder does not own, except the binary
// values the conversion made: the holder keeps them in `m_lstNeueBinaer` and
// frees them after the attribute, when the object has taken its own share.
struct VERDIL_EXPORT valCTEType {
    Fachobjekt* m_pObjekt = nullptr;
    // Held as the value holds them, so that they go over without a conversion.
    Menge<PasIdentifizierer> m_setObjekte;
    Liste<PasIdentifizierer> m_lstObjekte;
    Text m_strText;
    Menge<Text> m_setTexte;
    Liste<Text> m_lstTexte;
    int m_nZahl = 0; // also the entity number of the last reference read
    Menge<int> m_setZahlen;
    Liste<int> m_lstZahlen;
    double m_dReell = 0.0;
    Menge<double> m_setReell;
    Liste<double> m_lstReell;
    Datum m_Datum;
    Menge<Datum> m_setDaten;
    Liste<Datum> m_lstDaten;
    bool m_bWahr = false;
    Menge<bool> m_setWahr;
    Liste<bool> m_lstWahr;
    float m_fEinfach = 0.0f;
    Menge<float> m_setEinfach;
    Liste<float> m_lstEinfach;
    Binaerdaten* m_pBinaer = nullptr;
    Menge<Binaerdaten*> m_setBinaer;
    Liste<Binaerdaten*> m_lstBinaer;
    Koordinate const* m_pKoordinate = nullptr;
    Menge<Koordinate> m_setKoordinaten;
    Liste<Koordinate> m_lstKoordinaten;
    // A coordinate taken over from a referenced point object.
    Koordinate m_Koordinate;
    // Binary values made for the current attribute (the reader's shares); a
    // plain vector, which walks and empties without an iterator object.
    std::vector<Binaerdaten*> m_lstNeueBinaer;

    valCTEType() = default;
    ~valCTEType();
    valCTEType(valCTEType const&) = delete;
    valCTEType& operator=(valCTEType const&) = delete;
    // Gives back the reader's shares of the binary values it made.
    void VerwirfBinaer();
};

class VERDIL_EXPORT CTELeser : public CTEMeldeziel {
public:
    // What stands for one record in the entity table.
    struct Eintrag {
        PasVerweis objekt;
        Koordinate* koordinate = nullptr; // owned by the reader
    };
    // One line of the statistics: the type (null when the version does not
    // know the name or the lookup failed), the signed count (negative for
    // records not created for want of a type) and whether the name is a type
    // at all (false only when the lookup failed).
    struct Statistikzeile {
        Objektart const* art = nullptr;
        int anzahl = 0;
        bool bekannt = true;
    };
    using Statistik = std::map<Text, Statistikzeile>;

    explicit CTELeser(CTEEingabeKonverter& konverter);
    ~CTELeser();
    CTELeser(CTELeser const&) = delete;
    CTELeser& operator=(CTELeser const&) = delete;

    // Through the converter base, with the record's entity number and class.
    void Fehler(Text const& meldung, eMeldTyp typ) override;

    // ------------------------------------------------------------ header
    // Reads from "ISO-10303-21;" through "DATA;" into the header fields, sets
    // the schema version, code-list version and profile of the base; false
    // after a fault in one of the three entities or without a version.
    bool ReadHeader(bool melden);
    // Reopens the channel at its start and reads the header; r: report. False
    // when the channel names a file that is not there (reported).
    bool HeaderLaden(bool r);
    bool E_FDDescription(Liste<Text>& liste) const;
    bool E_FDImplementationLevel(Text& text) const;
    bool E_FNName(Text& text) const;
    bool E_FNTimeStamp(Text& text) const;
    bool E_FNAuthor(Liste<Text>& liste) const;
    bool E_FNOrganization(Liste<Text>& liste) const;
    bool E_FNPreprocessorVersion(Text& text) const;
    bool E_FNOriginatingSystem(Text& text) const;
    bool E_FNAuthorization(Text& text) const;
    bool E_FSSchemaIdentifiers(Liste<Text>& liste) const;
    Version ErfrageVIAKATVersion();
    Text ErfrageVIAKATVersionString();

    // ------------------------------------------------------------ records
    // Walks the properties of the target's type (a domain object, or a
    // coordinate standing for a direct_position record), converts one attribute
    // per property and sets the values; false when the record is faulty.
    bool CTEInitObj(VerdilObjekt* ziel, char const* text, unsigned& start, unsigned& end,
                    unsigned& attributStart, unsigned& attributEnde, Text& eigenschaft, valCTEType& halter);
    // CTEInitObj with the target's domain object known (null: none, or a
    // coordinate), as the passes know it.
    bool CTEInitObj(VerdilObjekt* ziel, Fachobjekt* objekt, char const* text, unsigned& start, unsigned& end,
                    unsigned& attributStart, unsigned& attributEnde, Text& eigenschaft, valCTEType& halter);
    // Whether CTEInitObj cuts and reads the single values of plain types, the
    // short sets and lists of numbers and the references of one element in
    // their plain form in one step; off, every attribute takes the general
    // cut and reading (the same values and reports, for the tests to compare).
    bool m_bSchlichtSchneiden = true;
    // One attribute into the holder; true when it holds at least one element
    // and every element converted.
    bool CTEToProp(Text const& name, Eigenschaft const* eigenschaft, char const* text, unsigned& start,
                   unsigned& end, valCTEType& halter);
    // Fachobjekt::Setze(name, &wert) taking the value's content over, with the
    // definition and slot index the object's type gives for the name. The
    // caller holds the object's value section for the whole record; with
    // `zeichnet` the write goes into the dataset's transaction as Setze
    // records it.
    static void SetzeUebernehmend(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index,
                                  Text const& name, AnyType& wert, bool zeichnet);
    // One reference element "#n" into the holder; merkmal as for Bezug.
    struct Merkmal;
    bool CTEToRel(Text const& name, char const* text, unsigned& start, unsigned& end, valCTEType& halter,
                  Text const& klasse, Merkmal const* merkmal = nullptr);
    // CTEToRel after the number n is read: what stands for it into the holder.
    // With the property's traits (klasse its target's name), what they keep
    // of the property and its target is asked of them.
    bool Bezug(Text const& name, int n, valCTEType& halter, Text const& klasse,
               Merkmal const* merkmal = nullptr);
    // What stands for the entity number: a domain object, a coordinate, or null.
    VerdilObjekt* FindeObjekt(int n, Text const& klasse, bool unterarten);
    // The same with the kinds apart, which the reference elements ask for
    // without a cast: the domain object, or null and the coordinate (if any)
    // in koordinate.
    // art, when given, keeps the type of the class once it is asked for.
    Fachobjekt* FindeObjekt(int n, Text const& klasse, bool unterarten, Koordinate*& koordinate,
                            Objektart const** art = nullptr);
    // The identifier of record n during a load: class "." (n + identifier base),
    // or the number alone for an empty class. Valid until the next call.
    Text const& Kennung(Text const& klasse, int n) const;
    // The identifier the object is to bear after the load; empty: no change.
    Text GibObjektId(Objektart const* art, Fachobjekt* objekt, Text const& praefix, Text const& id,
                     int schalter);

    // ------------------------------------------------------------ loading
    // The public load: header, a new dataset of its version, the passes, the
    // code list. The dataset is the caller's; FehlerLesen when the load was
    // cancelled or broken off (the dataset is then destroyed).
    Datenbestand* LadeBestand(Objektartfilter const* ignorieren, Objektartfilter const* symbol);
    // The inner load into bestand (null: a counting run).
    void Lade(Datenbestand* bestand, Objektartfilter const* ignorieren, Objektartfilter const* symbol);
    // The counting run: fills the statistics only.
    void Zaehle();
    // The statistics entry of a record; true: the record is not to be created.
    bool Zaehle(Text const& name, Objektart const* art, int n, bool zaehlen);
    Text IdPraefixBestimmen();
    void Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id);
    // Destroys the coordinates of the entity table and empties it.
    void LeereEntitaeten();

    CTEEingabeKonverter& m_K;
    CTETokenizer m_Tok;

    // The ordinary objects of the creation pass by entity number, so that the
    // filling pass and the references find each without building and searching
    // its identifier. An entry counts only while its object lives and is of the
    // type asked for: a record whose number another record took, or an object
    // that was replaced, goes the way of the full lookup, which gives the same
    // object otherwise (nothing renames an object during a load).
    class Angelegte {
    public:
        void Merke(int n, Fachobjekt* objekt);
        // Files number their records in ascending order; others are sorted once.
        void Ordne();
        void Leere();
        void Reserviere(unsigned int saetze);
        // The object of record n of exactly that type, or null. Gib walks the
        // records in file order with a cursor; Finde serves any order, and
        // only while the entries are ordered.
        Fachobjekt* Gib(int n, Objektart const* art);
        Fachobjekt* Finde(int n, Objektart const* art) const;

    private:
        // The first entry of number n, or where it would stand.
        std::size_t Stelle(int n) const;
        // The object of entry i: its address while no object has left memory
        // since the entry was made, else through its handle.
        Fachobjekt* Objekt(std::size_t i) const;
        // Moves the line of trusted addresses behind the last entry once an
        // object has left memory.
        void PruefeStand() const;
        // One table-wide count of objects gone from memory instead of one per
        // entry (as a PasVerweis keeps it): the table takes an entry a record.
        struct Eintrag {
            // Made in place: a handle copied costs a start check of the store.
            Eintrag(Fachobjekt* objekt, int nummer) : kennung(objekt), adresse(objekt), n(nummer) {}
            PasIdentifizierer kennung;
            Fachobjekt* adresse;
            int n;
        };
        std::vector<Eintrag> m_Eintraege;
        std::size_t m_nZeiger = 0;
        // The addresses of the entries from this one on are good while the
        // count stands at m_nStand.
        mutable std::size_t m_nGueltigAb = 0;
        mutable uint64_t m_nStand = 0;
        bool m_bGeordnet = true;
    };

    std::map<int, Eintrag> m_Entitaeten;
    // The coordinate values that name a position object of their own (full
    // geometry), taken in once the filling pass has read every record: the
    // position's record comes after the object's.
    // In compact geometry the position's coordinate is taken at once, and
    // the system its record names (a UML version's reference-system record,
    // which comes after the position's) is given it afterwards.
    struct Lagebezug {
        PasVerweis objekt;
        Text name;
        int satz;   // the object's record, for the reports
        int nummer; // the position's record
        PasVerweis position;
        bool kompakt = false;
    };
    std::vector<Lagebezug> m_Lagebezuege;
    // Compact geometry: the reference-system record of each position's record.
    std::map<int, int> m_Lagesysteme;
    // Notes the object that took the coordinate of position record n in
    // compact geometry, when that record names a reference-system record.
    void MerkeKompakteLage(Fachobjekt* objekt, Text const& name, int n);
    // Sets the noted coordinates into their objects; the position objects
    // they came from go, unless a point refers to them, and so does a system
    // object composed for positions alone.
    void LoeseLagen();
    Angelegte m_Angelegt;
    Statistik m_Statistik;

    bool m_bIdGen = true;
    int m_nIdOffset = 0;
    int m_nIdBasis = 0;
    int m_nDurchgang = 0;
    bool m_bIdMitKlasse = true;
    bool m_bErweiterungen;
    bool m_bStreng = true;
    bool m_bKompaktPunkt = false;
    bool m_bRelationen = true;
    bool m_bExpressGeometrie = false;
    // Compact geometry for the current load.
    bool m_bKompakt = false;
    Datenbestand* m_pBestand = nullptr;

    Liste<Text> m_Beschreibung;
    Text m_strImplementierung;
    Text m_strName;
    Text m_strZeitstempel;
    Liste<Text> m_Autoren;
    Liste<Text> m_Organisationen;
    Text m_strPraeprozessor;
    Text m_strSystem;
    Text m_strAutorisierung;
    Liste<Text> m_SchemaKennungen;

    Text m_strIdPraefix;
    // The text Kennung builds in (narrow).
    mutable Text m_strKennung{std::string()};
    bool m_bPraefixErzwungen = false;
    Text m_strVersionstext;
    Datum m_Stichtag;
    Objektartfilter const* m_pIgnorieren = nullptr;
    Objektartfilter const* m_pSymbol = nullptr;

    // Per load: the object type of each type name as written (null: none;
    // the names whose lookup failed are in m_Fehlarten), and the properties
    // each type's records carry, in record order.
    struct Artstand {
        Objektart const* art = nullptr;
        // The name as the records write it: the record walk hands it on and
        // the class of an entity names it, so it stays as it is.
        Text name;
        // The name's statistics line (null until its first count) and what
        // each of its records adds to it and answers: the answer depends on
        // the name alone, asked once per load.
        Statistikzeile* zeile = nullptr;
        int richtung = 0;
        bool auslassen = false;
        // What the creation pass asks of the type and its catalogue name,
        // asked at the name's first record there (gefragt): the answers stay
        // through the load.
        bool gefragt = false;
        Text const* artname = nullptr;
        bool anpassen = false;      // symbol, key table or route: identifiers adjusted after the load
        bool registrieren = false;  // key table or enumeration: in the entity table
        bool geometrie = false;     // a geometry model
        bool lage = false;          // direct_position
        bool punkt = false;
        bool bezugssystem = false;  // geodetic datum or coordinate system
    };
    std::unordered_map<std::string, Artstand> m_Arten;
    // The entries of the names last looked up, the newest first: records of
    // a type come in runs or alternate with those they refer to, and a hash
    // of the name per record costs more than comparing it.
    static constexpr unsigned kLetzteArten = 4;
    std::pair<std::string const*, Artstand*> m_LetzteArten[kLetzteArten] = {};
    std::unordered_set<std::string> m_Fehlarten;
    // Per load: the subtypes of a class a reference may name, breadth-first,
    // each once, the class itself left out, with their types in the load
    // (GibArt). Each question to the catalogue costs a query: a file of many
    // references to a supertype would ask it once per reference.
    struct Unterart {
        Text name;
        Objektart const* art;
    };
    std::unordered_map<std::string, std::vector<Unterart>> m_Unterarten;
    std::vector<Unterart> const& Unterarten(Text const& klasse);
    // The catalogue name of each type met, made once per load (Artname).
    std::unordered_map<Objektart const*, Text> m_Artnamen;
    // What the record walk asks of a property, asked once per load: each
    // question to the catalogue checks the property anew.
    struct Merkmal {
        eAggreg aggregation = agg_ohne;
        eTyp typ = typ_leer;      // the element type as read (geometry as a reference in the EXPRESS form)
        eTyp katalogtyp = typ_leer; // the property's own
        bool pflicht = false;
        bool optional = false;
        bool erweiterung = false;
        std::pair<unsigned int, unsigned int> kardinalitaet;
        // The type a reference names and its catalogue name, asked at the
        // first reference read: each question checks the property anew.
        mutable bool zielGefragt = false;
        mutable Objektart const* ziel = nullptr;
        mutable Text zielname;
        // The type of the target's name in the load (GibArt, asked at the
        // first lookup that needs it), and whether the property is hat_Lage.
        mutable Objektart const* zielart = nullptr;
        mutable bool lage = false;
    };
    Merkmal GibMerkmal(Eigenschaft const* eigenschaft) const;
    // The value of the property from the holder into wert (left empty for none).
    void BaueWert(Merkmal const& merkmal, valCTEType& halter, AnyType& wert);
    // CTEToProp and BaueWert for a single value, on a stripped range: the
    // element into wert (left empty when it fails or there is none).
    void Einzelwert(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, char const* text,
                    unsigned& start, unsigned& end, valCTEType& halter, AnyType& wert);
    // CTEToProp with the property's traits at hand, on a stripped range; the
    // sets and lists of plain types go through Folge unless allgemein.
    bool Attribut(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, char const* text,
                  unsigned& start, unsigned& end, valCTEType& halter, bool allgemein = false);
    // One attribute's property, side by side with what the walk asks of it.
    struct Planschritt {
        Eigenschaft const* eigenschaft = nullptr;
        Merkmal merkmal;
        // Its name, made once: a name per attribute would cost a text each.
        Text name;
        // The definition and slot index the type gives for the name, which a
        // write would otherwise look up by name for every attribute.
        Eigenschaft const* definition = nullptr;
        unsigned int index = 0;
        // Without a catalogue type or an extension: the walk asks more of it.
        bool besonders = false;
        // Which cut in one step with the reading the attribute's plain forms
        // take (allgemein: none, the general cut), settled by its traits.
        enum class Schnitt : unsigned char { allgemein, bezug, einzeln, zahlenfolge };
        Schnitt schnitt = Schnitt::allgemein;
        // The counts a value may have, the optional and the unbounded
        // cardinality folded in: two comparisons per value.
        unsigned int mindestens = 0;
        unsigned int hoechstens = 0;
        // Whether a count can lie outside them at all (a single value counts 1).
        bool begrenzt = false;
    };
    struct Satzplan {
        std::vector<Planschritt> schritte;
        // The most values one record of the type gave: its objects' value
        // vectors are made that large at once.
        unsigned int werte = 0;
    };
    std::map<Objektart const*, Satzplan> m_Plaene;
    // The plans of the last two types read, the newest first: records of a
    // type come in runs or alternate with those they refer to. Emptied with
    // the map.
    std::pair<Objektart const*, Satzplan*> m_LetztePlaene[2] = {};
    // The value each attribute is converted into, made once (owned).
    AnyType* m_pWert = nullptr;
    // The bytes of a binary element before they go into their value; its room
    // serves the next one.
    std::string m_strBytes;
    // Whether the transaction of the dataset of the record's object records
    // its writes: looked at once per record.
    bool m_bSatzZeichnet = false;
    // Geometry is read as references (setting ExpressGeometrieformat).
    bool m_bGeometrieAlsBezug = false;

    // How the last inner load ended: broken off by a severe error (with its
    // text) or cancelled by the user.
    bool m_bAbgebrochen = false;
    bool m_bSchwererFehler = false;
    Text m_strAbbruchgrund;

private:
    // The passes of one load or counting run (Ladelauf).
    void LadenIntern(Datenbestand* bestand);
    // One run: its state and its stages, in their order (CTELeser.cpp).
    struct Ladelauf;
    // The log frame of a load or counting run: its start or its end.
    void Lograhmen(bool anfang);
    bool abgebrochen();
    // abgebrochen once the cancel is seen, kept apart from the question.
    [[gnu::noinline]] bool Abbrechen();
    void Statistikmeldung(Datenbestand* bestand, unsigned vorher);
    void Identitaetsanpassung(Datenbestand* bestand, Liste<Objektart const*> const& arten, unsigned saetze);
    // A sweep of the progress done up to that value: reported as one step
    // when the steps fell short of it.
    void Vollende(int bis);
    void Profilpruefung(Datenbestand* bestand);
    // The entity context of the reports: the record's number, written into
    // the converter's text only once a report needs it (SchreibeEntity), as
    // most records report nothing. LeereEntity: no record's context.
    // The class goes the same way (SetzeKlasse: the text is to stay as it is
    // until the next record, or until written).
    void SetzeEntity(int n)
    {
        m_nEntity = n;
        m_nSatz = n;
    }
    void SetzeKlasse(Text const& klasse) { m_pKlasse = &klasse; }
    void SchreibeEntity();
    void LeereEntity();
    void LeereKlasse();
    // The number and class not yet written (-1, null: none), and whether the
    // converter's texts hold them.
    int m_nEntity = -1;
    // The number of the record being read, which stays when it is written.
    int m_nSatz = -1;
    bool m_bEntityGeschrieben = false;
    Text const* m_pKlasse = nullptr;
    bool m_bKlasseGeschrieben = false;
    // Reopens the channel at its start and clears the tokenizer state.
    void Wiederoeffne();
    // Sets the value into the target; a refusal is reported as a warning. The
    // definition and slot index are the object type's for the name (null: looked
    // up by name).
    void SetzeWert(VerdilObjekt* ziel, Fachobjekt* objekt, Eigenschaft const* eigenschaft, unsigned int index,
                   Text const& name, AnyType* wert, valCTEType& halter);
    // Runs the write, a refusal reported as SetzeWert reports it.
    template <class F>
    void Setzend(F&& setze);
    // SetzeWert's write of a value into the object by its definition.
    // A partner of the filling pass whose record comes later and has no value
    // vector yet gets the one its record will need, with a record for the
    // inverse relation about to be written, as long as its type's plan knows
    // the size: made for the inverse alone, the vector would grow at once.
    void ReserviereVoraus(Fachobjekt* partner, int nummer);
    void SetzeGelesen(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index, Text const& name,
                      AnyType& wert, Fachobjekt* partner);
    // The type of the name in the file's version (cached per load); null when
    // the catalogue refuses the name.
    Objektart const* GibArt(Text const& name) { return Stand(name).art; }
    Artstand& Stand(Text const& name)
    {
        std::string const& zeichen = *name;
        return Stand(zeichen.data(), zeichen.size(), &name);
    }
    // The entry of the name given by its characters, name the same as a text
    // (null: the entry's own).
    Artstand& Stand(char const* zeichen, std::size_t laenge, Text const* name);
    // Stand for a name not among the last few: kept apart, so that the look
    // at those, made per record, stays small.
    [[gnu::noinline]] Artstand& NeuerStand(char const* zeichen, std::size_t laenge, Text const* name);
    // Zaehle with the name's entry at hand.
    bool Zaehle(Artstand& stand, Text const& name, Objektart const* art, bool zaehlen);
    // Zaehle for a name whose line is not at hand: kept apart, so that the
    // count of each further record stays small.
    [[gnu::noinline]] bool ZaehleNeu(Artstand& stand, Text const& name, Objektart const* art, bool zaehlen);
    // Fills the creation pass's answers of the entry of a known type.
    void Frage(Artstand& stand);
    // Forgets the names met (start of a load).
    void LeereArten();
    // The type's name from the per-load table: records and references ask for
    // it once each, and a name made anew costs a text every time.
    Text const& Artname(Objektart const* art);
    // The properties that take an attribute in a record of the type.
    Satzplan& Plan(Objektart const* art);
    // The plan of a type among the last two read, or null.
    Satzplan* LetzterPlan(Objektart const* art) const;
    // Plan without the last two.
    Satzplan& SuchePlan(Objektart const* art);
    // Writes a position into a point-like object: the "Koordinate" of a
    // direct_position, else the compact "hat_Lage" value.
    void SetzeKoordinate(Fachobjekt* objekt, Koordinate const& koordinate);
    // The elements of a set or list of a plain type (-1: another type).
    int Folge(Text const& name, Merkmal const& merkmal, char const* text, unsigned& start, unsigned& end,
              valCTEType& halter);
    // Element for a reference, its number read already when nummer is given
    // (then text and range are not looked at).
    bool Bezugselement(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal,
                       char const* text, unsigned& start, unsigned& end, int const* nummer,
                       valCTEType& halter);
    // A single coordinate attribute "#n", naming its position's record: the
    // coordinate into wert, or (true) the position object noted for
    // LoeseLagen; false and wert empty for none, reported where it is faulty.
    bool Lagewert(Fachobjekt* objekt, Text const& name, char const* text, unsigned& start, unsigned& end,
                  valCTEType& halter, AnyType& wert);
    // The value of a reference attribute of the one element n, as Einzelwert
    // or Attribut and BaueWert give it.
    void Bezugswert(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, int n,
                    valCTEType& halter, AnyType& wert);
    // One element of an attribute by the element type.
    bool Element(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, char const* text,
                 unsigned& start, unsigned& end, valCTEType& halter);
    // The header entity steps.
    bool Erwarte(char c, Text const& meldung, bool& gueltig);
    bool FindeEntity(char const* name);
};

// The text is the catalogue name.
inline bool IstName(Text const& text, char const* name)
{
    return std::strcmp(text.c_str(), name) == 0;
}

// ziel takes quelle's characters into its own string object: an assignment
// would make a new one, and the reader names a class or property per record.
inline void Belege(Text& ziel, Text const& quelle)
{
    ziel->assign(quelle->data(), quelle->size());
}

// The object type is typ or derives from it (in the type's version).
VERDIL_EXPORT bool IstArtOderUnterart(Objektart const* art, Objektart const* typ);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
