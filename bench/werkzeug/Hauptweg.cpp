// The main road's benchmark tool, timed as a whole process with the kernel's own
// classes as the yardstick: the generated 2.019 document of the loading
// benchmarks (bench/LadenDokument.h) is loaded and written back as XML/GML, once
// through the C functions and once through the kernel's C++ classes.
//   verdil_hauptweg c|kern [mitglieder] [ordner]
// Both generate the document alike on first use (kept in the bench folder
// below the build directory, so a warm-up run makes it), load it without schema
// validation and write it into <ordner>/hauptweg-c.xml or hauptweg-kern.xml
// (default: that folder). The number of objects loaded is printed, so that neither
// road can be left out.

#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Aufruf.h"
#include "LadenDokument.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "VerdilStdC.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Verdil;

namespace {

CText* NeuerText(std::string const& s)
{
    CText* t = VerdilCErzeugeText(static_cast<uint32_t>(s.size()));
    std::memcpy(t->zeichen, s.c_str(), s.size() + 1);
    t->nLaenge = static_cast<uint32_t>(s.size());
    return t;
}

void Pruefe(int32_t code, void* exc, char const* was)
{
    if (code == 0)
        return;
    std::fprintf(stderr, "%s: Fehler 0x%08X\n", was, static_cast<unsigned>(code));
    VerdilObjekt_Vernichte(exc, nullptr);
    std::exit(2);
}

uint32_t UeberC(std::string const& dokument, std::string const& ziel)
{
    void* exc = nullptr;
    void* eingabe = nullptr;
    void* leser = nullptr;
    void* bestand = nullptr;
    void* ausgabe = nullptr;
    void* schreiber = nullptr;
    CText* ein = NeuerText(dokument);
    CText* aus = NeuerText(ziel);
    Pruefe(Umgebung_SetzeXMLSchemavalidierung(&exc, 0), exc, "Einstellung");
    Pruefe(DateiEingabe_Erzeuge(&eingabe, &exc, ein), exc, "Eingabe");
    Pruefe(XMLEingabeKonverter_Erzeuge(&leser, &exc, eingabe), exc, "Leser");
    Pruefe(XMLEingabeKonverter_Lade_0(leser, &bestand, &exc), exc, "Laden");
    Pruefe(DateiAusgabe_Erzeuge(&ausgabe, &exc, aus), exc, "Ausgabe");
    Pruefe(XMLAusgabeKonverter_Erzeuge(&schreiber, &exc, ausgabe), exc, "Schreiber");
    Pruefe(XMLAusgabeKonverter_Entlade(schreiber, &exc, bestand), exc, "Schreiben");
    uint32_t anzahl = 0;
    Pruefe(Datenbestand_GibAnzahl(bestand, &anzahl, &exc), exc, "Anzahl");
    for (void* h : {schreiber, ausgabe, bestand, leser, eingabe})
        VerdilObjekt_Vernichte(h, nullptr);
    VerdilCBefreieText(&ein);
    VerdilCBefreieText(&aus);
    return anzahl;
}

uint32_t UeberKern(std::string const& dokument, std::string const& ziel)
{
    Umgebung::SetzeXMLSchemavalidierung(false);
    Objekthalter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(dokument)));
    Objekthalter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
    Objekthalter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    Objekthalter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
    Objekthalter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
    schreiber->Entlade(bestand.get());
    return bestand->GibAnzahl();
}

} // namespace

constexpr char kAufruf[] = "  verdil_hauptweg c|kern [mitglieder] [ordner]\n";

int main(int argc, char** argv)
{
    int mitglieder = 200000;
    if (argc < 2 || argc > 4 || (std::strcmp(argv[1], "c") != 0 && std::strcmp(argv[1], "kern") != 0) ||
        (argc > 2 && !VerdilBench::Anzahl(argv[2], mitglieder)))
        return VerdilBench::Aufruf(kAufruf);
    return VerdilBench::Fuehre(kAufruf, [&] {
        bool const c = std::strcmp(argv[1], "c") == 0;
        std::string const ordner = argc > 3 ? argv[3] : VerdilBench::Ablage();
        std::string const dokument = VerdilBench::LadenDokument(mitglieder);
        std::string const ziel = ordner + (c ? "/hauptweg-c.xml" : "/hauptweg-kern.xml");
        uint32_t const anzahl = c ? UeberC(dokument, ziel) : UeberKern(dokument, ziel);
        std::printf("%u Objekte\n", anzahl);
        return 0;
    });
}
