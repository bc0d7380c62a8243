// A host that takes one document down every road of the kernel in one process,
// with the page pool and thread count it is given: load, XML, CTE and
// SpatiaLite writes with their read-backs, validation, derived geometry,
// migration to the neighbouring version and back, copy, symbol fusion (in the
// load and of a loaded dataset), transformation and the merge of two loads.
// Each road leaves its result in a file of its own in FOLDER (a dataset as the XML writer writes it, or lines of
// text) and the messages it raised, counted by number, beside it; a test runs
// it once with an unbounded pool and again with small ones and compares.
//
//   verdil_seitenpoolstrassen POOL THREADS FOLDER DOCUMENT
//
// Answers 0 when every road ran (a road's failure is in its file), 2 for wrong
// arguments. With VERDIL_STRASSEN_TEXTE set, each message text is counted
// too, for looking into a difference. The driver holds what it walks as a careful host does: each
// object pinned while it reads it.

#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "PasIdentifizierer.h"
#include "Protokollant.h"
#include "Seitenpool.h"
#include "SpatialiteAusgabeKonverter.h"
#include "SpatialiteEingabeKonverter.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"
#include "support/Halter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Verdil;
using VerdilTest::Halter;

void Schreibe(std::string const& pfad, std::string const& text)
{
    std::ofstream(pfad, std::ios::binary) << text;
}

// Counts the messages of the road that runs, by number and severity; the
// texts name objects by their numbers, which differ between runs.
class Zaehler : public Protokollant {
public:
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        ++m_mapAnzahl[std::to_string(nummer) + " " + std::to_string(static_cast<int>(typ))];
        if (std::getenv("VERDIL_STRASSEN_TEXTE"))
            ++m_mapAnzahl[text.AlsString()];
    }
    Text GibKlassenname() const override { return Text("Zaehler"); }
    std::string Entnimm()
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        std::string text;
        for (auto const& [schluessel, n] : m_mapAnzahl)
            text += schluessel + ": " + std::to_string(n) + "\n";
        m_mapAnzahl.clear();
        return text;
    }

private:
    std::mutex m_Sperre;
    std::map<std::string, unsigned> m_mapAnzahl;
};

Zaehler* g_pZaehler = nullptr;
std::string g_strOrdner;

std::string Pfad(std::string const& name)
{
    return g_strOrdner + "/" + name;
}

// Runs one road: its failure goes into NAME.fehler, its messages into NAME.meldungen.
void Strasse(std::string const& name, std::function<void()> const& arbeit)
{
    std::string fehler;
    try {
        arbeit();
    } catch (Ausnahme const& a) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(a.GibCode()));
        fehler = std::string("Ausnahme ") + code + ": " + a.GibMeldungstext().AlsString() + "\n";
    } catch (std::exception const& e) {
        fehler = std::string("Ausnahme: ") + e.what() + "\n";
    }
    Schreibe(Pfad(name + ".fehler"), fehler);
    Schreibe(Pfad(name + ".meldungen"), g_pZaehler->Entnimm());
}

void SchreibeXml(Datenbestand* bestand, std::string const& name)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(Pfad(name))));
    Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
    schreiber->SetzeSortierung(sort_alphanumerisch);
    schreiber->Entlade(bestand);
}

Halter<Datenbestand> LadeXml(std::string const& pfad, std::string& grund)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
    leser->ValidiereSchema(false);
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    grund = leser->GibLadefehler().AlsString();
    return bestand;
}

// A read-back: the reader's dataset written as XML, its failure reason beside it.
void Zurueck(EingabeKonverter* leser, std::string const& name)
{
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    Schreibe(Pfad(name + ".grund"), leser->GibLadefehler().AlsString());
    if (bestand)
        SchreibeXml(bestand.get(), name + ".xml");
}

// The geometry each object derives, one line per object and derived property,
// sorted; the object pinned while its rules run, as a host would.
void Abgeleitet(Datenbestand const* bestand)
{
    static char const* const kAbgeleitet[] = {"GeoPunkt", "GeoLinie", "GeoFlaeche", "GeoVolumen"};
    std::vector<std::string> zeilen;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        FixMe halt(o);
        for (char const* name : kAbgeleitet) {
            unsigned int index = 0;
            if (o->GibObjektart()->FindeEigenschaft(Text(name), index) == nullptr)
                continue;
            AnyType const* wert = o->Gib(Text(name));
            // By type: objects without an identifier of their own get one by number.
            zeilen.push_back(o->GibObjektartname().AlsString() + " " + name + "=" +
                             (wert ? wert->GibText().AlsString() : std::string("-")));
        }
    }
    e->Vernichte();
    std::sort(zeilen.begin(), zeilen.end());
    std::string text;
    for (std::string const& z : zeilen)
        text += z + "\n";
    Schreibe(Pfad("abgeleitet.txt"), text);
}

// Another system of the same kind: projected data goes to the other zone
// family, geographic data to UTM.
eKoordRefSys Ziel(eKoordRefSys quelle)
{
    switch (quelle) {
    case krs_ETRS89_UTM32:
        return krs_DHDN_3GK3;
    case krs_ETRS89_UTM33:
        return krs_DHDN_3GK4;
    default:
        return krs_ETRS89_UTM32;
    }
}

void Strassen(std::string const& dokument)
{
    Halter<Datenbestand> erster, zweiter;
    Strasse("laden", [&] {
        std::string grund;
        erster = LadeXml(dokument, grund);
        Schreibe(Pfad("laden.grund"), grund);
    });
    if (!erster)
        return;
    Strasse("xml", [&] { SchreibeXml(erster.get(), "xml.xml"); });
    // The reader's own symbol treatment replaces objects of the types it is
    // given by their symbols while the fills of their members still hold them.
    Strasse("laden-symbolisch", [&] {
        Liste<Objektart const*> arten;
        for (char const* name : {"Strasse", "Abschnitt", "Verwaltungsbezirk", "Kreis_kreisfreie_Stadt"})
            if (Objektart const* art = Objektart::Gib(Text(name), &erster->GibVersion()))
                arten.push_back(art);
        Halter<Objektartfilter> symbolisch(Objektartfilter::Erzeuge(&arten));
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(dokument)));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        Halter<Datenbestand> bestand(leser->Lade(nullptr, symbolisch.get()));
        Schreibe(Pfad("laden-symbolisch.grund"), leser->GibLadefehler().AlsString());
        if (bestand)
            SchreibeXml(bestand.get(), "laden-symbolisch.xml");
    });
    Strasse("xml-zurueck", [&] {
        std::string grund;
        Halter<Datenbestand> bestand = LadeXml(Pfad("xml.xml"), grund);
        Schreibe(Pfad("xml-zurueck.grund"), grund);
        if (bestand)
            SchreibeXml(bestand.get(), "xml-zurueck.xml");
    });
    Strasse("cte", [&] {
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(Pfad("bestand.cte"))));
            // In the dataset's order: sorted by identifier, the numbers in the
            // identifiers made for objects without one would decide it.
            Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(erster.get());
        }
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(Pfad("bestand.cte"))));
        Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        Zurueck(leser.get(), "cte-zurueck");
    });
    Strasse("sqlite", [&] {
        Text const db(Pfad("bestand.sqlite"));
        {
            Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(db, true));
            schreiber->Entlade(erster.get());
        }
        Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(db));
        Zurueck(leser.get(), "sqlite-zurueck");
    });
    Strasse("pruefung", [&] {
        bool const weiter = true, fachbedeutungen = true;
        Schreibe(Pfad("pruefung.txt"), erster->IstGueltig(weiter, fachbedeutungen) ? "gueltig\n" : "ungueltig\n");
    });
    Strasse("abgeleitet", [&] { Abgeleitet(erster.get()); });
    Strasse("migration", [&] {
        Version const& eigene = erster->GibVersion();
        Halter<Version> nachbar(eigene.GibNachfolgerversion());
        if (!nachbar)
            nachbar.reset(eigene.GibVorlaeuferversion());
        if (!nachbar)
            return;
        Halter<Datenbestand> dort(Datenbestand::Erzeuge(nachbar.get()));
        Datenbestand::Migriere(erster.get(), nachbar.get(), dort.get());
        SchreibeXml(dort.get(), "migration-hin.xml");
        Halter<Datenbestand> zurueck(Datenbestand::Erzeuge(&eigene));
        Datenbestand::Migriere(dort.get(), &eigene, zurueck.get());
        SchreibeXml(zurueck.get(), "migration-zurueck.xml");
    });
    Strasse("kopie", [&] {
        Halter<Datenbestand> kopie(erster->Kopiere());
        SchreibeXml(kopie.get(), "kopie.xml");
    });
    Strasse("symbole", [&] {
        Halter<Datenbestand> kopie(erster->Kopiere());
        kopie->VerschmelzeSymbolischeObjekte(true);
        SchreibeXml(kopie.get(), "symbole.xml");
    });
    Strasse("transformation", [&] {
        Halter<Datenbestand> kopie(erster->Kopiere());
        kopie->Transformiere(Ziel(kopie->GibKoordRefSys()));
        SchreibeXml(kopie.get(), "transformation.xml");
    });
    // A second load beside the first, which stays: then the second is merged
    // into a third.
    Strasse("laden2", [&] {
        std::string grund;
        zweiter = LadeXml(dokument, grund);
        Schreibe(Pfad("laden2.grund"), grund);
        if (zweiter)
            SchreibeXml(zweiter.get(), "laden2.xml");
    });
    Halter<Datenbestand> dritter;
    Strasse("vereinigung", [&] {
        if (!zweiter)
            return;
        std::string grund;
        dritter = LadeXml(dokument, grund);
        dritter->Vereinige(zweiter.get());
        SchreibeXml(dritter.get(), "vereinigung.xml");
    });
    // Destroying a dataset cleans the relations object by object.
    Strasse("vernichten", [&] {
        dritter.reset();
        zweiter.reset();
        erster.reset();
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "Aufruf: verdil_seitenpoolstrassen POOL THREADS ORDNER DOKUMENT\n");
        return 2;
    }
    unsigned const pool = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    int const threads = std::atoi(argv[2]);
    g_strOrdner = argv[3];
    Umgebung::Objekt();
    // An object swapped out or destroyed leaves a poisoned block: whatever
    // still used its address fails at once rather than reading the next
    // object made there.
    Umgebung::m_nPasLevel = kStufeFreigabegift;
    SetzeSeitenpoolgrenze(pool);
    Umgebung::SetzeNebenlaeufigkeit(threads != 0);
    Umgebung::SetzeEinstellung(es_AnzahlThreads, threads == 0 ? -1 : threads);
    g_pZaehler = new Zaehler;
    Protokollant* vorher = Umgebung::Registriere(g_pZaehler, pt_meldungen);
    Strassen(argv[4]);
    Umgebung::Registriere(vorher, pt_meldungen);
    g_pZaehler->Vernichte();
    // How many objects were swapped out, so that a test sees that the pool was small.
    Schreibe(Pfad("auslagerungen.txt"), std::to_string(GibPasAuslagerungen()) + "\n");
    return 0;
}
