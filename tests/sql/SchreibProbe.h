#pragma once
// Shared helpers of the writer's tests: documents loaded into datasets, a
// dataset stored through the writer converter and read back through the
// reader, a dump of a dataset that two datasets of different identifiers
// compare by (objects named by their type and own values, geometry by its
// coordinates to a stored precision), and a fixture with a folder and the
// messages of the test.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "SpatialiteAusgabeKonverter.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "sql/DbMetadaten.h"
#include "sql/SQLAbfrage.h"
#include "SpatialiteEingabeKonverter.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SchreibTest {

using namespace Verdil;
using VerdilTest::Halter;

inline std::string Dokumentpfad(std::string const& name)
{
    if (name == "netz-2019.xml")
        return std::string(Testhilfe::kBeispieldaten) + "/" + name;
    return std::string(Testhilfe::kBeispieldokumente) + "/" + name;
}

// The dataset of an XML document, owned by the caller; null when none loads.
inline Datenbestand* LadeXml(std::string const& pfad)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad.c_str())));
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
    leser->ValidiereSchema(false);
    return leser->Lade(nullptr, nullptr);
}

// Stores the dataset in a new database at the path through the file writer.
inline void Speichere(Datenbestand* bestand, std::string const& pfad)
{
    Halter<SpatialiteAusgabeKonverter> schreiber(
        SpatialiteAusgabeKonverter::Erzeuge(Text(pfad.c_str()), true));
    schreiber->Entlade(bestand);
}

// The dataset of a storage database, owned by the caller.
inline Datenbestand* LadeDatenbank(std::string const& pfad)
{
    Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str())));
    return leser->Lade(nullptr, nullptr);
}

// The dataset written as XML to the path and loaded again, owned by the
// caller.
inline Datenbestand* UeberXml(Datenbestand* bestand, std::string const& pfad)
{
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand);
    }
    return LadeXml(pfad);
}

// A copy of the database at the path, with the statements run on it by SQLite
// itself, the checks of the geometry columns dropped first (so that a cell
// may hold what the writer never writes).
inline void KopiereVeraendert(std::string const& quelle, std::string const& pfad, std::string const& sql)
{
    std::filesystem::copy_file(quelle, pfad);
    std::string ohneAufsicht;
    for (auto const& zeile : SpeicherTest::Zeilen(pfad, "SELECT name FROM sqlite_master WHERE type = 'trigger'"))
        ohneAufsicht += "DROP TRIGGER \"" + zeile[0] + "\";";
    SpeicherTest::Fuehre(pfad, ohneAufsicht + sql);
}

// Releases the connection as Verbindungshalter does, and first the metadata
// that a writer on it or the test attached to it: the connection never frees
// its metadata, its creator does.
struct Schreibverbindung : SpeicherTest::Verbindungshalter {
    using SpeicherTest::Verbindungshalter::Verbindungshalter;
    ~Schreibverbindung() { Gib(); }
    void Gib()
    {
        if (v != nullptr) {
            DbMetadaten* metadaten = v->getDbMetadaten(false);
            v->setDbMetadaten(nullptr);
            if (metadaten != nullptr)
                metadaten->Vernichte();
        }
        SpeicherTest::Verbindungshalter::Gib();
    }
};

// The rows of a query run on the file through a kernel connection, so that
// SpatiaLite's functions answer: each column as text ("NULL" for NULL).
inline std::vector<std::vector<std::string>> Abfrage(std::string const& datei, std::string const& sql)
{
    std::vector<std::vector<std::string>> zeilen;
    SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(datei));
    SQLAbfrage* abfrage = v->DatenLesen(Text(sql.c_str()));
    if (!IstFehlerfrei(abfrage)) {
        ADD_FAILURE() << v->getLetzteFehlermeldung().AlsString() << ": " << sql;
        return zeilen;
    }
    while (abfrage->Schritt()) {
        std::vector<std::string> zeile;
        for (int i = 0; i < abfrage->GibSpaltenanzahl(); ++i) {
            bool istNull = false;
            Text const text = abfrage->LiesText(i, istNull);
            zeile.push_back(istNull ? std::string("NULL") : text.AlsString());
        }
        zeilen.push_back(zeile);
    }
    v->BeendeAbfrage();
    return zeilen;
}

// The coordinates of a geometry's well-known text, each to three decimals; a
// missing height counts as -99999 ("no height"), so that a plane geometry and
// its stored three-dimensional form compare equal.
inline std::string Koordinaten(Text const& wkt)
{
    std::string const s = wkt.AlsString();
    std::vector<std::vector<double>> punkte;
    std::vector<double> punkt;
    bool inZahl = false;
    std::string zahl;
    auto const schliesseZahl = [&] {
        if (!zahl.empty())
            punkt.push_back(std::stod(zahl));
        zahl.clear();
    };
    for (char c : s) {
        bool const ziffer = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == '+';
        if (ziffer && (inZahl || c != 'e')) {
            zahl += c;
            inZahl = true;
            continue;
        }
        if (inZahl)
            schliesseZahl();
        inZahl = false;
        if ((c == ',' || c == ')') && !punkt.empty()) {
            punkte.push_back(punkt);
            punkt.clear();
        }
    }
    std::string text;
    char puffer[96];
    for (auto& p : punkte) {
        p.resize(3, -99999.0);
        std::snprintf(puffer, sizeof puffer, "(%.3f %.3f %.3f)", p[0], p[1], p[2]);
        text += puffer;
    }
    return text;
}

// The text of a value for the dump: references by their partners' names
// (sorted for sets, in order for lists), geometry by its coordinates, sets in
// a sorted order.
std::string Wertname(AnyType const* wert, std::string (*name)(Fachobjekt const*));

// An object's own values (references left out) as text: what names it in
// another dataset, whose identifiers differ.
inline std::string Eigenwerte(Fachobjekt const* o)
{
    std::vector<std::string> teile;
    for (Text const& n : o->GibEigenschaftsnamen()) {
        Eigenschaft const* e = Eigenschaft::Gib(n, o->GibObjektart());
        AnyType const* wert = o->Gib(n);
        if (e == nullptr || e->IstImplizit() || wert->IstUnbelegt() || wert->GibTyp() == typ_fachobjekt)
            continue;
        teile.push_back(n.AlsString() + "=" + Wertname(wert, nullptr));
    }
    std::sort(teile.begin(), teile.end());
    std::string text = o->GibObjektartname().AlsString() + "{";
    for (std::string const& t : teile)
        text += t + ";";
    return text + "}";
}

inline std::string Wertname(AnyType const* wert, std::string (*name)(Fachobjekt const*))
{
    if (wert->GibTyp() == typ_fachobjekt) {
        std::vector<std::string> partner;
        AnyType::AnyEnumerator<Fachobjekt*>* p = wert->GibEnumerator<Fachobjekt*>();
        for (; !p->IstBeendet(); ++*p)
            partner.push_back(p->GibWert() ? (name ? name(p->GibWert()) : std::string("objekt")) : "null");
        p->Vernichte();
        if (!wert->IstGeordnet())
            std::sort(partner.begin(), partner.end());
        std::string text = wert->IstGeordnet() ? "[" : "{";
        for (std::string const& s : partner)
            text += s + ",";
        return text + (wert->IstGeordnet() ? "]" : "}");
    }
    if (wert->GibTyp() == typ_geometrie ||
        (wert->GibTyp() >= typ_punkt && wert->GibTyp() <= typ_multivolumen)) {
        if (wert->IstMehrwertig())
            return wert->GibText().AlsString();
        Geometrie const* g = wert->Gib<Geometrie*>();
        return g != nullptr ? "geo" + std::to_string(g->GibGeometrietyp()) + Koordinaten(g->GibWKT())
                            : "null";
    }
    std::string text = wert->GibText().AlsString();
    if (wert->IstMehrwertig() && !wert->IstGeordnet()) {
        // A set's order is no part of its value.
        std::size_t const auf = text.find('['), zu = text.rfind(']');
        if (auf != std::string::npos && zu != std::string::npos && zu > auf) {
            std::vector<std::string> elemente;
            std::string element;
            for (char c : text.substr(auf + 1, zu - auf - 1)) {
                if (c == ',') {
                    elemente.push_back(element);
                    element.clear();
                } else {
                    element += c;
                }
            }
            elemente.push_back(element);
            std::sort(elemente.begin(), elemente.end());
            std::string sortiert = text.substr(0, auf + 1);
            for (std::size_t i = 0; i < elemente.size(); ++i)
                sortiert += (i ? "," : "") + elemente[i];
            text = sortiert + "]";
        }
    }
    return text;
}

// Every object as "TYPE{own values} relation=[partners] ...", sorted: two
// datasets with the same objects, values and relations give the same lines
// whatever their objects' identifiers.
inline std::vector<std::string> Abzug(Datenbestand const* bestand)
{
    std::vector<std::string> zeilen;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt const* o = e->GibObjekt<Fachobjekt*>();
        std::string zeile = Eigenwerte(o);
        std::vector<std::string> teile;
        for (Text const& n : o->GibEigenschaftsnamen()) {
            Eigenschaft const* p = Eigenschaft::Gib(n, o->GibObjektart());
            AnyType const* wert = o->Gib(n);
            if (p == nullptr || p->IstImplizit() || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
                continue;
            teile.push_back(n.AlsString() + "=" + Wertname(wert, Eigenwerte));
        }
        std::sort(teile.begin(), teile.end());
        for (std::string const& t : teile)
            zeile += " " + t;
        zeilen.push_back(zeile);
    }
    e->Vernichte();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// The objects per type of a dataset.
inline std::map<std::string, unsigned> Anzahlen(Datenbestand const* bestand)
{
    std::map<std::string, unsigned> anzahl;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        ++anzahl[e->GibObjekt<Fachobjekt*>()->GibObjektartname().AlsString()];
    e->Vernichte();
    return anzahl;
}

// The lines of a that b lacks and those b has more, for a failure's message.
inline std::string Unterschiede(std::vector<std::string> const& a, std::vector<std::string> const& b)
{
    std::vector<std::string> nurA, nurB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(nurA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(nurB));
    std::string text;
    for (std::string const& z : nurA)
        text += "\n  - " + z;
    for (std::string const& z : nurB)
        text += "\n  + " + z;
    return text;
}

// A fresh folder holding the writer's database of the sample document in
// vorlage.db.
class Beispieldatenbank : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        Halter<Datenbestand> bestand(LadeXml(Dokumentpfad("netz-2019.xml")));
        ASSERT_TRUE(bestand);
        Speichere(bestand.get(), Datei("vorlage.db"));
        ASSERT_TRUE(std::filesystem::exists(Datei("vorlage.db")));
    }
};

} // namespace SchreibTest
