// A small host of the kernel: loads an exchange document with the sample
// catalogue, validates the dataset, writes it as an XML/GML document and as a
// CTE file, and prints the objects per type and the digests of the files it
// wrote (each checked against the trailer the writer appended). It also stores
// the dataset in a SpatiaLite database, reads it back and prints the objects
// per type read back beside those loaded.
//
//   verdil_beispiel [document] [output directory]
//
// Without arguments it takes the sample document that ships with the sources
// and writes into "beispiel" below the working directory.

#include "Ausnahme.h"
#include "CTEAusgabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "SpatialiteAusgabeKonverter.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "sql/SpatialiteEingabeKonverter.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

using namespace Verdil;

namespace {

// Kernel objects are released with Vernichte.
struct Freigabe {
    void operator()(VerdilObjekt* objekt) const { objekt->Vernichte(); }
};
template <class T>
using Halter = std::unique_ptr<T, Freigabe>;

// The digest in the file's trailer, after checking it against the file's content.
std::string Digest(std::string const& pfad)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
    Text gefunden, berechnet;
    bool const gleich = eingabe->VergleichePruefsumme(gefunden, berechnet);
    return gefunden.AlsString() +
        (gleich ? " (stimmt)" : " (stimmt NICHT, berechnet " + berechnet.AlsString() + ")");
}

std::map<std::string, int> Anzahlen(Datenbestand const* bestand)
{
    std::map<std::string, int> anzahl;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        ++anzahl[e->GibObjekt<Fachobjekt*>()->GibObjektartname().AlsString()];
    e->Vernichte();
    return anzahl;
}

// Stores the dataset in a new SpatiaLite database, reads it back and prints
// the objects per type of both.
void Datenbank(Datenbestand* bestand, std::string const& db)
{
    {
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(Text(db), true));
        schreiber->Entlade(bestand);
    }
    Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(db)));
    Halter<Datenbestand> zurueck(leser->Lade(nullptr, nullptr));
    std::map<std::string, int> const geladen = Anzahlen(bestand);
    std::map<std::string, int> const gelesen =
        zurueck ? Anzahlen(zurueck.get()) : std::map<std::string, int>();
    std::cout << "SpatiaLite " << db << ": " << (zurueck ? zurueck->GibAnzahl() : 0)
              << " Objekte zurueckgelesen" << (geladen == gelesen ? " (stimmt)" : " (stimmt NICHT)") << "\n";
    std::map<std::string, int> alle = gelesen;
    alle.insert(geladen.begin(), geladen.end());
    for (auto const& [art, n] : alle) {
        auto const g = geladen.find(art), z = gelesen.find(art);
        std::cout << "  " << art << ": geladen " << (g != geladen.end() ? g->second : 0)
                  << ", zurueckgelesen " << (z != gelesen.end() ? z->second : 0) << "\n";
    }
}

int Lauf(std::string const& dokument, std::string const& ordner)
{
    std::filesystem::create_directories(ordner);

    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(dokument)));
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
    // The sample catalogue ships no XML schemas of its versions.
    leser->ValidiereSchema(false);
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    if (bestand == nullptr) {
        std::cerr << "Nicht geladen: " << leser->GibLadefehler().AlsString() << "\n";
        return 1;
    }
    std::cout << "Dokument " << dokument << ", Version " << bestand->GibVersion().GibText(true).AlsString()
              << ", " << bestand->GibAnzahl() << " Objekte\n";

    for (auto const& [art, n] : Anzahlen(bestand.get()))
        std::cout << "  " << art << ": " << n << "\n";

    bool const gueltig = bestand->IstGueltig(true, false);
    std::cout << "Pruefung: " << (gueltig ? "gueltig" : "mit Befunden (siehe Meldungen)") << "\n";

    std::string const xml = ordner + "/beispiel.xml", cte = ordner + "/beispiel.cte";
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(xml)));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
    }
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(cte)));
        Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
    }
    std::cout << "XML " << xml << ": " << Digest(xml) << "\n";
    std::cout << "CTE " << cte << ": " << Digest(cte) << "\n";
    Datenbank(bestand.get(), ordner + "/beispiel.sqlite");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string const dokument = argc > 1 ? argv[1] : VERDIL_BEISPIELDOKUMENT;
    std::string const ordner = argc > 2 ? argv[2] : "beispiel";
    try {
        return Lauf(dokument, ordner);
    } catch (Ausnahme const& a) {
        std::cerr << "Fehler 0x" << std::hex << static_cast<unsigned>(a.GibCode()) << ": " << a.GibMeldungstext().AlsString() << "\n";
    } catch (std::exception const& a) {
        std::cerr << "Fehler: " << a.what() << "\n";
    }
    return 1;
}
