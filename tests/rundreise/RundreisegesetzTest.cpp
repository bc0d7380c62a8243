// The round-trip law: what any writer writes, the kernel's own reader takes
// back as it was, within the precision of the value's reference system; a
// value a format cannot carry is refused where it is set or reported (object
// and property) where it is written, never written in a form the reader
// refuses. One table of rows, generated from the sample catalogue's test types
// (Rundreisetafel.h), each row written by every writer and read back by the
// kernel's own reader: XML, gzip XML, CTE, SpatiaLite, the object file of the
// page store at a pool of 8 pages, and the C interface's WKT. Every row of a
// writer goes into one dataset per reference system, so that each writer runs
// twice (a write that fails as a whole is split until the rows that make it
// fail stand alone). A failure names every failing row;
// VERDIL_RUNDREISE_TAFEL=1 prints every row with its verdict and the counts.

#include "rundreise/Rundreisetafel.h"
#include "rundreise/Wertbild.h"

#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "SpatialiteAusgabeKonverter.h"
#include "SpatialiteEingabeKonverter.h"
#include "Umgebung.h"
#include "VerdilStdC.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"
#include "sql/DbMetadaten.h"
#include "sql/SQLVerbindung.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"
#include "support/PasIdentifiziererZugriff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Rundreise;

namespace {

// ------------------------------------------------------------------ writers

enum Weg : int { weg_xml, weg_xmlgzip, weg_cte, weg_spatialite, weg_objektdatei, weg_wkt, kAnzahlWege };
char const* const kWegnamen[] = {"XML", "XML gzip", "CTE", "SpatiaLite", "Objektdatei", "WKT"};

// How a row came through a writer.
enum Urteil : int {
    u_getragen,       // read back as it was
    u_gemeldet,       // the write reported it (object and property)
    u_nicht_getragen, // the README says that the format does not carry it
    u_abgewiesen,     // refused where it is set
    u_erwartet,       // a known fault (kErwarteteFehler)
    u_fehler,         // anything else
    kAnzahlUrteile
};
char const* const kUrteilnamen[] = {
    "getragen",          "gemeldet", "nicht getragen (README)", "beim Setzen abgewiesen",
    "erwarteter Fehler", "Fehler"};

// ------------------------------------------------------------------ rows

struct Zeile {
    std::string art, eigenschaft, wertart, geometrie;
    int dimension = 0;
    System const* system = nullptr; // null: a value without position
    bool geometrisch = false;       // a geometry value
    bool binaer = false;
    int einheit = 0;
    // Makes the value in the dataset being built (its partners, key-table
    // entries); throws when the kernel refuses to make it.
    std::function<AnyType*(struct Aufbau&)> mache;

    std::string Name() const
    {
        std::string n = art + "." + eigenschaft + " [" + wertart;
        if (!geometrie.empty())
            n += ", " + geometrie;
        if (system != nullptr)
            n += ", " + std::to_string(dimension) + "-D, " + system->name;
        return n + "]";
    }
};

// A dataset as it is built from the rows of one system.
struct Aufbau {
    Version const* version;
    Datenbestand* bestand;
    System const& system;
    std::map<std::string, Fachobjekt*> eintraege;
    int partner = 0;

    Fachobjekt* Neu(Objektart const* art) { return bestand->FuegeHinzu(art); }
    static void Setze(Fachobjekt* o, Text const& name, AnyType* wert)
    {
        Halter<AnyType> halter(wert);
        o->Setze(name, wert);
    }
    // The dataset's entry of the key table for the key, made once.
    Fachobjekt* Eintrag(Objektart const* tabelle, std::string const& schluessel)
    {
        std::string const id = tabelle->GibName().AlsString() + "." + schluessel;
        Fachobjekt*& eintrag = eintraege[id];
        if (eintrag != nullptr)
            return eintrag;
        eintrag = Neu(tabelle);
        eintrag->SetzeObjektId(Text(id));
        Halter<Fachobjekt> frei(tabelle->HatGanzzahlkennung()
                                    ? tabelle->GibEintrag<int>(std::stoi(schluessel))
                                    : tabelle->GibEintrag<Text>(Text(schluessel)));
        for (Text const& name : frei->GibEigenschaftsnamen())
            if (!frei->Gib(name)->IstUnbelegt() && !Eigenschaft::Gib(name, tabelle)->IstImplizit())
                eintrag->Setze(name, frei->Gib(name));
        return eintrag;
    }
    // A new partner of the type, told apart from the others by its own values.
    Fachobjekt* Partner(Objektart const* art)
    {
        int const n = ++partner;
        Fachobjekt* o = Neu(art);
        bool kennung = false;
        for (Eigenschaft const* e : art->GibEigenschaften(true)) {
            if (e == nullptr || e->IstImplizit() || e->IstMehrwertig() || e->GibTyp() == typ_fachobjekt)
                continue;
            // Of the columns of an entry the first is its key; the long text
            // after it is the catalogue's.
            if (e->IstLangtext() && std::exchange(kennung, true))
                continue;
            switch (e->GibTyp()) {
            case typ_string:
                Setze(o, e->GibName(), AnyType::Erzeuge<Text>(Text("Partner " + std::to_string(n))));
                break;
            case typ_integer:
                Setze(o, e->GibName(), AnyType::Erzeuge<int>(n));
                break;
            case typ_double:
                Setze(o, e->GibName(), AnyType::Erzeuge<double>(n + 0.25));
                break;
            case typ_datum:
                Setze(o, e->GibName(), AnyType::Erzeuge<Datum>(Datum::Gib(2000 + n, 1 + n % 12, 1 + n % 28)));
                break;
            default:
                break;
            }
        }
        return o;
    }
};

// The property of each test type that carries the row's number, so that the
// row's object is found again after a reader numbered its objects anew; the
// second where the row's own property is the first.
struct Schluesselart {
    char const* art;
    char const* eigenschaft[2];
};
Schluesselart const kSchluessel[] = {
    {"Wertetest", {"Pflicht", "Text_laenge"}},
    {"Mengentest", {"Text_Liste", "Tag_Liste"}},
    {"Datentyptest", {"Bausteine", "Baustein"}},
    {"UML_Geometrietest", {"Punkt", "MultiPunkt"}},
};

std::string Schluesseltext(int nummer)
{
    return "Z-" + std::to_string(nummer);
}

// The number in a value's image, as Schluesseltext or a key point put it there.
int Nummer(std::string const& text)
{
    std::size_t const stelle = text.find("Z-");
    if (stelle == std::string::npos)
        return -1;
    int nummer = 0;
    std::size_t i = stelle + 2;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return -1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        nummer = nummer * 10 + (text[i] - '0');
    return nummer;
}

// The key point of row n: west of every row's positions.
GeoPunkt Schluesselpunkt(System const& s, int nummer)
{
    return GeoPunkt(s.x - 1000 * s.schritt + nummer * s.schritt, s.y - 1000 * s.schritt, GeoPunkt::kOhneHoehe,
                    s.krs, krs_undefiniert);
}

// Sets the row's number into the key property.
void SetzeSchluessel(Aufbau& a, Fachobjekt* o, Text const& name, int nummer)
{
    Objektart const* art = o->GibObjektart();
    Eigenschaft const* e = Eigenschaft::Gib(name, art);
    std::string const text = Schluesseltext(nummer);
    if (e->GibTyp() == typ_string) {
        Aufbau::Setze(o, name,
                      e->IstMehrwertig() ? AnyType::Erzeuge<Text>(Text(text), e->IstGeordnet())
                                         : AnyType::Erzeuge<Text>(Text(text)));
    } else if (e->GibTyp() == typ_datum) {
        // The number as the days after the first day of 2000.
        Halter<Datum> tag(Datum::Gib(2000, 1, 1).Plus(nummer));
        Aufbau::Setze(o, name, AnyType::Erzeuge<Datum>(*tag, e->IstGeordnet()));
    } else if (e->GibTyp() == typ_fachobjekt) {
        Fachobjekt* partner = a.Neu(e->GibAssoziation());
        Aufbau::Setze(partner, Text("erstes"), AnyType::Erzeuge<Text>(Text(text)));
        Aufbau::Setze(o, name,
                      e->IstMehrwertig() ? AnyType::Erzeuge<Fachobjekt*>(partner, e->IstGeordnet())
                                         : AnyType::Erzeuge<Fachobjekt*>(partner));
    } else {
        GeoPunkt const p = Schluesselpunkt(a.system, nummer);
        Geometrie* g =
            e->GibEinheit() == 554 ? static_cast<Geometrie*>(GeoPunkt::Erzeuge()) : new GeoPunkt(p);
        if (e->GibEinheit() == 554)
            static_cast<GeoPunkt*>(g)->FuegeHinzu(p);
        Aufbau::Setze(o, name, AnyType::Erzeuge<Geometrie*>(g));
    }
}

// The row number an object of a test type carries, or -1.
int Schluesselnummer(Fachobjekt const* o, System const& s)
{
    for (Schluesselart const& k : kSchluessel) {
        if (o->GibObjektartname() != Text(k.art))
            continue;
        for (char const* name : k.eigenschaft) {
            AnyType const* wert = o->Gib(Text(name));
            if (wert == nullptr || wert->IstUnbelegt())
                continue;
            if (wert->GibTyp() == typ_geometrie) {
                Geometrie const* g = wert->Gib<Geometrie*>();
                GeoPunkt const* p = dynamic_cast<GeoPunkt const*>(g);
                if (p == nullptr || p->IstLeer() ||
                    std::fabs(p->Y() - (s.y - 1000 * s.schritt)) > s.schritt / 4)
                    continue;
                return static_cast<int>(std::lround((p->X() - (s.x - 1000 * s.schritt)) / s.schritt));
            }
            if (wert->GibTyp() == typ_datum) {
                if (wert->GibAnzahl() != 1 || Nummer(Bild(o->Gib(Text(k.eigenschaft[0]))).text) >= 0)
                    continue;
                Datum const tag = wert->GibAnfangswert<Datum>();
                Datum const anfang = Datum::Gib(2000, 1, 1);
                return tag.Minus(&anfang);
            }
            int const n = Nummer(Bild(wert).text);
            if (n >= 0)
                return n;
        }
    }
    return -1;
}

bool IstSchluessel(Zeile const& z, int welcher)
{
    for (Schluesselart const& k : kSchluessel)
        if (z.art == k.art)
            return z.eigenschaft == k.eigenschaft[welcher];
    return false;
}

// The rows, from the catalogue of version 2.019.
std::vector<Zeile> Zeilen(Version const* version)
{
    std::vector<Zeile> zeilen;
    for (char const* artname : kTestarten) {
        Objektart const* art = Objektart::Gib(Text(artname), version);
        for (Eigenschaft const* e : art->GibEigenschaften(true)) {
            if (e == nullptr || e->IstImplizit())
                continue;
            Zeile basis;
            basis.art = artname;
            basis.eigenschaft = e->GibName().AlsString();
            basis.einheit = e->GibEinheit();
            basis.binaer = e->GibTyp() == typ_binaerdaten;
            bool const mehrwertig = e->IstMehrwertig(), geordnet = e->IstGeordnet();

            if (e->GibTyp() == typ_geometrie) {
                for (Geometrieart const& g : Geometriearten()) {
                    bool passt = basis.einheit == 100;
                    for (int einheit : g.einheiten)
                        passt = passt || einheit == basis.einheit;
                    if (!passt)
                        continue;
                    for (System const& s : kSysteme)
                        for (int dimension : {2, 3}) {
                            Zeile z = basis;
                            z.wertart = "Geometrie";
                            z.geometrie = g.name;
                            z.system = &s;
                            z.dimension = dimension;
                            z.geometrisch = true;
                            auto const mache = g.mache;
                            z.mache = [mache, dimension](Aufbau& a) {
                                Geometrie* g = mache(Ort{a.system, dimension});
                                // An empty geometry takes the row's systems, so that the
                                // dataset has one.
                                if (g->GibKoordRefSys() == krs_undefiniert) {
                                    g->SetzeKoordRefSys(a.system.krs);
                                    if (dimension == 3)
                                        g->SetzeHoehensystem(kHoehensystem);
                                }
                                return AnyType::Erzeuge<Geometrie*>(g);
                            };
                            zeilen.push_back(z);
                        }
                }
                continue;
            }

            if (e->GibTyp() == typ_fachobjekt) {
                Objektart const* ziel = e->GibAssoziation();
                // The keys the catalogue gives a key table; an enumeration
                // without them takes partners of its own.
                if (ziel->HatGanzzahlkennung() || ziel->HatTextkennung()) {
                    std::vector<std::string> schluessel;
                    if (ziel->HatGanzzahlkennung())
                        for (int k : ziel->GibGanzzahlkennungen())
                            schluessel.push_back(std::to_string(k));
                    else
                        for (Text const& k : ziel->GibTextkennungen())
                            schluessel.push_back(k.AlsString());
                    for (std::string const& k : schluessel) {
                        Zeile z = basis;
                        z.wertart = "Eintrag " + k;
                        z.mache = [ziel, k, mehrwertig, geordnet](Aufbau& a) {
                            Fachobjekt* eintrag = a.Eintrag(ziel, k);
                            return mehrwertig ? AnyType::Erzeuge<Fachobjekt*>(eintrag, geordnet)
                                              : AnyType::Erzeuge<Fachobjekt*>(eintrag);
                        };
                        zeilen.push_back(z);
                    }
                    continue;
                }
                if (!mehrwertig) {
                    Zeile z = basis;
                    z.wertart = "ein Partner";
                    z.mache = [ziel](Aufbau& a) { return AnyType::Erzeuge<Fachobjekt*>(a.Partner(ziel)); };
                    zeilen.push_back(z);
                    // The partner's own values at their edges: the data type's properties.
                    if (!ziel->IstKonzeptionell())
                        continue;
                    for (Eigenschaft const* p : ziel->GibEigenschaften(true)) {
                        if (p == nullptr || p->IstImplizit() || p->IstMehrwertig() ||
                            p->GibTyp() == typ_fachobjekt)
                            continue;
                        for (Randwert const& r : Randwerte(*p, nullptr)) {
                            Zeile pz = basis;
                            pz.wertart = "Partner mit " + p->GibName().AlsString() + " " + r.name;
                            Text const pname = p->GibName();
                            auto const mache = r.mache;
                            pz.mache = [ziel, pname, mache](Aufbau& a) {
                                Fachobjekt* partner = a.Partner(ziel);
                                Aufbau::Setze(partner, pname, mache());
                                return AnyType::Erzeuge<Fachobjekt*>(partner);
                            };
                            zeilen.push_back(pz);
                        }
                    }
                    continue;
                }
                for (int anzahl : {0, 1, 3}) {
                    Zeile z = basis;
                    z.wertart = anzahl == 0 ? "keine Partner" : anzahl == 1 ? "ein Partner" : "drei Partner";
                    z.mache = [ziel, anzahl, geordnet](Aufbau& a) {
                        // Held until it is handed on, so that a refusal on
                        // the way frees it.
                        Halter<AnyType> wert(AnyType::Erzeuge(geordnet));
                        std::vector<Fachobjekt*> partner;
                        for (int i = 0; i < std::max(anzahl, 1); ++i)
                            partner.push_back(a.Partner(ziel));
                        // A list in another order than the partners were made.
                        for (std::size_t i = partner.size(); i-- > 0;)
                            wert->FuegeHinzu<Fachobjekt*>(partner[i]);
                        // No partner: the empty set or list of references.
                        if (anzahl == 0)
                            wert->Loesche<Fachobjekt*>(partner[0]);
                        return wert.release();
                    };
                    zeilen.push_back(z);
                }
                continue;
            }

            if (mehrwertig) {
                std::vector<Randwert> const werte = Randwerte(*e, nullptr);
                if (werte.empty())
                    continue;
                for (int art = 0; art < 3; ++art) {
                    Zeile z = basis;
                    z.wertart = art == 0 ? "leer" : art == 1 ? "ein Element" : "alle Randwerte";
                    z.mache = [werte, art, geordnet](Aufbau&) {
                        Halter<AnyType> wert(AnyType::Erzeuge(geordnet));
                        // The empty set or list of the element type: a list
                        // filled and emptied by position, a set given its
                        // first edge value and that taken out again.
                        bool const menge = art == 0 && !geordnet;
                        for (std::size_t i = 0; i < (art == 1 || menge ? 1u : werte.size()); ++i)
                            werte[i].fuegeHinzu(*wert);
                        if (menge)
                            werte[0].nimmHeraus(*wert);
                        while (art == 0 && wert->GibAnzahl() > 0)
                            wert->LoescheBei(0);
                        return wert.release();
                    };
                    zeilen.push_back(z);
                }
                continue;
            }

            std::vector<std::pair<System const*, int>> orte = {{nullptr, 0}};
            if (e->GibTyp() == typ_koordinate) {
                orte.clear();
                for (System const& s : kSysteme)
                    for (int dimension : {2, 3})
                        orte.push_back({&s, dimension});
            }
            for (auto [system, dimension] : orte) {
                std::unique_ptr<Ort> ort(system ? new Ort{*system, dimension} : nullptr);
                for (Randwert const& r : Randwerte(*e, ort.get())) {
                    Zeile z = basis;
                    z.wertart = r.name;
                    z.system = system;
                    z.dimension = dimension;
                    auto const mache = r.mache;
                    z.mache = [mache](Aufbau&) { return mache(); };
                    zeilen.push_back(z);
                }
            }
        }
    }
    return zeilen;
}

// ------------------------------------------------------------------ the known faults

// The writers an entry is about, as bits of their numbers.
constexpr unsigned Wege(std::initializer_list<Weg> wege)
{
    unsigned bits = 0;
    for (Weg w : wege)
        bits |= 1u << w;
    return bits;
}
constexpr unsigned kXml = Wege({weg_xml, weg_xmlgzip});
constexpr unsigned kCte = Wege({weg_cte});
constexpr unsigned kSpatialite = Wege({weg_spatialite});
constexpr unsigned kWkt = Wege({weg_wkt});

// The rows that fail today, each with its cause: faults the law found that
// are no small mend of a reader or writer. An entry matches a failing row
// when each given field equals the row's (empty or 0 matches any; a trailing
// "*" matches any ending); the first entry that matches names the cause. An
// entry that matches no failing row is stale and fails the test.
struct Erwartet {
    unsigned wege;
    char const* art;
    char const* eigenschaft;
    char const* wertart;
    char const* geometrie;
    int dimension;
    char const* system;
    char const* grund;
};
Erwartet const kErwarteteFehler[] = {
    // Geometry in XML.
    {kXml, "UML_Geometrietest", "Kurve", "Geometrie", "Spline*", 0, "",
     "a spline's end conditions come back other than written: the curve takes another course"},
    {kXml, "UML_Geometrietest", "Kurve", "Geometrie", "Zusammengesetzte Linie", 0, "",
     "the spline of a composite curve comes back with other end conditions"},
    // The same causes, seen in a geometry property without a geometry unit.
    {kXml, "Wertetest", "Form", "Geometrie", "Spline*", 0, "",
     "a spline's end conditions come back other than written: the curve takes another course"},
    {kXml, "Wertetest", "Form", "Geometrie", "Zusammengesetzte Linie", 0, "",
     "the spline of a composite curve comes back with other end conditions"},
    // Geometry in the store.
    {kSpatialite, "", "", "Geometrie", "Spline*", 0, "4258",
     "the spline of degrees has too few points for the curve maths, whose least distance (8e-4) is one "
     "of metres: the write throws and stops the whole store, reported as information and a warning only"},
    {kSpatialite, "", "", "Geometrie", "Zusammengesetzte Linie", 0, "4258",
     "the spline of degrees has too few points for the curve maths, whose least distance (8e-4) is one "
     "of metres: the write throws and stops the whole store, reported as information and a warning only"},
    {kSpatialite, "UML_Geometrietest", "Kurve", "Geometrie", "Spline*", 0, "",
     "a spline comes back with other end conditions: the curve takes another course"},
};

bool Passt(Erwartet const& e, Weg weg, Zeile const& z)
{
    auto gleich = [](char const* muster, std::string const& wert) {
        std::string const m = muster;
        if (!m.empty() && m.back() == '*')
            return wert.compare(0, m.size() - 1, m, 0, m.size() - 1) == 0;
        return m.empty() || wert == m;
    };
    return (e.wege & (1u << weg)) != 0 && gleich(e.art, z.art) && gleich(e.eigenschaft, z.eigenschaft) &&
        gleich(e.wertart, z.wertart) && gleich(e.geometrie, z.geometrie) &&
        (e.dimension == 0 || e.dimension == z.dimension) &&
        (*e.system == '\0' || (z.system != nullptr && std::string(z.system->name) == e.system));
}

// What the README says a format does not carry; null where it carries the row.
char const* NichtGetragen(Weg weg, Zeile const& z)
{
    if (weg == weg_cte && z.geometrisch)
        return "a CTE file holds no geometry";
    if (weg == weg_spatialite && z.binaer)
        return "binary values are not stored";
    if (weg == weg_spatialite && z.geometrisch && z.einheit == 100)
        return "no geometry of a property without a geometry unit is read";
    if (weg == weg_spatialite && z.geometrie == "Linie mit Massen")
        return "geometry is stored without measures";
    if (weg == weg_wkt && !z.geometrisch)
        return "";
    return nullptr;
}

// The picture of a geometry or coordinate value without the height systems of
// its geometry or coordinates.
Wertbild OhneHoehensystem(Wertbild bild)
{
    std::string& text = bild.text;
    for (std::size_t k = text.find("K/"); k != std::string::npos; k = text.find("K/", k + 1)) {
        std::size_t const zweiter = text.find('/', k + 2);
        if (zweiter == std::string::npos)
            break;
        std::size_t const ende = text.find_first_not_of("0123456789", zweiter + 1);
        if (text.find_first_not_of("0123456789", k + 2) == zweiter && ende != zweiter + 1)
            text.replace(zweiter + 1, ende - zweiter - 1, "0");
    }
    for (std::size_t g = text.find('G'); g != std::string::npos; g = text.find('G', g + 1)) {
        std::size_t const erster = text.find('/', g);
        std::size_t const zweiter = erster == std::string::npos ? erster : text.find('/', erster + 1);
        if (zweiter == std::string::npos)
            break;
        std::size_t const ende = text.find_first_not_of("0123456789", zweiter + 1);
        if (text.find_first_not_of("0123456789", g + 1) == erster &&
            text.find_first_not_of("0123456789", erster + 1) == zweiter && ende != zweiter + 1)
            text.replace(zweiter + 1, ende - zweiter - 1, "0");
    }
    return bild;
}

// What the README says a format does not carry of a value that came back as
// it was but for that; null where the value differs otherwise.
char const* NichtGetragenAusser(Weg weg, Zeile const& z, Wertbild const& vorher, Wertbild const& nachher)
{
    bool const koordinate = vorher.text.compare(0, 2, "K/") == 0;
    if (weg == weg_spatialite && (z.geometrisch || koordinate) &&
        Gleich(OhneHoehensystem(vorher), OhneHoehensystem(nachher)))
        return "the height system of a geometry or coordinate is not stored";
    return nullptr;
}

// ------------------------------------------------------------------ the test

class Rundreisegesetz : public MitMithoerer {
protected:
    // One row's object in a built dataset.
    struct Eintrag {
        Wertbild vorher;
        bool abgewiesen = false;
        std::string abweisung;
        Geometrie const* geometrie = nullptr; // for the WKT road; valid while the dataset lives
    };
    struct Bestand {
        Halter<Datenbestand> bestand;
        std::map<int, Eintrag> eintraege; // by row number
    };

    void SetUp() override
    {
        MitMithoerer::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
        zeilen = Zeilen(version.get());
        urteile.assign(zeilen.size() * kAnzahlWege, {u_fehler, ""});
    }

    // The numbers of the rows of the system: the rows without a position go
    // with the first system.
    std::vector<int> ZeilenDes(System const& system) const
    {
        std::vector<int> nummern;
        for (std::size_t n = 0; n < zeilen.size(); ++n)
            if (zeilen[n].system == &system || (zeilen[n].system == nullptr && &system == &kSysteme[0]))
                nummern.push_back(static_cast<int>(n));
        return nummern;
    }

    // The rows built into a new dataset.
    Bestand Baue(System const& system, std::vector<int> const& nummern)
    {
        Bestand b;
        b.bestand.reset(Datenbestand::Erzeuge(version.get()));
        Aufbau a{version.get(), b.bestand.get(), system, {}, 0};
        for (int n : nummern) {
            Zeile const& z = zeilen[n];
            Objektart const* art = Objektart::Gib(Text(z.art), version.get());
            Fachobjekt* o = a.Neu(art);
            o->SetzeObjektId(Text("Zeile_" + std::to_string(n) + "_"));
            for (Schluesselart const& k : kSchluessel)
                if (z.art == k.art)
                    SetzeSchluessel(a, o, Text(k.eigenschaft[IstSchluessel(z, 0) ? 1 : 0]),
                                    static_cast<int>(n));
            // A list the catalogue asks elements of gets as many, so that the
            // object is complete.
            for (Eigenschaft const* e : art->GibEigenschaften(true))
                if (e != nullptr && e->IstMehrwertig() && e->GibTyp() == typ_integer &&
                    e->GibKardinalitaet().first > 0 && e->GibName() != Text(z.eigenschaft)) {
                    AnyType* liste = AnyType::Erzeuge(e->IstGeordnet());
                    for (unsigned int i = 0; i < e->GibKardinalitaet().first; ++i)
                        liste->FuegeHinzu<int>(static_cast<int>(i));
                    Aufbau::Setze(o, e->GibName(), liste);
                }
            Eintrag& eintrag = b.eintraege[static_cast<int>(n)];
            try {
                Halter<AnyType> wert(z.mache(a));
                o->Setze(Text(z.eigenschaft), wert.get());
            } catch (Ausnahme const& e) {
                eintrag.abgewiesen = true;
                eintrag.abweisung = e.GibMeldungstext().AlsString();
            }
            for (Binaerdaten* anteil : Makeranteile())
                anteil->Vernichte();
            Makeranteile().clear();
            AnyType const* gesetzt = o->Gib(Text(z.eigenschaft));
            eintrag.vorher = Bild(gesetzt, Zahlgenauigkeit(Eigenschaft::Gib(Text(z.eigenschaft), art)));
            if (z.geometrisch && !gesetzt->IstUnbelegt())
                eintrag.geometrie = gesetzt->Gib<Geometrie*>();
        }
        return b;
    }

    // The objects of the read dataset by row number.
    static std::map<int, Fachobjekt*> Nachschlag(Datenbestand* bestand, System const& system)
    {
        std::map<int, Fachobjekt*> objekte;
        if (bestand == nullptr)
            return objekte;
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            int const n = Schluesselnummer(o, system);
            if (n >= 0)
                objekte[n] = o;
        }
        return objekte;
    }

    // Whether a message of the write names the object and the property: by
    // its identifier, or (CTE) by the number of its record, which the reader
    // gives it as its identifier's number.
    bool Gemeldet(Zeile const& z, int n, Fachobjekt const* gelesen) const
    {
        std::vector<std::string> namen = {"Zeile_" + std::to_string(n) + "_"};
        if (gelesen != nullptr) {
            std::string const id = gelesen->GibObjektId().AlsString();
            std::size_t const punkt = id.rfind('.');
            if (punkt != std::string::npos)
                namen.push_back("#" + id.substr(punkt + 1) + " ");
        }
        for (Mithoerer::Eintrag const& m : schreibmeldungen)
            for (std::string const& name : namen)
                if (m.typ <= mt_warnung && m.text.find(name) != std::string::npos &&
                    m.text.find(z.eigenschaft) != std::string::npos)
                    return true;
        return false;
    }

    // Writes the rows with the writer and judges each. A write that fails as a
    // whole, so that its reader takes back none of them, is tried again with
    // each half of the rows, until the rows that make it fail stand alone.
    void Pruefe(Weg weg, System const& system, std::vector<int> const& nummern)
    {
        Bestand b = Baue(system, nummern);
        std::string ladefehler;
        Halter<Datenbestand> gelesen;
        try {
            gelesen.reset(Schreibe(weg, b.bestand.get(), ladefehler));
        } catch (Ausnahme const& e) {
            ladefehler = "geworfen: " + e.GibMeldungstext().AlsString();
        }
        if (nummern.size() > 1 && Nachschlag(gelesen.get(), system).empty()) {
            std::size_t const haelfte = nummern.size() / 2;
            Pruefe(weg, system, std::vector<int>(nummern.begin(), nummern.begin() + haelfte));
            Pruefe(weg, system, std::vector<int>(nummern.begin() + haelfte, nummern.end()));
            return;
        }
        Urteile(weg, b, gelesen.get(), ladefehler);
    }

    // The verdict that needs no reading back: the value was refused where it
    // was set, or the README says the format does not carry it.
    static bool Vorweg(Weg weg, Eintrag const& eintrag, Zeile const& z,
                       std::pair<Urteil, std::string>& urteil)
    {
        if (eintrag.abgewiesen)
            urteil = {u_abgewiesen, eintrag.abweisung};
        else if (char const* grund = NichtGetragen(weg, z))
            urteil = {u_nicht_getragen, grund};
        else
            return false;
        return true;
    }

    void Urteile(Weg weg, Bestand const& b, Datenbestand* gelesen, std::string const& ladefehler)
    {
        System const& system = *systemImBau;
        std::map<int, Fachobjekt*> const objekte = Nachschlag(gelesen, system);
        for (auto const& [n, eintrag] : b.eintraege) {
            Zeile const& z = zeilen[n];
            std::pair<Urteil, std::string>& urteil = urteile[n * kAnzahlWege + weg];
            if (Vorweg(weg, eintrag, z, urteil))
                continue;
            auto const o = objekte.find(n);
            Wertbild const nachher = o == objekte.end()
                ? Wertbild{"(kein Objekt)", {}, {}, {}}
                : Bild(o->second->Gib(Text(z.eigenschaft)),
                       Zahlgenauigkeit(Eigenschaft::Gib(Text(z.eigenschaft), o->second->GibObjektart())));
            if (Gleich(eintrag.vorher, nachher)) {
                urteil = {u_getragen, ""};
            } else if (Gemeldet(z, n, o == objekte.end() ? nullptr : o->second)) {
                urteil = {u_gemeldet, ""};
            } else if (char const* grund = NichtGetragenAusser(weg, z, eintrag.vorher, nachher)) {
                urteil = {u_nicht_getragen, grund};
            } else {
                urteil = {u_fehler,
                          eintrag.vorher.Anzeige() + " -> " + nachher.Anzeige() +
                              (ladefehler.empty() ? "" : " (Ladefehler: " + ladefehler + ")")};
            }
        }
    }

    std::string Datei(std::string const& name) const { return ordner.Unter(name); }
    // The messages of the write, kept apart from those of the read.
    void Geschrieben()
    {
        schreibmeldungen = hoerer->meldungen;
        hoerer->meldungen.clear();
    }

    // Writes the dataset with the writer and reads it back with its reader.
    Datenbestand* Schreibe(Weg weg, Datenbestand* bestand, std::string& ladefehler)
    {
        // A new file for every write: a database that exists is written into.
        std::string const name = std::string("rundreise-") +
            kSysteme[systemImBau == &kSysteme[0] ? 0 : 1].name + "-" + std::to_string(++schreibvorgaenge);
        hoerer->meldungen.clear();
        schreibmeldungen.clear();
        // The files of the write before are read: a store takes some MB.
        for (auto const& datei : std::filesystem::directory_iterator(ordner.Pfad()))
            std::filesystem::remove(datei.path());
        switch (weg) {
        case weg_xml:
        case weg_xmlgzip: {
            std::string pfad = Datei(name + (weg == weg_xml ? ".xml" : "-gzip.xml"));
            {
                Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
                Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Komprimiere(weg == weg_xmlgzip);
                schreiber->Entlade(bestand);
            }
            Geschrieben();
            if (!std::filesystem::exists(pfad) && std::filesystem::exists(pfad + ".gz"))
                pfad += ".gz";
            Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
            Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
            leser->ValidiereSchema(false);
            Datenbestand* gelesen = leser->Lade(nullptr, nullptr);
            ladefehler = leser->GibLadefehler().AlsString();
            return gelesen;
        }
        case weg_cte: {
            std::string pfad = Datei(name + ".cte");
            {
                Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
                Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand);
            }
            Geschrieben();
            Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
            Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
            Datenbestand* gelesen = leser->Lade(nullptr, nullptr);
            ladefehler = leser->GibLadefehler().AlsString();
            return gelesen;
        }
        case weg_spatialite: {
            std::string const pfad = Datei(name + ".db");
            {
                Halter<SpatialiteAusgabeKonverter> schreiber(
                    SpatialiteAusgabeKonverter::Erzeuge(Text(pfad), true));
                // The store keeps its geometry in the system its control file
                // names: the dataset's.
                std::string const steuerdatei = Datei(name + ".cfg");
                std::ofstream(steuerdatei) << "coordrefsys=" << systemImBau->name << "\n";
                EXPECT_TRUE(
                    schreiber->GibVerbindung()->getDbMetadaten(true)->LiesSteuerdatei(Text(steuerdatei)));
                schreiber->Entlade(bestand);
            }
            Geschrieben();
            Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(pfad)));
            Datenbestand* gelesen = leser->Lade(nullptr, nullptr);
            ladefehler = leser->GibLadefehler().AlsString();
            return gelesen;
        }
        default:
            return nullptr;
        }
    }

    // The C interface's WKT of each geometry row, read back by its factory.
    void UeberWkt(Bestand const& b)
    {
        for (auto const& [n, eintrag] : b.eintraege) {
            Zeile const& z = zeilen[n];
            std::pair<Urteil, std::string>& urteil = urteile[n * kAnzahlWege + weg_wkt];
            if (Vorweg(weg_wkt, eintrag, z, urteil))
                continue;
            Geometrie const* g = eintrag.geometrie;
            if (g == nullptr) {
                urteil = {u_getragen, ""};
                continue;
            }
            void* griff = static_cast<VerdilObjekt*>(const_cast<Geometrie*>(g));
            CText* wkt = nullptr;
            void* ausnahme = nullptr;
            if (Geometrie_GibWKT(griff, &wkt, &ausnahme) != 0) {
                VerdilObjekt_Vernichte(ausnahme, nullptr);
                VerdilCBefreieText(&wkt);
                urteil = {u_gemeldet, ""};
                continue;
            }
            std::string const text = wkt != nullptr ? std::string(wkt->zeichen, wkt->nLaenge) : std::string();
            void* neu = nullptr;
            int32_t const rc = Geometrie_Erzeuge_2(&neu, &ausnahme, g->GibGeometrietyp(), g->GibKoordRefSys(),
                                                   g->GibHoehensystem(), wkt);
            VerdilCBefreieText(&wkt);
            if (rc != 0 || neu == nullptr) {
                if (ausnahme != nullptr)
                    VerdilObjekt_Vernichte(ausnahme, nullptr);
                urteil = {u_fehler,
                          eintrag.vorher.Anzeige() + " -> WKT \"" + text.substr(0, 120) +
                              "\" refused by Geometrie_Erzeuge_2"};
                continue;
            }
            Geometrie const* gelesen = static_cast<Geometrie*>(static_cast<VerdilObjekt*>(neu));
            Wertbild const nachher =
                gelesen->IstLeer() && g->IstLeer() ? eintrag.vorher : GeometrieBild(gelesen);
            VerdilObjekt_Vernichte(neu, nullptr);
            if (Gleich(eintrag.vorher, nachher))
                urteil = {u_getragen, ""};
            else
                urteil = {u_fehler,
                          eintrag.vorher.Anzeige() + " -> WKT \"" + text.substr(0, 120) + "\" -> " +
                              nachher.Anzeige()};
        }
    }

    Halter<Version> version;
    std::vector<Zeile> zeilen;
    std::vector<std::pair<Urteil, std::string>> urteile; // row × writer
    System const* systemImBau = nullptr;
    std::vector<Mithoerer::Eintrag> schreibmeldungen;
    int schreibvorgaenge = 0;
    Testhilfe::Ordner ordner;
};

} // namespace

TEST_F(Rundreisegesetz, WhatEveryWriterWritesItsReaderTakesBackOrTheWriteSaysWhy)
{
    ASSERT_GT(zeilen.size(), 300u);
    // Every writer but the object file, one dataset per system.
    for (System const& system : kSysteme) {
        systemImBau = &system;
        for (Weg weg : {weg_xml, weg_xmlgzip, weg_cte, weg_spatialite})
            Pruefe(weg, system, ZeilenDes(system));
        UeberWkt(Baue(system, ZeilenDes(system)));
    }

    // The object file: the datasets built again with a pool of 8 pages, their
    // objects pushed out by as many again, then read back from the file.
    {
        Umgebung::Objekt();
        unsigned const pool = Umgebung::m_nPagePoolSize;
        int const stufe = Umgebung::m_nPasLevel;
        PasIdentifiziererZugriff::Neustart(8, kStufeFreigabegift);
        {
            std::vector<Bestand> bestaende;
            for (System const& system : kSysteme) {
                systemImBau = &system;
                bestaende.push_back(Baue(system, ZeilenDes(system)));
            }
            uint64_t const vorher = GibPasAbgaenge();
            Halter<Datenbestand> fueller(Datenbestand::Erzeuge(version.get()));
            Objektart const* leer = Objektart::Gib(Text("Sortierziel"), version.get());
            for (int i = 0; i < 12 * 339; ++i)
                fueller->FuegeHinzu(leer);
            EXPECT_GT(GibPasAbgaenge() - vorher, 200u) << "the rows' objects left memory";
            for (std::size_t i = 0; i < bestaende.size(); ++i) {
                systemImBau = &kSysteme[i];
                Urteile(weg_objektdatei, bestaende[i], bestaende[i].bestand.get(), "");
            }
        }
        PasIdentifiziererZugriff::Neustart(pool, stufe);
    }

    // The verdicts against the known faults.
    std::vector<unsigned> treffer(std::size(kErwarteteFehler), 0);
    unsigned zaehler[kAnzahlWege][kAnzahlUrteile] = {};
    std::string fehler;
    for (std::size_t n = 0; n < zeilen.size(); ++n)
        for (int weg = 0; weg < kAnzahlWege; ++weg) {
            auto& [urteil, grund] = urteile[n * kAnzahlWege + weg];
            if (weg == weg_wkt && !zeilen[n].geometrisch)
                continue;
            if (urteil == u_fehler)
                for (std::size_t e = 0; e < std::size(kErwarteteFehler); ++e)
                    if (Passt(kErwarteteFehler[e], static_cast<Weg>(weg), zeilen[n])) {
                        ++treffer[e];
                        urteil = u_erwartet;
                        break;
                    }
            ++zaehler[weg][urteil];
            if (urteil == u_fehler)
                fehler += "\n  " + std::string(kWegnamen[weg]) + ": " + zeilen[n].Name() + ": " + grund;
            if (std::getenv("VERDIL_RUNDREISE_TAFEL") != nullptr)
                std::cout << kWegnamen[weg] << "\t" << zeilen[n].Name() << "\t" << kUrteilnamen[urteil]
                          << "\t" << grund.substr(0, 300) << "\n";
        }
    std::string zusammenfassung;
    for (int weg = 0; weg < kAnzahlWege; ++weg) {
        zusammenfassung += std::string("\n  ") + kWegnamen[weg] + ":";
        for (int u = 0; u < kAnzahlUrteile; ++u)
            zusammenfassung += " " + std::to_string(zaehler[weg][u]) + " " + kUrteilnamen[u] + ",";
    }
    if (std::getenv("VERDIL_RUNDREISE_TAFEL") != nullptr)
        std::cout << zeilen.size() << " Zeilen" << zusammenfassung << "\n";
    EXPECT_TRUE(fehler.empty()) << "rows the law fails:" << fehler << "\nby writer:" << zusammenfassung;
    for (std::size_t e = 0; e < std::size(kErwarteteFehler); ++e)
        EXPECT_GT(treffer[e], 0u) << "the known fault '" << kErwarteteFehler[e].grund
                                  << "' fails no row any more: take it out of kErwarteteFehler";
}
